/*
 * Tests the commissioning dialog against a GatewaySimulator. initTestCase opens the main
 * connection and six COM channels to the simulator once, as the window holds them. init returns
 * the simulator to the state captured at start, clears faults and recorded commands, and builds a
 * fresh dialog whose transport factory, makeTransport, wraps those connections. Saving goes
 * through AnsweringFileDialogs, so reports are written into a temporary folder. One test drives
 * the real window through AppDelegate. The quit test replaces the network with InProcessGateway,
 * which answers from GatewayCommandTable inside the process. The tests cover the texts and their
 * punctuation in every language, accessibility, runs and cancelling, saving reports, connection
 * state, language switching and column widths.
 */
#include "GatewayCommandTable.h"
#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "app/AppDelegate.h"
#include "app/KVCommissionTableModel.h"
#include "app/KVCommissioningDialog.h"
#include "app/KVMainMenu.h"
#include "commission/CommissionEventTransport.h"
#include "commission/CommissionRunner.h"
#include "commission/CommissionTexts.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/FileDialogProvider.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVCommissioningDialog.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <array>

namespace {

// Answers the save dialog with a path of the test's choosing and remembers the types offered.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    // Handed to both save callbacks. Save As also records the proposed name and the types offered.
    std::optional<QString> answer;
    QStringList offeredTypes;
    QString proposedName;

    // Any request to open a file is answered with no file.
    void chooseTextFileToOpen(QWidget*, const Done& done) override { done(std::nullopt); }
    // Plain save requests get the answer but record nothing.
    void chooseFileToSave(QWidget*, const QString&, const QString&, const Done& done) override { done(answer); }
    void chooseFileToSaveAs(QWidget*, const QString& proposed, const QStringList& types, const Done& done) override {
        proposedName = proposed;
        offeredTypes = types;
        done(answer);
    }
};

// An IR code in text form that the dialog's IR field converts. The runs that tick an IR check use
// it.
const QString pronto = QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651");

// A gateway in the test's own process: it answers each command as the simulated gateway would, on a later
// turn of the event loop, until it is told to fall silent. Discovery finds nothing; it has no COM channels.
class InProcessGateway : public QObject, public CommissionTransport {
public:
    // Each command's response replaces this state, so later commands see the effects of earlier
    // ones. The quit test reads relay 1 from it afterwards.
    GatewayState state;
    // When set, commands still reach onCommand but get no reply and do not change state.
    bool silent = false;
    std::function<void(const QString& command)> onCommand;

    QString host() const override { return QStringLiteral("127.0.1.20"); }
    bool isConnected() const override { return true; }
    // onCommand runs before the silent check, so the hook can silence the gateway for the very
    // command it sees. In the quit test, "$RC 1" itself goes unanswered in the silent row.
    void sendCommand(const QString& command, qint32) override {
        if (onCommand)
            onCommand(command);
        if (silent)
            return;
        const GatewayResponse response = GatewayCommandTable::respond(state, command.toLatin1());
        state = response.state;
        // Replies are delivered on a later turn of the event loop, never from inside sendCommand,
        // as replies from a socket would be. The lines are captured by value.
        QTimer::singleShot(0, this, [this, lines = response.lines] {
            for (const QString& line : lines)
                reportLine(line, true);
        });
    }
    // Every serial channel reports that it could not be opened, and identity lookup reports an
    // empty identity.
    void openSerial(int com) override {
        QTimer::singleShot(0, this, [this, com] { reportSerialOpened(com, false, QStringLiteral("no channel")); });
    }
    void sendSerial(int, const QByteArray&) override {}
    void findIdentity(int) override {
        QTimer::singleShot(0, this, [this] { reportIdentity({}); });
    }
};

} // namespace

// The commissioning dialog on the window's connection: its controls, a run through the window's own
// connection and COM channels, Cancel, Save Report in each type, and its texts in every language.
class TestCommissioningDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyTextIsInEveryDictionary();
    void punctuationIsOneStylePerLanguage();
    void everyControlHasAnAccessibleName();
    void runFillsTheTableAndLeavesRelaysAsFound();
    void cancelPutsTheRelayBack();
    void escapeCancelsARunBeforeClosing();
    void saveReportByTheChosenType_data();
    void saveReportByTheChosenType();
    void irCodeThatDoesNotConvertStopsBeforeAnythingIsSent();
    void startOnlyWhileConnected();
    void textsFollowTheLanguage();
    void menuOpensTheCheckOnTheWindowsConnection();
    void repliesInTooltipsArePlainText();
    void resultLineIsReadByAScreenReader();
    void smallDialogGivesDetailsTheSpareWidth();
    void quitDuringARelaySwitch_data();
    void quitDuringARelaySwitch();

private:
    std::unique_ptr<CommissionTransport> makeTransport();
    // Clicks Start and waits until the run has ended.
    bool runToTheEnd();

    // The simulator's address. It also appears in the proposed report name and in the disconnected
    // status line.
    const QString m_host = QStringLiteral("127.0.0.157");
    GatewaySimulator* m_sim = nullptr;
    // Captured right after start, before any test changes the simulator, and restored in init.
    GatewayState m_initialState;
    StandInContext m_context;
    std::unique_ptr<KVVarnelSocketManager> m_connection;
    // Slot com - 1 holds COM channel com, so COM 1 is index 0 and COM 6 is index 5.
    std::array<std::unique_ptr<KVVarnelCOMPortSocketManager>, 6> m_channels;
    // Rebuilt in init and destroyed in cleanup for every test.
    std::unique_ptr<KVCommissioningDialog> m_dialog;
    AnsweringFileDialogs m_fileDialogs;
    QTemporaryDir m_dir;
};

// The simulator is parented to the test object, which deletes it. The connection and each channel
// must be connected within 10 seconds.
void TestCommissioningDialog::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();

    // The window's connection and COM channels, as the application holds them.
    m_connection = std::make_unique<KVVarnelSocketManager>();
    m_connection->connectMainSocketWithIP(m_host, 7500);
    QTRY_VERIFY_WITH_TIMEOUT(m_connection->isConnected(), 10000);
    for (int com = 1; com <= 6; ++com) {
        m_channels[com - 1] = std::make_unique<KVVarnelCOMPortSocketManager>();
        // Channel com connects to port 7500 + com, so COM 3 uses 7503.
        m_channels[com - 1]->connectSocketWithIP(m_host, 7500 + com, com);
        QTRY_VERIFY_WITH_TIMEOUT(m_channels[com - 1]->socket()->isConnected(), 10000);
    }
    // The dialog built in init takes this connection from the context.
    m_context.manager = m_connection.get();
    FileDialogProvider::setCurrent(&m_fileDialogs);
}

void TestCommissioningDialog::cleanupTestCase() {
    FileDialogProvider::setCurrent(nullptr);
}

// Every test starts connected, in language 0, with the simulator as it was first found and no
// recorded commands.
void TestCommissioningDialog::init() {
    m_sim->setFaults({});
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
    m_context.connected = true;
    m_context.language = 0;
    m_dialog = std::make_unique<KVCommissioningDialog>(m_context, [this] { return makeTransport(); });
    // The same limits are set wherever a test starts a run.
    m_dialog->setTimeLimits(2000, 2000, 2000);
    m_dialog->show();
}

// Destroying the dialog also drops the simulator connections that tests made with the dialog as
// context, so they do not fire in later tests.
void TestCommissioningDialog::cleanup() {
    m_dialog.reset();
}

// Each run gets a new CommissionEventTransport. The channel lookup returns null for a number
// outside 1 to 6, for example 7. The connection is looked up when the transport asks for it.
std::unique_ptr<CommissionTransport> TestCommissioningDialog::makeTransport() {
    return std::make_unique<CommissionEventTransport>(
        m_host, [this] { return m_connection.get(); },
        [this](int com) { return com >= 1 && com <= 6 ? m_channels[com - 1].get() : nullptr; });
}

// Returns false when Start did not create a runner, for example while disconnected, or when the
// run has not ended within 60 seconds.
bool TestCommissioningDialog::runToTheEnd() {
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    if (!m_dialog->runner())
        return false;
    return QTest::qWaitFor([this] { return !m_dialog->runner()->isRunning(); }, 60000);
}

// Only languages 1 to 6 are looked up. Language 0, which the other tests use, shows the English
// texts those tests compare against.
void TestCommissioningDialog::everyTextIsInEveryDictionary() {
    const QStringList texts = KVCommissioningDialog::texts() + CommissionTexts::all();
    for (qint32 language = 1; language <= 6; ++language) {
        for (const QString& text : texts) {
            QVERIFY2(!Localisation::getTranslationForString(text, language).isEmpty(),
                     qPrintable(QStringLiteral("%1 in language %2").arg(text).arg(language)));
        }
    }
}

void TestCommissioningDialog::punctuationIsOneStylePerLanguage() {
    // Chinese texts use full-width punctuation throughout, the others none of it; the joins between notes
    // and around the counts are texts of their own, so they follow the language too.
    const QStringList texts = KVCommissioningDialog::texts() + CommissionTexts::all();
    // Each translation may contain only one of these sets: ASCII punctuation everywhere except
    // Chinese, full-width punctuation only in Chinese.
    const QRegularExpression ascii(QStringLiteral("[,.;:?!()]"));
    const QRegularExpression fullWidth(QStringLiteral("[，。；：？！（）]"));
    for (qint32 language = 1; language <= 6; ++language) {
        const bool chinese = Localisation::resourceNameForLanguage(language) == QLatin1StringView("Chinese");
        for (const QString& text : texts) {
            const QString translated = Localisation::getTranslationForString(text, language);
            QVERIFY2(!translated.contains(chinese ? ascii : fullWidth),
                     qPrintable(QStringLiteral("%1 in language %2: %3").arg(text).arg(language).arg(translated)));
        }
    }
    // Two notes on one relay check are joined by CommissionTexts::notesText. In language 6, the
    // result must use the full-width full stop and no ASCII period, so the join text must be
    // translated too.
    CommissionCheck relay;
    relay.kind = CheckKind::Relay;
    relay.notes = {{"Cancelled", {}}, {"Left %1, as found", {"OPEN"}}};
    const QString zh = CommissionTexts::notesText(
        relay, [](const QString& english) { return Localisation::getTranslationForString(english, 6); });
    QVERIFY2(zh.contains(QStringLiteral("。")) && !zh.contains(u'.'), qPrintable(zh));
}

void TestCommissioningDialog::everyControlHasAnAccessibleName() {
    // Children of the dialog are walked at any depth. Only buttons, line edits, pop-ups, text
    // edits, tables and progress bars are counted.
    const QList<QWidget*> widgets = m_dialog->findChildren<QWidget*>();
    int controls = 0;
    for (QWidget* widget : widgets) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                             qobject_cast<QTableView*>(widget) || qobject_cast<QProgressBar*>(widget);
        // The inner parts of a pop-up or a table (its corner button) belong to it.
        if (!control || qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QTableView*>(widget->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className())));
    }
    // At least 39 controls must have been checked, so a dialog whose controls were not found
    // cannot pass just by having fewer to check.
    QVERIFY(controls >= 8 + 6 + 6 + 8 + 4 + 4 + 3);
    // Relay checkboxes are named by their number.
    QCOMPARE(m_dialog->relayCheckBox(3)->accessibleName(), QStringLiteral("Relay 3"));
}

// Relay 2 starts closed (relays[1]), and both relay 1 and relay 2 are ticked. After the run both
// must be back as they were found.
void TestCommissioningDialog::runFillsTheTableAndLeavesRelaysAsFound() {
    GatewayState state = m_initialState;
    state.relays[1] = true;
    m_sim->setState(state);
    m_dialog->ui()->installerTextField->setText(QStringLiteral("Ann"));
    m_dialog->relayCheckBox(1)->setChecked(true);
    m_dialog->relayCheckBox(2)->setChecked(true);
    m_dialog->loopbackCheckBox(4)->setChecked(true);
    m_dialog->comSetCheckBox(2)->setChecked(true);
    m_dialog->ui()->comSetBaudRatePopUp->setCurrentText(QStringLiteral("19200"));
    m_dialog->irCheckBox(3)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(pronto);
    QVERIFY(runToTheEnd());

    const QList<CommissionCheck>& checks = m_dialog->runner()->checks();
    KVCommissionTableModel* model = m_dialog->tableModel();
    QCOMPARE(model->rowCount(), checks.size());
    QCOMPARE(checks.size(), 10 + 1 + 1 + 2 + 1);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString result = model->index(row, KVCommissionTableModel::ResultColumn).data().toString();
        const QString check = model->index(row, KVCommissionTableModel::CheckColumn).data().toString();
        // The IR port 3 row is "Not verifiable" and every other row is "Passed", yet the overall
        // result checked next is still Passed.
        QCOMPARE(result, check == u"IR port 3" ? QStringLiteral("Not verifiable") : QStringLiteral("Passed"));
    }
    QCOMPARE(m_dialog->ui()->progressBar->value(), m_dialog->ui()->progressBar->maximum());
    QVERIFY2(m_dialog->ui()->statusLine->text().startsWith(QLatin1StringView("Overall result: Passed")),
             qPrintable(m_dialog->ui()->statusLine->text()));
    // The relays are back as found, while COM 2's baud rate (comPorts[1]) stays at the value set
    // by the run.
    QCOMPARE(m_sim->state().relays, state.relays);
    QCOMPARE(m_sim->state().comPorts[1].baudRate, QStringLiteral("19200"));
    // After the run, Start and Save Report are enabled again and Cancel is not.
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
    QVERIFY(m_dialog->ui()->saveReportButton->isEnabled());
    QVERIFY(!m_dialog->ui()->cancelRunButton->isEnabled());
    QCOMPARE(m_dialog->report().installer, QStringLiteral("Ann"));
    QCOMPARE(m_dialog->report().identity.macAddress, m_initialState.macAddress);
}

// Relay 2 starts closed. Cancel is clicked as soon as the simulator receives "$RO 2", which is
// while the run is switching that relay.
void TestCommissioningDialog::cancelPutsTheRelayBack() {
    GatewayState state = m_initialState;
    state.relays[1] = true;
    m_sim->setState(state);
    m_dialog->relayCheckBox(2)->setChecked(true);
    m_dialog->irCheckBox(1)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(pronto);
    connect(m_sim, &GatewaySimulator::commandReceived, m_dialog.get(), [this](const QString& command) {
        if (command == QLatin1StringView("$RO 2"))
            QTest::mouseClick(m_dialog->ui()->cancelRunButton, Qt::LeftButton);
    });
    QVERIFY(runToTheEnd());
    QCOMPARE(m_dialog->runner()->ending(), CommissionRunner::Ending::Cancelled);
    QCOMPARE(m_sim->state().relays, state.relays);
    const KVCommissionTableModel* model = m_dialog->tableModel();
    // The relay row is second from the end because the IR row for port 1 comes after it.
    const int relayRow = model->rowCount() - 2;
    QCOMPARE(model->index(relayRow, KVCommissionTableModel::ResultColumn).data().toString(), QStringLiteral("Not run"));
    // The two notes, "Cancelled" and "Left %1, as found" with CLOSED, are joined into one details
    // text.
    QCOMPARE(model->index(relayRow, KVCommissionTableModel::DetailsColumn).data().toString(),
             QStringLiteral("Cancelled. Left CLOSED, as found"));
    // The IR check after the relay was never reached, so no IR emit command was sent.
    QVERIFY(!m_sim->receivedCommands().join(u' ').contains(QLatin1StringView("$IREMIT")));
}

// The first Escape, sent while relay 1 is being closed, only cancels the run and the dialog stays
// open. The second Escape, with no run going, closes it.
void TestCommissioningDialog::escapeCancelsARunBeforeClosing() {
    m_dialog->relayCheckBox(1)->setChecked(true);
    connect(m_sim, &GatewaySimulator::commandReceived, m_dialog.get(), [this](const QString& command) {
        if (command == QLatin1StringView("$RC 1"))
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    });
    QVERIFY(runToTheEnd());
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->runner()->ending(), CommissionRunner::Ending::Cancelled);
    QCOMPARE(m_sim->state().relays, m_initialState.relays);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
}

// Each row gives a file name whose extension chooses the type, and the bytes the saved file must
// start with.
void TestCommissioningDialog::saveReportByTheChosenType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PDF") << "report.pdf" << QByteArray("%PDF");
    QTest::newRow("web page") << "report.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("JSON") << "report.json" << QByteArray("{");
}

void TestCommissioningDialog::saveReportByTheChosenType() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    // Save Report stays disabled until a run has produced a report.
    QVERIFY(!m_dialog->ui()->saveReportButton->isEnabled());
    // The site contains angle brackets. The JSON row checks that it is stored exactly as typed.
    m_dialog->ui()->siteTextField->setText(QStringLiteral("<Depot>"));
    QVERIFY(runToTheEnd());
    m_fileDialogs.answer = m_dir.filePath(name);
    QTest::mouseClick(m_dialog->ui()->saveReportButton, Qt::LeftButton);
    QCOMPARE(m_fileDialogs.offeredTypes,
             (QStringList{"PDF document (*.pdf)", "Web page (*.html)", "JSON data (*.json)"}));
    QVERIFY2(m_fileDialogs.proposedName.startsWith(QLatin1StringView("commissioning-127.0.0.157-")),
             qPrintable(m_fileDialogs.proposedName));
    QFile file(*m_fileDialogs.answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith(start));
    // The result stays in view; where the report went is said beside it, in the chosen language.
    const QString line = m_dialog->ui()->statusLine->text();
    QVERIFY2(line.startsWith(QLatin1StringView("Overall result: Passed")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" · Report saved to %1").arg(*m_fileDialogs.answer)), qPrintable(line));
    // After switching to Chinese the saved-to note is shown in that language. The dialog is then
    // switched back because the checks below compare English text.
    m_context.language = 6; // Chinese
    m_dialog->setLanguage();
    QVERIFY2(
        m_dialog->ui()->statusLine->text().endsWith(
            Localisation::getTranslationForString(QStringLiteral("Report saved to %1"), 6).arg(*m_fileDialogs.answer)),
        qPrintable(m_dialog->ui()->statusLine->text()));
    m_context.language = 0;
    m_dialog->setLanguage();
    if (name.endsWith(QLatin1StringView(".json")))
        QCOMPARE(QJsonDocument::fromJson(content).object().value("site").toString(), QStringLiteral("<Depot>"));

    // A place that cannot be written is reported, not passed over.
    m_fileDialogs.answer = m_dir.filePath(QStringLiteral("missing/") + name);
    QTest::mouseClick(m_dialog->ui()->saveReportButton, Qt::LeftButton);
    QVERIFY2(m_dialog->ui()->statusLine->text().startsWith(QLatin1StringView("Overall result: Passed")),
             qPrintable(m_dialog->ui()->statusLine->text()));
    QVERIFY2(m_dialog->ui()->statusLine->text().contains(QStringLiteral(" · The report could not be saved: ")),
             qPrintable(m_dialog->ui()->statusLine->text()));
}

// Rejecting the IR code happens before a runner is made, so the simulator receives no command at
// all.
void TestCommissioningDialog::irCodeThatDoesNotConvertStopsBeforeAnythingIsSent() {
    m_dialog->irCheckBox(1)->setChecked(true);
    m_dialog->ui()->irCodeTextField->setText(QStringLiteral("not an IR code"));
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(!m_dialog->runner());
    QCOMPARE(m_dialog->ui()->statusLine->text(), QStringLiteral("The IR code cannot be converted"));
    QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestCommissioningDialog::startOnlyWhileConnected() {
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
    // The context is changed before the notification is posted, so the dialog already sees the new
    // state when it reacts. A click on the disabled Start creates no runner.
    m_context.connected = false;
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange,
                                             QString(ConnectionStatus::disconnected));
    QVERIFY(!m_dialog->ui()->startButton->isEnabled());
    QCOMPARE(m_dialog->ui()->statusLine->text(), QStringLiteral("Not connected"));
    QTest::mouseClick(m_dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(!m_dialog->runner());
    m_context.connected = true;
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange,
                                             QString(ConnectionStatus::connected));
    QVERIFY(m_dialog->ui()->startButton->isEnabled());
}

// After the language change the title, buttons, accessible names, table header, result cells and
// the report's language code all follow language 6.
void TestCommissioningDialog::textsFollowTheLanguage() {
    m_context.language = 6; // Chinese
    m_dialog->setLanguage();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("调试检查"));
    QCOMPARE(m_dialog->ui()->startButton->text(), QStringLiteral("开始"));
    QCOMPARE(m_dialog->relayCheckBox(2)->accessibleName(), QStringLiteral("继电器 2"));
    QCOMPARE(m_dialog->tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("检查"));
    QVERIFY(runToTheEnd());
    QCOMPARE(m_dialog->tableModel()->index(0, KVCommissionTableModel::ResultColumn).data().toString(),
             QStringLiteral("通过"));
    QCOMPARE(m_dialog->report().languageCode, QStringLiteral("zh"));
}

// m_dialog is dropped first so only the real window's dialog exists. The menu action is enabled
// only once the window is connected. COM 6 is awaited because the run uses the panel's channels.
void TestCommissioningDialog::menuOpensTheCheckOnTheWindowsConnection() {
    // The real window: its menu, its connection and the panel's COM channels.
    m_dialog.reset();
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    app.closeFindSheetAction();
    QAction* action = app.mainMenu()->commissioningCheckAction();
    QVERIFY(!action->isEnabled());
    app.IPAddressTextField()->setText(m_host);
    app.connectButtonPressed();
    QTRY_VERIFY_WITH_TIMEOUT(app.isConnected(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app.masterViewController()->com6SocketManager()->socket()->isConnected(), 10000);
    QVERIFY(action->isEnabled());
    action->trigger();
    KVCommissioningDialog* dialog = app.commissioningDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->setTimeLimits(2000, 2000, 5000);
    dialog->relayCheckBox(1)->setChecked(true);
    dialog->loopbackCheckBox(2)->setChecked(true);
    // COM 1 is chosen in the panel with its own values; COM 6, read last by the run, has others.
    const Ui::KVMasterViewController* panel = app.masterViewController()->ui();
    GatewayState state = m_initialState;
    // COM 6 (comPorts[5]) is given a baud rate and parity that differ from what the panel's
    // pop-ups show. Reading COM 6 during the run must not change those pop-ups.
    state.comPorts[5].baudRate = QStringLiteral("300");
    state.comPorts[5].parity = QStringLiteral("ODD");
    m_sim->setState(state);
    const QList<QComboBox*> popUps{panel->comPortBaudRatePopUp, panel->comPortDataBitsPopUp, panel->comPortParityPopUp,
                                   panel->comPortStopBitsPopUp};
    QList<QString> shownBefore;
    for (const QComboBox* popUp : popUps)
        shownBefore << popUp->currentText();
    QTest::mouseClick(dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->runner()->isRunning(); }, 60000));
    const CommissionSummary summary = CommissionSummary::of(dialog->runner()->checks());
    QVERIFY2(summary.failed == 0 && summary.notRun == 0, qPrintable(dialog->ui()->statusLine->text()));
    // The replies went through the window's connection, so the panel shows them too, and the commands as
    // the last command sent.
    QTRY_VERIFY(app.masterViewController()->ui()->lastCommandReceivedTextField->toPlainText().contains(
        QLatin1StringView("RELAY 1 : CLOSED")));
    // The last command the panel shows is the relay status query, with its carriage return written
    // out as text.
    QCOMPARE(panel->lastCommandSentTextField->text(), QStringLiteral("$RELAYSTATUS 1\\x0D"));
    // Set would send what the pop-ups show: what they showed before the run, not COM 6's values.
    QList<QString> shownAfter;
    for (const QComboBox* popUp : popUps)
        shownAfter << popUp->currentText();
    QCOMPARE(shownAfter, shownBefore);

    // A second press of the connect button disconnects. Start is then disabled, while Save Report
    // stays enabled for the result already in the dialog.
    app.connectButtonPressed(); // disconnect
    QTRY_VERIFY_WITH_TIMEOUT(!app.isConnected(), 10000);
    QVERIFY(!action->isEnabled());
    QVERIFY(!dialog->ui()->startButton->isEnabled());
    QVERIFY(dialog->ui()->saveReportButton->isEnabled());
    // The result shown is the ended connection's, and says whose it is.
    const QString line = dialog->ui()->statusLine->text();
    QVERIFY2(line.startsWith(QLatin1StringView("Overall result: Passed")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Run on %1 (MAC address %2) over a connection that has ended")
                               .arg(m_host, m_initialState.macAddress)),
             qPrintable(line));
}

void TestCommissioningDialog::repliesInTooltipsArePlainText() {
    KVCommissionTableModel model;
    CommissionCheck check;
    check.result = CheckResult::Failed;
    // The reply contains tags and an ampersand. Turning the tooltip back into plain text must give
    // exactly these characters, which only happens if the tooltip escapes them.
    check.replies = {QStringLiteral("<b>VERSION</b> & <i>1.0</i>")};
    model.setChecks({check});
    const QString tooltip = model.index(0, KVCommissionTableModel::RepliesColumn).data(Qt::ToolTipRole).toString();
    // What a tooltip shows is the document its text makes: the characters sent, tags and all.
    QTextDocument shown;
    shown.setHtml(tooltip);
    QCOMPARE(shown.toPlainText(), check.replies.constFirst());
}

void TestCommissioningDialog::resultLineIsReadByAScreenReader() {
    QVERIFY(runToTheEnd());
    // A screen reader reads the status line's text as its name and "Status" as its description.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(m_dialog->ui()->statusLine);
    QVERIFY(line);
    QVERIFY2(line->text(QAccessible::Name).startsWith(QLatin1StringView("Overall result: Passed")),
             qPrintable(line->text(QAccessible::Name)));
    QCOMPARE(line->text(QAccessible::Description), QStringLiteral("Status"));
}

void TestCommissioningDialog::smallDialogGivesDetailsTheSpareWidth() {
    // Before any run the progress bar says "Not started".
    QCOMPARE(m_dialog->ui()->progressBar->text(), QStringLiteral("Not started"));
    // At 760 by 560 the Details column must be at least as wide as Replies and Commands. At 1400
    // by 700 it must be more than twice the width of Replies.
    m_dialog->resize(760, 560);
    QTRY_VERIFY(m_dialog->ui()->resultsTableView->viewport()->width() < 760);
    const QHeaderView* header = m_dialog->ui()->resultsTableView->horizontalHeader();
    const int details = header->sectionSize(KVCommissionTableModel::DetailsColumn);
    QVERIFY2(details >= header->sectionSize(KVCommissionTableModel::RepliesColumn),
             qPrintable(QString::number(details)));
    QVERIFY(details >= header->sectionSize(KVCommissionTableModel::CommandsColumn));
    m_dialog->resize(1400, 700);
    QTRY_VERIFY(m_dialog->ui()->resultsTableView->viewport()->width() > 1000);
    QVERIFY(header->sectionSize(KVCommissionTableModel::DetailsColumn) >
            2 * header->sectionSize(KVCommissionTableModel::RepliesColumn));
}

// Two ways to quit while relay 1 is switching: closing the parent window while the gateway
// answers, or an application quit while the gateway is silent.
void TestCommissioningDialog::quitDuringARelaySwitch_data() {
    QTest::addColumn<bool>("closeTheWindow");
    QTest::addColumn<bool>("gatewaySilent");
    QTest::newRow("main window closed, the gateway answers") << true << false;
    QTest::newRow("application quits, the gateway falls silent") << false << true;
}

void TestCommissioningDialog::quitDuringARelaySwitch() {
    QFETCH(bool, closeTheWindow);
    QFETCH(bool, gatewaySilent);
    m_dialog.reset();
    QWidget window;
    window.show();
    InProcessGateway* gateway = nullptr;
    // The factory stores the gateway it makes in the test's pointer. The check right after Start
    // confirms that Start created the transport at once.
    auto* dialog = new KVCommissioningDialog(
        m_context,
        [&gateway] {
            auto made = std::make_unique<InProcessGateway>();
            gateway = made.get();
            return made;
        },
        &window);
    dialog->setTimeLimits(2000, 2000, 2000);
    // The quit wait bounds how long finishBeforeQuit waits for the run to finish cancelling.
    const int quitWaitMs = 300;
    dialog->setQuitWait(quitWaitMs);
    dialog->relayCheckBox(1)->setChecked(true);
    dialog->show();
    QTest::mouseClick(dialog->ui()->startButton, Qt::LeftButton);
    QVERIFY(gateway);
    bool quitHandled = false;
    qint64 waitedMs = -1;
    // Only the command that closes relay 1 sets the silent flag and schedules the quit.
    gateway->onCommand = [&](const QString& command) {
        if (command != QLatin1StringView("$RC 1"))
            return;
        gateway->silent = gatewaySilent;
        // The quit arrives while the relay is being switched.
        QTimer::singleShot(0, &window, [&] {
            QElapsedTimer clock;
            clock.start();
            if (closeTheWindow) {
                // In the window row the wait is raised to 10 seconds so its bound does not end it;
                // the answering gateway lets the cancel finish first.
                dialog->setQuitWait(10000);
                window.close();
            } else {
                dialog->finishBeforeQuit();
            }
            // The time spent inside the close or finishBeforeQuit call, compared below with the
            // quit wait.
            waitedMs = clock.elapsed();
            quitHandled = true;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(quitHandled, 30000);
    if (gatewaySilent) {
        // Nothing more came from the gateway: the wait ended at its bound with the run still cancelling.
        QVERIFY2(waitedMs >= quitWaitMs, qPrintable(QString::number(waitedMs)));
        QVERIFY(dialog->runner()->isCancelling());
    } else {
        // The relay was put back before the program went on to end.
        QVERIFY(!dialog->runner()->isRunning());
        QCOMPARE(dialog->runner()->ending(), CommissionRunner::Ending::Cancelled);
        // Relay 1 is open again, as it was found, and the last check records the "Left OPEN, as
        // found" note.
        QCOMPARE(gateway->state.relays.at(0), false);
        QVERIFY(dialog->runner()->checks().constLast().notes.contains(CheckNote{"Left %1, as found", {"OPEN"}}));
    }
    // The dialog is deleted here, while the window it belongs to still exists.
    delete dialog;
}

QTEST_MAIN(TestCommissioningDialog)
#include "tst_commissioningdialog.moc"
