/*
 * Tests the Library pane inside the full application against a gateway simulator on a loopback
 * address. The simulator and the app are built once, with settings in a temporary folder that
 * point the library at library.json there. init() puts back the simulator's first state, clears
 * its received commands, the library's items and the pane's filter, and reconnects if a test left
 * the app offline. Each test drives the pane with keys and clicks and checks up to three places:
 * what the simulator received or switched, the library and its file read back from disk, and the
 * pane's models and labels. Settings, recent libraries and the app itself carry over between
 * tests, so a test that changes them sets them back.
 */
#include "GatewaySimulator.h"
#include "app/AppDelegate.h"
#include "app/KVLibraryController.h"
#include "app/KVLibraryEntryDialog.h"
#include "app/KVLibraryPane.h"
#include "app/KVLibraryRunDialog.h"
#include "app/KVLibraryTreeModel.h"
#include "app/KVWarningSheet.h"
#include "app/KVWindowShell.h"
#include "library/LibraryFile.h"
#include "library/LibraryRunner.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The Library pane in the real window against a simulated gateway: saving from the panel, sending, running
// a group and cancelling it, undo and redo, the file kept after every change, and files that are refused.
class TestLibraryPane : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void everyTextIsInEveryDictionary();
    void everyControlHasAnAccessibleName();
    void saveFromThePanelAndSend();
    void ctrlSInTheIrFieldCapturesTheCode();
    void runGroupCancelAndCopySummary();
    void deleteUndoRedoByKeys();
    void moveByKeys();
    void filterSearchesNamesNotesAndTexts();
    void refusedFileIsNeverOverwritten();
    void sendingNeedsTheConnection();
    void paneToggleIsRemembered();

private:
    // Both go through the controller on every call rather than keeping a pointer.
    KVLibraryPane* pane() const { return m_app->libraryController()->pane(); }
    CommandLibrary* library() const { return m_app->libraryController()->library(); }
    // Finds an item by its name path, selects it by id and checks the selection. QVERIFY only
    // returns from this helper, so the calling test goes on after a failure.
    void select(const QString& pathName);
    // Fills the open entry dialog's expected answer and presses OK.
    void acceptEntryDialog(const QString& name, const QString& expect);
    // Types the host and presses Connect. It then waits up to 10 s for both the app and its COM 6
    // socket, since sending needs the socket as well.
    void connect();

    const QString m_host = QStringLiteral("127.0.6.3");
    // Parented to the test object, which deletes it.
    GatewaySimulator* m_sim = nullptr;
    // Snapshot taken right after start; init() restores it before each test.
    GatewayState m_initialState;
    QTemporaryDir m_dir;
    // m_app holds this settings object, so m_settings is declared first and is destroyed after
    // m_app.
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppDelegate> m_app;
    // Written into the settings before the app starts, so the app opens and saves this file.
    QString m_libraryPath;
};

namespace {
// A short Pronto code for the capture-by-shortcut test.
const QString pronto = QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651");

// An entry that closes relay n, expecting the reply "RELAY n : CLOSED", so runs can report a
// match.
LibraryNode relayEntry(int relay) {
    LibraryAction action;
    action.kind = LibraryAction::Kind::Relay;
    action.relay = relay;
    action.relayOperation = LibraryAction::RelayOperation::Close;
    LibraryNode node = LibraryNode::entry(QStringLiteral("Close %1").arg(relay), action);
    node.expect = LibraryExpect{QStringLiteral("RELAY %1 : CLOSED").arg(relay)};
    return node;
}
} // namespace

void TestLibraryPane::initTestCase() {
    m_sim = new GatewaySimulator(GatewaySimulatorConfig::forAddress(m_host), this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();
    m_libraryPath = m_dir.filePath(QStringLiteral("library.json"));
    m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // The key must be set before AppDelegate is created, so the controller finds the library path
    // at launch.
    m_settings->setValue(QLatin1String(KVLibraryController::pathSettingsKey), m_libraryPath);
    m_app = std::make_unique<AppDelegate>(m_settings.get());
    m_app->applicationDidFinishLaunching();
    m_app->closeFindSheetAction();
    connect();
}

void TestLibraryPane::connect() {
    m_app->IPAddressTextField()->setText(m_host);
    m_app->connectButtonPressed();
    QTRY_VERIFY_WITH_TIMEOUT(m_app->isConnected(), 10000);
    // The app flag alone is not enough; commands go out through this socket.
    QTRY_VERIFY_WITH_TIMEOUT(m_app->masterViewController()->com6SocketManager()->socket()->isConnected(), 10000);
}

void TestLibraryPane::cleanupTestCase() {
    // Destroys the app while the test run is still live, before the settings and the temporary
    // folder go.
    m_app.reset();
}

void TestLibraryPane::init() {
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
    // Tests insert their own items, so each starts from an empty library.
    library()->setItems({});
    pane()->setFilterText(QString());
    // sendingNeedsTheConnection leaves the app offline, so the next test reconnects here.
    if (!m_app->isConnected())
        connect();
}

void TestLibraryPane::select(const QString& pathName) {
    const auto path = library()->find(pathName);
    QVERIFY2(path, qPrintable(pathName));
    pane()->selectItem(library()->node(*path)->id);
    QVERIFY(pane()->selectedPath() == path);
}

// An empty name keeps the name the dialog proposed. An empty expect leaves the expectation box
// untouched.
void TestLibraryPane::acceptEntryDialog(const QString& name, const QString& expect) {
    KVLibraryEntryDialog* dialog = pane()->entryDialog();
    QVERIFY(dialog->isVisible());
    if (!name.isEmpty()) {
        // Selecting first makes the typed name replace the proposed one instead of adding to it.
        dialog->nameField()->selectAll();
        QTest::keyClicks(dialog->nameField(), name);
    }
    if (!expect.isEmpty()) {
        dialog->expectCheckBox()->setChecked(true);
        QTest::keyClicks(dialog->expectField(), expect);
    }
    QPushButton* ok = dialog->buttons()->button(QDialogButtonBox::Ok);
    // If OK is disabled, the failure message shows the dialog's own problem text.
    QVERIFY2(ok->isEnabled(), qPrintable(dialog->problem()));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void TestLibraryPane::everyTextIsInEveryDictionary() {
    // Languages 1 to 6 must each give a non-empty translation for every text the pane lists.
    for (qint32 language = 1; language <= 6; ++language) {
        for (const QString& text : KVLibraryPane::texts()) {
            QVERIFY2(!Localisation::getTranslationForString(text, language).isEmpty(),
                     qPrintable(QStringLiteral("%1 in language %2").arg(text).arg(language)));
        }
    }
}

void TestLibraryPane::everyControlHasAnAccessibleName() {
    QList<QWidget*> widgets = pane()->findChildren<QWidget*>();
    widgets << m_app->libraryController()->saveIrButton() << m_app->libraryController()->saveComDataButton()
            << m_app->libraryController()->saveRelayButton() << m_app->libraryController()->saveLastCommandButton();
    int controls = 0;
    for (QWidget* widget : widgets) {
        // Only these widget kinds count as controls needing a name.
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QProgressBar*>(widget) ||
                             qobject_cast<QSpinBox*>(widget);
        // Parts of a pop-up, a spin box, a tree or the pane's own title bar belong to them.
        if (!control || qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QLineEdit*>(widget->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
            qobject_cast<QAbstractItemView*>(widget->parentWidget()) || widget->parentWidget() == pane() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className())));
    }
    // The sum, 36, is a floor that fails the test if the skipping above leaves too few controls
    // checked.
    QVERIFY(controls >= 10 + 15 + 7 + 4);
}

void TestLibraryPane::saveFromThePanelAndSend() {
    KVMasterViewController* panel = m_app->masterViewController();
    // The panel button sends $VERSION on its own, before anything is saved.
    QTest::mouseClick(panel->ui()->ipGetVersionButton, Qt::LeftButton);
    QTRY_COMPARE(m_sim->receivedCommands(), QStringList{"$VERSION"});
    QTest::mouseClick(m_app->libraryController()->saveLastCommandButton(), Qt::LeftButton);
    // The entry dialog is filled with the last command sent, the carriage return written as \x0D.
    QCOMPARE(pane()->entryDialog()->textField()->text(), QStringLiteral("$VERSION\\x0D"));
    acceptEntryDialog(QStringLiteral("Version"), QStringLiteral("VERSION : 2.1"));

    // Saved at once, in the file's form.
    const LibraryFile::ReadResult saved = LibraryFile::read(m_libraryPath);
    QVERIFY(saved.library);
    QCOMPARE(saved.library->entryCount(), 1);
    QCOMPARE(saved.library->items().first().expect->text, QStringLiteral("VERSION : 2.1"));

    select(QStringLiteral("Version"));
    m_sim->clearReceivedCommands();
    panel->ui()->lastCommandSentTextField->clear();
    // Return on a selected entry sends it.
    QTest::keyClick(pane()->treeView(), Qt::Key_Return);
    QTRY_COMPARE(m_sim->receivedCommands(), QStringList{"$VERSION"});
    const QModelIndex result = pane()->treeModel()->index(0, KVLibraryTreeModel::ResultColumn);
    QTRY_VERIFY(result.data().toString().endsWith(QLatin1String("matched")));
    // Through the panel's own path: shown as the last command sent, the answer in the received log.
    QCOMPARE(panel->ui()->lastCommandSentTextField->text(), QStringLiteral("$VERSION\\x0D"));
    // The reply "VERSION : 2.1.4" contains the expected "VERSION : 2.1" and counts as matched.
    QTRY_VERIFY(
        panel->ui()->lastCommandReceivedTextField->toPlainText().contains(QLatin1StringView("VERSION : 2.1.4")));
    QVERIFY(pane()->statusLabel()->text().contains(QLatin1String("matched")));
}

void TestLibraryPane::ctrlSInTheIrFieldCapturesTheCode() {
    const Ui::KVMasterViewController* ui = m_app->masterViewController()->ui();
    ui->tabView->setCurrentWidget(ui->irTabViewItem);
    // With port index 2 chosen, the command sent below names port 3.
    ui->IRPortSelectionPopUpButton->setCurrentIndex(2);
    ui->IRCommandTextField->setText(pronto);
    // The shortcut belongs to the field: it works where the field has the keyboard.
    QApplication::setActiveWindow(m_app->windowShell());
    ui->IRCommandTextField->setFocus();
    QCOMPARE(QApplication::focusWidget(), ui->IRCommandTextField);
    QTest::keyClick(ui->IRCommandTextField, Qt::Key_S, Qt::ControlModifier);
    KVLibraryEntryDialog* dialog = pane()->entryDialog();
    QVERIFY(dialog->isVisible());
    // The dialog opens already set to IR, with the panel's port carried over.
    QCOMPARE(dialog->kindPopUp()->currentIndex(), int(LibraryAction::Kind::Ir));
    QCOMPARE(dialog->portPopUp()->currentIndex(), 2);
    acceptEntryDialog(QStringLiteral("TV on"), QString());
    select(QStringLiteral("TV on"));
    QTest::mouseClick(pane()->sendButton(), Qt::LeftButton);
    // Exactly one command, the IR emit, reaches the simulator.
    QTRY_COMPARE(m_sim->receivedCommands().size(), 1);
    QVERIFY2(m_sim->receivedCommands().first().startsWith(QLatin1String("$IREMIT 3 ")),
             qPrintable(m_sim->receivedCommands().first()));
}

void TestLibraryPane::runGroupCancelAndCopySummary() {
    LibraryNode group = LibraryNode::group(QStringLiteral("Screens"));
    group.children << relayEntry(1) << relayEntry(2) << relayEntry(3);
    // An empty path means the top level; the group goes first.
    library()->insert({}, 0, group);
    select(QStringLiteral("Screens"));
    // Return on a group opens the run dialog instead of sending.
    QTest::keyClick(pane()->treeView(), Qt::Key_Return);
    KVLibraryRunDialog* run = pane()->runDialog();
    QVERIFY(run->isVisible());
    // A long delay keeps the runner waiting after the first entry, so Cancel arrives in that wait.
    run->delayField()->setValue(60000);
    QTest::mouseClick(run->startButton(), Qt::LeftButton);
    QTRY_COMPARE(run->progressBar()->value(), 1);
    QVERIFY(run->cancelButton()->isEnabled());
    QTest::mouseClick(run->cancelButton(), Qt::LeftButton);
    QVERIFY(!m_app->libraryController()->runner()->isRunning());
    // Of the simulator's eight relays, only relay 1 was closed before cancelling.
    QCOMPARE(m_sim->state().relays, (QList<bool>{true, false, false, false, false, false, false, false}));
    QVERIFY2(run->statusLabel()->text().startsWith(QLatin1String("Cancelled after 1 of 3 entries")),
             qPrintable(run->statusLabel()->text()));

    // With no delay, all three entries go out in one run.
    run->delayField()->setValue(0);
    QTest::mouseClick(run->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->libraryController()->runner()->isRunning(), 10000);
    QCOMPARE(run->statusLabel()->text(), QStringLiteral("Done: 3 of 3 entries sent as expected."));
    QTest::mouseClick(run->copyButton(), Qt::LeftButton);
    // Empty lines are dropped. Four lines remain, and index 2 is the third entry.
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 4);
    QVERIFY2(copied.at(2).startsWith(QLatin1String("Close 3")) && copied.at(2).contains(QLatin1String("matched")),
             qPrintable(copied.at(2)));
    // Each row shows its last result too.
    const QModelIndex groupIndex = pane()->treeModel()->index(0, 0);
    QVERIFY(pane()
                ->treeModel()
                ->index(2, KVLibraryTreeModel::ResultColumn, groupIndex)
                .data()
                .toString()
                .endsWith(QLatin1String("matched")));
    // Closes the run dialog so the next test starts without it.
    run->reject();
}

void TestLibraryPane::deleteUndoRedoByKeys() {
    library()->insert({}, 0, relayEntry(4));
    library()->insert({}, 1, relayEntry(5));
    select(QStringLiteral("Close 4"));
    pane()->treeView()->setFocus();
    // Delete removes the selected entry, and the file on disk changes at once.
    QTest::keyClick(pane()->treeView(), Qt::Key_Delete);
    QCOMPARE(library()->items().size(), 1);
    QCOMPARE(LibraryFile::read(m_libraryPath).library->items().size(), 1);
    QVERIFY(pane()->undoAction()->isEnabled());
    // Undo puts Close 4 back at its first place and rewrites the file.
    pane()->undoAction()->trigger();
    QCOMPARE(library()->items().size(), 2);
    QCOMPARE(library()->items().first().name, QStringLiteral("Close 4"));
    QCOMPARE(LibraryFile::read(m_libraryPath).library->items().size(), 2);
    pane()->redoAction()->trigger();
    QCOMPARE(library()->items().size(), 1);
    // The shortcuts belong to the pane: they reach it from its tree, and undo the deletion again.
    QCOMPARE(pane()->undoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(pane()->redoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // The shortcuts work while focus is in the pane or any widget inside it, not in the rest of
    // the window.
    QCOMPARE(pane()->undoAction()->shortcutContext(), Qt::WidgetWithChildrenShortcut);
}

void TestLibraryPane::moveByKeys() {
    library()->insert({}, 0, relayEntry(1));
    library()->insert({}, 1, relayEntry(2));
    select(QStringLiteral("Close 1"));
    // Ctrl+Down moves the entry down one place, and the selection follows it to path {1}.
    QTest::keyClick(pane()->treeView(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(library()->items().at(1).name, QStringLiteral("Close 1"));
    QCOMPARE(pane()->selectedPath(), std::optional<LibraryPath>(LibraryPath{1}));
    QTest::keyClick(pane()->treeView(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(library()->items().at(0).name, QStringLiteral("Close 1"));
}

void TestLibraryPane::filterSearchesNamesNotesAndTexts() {
    LibraryNode projector = LibraryNode::group(QStringLiteral("Projector"));
    LibraryAction serial;
    serial.kind = LibraryAction::Kind::Serial;
    serial.text = QStringLiteral("PWR ON");
    projector.children << LibraryNode::entry(QStringLiteral("Power"), serial);
    LibraryNode screen = relayEntry(3);
    screen.note = QStringLiteral("motorised screen");
    library()->setItems({projector, screen});
    // "pwr" matches the serial text "PWR ON" of the child Power. The group stays shown as its
    // parent with that one child.
    QTest::keyClicks(pane()->filterField(), QStringLiteral("pwr"));
    QSortFilterProxyModel* shown = pane()->filterModel();
    QCOMPARE(shown->rowCount(), 1);
    QCOMPARE(shown->rowCount(shown->index(0, 0)), 1);
    pane()->filterField()->clear();
    // The note "motorised screen" matches "MOTOR" in any case.
    QTest::keyClicks(pane()->filterField(), QStringLiteral("MOTOR"));
    QCOMPARE(shown->rowCount(), 1);
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("Close 3"));
    // Down from the filter reaches the entries found, Enter sends.
    QTest::keyClick(pane()->filterField(), Qt::Key_Down);
    QCOMPARE(pane()->selectedPath(), std::optional<LibraryPath>(LibraryPath{1}));
    // An edit made while filtering is searched in its new form, and the selection stays on its entry.
    LibraryNode power = library()->items().at(0).children.at(0);
    power.note = QStringLiteral("Motor lift first");
    QVERIFY(library()->update(LibraryPath{0, 0}, power));
    // The new note matches "MOTOR", so Projector shows again. Close 3 keeps the selection at {1}.
    QCOMPARE(shown->rowCount(), 2);
    QCOMPARE(pane()->selectedPath(), std::optional<LibraryPath>(LibraryPath{1}));
    power.note.clear();
    // Clearing the note hides Projector again.
    QVERIFY(library()->update(LibraryPath{0, 0}, power));
    QCOMPARE(shown->rowCount(), 1);
}

void TestLibraryPane::refusedFileIsNeverOverwritten() {
    library()->insert({}, 0, relayEntry(1));
    // The JSON breaks on its third line, where "name" has no value.
    const QByteArray damaged = "{\"version\": \"1.0\",\n \"items\": [\n {\"name\": }]}";
    const QString path = m_dir.filePath(QStringLiteral("damaged.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    QVERIFY(!m_app->libraryController()->openLibrary(path));
    QTRY_VERIFY(m_app->warningSheet()->isVisible());
    QVERIFY2(m_app->warningSheet()->warningText()->text().contains(QLatin1String("line 3")),
             qPrintable(m_app->warningSheet()->warningText()->text()));
    // Dismisses the warning so later tests start without the sheet.
    m_app->doneSheetAction();
    // The library in use stays, and so does its file; the refused one is never written.
    QCOMPARE(library()->entryCount(), 1);
    QCOMPARE(m_app->libraryController()->currentPath(), m_libraryPath);
    // This change is saved to the library in use, and the damaged file is then checked unchanged.
    library()->insert({}, 1, relayEntry(2));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
    file.close();

    const QString newer = m_dir.filePath(QStringLiteral("newer.json"));
    // Save As puts the new path first among the recent libraries.
    QVERIFY(m_app->libraryController()->saveLibraryAs(newer));
    QCOMPARE(m_app->libraryController()->recentLibraries().first(), newer);
    QVERIFY(m_app->libraryController()->openLibrary(m_libraryPath));
    // After these two files, the recent menu holds two actions.
    QCOMPARE(m_app->libraryController()->recentMenu()->actions().size(), 2);
    // init() does not reset settings, so the library path key is set back for the tests that
    // follow.
    m_settings->setValue(QLatin1String(KVLibraryController::pathSettingsKey), m_libraryPath);
}

void TestLibraryPane::sendingNeedsTheConnection() {
    library()->insert({}, 0, relayEntry(1));
    select(QStringLiteral("Close 1"));
    QVERIFY(pane()->sendButton()->isEnabled());
    // Pressing Connect while connected disconnects.
    m_app->connectButtonPressed();
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->isConnected(), 10000);
    QVERIFY(!pane()->sendButton()->isEnabled());
    // Everything else works offline.
    QVERIFY(pane()->duplicateButton()->isEnabled());
    QTest::mouseClick(pane()->duplicateButton(), Qt::LeftButton);
    // The copy goes right after the original, with " (copy)" added to its name.
    QCOMPARE(library()->items().at(1).name, QStringLiteral("Close 1 (copy)"));
    // Return while offline sends nothing; the next init() reconnects.
    QTest::keyClick(pane()->treeView(), Qt::Key_Return);
    QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestLibraryPane::paneToggleIsRemembered() {
    QAction* toggle = m_app->libraryController()->paneToggleAction();
    // The pane is shown at launch, so the toggle starts checked.
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(pane()->isHidden());
    // Hiding the pane writes false to the settings at once.
    QCOMPARE(m_settings->value(QLatin1String(KVLibraryController::paneVisibleSettingsKey)).toBool(), false);
    QCOMPARE(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    // Toggled back so later tests find the pane shown.
    toggle->trigger();
    QVERIFY(!pane()->isHidden());
    QCOMPARE(m_settings->value(QLatin1String(KVLibraryController::paneVisibleSettingsKey)).toBool(), true);
}

QTEST_MAIN(TestLibraryPane)
#include "tst_librarypane.moc"
