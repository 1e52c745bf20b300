/*
 * Checks that the application remembers its state from one run to the next. Each test starts a Run
 * over an INI settings file in a fresh temporary folder, changes something through the window,
 * ends that run, then starts a second Run on the same file and compares what it shows. For every
 * test, init installs AnsweringFileDialogs and cleanup removes it, so no file dialog waits for a
 * user and the folder each request started in can be read back. One GatewaySimulator, started in
 * initTestCase, gives every run a gateway to connect to. The FileRequest helpers name each file
 * dialog, say whether it opens or saves, treat a library's or table's opening and saving as one
 * kind, and drive the control that raises each dialog.
 */
#include "GatewaySimulator.h"
#include "app/AppDelegate.h"
#include "app/KVCommissioningDialog.h"
#include "app/KVLibraryController.h"
#include "app/KVMainMenu.h"
#include "app/KVRecentGateways.h"
#include "app/KVSessionRecordingController.h"
#include "app/KVTitleView.h"
#include "app/KVWindowShell.h"
#include "commission/CommissionRunner.h"
#include "panel/FileDialogProvider.h"
#include "panel/KVIrImportDialog.h"
#include "panel/KVMasterViewController.h"
#include "session/SessionRecorder.h"
#include "ui_KVCommissioningDialog.h"
#include "ui_KVIrImportDialog.h"
#include "ui_KVMasterViewController.h"
#include "ui_KVTitleView.h"
#include "uicommon/KVRememberedSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The simulator is started on this address. The first test types it into the field, and the
// recent-gateways test expects it to be the entry picked from the list.
const QString gatewayAddress = QStringLiteral("127.0.3.1");

// Answers every file request at once with the path a test set, and remembers where each one started.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    // Passed to every callback as the chosen path. The second run resets it to empty, so those
    // requests hand back no path.
    std::optional<QString> answer;
    QString openFolder;   // the folder the last open request started in
    QString proposedPath; // the path the last save request proposed

    // A plain text-file request takes no folder, so nothing is recorded for it.
    void chooseTextFileToOpen(QWidget*, const Done& done) override { done(answer); }
    void chooseFileToOpenIn(QWidget*, const QString& folder, const QStringList&, const Done& done) override {
        openFolder = folder;
        done(answer);
    }
    void chooseFileToSave(QWidget*, const QString& proposed, const QString&, const Done& done) override {
        proposedPath = proposed;
        done(answer);
    }
};

// One run of the tester: launched over the settings file, and ended as the application ends it.
class Run {
public:
    // m_settings is declared before m_app, so it is built first and is alive when AppDelegate
    // receives its address. The launch call and closing the find sheet leave the window as it is
    // after a normal start, before any test touches it.
    explicit Run(const QString& settingsFile)
        : m_settings(settingsFile, QSettings::IniFormat), m_app(std::make_unique<AppDelegate>(&m_settings)) {
        m_app->applicationDidFinishLaunching();
        m_app->closeFindSheetAction();
    }
    // The app is told it will terminate while it still exists, as a real quit does, and is
    // destroyed before m_settings. Whatever it writes on quitting is therefore in the settings
    // object when that object is destroyed, ahead of the next Run on the same file.
    ~Run() {
        m_app->applicationWillTerminate();
        m_app.reset();
    }
    AppDelegate& app() const { return *m_app; }
    Ui::KVMasterViewController* panel() const { return m_app->masterViewController()->ui(); }
    QLineEdit* addressField() const { return m_app->IPAddressTextField(); }
    // Fills the address field only when an address is given; otherwise it connects to whatever the
    // field already shows. Returns false if the app is not connected within 10 seconds.
    bool connect(const std::optional<QString>& address = std::nullopt) const {
        if (address)
            addressField()->setText(*address);
        QTest::mouseClick(m_app->titleView()->ui()->mainConnectButton, Qt::LeftButton);
        return QTest::qWaitFor([this] { return m_app->isConnected(); }, 10000);
    }
    // Setting the index in code does not emit activated, which Qt sends only for user choices. The
    // signal is emitted here so the handlers for a real choice run and the choice is stored.
    void choose(QComboBox* popUp, int index) const {
        popUp->setCurrentIndex(index);
        emit popUp->activated(index);
    }
    // Returns the dialog the app holds after the menu action. It may be null, which the callers
    // check.
    KVCommissioningDialog* commissioning() const {
        m_app->mainMenu()->commissioningCheckAction()->trigger();
        return m_app->commissioningDialog();
    }

private:
    QSettings m_settings;
    std::unique_ptr<AppDelegate> m_app;
};

// Every file dialog of the window, by what it asks for.
enum class FileRequest { Recording, Report, IrFile, IrImport, LibrarySave, LibraryOpen, CsvExport, CsvImport };

// True for the four requests that open a file. The other four save a file, and the test takes
// their starting folder from the proposed path instead.
bool opens(FileRequest request) {
    return request == FileRequest::IrFile || request == FileRequest::IrImport || request == FileRequest::LibraryOpen ||
           request == FileRequest::CsvImport;
}

// The kind of file asked for: a library's or a table's opening and saving are one kind.
int kindOf(FileRequest request) {
    // LibraryOpen becomes LibrarySave (value 4), so both use the folder "kind 4". CsvImport
    // becomes CsvExport (value 6), so both use "kind 6". IrFile (2) and IrImport (3) stay separate
    // kinds.
    if (request == FileRequest::LibraryOpen)
        request = FileRequest::LibrarySave;
    if (request == FileRequest::CsvImport)
        request = FileRequest::CsvExport;
    return static_cast<int>(request);
}

QString fileNameFor(FileRequest request) {
    switch (request) {
    case FileRequest::Recording:
        return QStringLiteral("session.log");
    case FileRequest::Report:
        return QStringLiteral("report.pdf");
    case FileRequest::IrFile:
        return QStringLiteral("remotes.txt");
    case FileRequest::IrImport:
        return QStringLiteral("remotes.ir");
    case FileRequest::LibrarySave:
    case FileRequest::LibraryOpen:
        return QStringLiteral("library.json");
    case FileRequest::CsvExport:
    case FileRequest::CsvImport:
        return QStringLiteral("library.csv");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

// Asks for a file the way the user does, through the control that asks for it.
bool ask(const Run& run, FileRequest request) {
    // Returns false only when a dialog or run needed to reach the control never appeared, or a
    // check did not finish.
    AppDelegate& app = run.app();
    switch (request) {
    case FileRequest::Recording:
        // The recording is stopped straight away, so no recording is still running when the next
        // request comes.
        app.mainMenu()->recordSessionAction()->trigger();
        app.mainMenu()->stopRecordingAction()->trigger();
        return true;
    case FileRequest::Report: {
        // A report is there to save once a check has run.
        KVCommissioningDialog* dialog = run.commissioning();
        // Same limits that TestCommissioningDialog's init sets for its check runs.
        dialog->setTimeLimits(2000, 2000, 2000);
        QTest::mouseClick(dialog->ui()->startButton, Qt::LeftButton);
        // runner() is null when Start did not begin a run. The run must end within 60 seconds
        // before Save Report is clicked.
        if (!dialog->runner() || !QTest::qWaitFor([dialog] { return !dialog->runner()->isRunning(); }, 60000))
            return false;
        QTest::mouseClick(dialog->ui()->saveReportButton, Qt::LeftButton);
        // The dialog is closed so the next request starts from the main window.
        dialog->reject();
        return true;
    }
    case FileRequest::IrFile:
        QTest::mouseClick(run.panel()->browseIRFileButton, Qt::LeftButton);
        return true;
    case FileRequest::IrImport:
        QTest::mouseClick(run.panel()->importIRCodesButton, Qt::LeftButton);
        // The import dialog must exist after the panel's import button is clicked; its own choose
        // button is what asks for the file.
        if (!app.masterViewController()->irImportDialog())
            return false;
        QTest::mouseClick(app.masterViewController()->irImportDialog()->ui()->chooseIrFileButton, Qt::LeftButton);
        app.masterViewController()->irImportDialog()->reject();
        return true;
    case FileRequest::LibrarySave:
        app.libraryController()->saveAsAction()->trigger();
        return true;
    case FileRequest::LibraryOpen:
        app.libraryController()->openAction()->trigger();
        return true;
    case FileRequest::CsvExport:
        app.libraryController()->exportCsvAction()->trigger();
        return true;
    case FileRequest::CsvImport:
        app.libraryController()->importCsvAction()->trigger();
        return true;
    }
    return false;
}

} // namespace

class TestAppMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aNewRunStartsWhereTheLastOneLeftOff();
    void eachFileDialogStartsInTheFolderItsKindUsedLast();
    void recentGatewaysAreOfferedInTheAddressField();
    void windowComesBackOnAScreen_data();
    void windowComesBackOnAScreen();

private:
    // Lives in m_dir, which init replaces for each test, so every test starts with no remembered
    // settings.
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("settings.ini")); }
    // The folder is created so the paths given as answers lie in a folder that exists.
    QString folder(const QString& name) const {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Kept for the whole test case; the HOME and XDG variables point into it.
    QTemporaryDir m_home;
    // Created once in initTestCase and used by every test and run.
    std::unique_ptr<GatewaySimulator> m_simulator;
    std::unique_ptr<QTemporaryDir> m_dir;
    AnsweringFileDialogs m_dialogs;
};

// The environment is set before any Run exists, so every AppDelegate takes its paths from the
// temporary home.
void TestAppMemory::initTestCase() {
    // A home of its own: the library file and the recordings' default folder are kept out of the user's.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
    auto config = GatewaySimulatorConfig::forAddress(gatewayAddress);
    // The runs reach the simulator by the address typed in, not by discovery.
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
}

void TestAppMemory::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A fresh object clears the answer and recorded paths left by the previous test before it is
    // installed.
    m_dialogs = AnsweringFileDialogs();
    FileDialogProvider::setCurrent(&m_dialogs);
}

void TestAppMemory::cleanup() {
    // Each test installs the provider again in init.
    FileDialogProvider::setCurrent(nullptr);
}

// The first run checks that a new settings file starts with an empty address and the first IR port
// selected, then changes the address, three pop-ups and two commissioning fields. The second run
// must show all of them.
void TestAppMemory::aNewRunStartsWhereTheLastOneLeftOff() {
    {
        const Run first(settingsFile());
        QCOMPARE(first.addressField()->text(), QString());
        QCOMPARE(first.panel()->IRPortSelectionPopUpButton->currentIndex(), 0);
        QTest::keyClicks(first.addressField(), gatewayAddress);
        QVERIFY(first.connect());
        first.choose(first.panel()->IRPortSelectionPopUpButton, 4);
        first.choose(first.panel()->comPortPopUp, 3);
        first.choose(first.panel()->relaySelectPopUpButton, 6);
        KVCommissioningDialog* dialog = first.commissioning();
        QVERIFY(dialog);
        QCOMPARE(dialog->ui()->installerTextField->text(), QString());
        QTest::keyClicks(dialog->ui()->installerTextField, QStringLiteral("Jane Smith"));
        QTest::keyClicks(dialog->ui()->siteTextField, QStringLiteral("Lobby, Haus 3"));
        // The dialog is dismissed, not confirmed; the two fields must still be remembered.
        dialog->reject();
    }

    const Run second(settingsFile());
    QCOMPARE(second.addressField()->text(), gatewayAddress);
    QCOMPARE(second.panel()->IRPortSelectionPopUpButton->currentIndex(), 4);
    QCOMPARE(second.panel()->comPortPopUp->currentIndex(), 3);
    // Pop-up index 3 corresponds to COM port 4: the index counts from zero and the port number
    // from one.
    QCOMPARE(second.app().masterViewController()->currentCOMPort(), 4);
    QCOMPARE(second.panel()->relaySelectPopUpButton->currentIndex(), 6);
    // The address shown is the one to connect to.
    QVERIFY(second.connect());
    KVCommissioningDialog* dialog = second.commissioning();
    QVERIFY(dialog);
    QCOMPARE(dialog->ui()->installerTextField->text(), QStringLiteral("Jane Smith"));
    QCOMPARE(dialog->ui()->siteTextField->text(), QStringLiteral("Lobby, Haus 3"));
}

// In the first run each request saves or opens a file in the folder for its kind. In the second
// run no answer is given, and each dialog must start in that same folder.
void TestAppMemory::eachFileDialogStartsInTheFolderItsKindUsedLast() {
    // In the order asked: a file saved is then opened by the dialog of the same kind.
    const QList<FileRequest> requests{FileRequest::Recording, FileRequest::Report,      FileRequest::IrFile,
                                      FileRequest::IrImport,  FileRequest::LibrarySave, FileRequest::LibraryOpen,
                                      FileRequest::CsvExport, FileRequest::CsvImport};
    // A folder for each kind of file, so that two kinds sharing one key would show.
    const auto folderFor = [this](FileRequest request) {
        return folder(QStringLiteral("kind %1").arg(kindOf(request)));
    };
    {
        const Run first(settingsFile());
        QVERIFY(first.connect(gatewayAddress));
        for (FileRequest request : requests) {
            // For example, a Report answer is ".../kind 1/report.pdf", so the second run's save
            // must propose a path in ".../kind 1".
            m_dialogs.answer = QDir(folderFor(request)).filePath(fileNameFor(request));
            QVERIFY(ask(first, request));
        }
    }
    const Run second(settingsFile());
    QVERIFY(second.connect(gatewayAddress));
    for (FileRequest request : requests) {
        // The recorded values are cleared before each request, so a dialog that was never shown
        // leaves an empty starting folder and the check fails.
        m_dialogs.answer.reset();
        m_dialogs.openFolder.clear();
        m_dialogs.proposedPath.clear();
        QVERIFY(ask(second, request));
        const QString started =
            opens(request) ? m_dialogs.openFolder : QFileInfo(m_dialogs.proposedPath).absolutePath();
        QVERIFY2(started == folderFor(request),
                 qPrintable(QStringLiteral("request %1 started in %2").arg(static_cast<int>(request)).arg(started)));
    }
}

void TestAppMemory::recentGatewaysAreOfferedInTheAddressField() {
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        KVRememberedSettings remembered(&settings);
        for (const char* address : {"127.0.3.8", "127.0.3.1", "127.0.3.9"})
            remembered.rememberGatewayAddress(QString::fromLatin1(address));
    }
    const Run run(settingsFile());
    QLineEdit* field = run.addressField();
    QCompleter* completer = run.app().recentGateways()->completer();
    QVERIFY(run.app().recentGateways()->listAction()->isVisible());
    QVERIFY(!field->accessibleDescription().isEmpty());
    QCOMPARE(field->text(), QStringLiteral("127.0.3.9"));

    // Down lists them all, most recent first; Enter on one connects to it, as Enter in the field does.
    QApplication::setActiveWindow(run.app().window());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Down);
    QAbstractItemView* list = completer->popup();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("127.0.3.9"));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(field->text(), gatewayAddress);
    QTRY_VERIFY_WITH_TIMEOUT(run.app().isConnected(), 10000);
    // Connecting moves the chosen address to the top without adding a duplicate, so three entries
    // remain.
    QCOMPARE(completer->model()->index(0, 0).data().toString(), gatewayAddress);
    QCOMPARE(completer->model()->rowCount(), 3);
}

// Two window positions, and whether the second run must place the window at exactly that point.
void TestAppMemory::windowComesBackOnAScreen_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("staysThere");
    QTest::newRow("on the screen") << QPoint(30, 40) << true;
    QTest::newRow("on a screen no longer attached") << QPoint(-9000, 7000) << false;
}

void TestAppMemory::windowComesBackOnAScreen() {
    QFETCH(QPoint, place);
    QFETCH(bool, staysThere);
    {
        const Run first(settingsFile());
        first.app().windowShell()->move(place);
    }
    const Run second(settingsFile());
    const QRect frame = second.app().windowShell()->frameGeometry();
    // In both rows the window comes back at its minimum size.
    QCOMPARE(second.app().windowShell()->size(), second.app().windowShell()->minimumSize());
    if (staysThere)
        QCOMPARE(frame.topLeft(), place);
    // In both rows the top-left corner must lie inside the primary screen's available area. In the
    // second row it must do so even though the saved point is far outside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(frame.topLeft()),
             qPrintable(QStringLiteral("window at %1,%2").arg(frame.x()).arg(frame.y())));
}

QTEST_MAIN(TestAppMemory)
#include "tst_appmemory.moc"
