/*
 * Exercises KVSessionRecordingController against a real main menu, bottom bar and socket
 * connection, a StandInContext, and a file-dialog provider that answers immediately. Triggering
 * the menu's record action asks the provider for a path. The controller's recorder observes the
 * connection's traffic, so data that is sent lands in the log. Stopping, a failure to create the
 * file and a failed write each put the status in the label's tooltip and reset the menu actions.
 * On systems other than Windows, initTestCase points HOME at a temporary folder, so the proposed
 * Documents folder is known. Logs are read back with SessionLog.
 */
#include "StandInContext.h"
#include "app/KVBottomView.h"
#include "app/KVMainMenu.h"
#include "app/KVSessionRecordingController.h"
#include "link/KVVarnelSocketManager.h"
#include "link/LoopbackTestSupport.h"
#include "panel/FileDialogProvider.h"
#include "session/SessionLog.h"
#include "session/SessionRecorder.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the save request at once with the path a test set, and remembers what was proposed.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    // An empty optional here means the user cancelled the save dialog.
    std::optional<QString> saveAnswer;
    int saveRequests = 0;
    QString proposedName;
    QString acceptLabel;

    // Every open request is answered as cancelled.
    void chooseTextFileToOpen(QWidget*, const Done& done) override { done(std::nullopt); }
    // The request is recorded and done is called before returning, so the tests check the
    // controller's reaction right after triggering the action.
    void chooseFileToSave(QWidget*, const QString& proposed, const QString& label, const Done& done) override {
        ++saveRequests;
        proposedName = proposed;
        acceptLabel = label;
        done(saveAnswer);
    }
};

// The window parts recording touches, around a control connection of its own.
struct Window {
    QMainWindow window;
    KVMainMenu* menu = new KVMainMenu(&window);
    KVBottomView* bottom = new KVBottomView(&window);
    QLineEdit addressField;
    KVVarnelSocketManager connection;
    StandInContext context;
    AnsweringFileDialogs dialogs;
    KVSessionRecordingController controller{context, menu, bottom};

    Window() {
        context.manager = &connection;
        // Connecting the recorder as the traffic observer is what makes sent and received data
        // reach the log file.
        connection.setTrafficObserver(controller.recorder());
        context.addressField = &addressField;
        context.mainWindow = &window;
        context.connected = false;
        // The provider is registered globally. The destructor clears it again, so a later test
        // cannot reach a destroyed object.
        FileDialogProvider::setCurrent(&dialogs);
        window.setCentralWidget(bottom);
        controller.setLanguage();
    }
    ~Window() { FileDialogProvider::setCurrent(nullptr); }
    // The status is read from the tooltip because the visible text may be shortened with an
    // ellipsis.
    QString status() const { return bottom->recordingStatusLabel()->toolTip(); }
    void record(const QString& path) {
        dialogs.saveAnswer = path;
        menu->recordSessionAction()->trigger();
    }
    // connections is the total number of connections the peer should have accepted so far: 1 on
    // the first visit, 2 after reconnecting.
    bool connectTo(LoopbackPeer& peer, int connections) {
        connection.connectMainSocketWithIP(peer.host(), peer.port());
        if (!peer.waitForConnections(connections) || !QTest::qWaitFor([this] { return connection.isConnected(); }))
            return false;
        context.connected = true;
        return true;
    }
};

} // namespace

class TestSessionRecordingController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultFileName_data();
    void defaultFileName();
    void recordsAcrossReconnection();
    void cancelledChoiceChangesNothing();
    void fileThatCannotBeCreatedIsShown();
    void fullDiskIsShownAndTheMenuReset();
    void deletedFileIsShownNotSaved();
    void statusFollowsTheLanguage();
    void longPathNeverWidensTheBar();

private:
    // m_dir holds the recordings; m_home serves as the temporary home folder on systems other than
    // Windows.
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    // The folder a recording is proposed in: Documents in the home folder.
    QString m_documents;
};

void TestSessionRecordingController::initTestCase() {
#ifdef Q_OS_WIN
    // Windows' known folders ignore the environment: the user's own Documents folder is proposed. The file
    // dialog is a stand-in, so nothing is written there.
    m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(m_documents));
#else
    // A home of its own, so the proposed folder is known and nothing lands in the real Documents folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Pointing the config home inside the temporary home means the user-dirs settings in the real
    // home are not read, so Documents resolves to HOME/Documents.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    m_documents = m_home.filePath(QStringLiteral("Documents"));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_documents);
#endif
}

void TestSessionRecordingController::defaultFileName_data() {
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("name");
    // Each row pairs a gateway text with the expected name for the fixed time 14:05:09, written
    // with dots. For example, "fe80::1%eth0" becomes "fe80__1_eth0": each ':' and '%' turns into
    // '_'. In "Büro\\gw 1", the ü, the backslash and the space each become '_'. ".." alone leaves
    // nothing, so the name is the same as with no gateway.
    QTest::newRow("address") << "192.168.1.20"
                             << "Varnel-C 192.168.1.20 2025-03-02 14.05.09.log";
    QTest::newRow("host name") << "gw-lobby_2.local"
                               << "Varnel-C gw-lobby_2.local 2025-03-02 14.05.09.log";
    QTest::newRow("no gateway") << ""
                                << "Varnel-C 2025-03-02 14.05.09.log";
    QTest::newRow("path separators") << "../../etc/passwd"
                                     << "Varnel-C .._.._etc_passwd 2025-03-02 14.05.09.log";
    QTest::newRow("IPv6 with zone") << "fe80::1%eth0"
                                    << "Varnel-C fe80__1_eth0 2025-03-02 14.05.09.log";
    QTest::newRow("spaces, backslash, non-ASCII") << "Büro\\gw 1"
                                                  << "Varnel-C B_ro_gw_1 2025-03-02 14.05.09.log";
    QTest::newRow("dots alone") << ".."
                                << "Varnel-C 2025-03-02 14.05.09.log";
    // 300 letters are cut to 64 in the name.
    QTest::newRow("very long") << QString(300, u'a')
                               << QStringLiteral("Varnel-C %1 2025-03-02 14.05.09.log").arg(QString(64, u'a'));
}

void TestSessionRecordingController::defaultFileName() {
    QFETCH(QString, gateway);
    QFETCH(QString, name);
    const QDateTime when(QDate(2025, 3, 2), QTime(14, 5, 9));
    QCOMPARE(KVSessionRecordingController::defaultFileName(gateway, when), name);
}

void TestSessionRecordingController::recordsAcrossReconnection() {
    Window w;
    LoopbackPeer peer;
    w.addressField.setText(QStringLiteral("192.168.1.20"));
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
    QVERIFY(!w.menu->stopRecordingAction()->isEnabled());

    const QString path = m_dir.filePath(QStringLiteral("visit.log"));
    // The dialog answers with this path, so recording starts without any user interaction.
    w.record(path);
    QCOMPARE(w.dialogs.saveRequests, 1);
    QCOMPARE(w.dialogs.acceptLabel, QStringLiteral("Record"));
    const QFileInfo proposed(w.dialogs.proposedName);
    QCOMPARE(proposed.absolutePath(), QDir(m_documents).absolutePath());
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^Varnel-C 192\\.168\\.1\\.20 \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.log$"))
                 .match(proposed.fileName())
                 .hasMatch(),
             qPrintable(proposed.fileName()));

    QVERIFY(w.controller.recorder()->isRecording());
    // The status shows the path with native separators, so on Windows the backslash form is what
    // must appear.
    QVERIFY2(w.status().contains(QDir::toNativeSeparators(path)), qPrintable(w.status()));
    QVERIFY(w.status().contains(QLatin1StringView("Recording to")));
    QVERIFY(!w.menu->recordSessionAction()->isEnabled());
    QVERIFY(w.menu->stopRecordingAction()->isEnabled());

    // Two visits to the gateway in one recording.
    QVERIFY(w.connectTo(peer, 1));
    w.connection.sendData(QStringLiteral("$VERSION\\x0D"), 0);
    QVERIFY(peer.waitForReceived(9));
    w.connection.disconnect();
    QTRY_VERIFY(!w.connection.isConnected());
    // Reset by hand after the disconnect, so the second connectTo starts from a disconnected
    // context.
    w.context.connected = false;
    QVERIFY(w.connectTo(peer, 2));
    w.connection.sendData(QStringLiteral("$RELAYSTATUS 1\\x0D"), 0);
    // 15 bytes: 14 for "$RELAYSTATUS 1" plus the CR.
    QVERIFY(peer.waitForReceived(15, 1));

    w.menu->stopRecordingAction()->trigger();
    QVERIFY(!w.controller.recorder()->isRecording());
    QVERIFY(w.status().contains(QLatin1StringView("Recording saved to")));
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
    QVERIFY(!w.menu->stopRecordingAction()->isEnabled());

    QList<SessionEvent> events;
    const auto result = SessionLog::readFile(path, [&events](const SessionEvent& e) { events.append(e); });
    QVERIFY2(result.ok(), qPrintable(result.error));
    QStringList headers;
    QList<QByteArray> sent;
    for (const SessionEvent& e : events) {
        if (e.kind == SessionEventKind::Header)
            headers << e.header->gateway;
        if (e.kind == SessionEventKind::Sent)
            sent << e.payload;
    }
    // One header per visit, each naming the peer's host, shows that the recording continued across
    // the reconnection.
    QCOMPARE(headers, (QStringList{peer.host(), peer.host()}));
    QCOMPARE(sent, (QList<QByteArray>{"$VERSION\r", "$RELAYSTATUS 1\r"}));
    QCOMPARE(events.first().header->program, QStringLiteral("varnel-tester"));
}

void TestSessionRecordingController::cancelledChoiceChangesNothing() {
    Window w;
    w.dialogs.saveAnswer = std::nullopt;
#ifdef Q_OS_WIN
    // The user's own Documents folder stays; the home fallback is seen where the home is the test's own.
    w.menu->recordSessionAction()->trigger();
    QCOMPARE(w.dialogs.saveRequests, 1);
    QCOMPARE(QFileInfo(w.dialogs.proposedName).absolutePath(), QDir(m_documents).absolutePath());
#else
    // Without a Documents folder the home folder is proposed.
    QVERIFY(QDir(m_home.path()).rmdir(QStringLiteral("Documents")));
    w.menu->recordSessionAction()->trigger();
    QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    QCOMPARE(w.dialogs.saveRequests, 1);
    QCOMPARE(QFileInfo(w.dialogs.proposedName).absolutePath(), m_home.path());
#endif
    QVERIFY(!w.controller.recorder()->isRecording());
    // After a cancel, the status stays empty: no message is shown at all.
    QCOMPARE(w.status(), QString());
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
}

void TestSessionRecordingController::fileThatCannotBeCreatedIsShown() {
    Window w;
    // The folder does not exist, so the file cannot be created and recording never starts.
    const QString path = m_dir.filePath(QStringLiteral("no such folder/x.log"));
    w.record(path);
    QVERIFY(!w.controller.recorder()->isRecording());
    QVERIFY2(w.status().startsWith(QLatin1StringView("Could not record to ") + QDir::toNativeSeparators(path)),
             qPrintable(w.status()));
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
    QVERIFY(!w.menu->stopRecordingAction()->isEnabled());
}

void TestSessionRecordingController::fullDiskIsShownAndTheMenuReset() {
    // /dev/full opens for writing, but every write to it fails with no space left. The test is
    // skipped where that device is absent.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    Window w;
    w.record(QStringLiteral("/dev/full"));
    QVERIFY(w.controller.recorder()->isRecording());
    // Feeding data forces a write. The stop is waited for rather than checked at once.
    w.controller.recorder()->received(SessionChannel::COM2, "data");
    QTRY_VERIFY(!w.controller.recorder()->isRecording());
    QVERIFY2(w.status().startsWith(QLatin1StringView("Recording stopped: could not write /dev/full (")),
             qPrintable(w.status()));
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
    QVERIFY(!w.menu->stopRecordingAction()->isEnabled());
}

void TestSessionRecordingController::statusFollowsTheLanguage() {
    Window w;
    const QString path = m_dir.filePath(QStringLiteral("language.log"));
    w.record(path);
    // Switching to language 6 and calling setLanguage must re-render the ongoing status in
    // Chinese.
    w.context.language = 6;
    w.controller.setLanguage();
    QCOMPARE(w.status(), QStringLiteral("● 正在记录到 %1").arg(QDir::toNativeSeparators(path)));
    // A screen reader reads the line itself, and what it is about.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(w.bottom->recordingStatusLabel());
    QVERIFY(line);
    // The accessible name equals the full status, and the description names what the line is
    // about, in the current language.
    QCOMPARE(line->text(QAccessible::Name), w.status());
    QCOMPARE(line->text(QAccessible::Description), QStringLiteral("会话记录"));
    w.context.language = 0;
    w.controller.setLanguage();
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("● Recording to %1").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(line->text(QAccessible::Description), QStringLiteral("Session recording"));
    // The saved message also reaches the accessible name.
    w.menu->stopRecordingAction()->trigger();
    QCOMPARE(line->text(QAccessible::Name),
             QStringLiteral("Recording saved to %1").arg(QDir::toNativeSeparators(path)));
}

void TestSessionRecordingController::deletedFileIsShownNotSaved() {
    Window w;
    const QString path = m_dir.filePath(QStringLiteral("deleted.log"));
    w.record(path);
    QVERIFY(w.controller.recorder()->isRecording());
    // Data is written before the file is removed, so the file exists with content at that point.
    w.controller.recorder()->received(SessionChannel::COM2, "data");
#ifdef Q_OS_WIN
    // Windows refuses to delete a file another handle holds open: the recording cannot be lost so.
    QVERIFY(!QFile::remove(path));
    w.menu->stopRecordingAction()->trigger();
    QSKIP("a recording open for writing cannot be deleted on Windows");
#endif
    // Elsewhere the open file can be removed. Stopping then reports it as deleted or moved instead
    // of claiming it was saved.
    QVERIFY(QFile::remove(path));
    w.menu->stopRecordingAction()->trigger();
    QCOMPARE(w.status(), QStringLiteral("Recording stopped: %1 was deleted or moved while recording")
                             .arg(QDir::toNativeSeparators(path)));
    QVERIFY(w.menu->recordSessionAction()->isEnabled());
    QVERIFY(!w.menu->stopRecordingAction()->isEnabled());
}

void TestSessionRecordingController::longPathNeverWidensTheBar() {
    Window w;
    w.window.resize(1280, 100);
    w.window.show();
    // A 40-character folder plus a 200-character file name is far wider than the 1280-pixel bar.
    const QString deep = m_dir.filePath(QString(40, u'd') + QStringLiteral("/") + QString(200, u'n') + ".log");
    // The folder has to exist; otherwise recording would fail to start, as in
    // fileThatCannotBeCreatedIsShown.
    QDir().mkpath(QFileInfo(deep).absolutePath());
    w.record(deep);
    QVERIFY(w.controller.recorder()->isRecording());
    // The long status must not raise the window's minimum width.
    QVERIFY(w.window.minimumSizeHint().width() < 1280);
    QLabel* label = w.bottom->recordingStatusLabel();
    // Shortening happens once the label is laid out after show, so it is waited for.
    QTRY_VERIFY(label->text().contains(u'…'));
    // The shortened text must fit inside the label's contents area.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->toolTip(), QStringLiteral("● Recording to %1").arg(QDir::toNativeSeparators(deep)));
    // Shortened for the eye only.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->toolTip());
}

QTEST_MAIN(TestSessionRecordingController)
#include "tst_sessionrecordingcontroller.moc"
