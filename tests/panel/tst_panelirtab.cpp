/*
 * Exercises the panel's IR tab. A typed code is converted and sent over the context's main socket
 * to a gateway simulator shared by all tests, a text file of codes is converted line by line into
 * a file the user names, and a signal is picked from an IR library file through the import dialog.
 * File choices go through FileDialogProvider, which each test points at an AnsweringFileDialogs
 * instance before the panel is built. That instance answers at once with prepared paths and
 * records what was asked. Status messages are checked in more than one interface language, and the
 * last test inspects the real dialogs the provider builds.
 */
#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "ir/IrPronto.h"
#include "link/GatewayCommands.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/FileDialogProvider.h"
#include "panel/KVIrImportDialog.h"
#include "panel/KVIrSignalFilterModel.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVIrImportDialog.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString simulatorAddress = QStringLiteral("127.0.0.31");

// Gives the panel a real socket manager, through which IR commands are sent, and a window that
// file dialogs are opened against.
class TestContext : public StandInContext {
public:
    KVVarnelSocketManager connection;
    QWidget ownWindow;

    TestContext() {
        manager = &connection;
        mainWindow = &ownWindow;
    }
};

// Answers the panel's file requests at once with the paths a test set, and remembers what was asked.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    // An empty optional is passed on as is and acts as a cancelled dialog; both answers start
    // empty after init.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    // The counters show whether the panel asked at all; for example, an empty input path must
    // leave saveRequests unchanged.
    int openRequests = 0;
    int saveRequests = 0;
    QWidget* openWindow = nullptr;
    QString proposedName;
    QString acceptLabel;

    // Calls done before returning, so the panel's follow-up runs inside the click and results can
    // be checked right after it.
    void chooseTextFileToOpen(QWidget* window, const Done& done) override {
        ++openRequests;
        openWindow = window;
        done(openAnswer);
    }
    void chooseFileToSave(QWidget*, const QString& proposed, const QString& label, const Done& done) override {
        ++saveRequests;
        proposedName = proposed;
        acceptLabel = label;
        done(saveAnswer);
    }
};

// Returns an empty array when the file cannot be opened, so a file that was never written compares
// like an empty one.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPanelIRTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void convertAndSend_data();
    void convertAndSend();
    void korbitFileConvertedThroughTheDialogs();
    void importedSignalIsSentLikeATypedCode();
    void outputNamingTheInputIsRefused();
    void textThatIsNotUtf8StopsTheBatchWithAnError();
    void cancelledDialogsChangeNothing();
    void defaultDialogsAreSetUpAsTheUserExpects();

private:
    std::unique_ptr<GatewaySimulator> m_simulator;
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<KVMasterViewController> m_panel;
    // Both live for the whole test object: init resets the dialogs, but files in m_dir stay
    // between tests, so each test copies its input under its own name.
    AnsweringFileDialogs m_dialogs;
    QTemporaryDir m_dir;
};

void TestPanelIRTab::initTestCase() {
    QVERIFY(m_dir.isValid());
    auto config = GatewaySimulatorConfig::forAddress(simulatorAddress);
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
}

void TestPanelIRTab::init() {
    m_context = std::make_unique<TestContext>();
    // Clears answers and counters from the previous test; the provider is installed before the
    // panel is built.
    m_dialogs = AnsweringFileDialogs();
    FileDialogProvider::setCurrent(&m_dialogs);
    m_panel = std::make_unique<KVMasterViewController>(*m_context);
    m_panel->show();
    m_panel->disableSubViews(false);
}

void TestPanelIRTab::cleanup() {
    // The panel is destroyed before the provider is uninstalled and before the context it refers
    // to.
    m_panel.reset();
    FileDialogProvider::setCurrent(nullptr);
    m_context.reset();
}

void TestPanelIRTab::convertAndSend_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<QString>("sent"); // the last command sent; empty: nothing was sent
    // Index 2 on the port menu is port 3, hence $IREMIT 3.
    QTest::newRow("Keene, third port") << QStringLiteral("K 2601 2328 1194 0230 0230 0230 2000") << 2
                                       << QStringLiteral("$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000\\x0D");
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("escapes of line ends only") << QStringLiteral("\\x0D\\x0A\\x0D") << 0 << QString();
    QTest::newRow("two spaces") << QStringLiteral("  ") << 0 << QStringLiteral("\\x0D");
    QTest::newRow("too-short Pronto") << QStringLiteral("0000 006D 00") << 0 << QStringLiteral("\\x0D");
    QTest::newRow("sendir in capitals") << QStringLiteral("SENDIR,1:1,1,38000,1,1,342,171,21,1617") << 0
                                        << QStringLiteral("\\x0D");
    QTest::newRow("lower-case k") << QStringLiteral("k 2601 2328 1194 0230 0230 0230 2000") << 0
                                  << QStringLiteral("\\x0D");
}

void TestPanelIRTab::convertAndSend() {
    QFETCH(QString, code);
    QFETCH(int, portIndex);
    QFETCH(QString, sent);
    // init runs again for each data row, so every row connects a new socket manager on port 7500,
    // while the shared simulator's command list is cleared by hand.
    m_simulator->clearReceivedCommands();
    m_context->connection.connectMainSocketWithIP(simulatorAddress, 7500);
    QTRY_VERIFY(m_context->connection.isConnected());

    const auto* ui = m_panel->ui();
    // A marker: if the click sends nothing, the field must still read untouched.
    ui->lastCommandSentTextField->setText(QStringLiteral("untouched"));
    ui->IRCommandTextField->setText(code);
    ui->IRPortSelectionPopUpButton->setCurrentIndex(portIndex);
    QTest::mouseClick(ui->convertAndSendIRButton, Qt::LeftButton);

    QCOMPARE(ui->lastCommandSentTextField->text(), sent.isEmpty() ? QStringLiteral("untouched") : sent);
    // Only rows with text before the four-character \x0D terminator must reach the simulator, and
    // chopped(4) removes that terminator, so the Keene row expects $IREMIT 3 9470,... without
    // \x0D.
    if (sent.size() > 4) {
        QTRY_COMPARE(m_simulator->receivedCommands(), QStringList{sent.chopped(4)});
    }
}

void TestPanelIRTab::korbitFileConvertedThroughTheDialogs() {
    const QString input = m_dir.filePath(QStringLiteral("Living Room.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt"), input));
    const QString output = m_dir.filePath(QStringLiteral("converted.txt"));
    // Language 2 selects the Spanish texts that the status check below expects.
    m_context->language = 2;

    m_dialogs.openAnswer = input;
    QTest::mouseClick(m_panel->ui()->browseIRFileButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.openWindow, m_context->mainWindow);
    QCOMPARE(m_panel->ui()->korbitLocationTextField->text(), input);

    m_panel->ui()->IRPortSelectionPopUpButton->setCurrentIndex(1);
    m_dialogs.saveAnswer = output;
    QTest::mouseClick(m_panel->ui()->convertAndSaveIRButton, Qt::LeftButton);
    // The proposed name is Varnel-C- followed by the input file's name, with its space kept.
    QCOMPARE(QFileInfo(m_dialogs.proposedName).fileName(), QStringLiteral("Varnel-C-Living Room.txt"));
    QCOMPARE(m_dialogs.acceptLabel, Localisation::getTranslationForString(QStringLiteral("Convert and Save"), 2));
    // Guards against both sides of the label comparison being empty.
    QVERIFY(!m_dialogs.acceptLabel.isEmpty());

    const QList<QByteArray> lines = contentsOf(output).split('\n');
    QCOMPARE(lines.size(), 3); // two lines, each ended by a line feed
    QVERIFY2(lines[0].startsWith("Power On: $IREMIT 2 "), lines[0].constData());
    QVERIFY2(lines[1].startsWith("$IREMIT 2 "), lines[1].constData());
    QCOMPARE(lines[2], QByteArray());
    QCOMPARE(m_panel->ui()->korbitStatusLabel->text(),
             QStringLiteral("Líneas convertidas: 2. Líneas que no se pudieron convertir: 0. Guardado en ") + output);
}

void TestPanelIRTab::importedSignalIsSentLikeATypedCode() {
    m_simulator->clearReceivedCommands();
    m_context->connection.connectMainSocketWithIP(simulatorAddress, 7500);
    QTRY_VERIFY(m_context->connection.isConnected());
    const auto* ui = m_panel->ui();
    // Index 3 is port 4, matching the 4 passed to emitCommand below.
    ui->IRPortSelectionPopUpButton->setCurrentIndex(3);

    m_dialogs.openAnswer = QStringLiteral(VARNEL_TEST_DATA_DIR "/ir-library/TVs__Samsung__Samsung_UE32F4000AW.ir");
    // The same prepared path answers the dialog's own file button, since every open request gets
    // openAnswer.
    QTest::mouseClick(ui->importIRCodesButton, Qt::LeftButton);
    KVIrImportDialog* dialog = m_panel->irImportDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->isModal());
    QTest::mouseClick(dialog->ui()->chooseIrFileButton, Qt::LeftButton);
    QVERIFY(dialog->filterModel()->rowCount() > 0);
    // Type part of a name, then Enter: the first signal found is used.
    QTest::keyClicks(dialog->ui()->irImportFilterField, QStringLiteral("power"));
    const IrSignal* chosen = dialog->selectedSignal();
    QVERIFY(chosen);
    QVERIFY(chosen->name.contains(QStringLiteral("power"), Qt::CaseInsensitive));
    // Computed from whichever signal the filter selected before Enter, so the test does not depend
    // on which library entry matches first.
    const QString expected = IrPronto::emitCommand(*chosen, QStringLiteral("4"));
    QTest::keyClick(dialog->ui()->irImportFilterField, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(ui->IRCommandTextField->text().startsWith(QStringLiteral("0000 ")));

    QTest::mouseClick(ui->convertAndSendIRButton, Qt::LeftButton);
    // The field shows the command with its terminator; the simulator receives it without.
    QCOMPARE(ui->lastCommandSentTextField->text(), GatewayCommands::terminated(expected));
    QTRY_COMPARE(m_simulator->receivedCommands(), QStringList{expected});
}

void TestPanelIRTab::textThatIsNotUtf8StopsTheBatchWithAnError() {
    const QString input = m_dir.filePath(QStringLiteral("mixed.txt"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The third line holds the byte FF, which never occurs in UTF-8, so reading stops there; the
    // second line is readable but too short to convert.
    file.write("Power On: sendir,1:1,1,38000,2,1,342,171,21,1617\n"
               "Broken: sendir,1:1,1\n"
               "Mute \xFF: sendir,1:1,1,38000,2,1,342,171,21,1617\n"
               "Power Off: sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    file.close();
    const QString output = m_dir.filePath(QStringLiteral("mixed-out.txt"));
    m_context->language = 2;
    m_panel->ui()->korbitLocationTextField->setText(input);
    m_dialogs.saveAnswer = output;
    QTest::mouseClick(m_panel->ui()->convertAndSaveIRButton, Qt::LeftButton);

    // What came before the line is kept; the message says where reading stopped, in red.
    QCOMPARE(contentsOf(output), QByteArray("Power On: $IREMIT 1 9470,2,1,156,AB,15,651\nBroken: \n"));
    QCOMPARE(m_panel->ui()->korbitStatusLabel->text(),
             QStringLiteral("La lectura se detuvo en la línea 3, que no es texto UTF-8. Líneas convertidas: 1. Líneas "
                            "que no se pudieron convertir: 1. Las líneas anteriores se guardaron en ") +
                 output);
    QVERIFY(m_panel->ui()->korbitStatusLabel->styleSheet().contains(QStringLiteral("color")));

    // The message follows the language.
    m_context->language = 6;
    m_panel->setLanguage();
    QCOMPARE(
        m_panel->ui()->korbitStatusLabel->text(),
        QStringLiteral("读取在第 3 行停止，该行不是 UTF-8 文本。已转换的行：1。无法转换的行：1。此前的行已保存到 ") +
            output);
}

void TestPanelIRTab::outputNamingTheInputIsRefused() {
    const QString input = m_dir.filePath(QStringLiteral("remotes.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt"), input));
    const QByteArray original = contentsOf(input);
    m_panel->ui()->korbitLocationTextField->setText(input);
    // Another spelling of the same file.
    m_dialogs.saveAnswer = m_dir.path() + QStringLiteral("/./remotes.txt");
    QTest::mouseClick(m_panel->ui()->convertAndSaveIRButton, Qt::LeftButton);
    // The save dialog was asked once, yet the input keeps its bytes and the status text gives the
    // refusal.
    QCOMPARE(m_dialogs.saveRequests, 1);
    QCOMPARE(contentsOf(input), original);
    QVERIFY2(m_panel->ui()->korbitStatusLabel->text().contains(QStringLiteral("must not be the input")),
             qPrintable(m_panel->ui()->korbitStatusLabel->text()));
}

void TestPanelIRTab::cancelledDialogsChangeNothing() {
    const QString input = m_dir.filePath(QStringLiteral("cancel.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt"), input));
    m_panel->ui()->korbitLocationTextField->setText(input);

    // Both answers are empty here, so each dialog acts as cancelled.
    QTest::mouseClick(m_panel->ui()->browseIRFileButton, Qt::LeftButton); // cancelled
    QCOMPARE(m_panel->ui()->korbitLocationTextField->text(), input);

    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QTest::mouseClick(m_panel->ui()->convertAndSaveIRButton, Qt::LeftButton); // cancelled
    QCOMPARE(m_dialogs.saveRequests, 1);
    // Listing the directory before and after shows that no output file was created.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QCOMPARE(m_panel->ui()->korbitStatusLabel->text(), QString());

    // An empty path asks for nothing.
    m_panel->ui()->korbitLocationTextField->clear();
    QTest::mouseClick(m_panel->ui()->convertAndSaveIRButton, Qt::LeftButton);
    // With no input path, the save dialog is not even requested.
    QCOMPARE(m_dialogs.saveRequests, 1);
}

void TestPanelIRTab::defaultDialogsAreSetUpAsTheUserExpects() {
    // Never shown; only their settings are read, and each unique_ptr deletes its dialog at the end
    // of the test.
    std::unique_ptr<QFileDialog> open(FileDialogProvider::makeOpenDialog(m_context->mainWindow));
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(open->nameFilters(), QStringList{QStringLiteral("*.txt")});
    // Compared as canonical paths so that symbolic links in the home path do not matter.
    QCOMPARE(QDir(open->directory()).canonicalPath(), QDir::home().canonicalPath());
    QCOMPARE(open->windowModality(), Qt::WindowModal);
    QCOMPARE(open->parentWidget(), m_context->mainWindow);

    const QString proposed = m_dir.filePath(QStringLiteral("Varnel-C-remotes.backup.txt"));
    std::unique_ptr<QFileDialog> save(
        FileDialogProvider::makeSaveDialog(m_context->mainWindow, proposed, QStringLiteral("Convertir y guardar")));
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->labelText(QFileDialog::Accept), QStringLiteral("Convertir y guardar"));
    // Unlike the open dialog, which is window-modal, the save dialog blocks the whole application.
    QCOMPARE(save->windowModality(), Qt::ApplicationModal);
}

QTEST_MAIN(TestPanelIRTab)
#include "tst_panelirtab.moc"
