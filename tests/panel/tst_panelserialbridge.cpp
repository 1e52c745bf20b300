/*
 * Runs the panel's COM Ports tab against a gateway simulator on a loopback address and checks that
 * sharing a gateway port makes a symbolic link under the runtime folder, which a program can open
 * like a serial port. initTestCase points XDG_RUNTIME_DIR at a temporary folder and starts the
 * simulator once for all tests. init and cleanup build and drop a fresh context and panel for each
 * test. connectTo opens the manager's socket and then posts the status by hand, and share picks a
 * port and ticks the share box. Program opens the link with plain system calls, so the tests see
 * the bridge as an outside program would.
 */
#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVMasterViewController.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Loopback address the simulator listens on; the link paths in both tests spell out this same
// text, so changing it means changing those paths too.
const QString simulatorAddress = QStringLiteral("127.0.7.3");

// Owns the address field and socket manager and points the base class's addressField and manager
// at them, so the panel and the tests act on the same objects; those pointers hold only while this
// object lives.
class TestContext : public StandInContext {
public:
    QLineEdit ownAddressField;
    KVVarnelSocketManager control;

    TestContext() {
        addressField = &ownAddressField;
        manager = &control;
    }
};

// The tests post the connection status themselves after each connect or disconnect of the manager,
// and the state label changes they wait for come after these posts.
void postStatus(const QString& status) {
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange, status);
}

// A serial program holding the local port open.
struct Program {
    // O_NOCTTY keeps the pseudo-terminal behind the link from becoming the test process's
    // controlling terminal; fd is negative when the open fails, and the destructor skips closing
    // it then.
    explicit Program(const QString& path) : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY)) {}
    ~Program() {
        if (fd >= 0)
            ::close(fd);
    }
    bool write(const QByteArray& bytes) const {
        // True only when the whole buffer goes out in one call; a short write and a failed write
        // (-1) both give false.
        return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Polls without blocking and waits 10 ms after each empty poll so the Qt event loop keeps
    // running and the bridge can move data; after 500 polls it returns whatever arrived, which may
    // be short of count, and since a read takes up to 1024 bytes it can also return more.
    QByteArray readExactly(qsizetype count) const {
        QByteArray got;
        for (int tries = 0; tries < 500 && got.size() < count; ++tries) {
            struct pollfd watch {
                fd, POLLIN, 0
            };
            if (::poll(&watch, 1, 0) > 0) {
                char buffer[1024];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, n);
            } else {
                QTest::qWait(10);
            }
        }
        return got;
    }
    int fd;
};

} // namespace

// The COM Ports tab's switch that shares the chosen port as a local serial port, against a simulated gateway.
class TestPanelSerialBridge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sharedPortCarriesAProgramsBytesAndShowsThem();
    void bridgeWaitsThroughAReconnectAndEndsForAnotherGateway();

private:
    void connectTo(const QString& address);
    void share(int index);

    // Set as XDG_RUNTIME_DIR, so every link lands here as varnel-c/<gateway address>/COM<n>.
    QTemporaryDir m_runtime;
    std::unique_ptr<GatewaySimulator> m_simulator;
    std::unique_ptr<TestContext> m_context;
    // Declared after m_context so the default destruction order also drops the panel before the
    // context it holds a reference to; cleanup resets them in that same order.
    std::unique_ptr<KVMasterViewController> m_panel;
};

void TestPanelSerialBridge::initTestCase() {
    // Must happen before any panel shares a port, or the links would be made in the user's real
    // runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    auto config = GatewaySimulatorConfig::forAddress(simulatorAddress);
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    // A simulator that fails to start stops the whole run, with its error text in the message.
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
}

void TestPanelSerialBridge::init() {
    m_context = std::make_unique<TestContext>();
    m_panel = std::make_unique<KVMasterViewController>(*m_context);
    m_panel->show();
    m_panel->disableSubViews(false);
}

void TestPanelSerialBridge::cleanup() {
    m_panel.reset();
    m_context.reset();
}

void TestPanelSerialBridge::connectTo(const QString& address) {
    m_context->ownAddressField.setText(address);
    // Port 7500 on the simulator; QTRY_VERIFY keeps processing events until the socket is
    // connected, so "Connected" is never posted ahead of a live socket.
    m_context->control.connectMainSocketWithIP(address, 7500);
    QTRY_VERIFY(m_context->control.isConnected());
    postStatus(QStringLiteral("Connected"));
}

void TestPanelSerialBridge::share(int index) {
    m_panel->ui()->comPortPopUp->setCurrentIndex(index);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is emitted by hand.
    emit m_panel->ui()->comPortPopUp->activated(index);
    auto* box = m_panel->ui()->serialBridgeView->findChild<QCheckBox*>(QStringLiteral("shareAsLocalPortCheckBox"));
    QVERIFY(box);
    box->click();
    QVERIFY(box->isChecked());
}

void TestPanelSerialBridge::sharedPortCarriesAProgramsBytesAndShowsThem() {
    connectTo(simulatorAddress);
    share(1);
    auto* view = m_panel->ui()->serialBridgeView;
    auto* name = view->findChild<QLineEdit*>(QStringLiteral("localPortNameTextField"));
    auto* state = view->findChild<QLabel*>(QStringLiteral("localPortStateLabel"));
    // The combo index is zero-based and port names one-based: index 1 chosen by share(1) appears
    // as COM2, in a folder named after the gateway address.
    const QString link = m_runtime.filePath(QStringLiteral("varnel-c/127.0.7.3/COM2"));
    QCOMPARE(name->text(), link);
    QVERIFY(QFileInfo(link).isSymLink());
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("copyLocalPortNameButton")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), link);
    // Idle is the state before any program has the link open.
    QTRY_VERIFY2(state->text().startsWith(QLatin1StringView("Idle")), qPrintable(state->text()));

    Program program(link);
    QTRY_VERIFY2(state->text().startsWith(QLatin1StringView("In use by a program")), qPrintable(state->text()));
    QVERIFY(program.write("hello\r"));
    // Port 2 on the simulator is the one shared as COM2; the test then expects the same six bytes
    // back from it.
    QTRY_VERIFY(m_simulator->serialReceived(2).endsWith("hello\r"));
    QCOMPARE(program.readExactly(6), QByteArray("hello\r"));
    // What the device answered is on the tab's views like any other traffic of the shown port.
    QTRY_COMPARE(m_panel->ui()->comPortASCIIData->toPlainText(), QStringLiteral("hello\r"));
    // Six is the length of "hello\r", counted once each way.
    QTRY_VERIFY2(state->text().contains(QLatin1StringView("6 bytes sent, 6 bytes received")),
                 qPrintable(state->text()));

    struct termios line;
    QCOMPARE(::tcgetattr(program.fd, &line), 0);
    ::cfsetspeed(&line, B19200);
    QCOMPARE(::tcsetattr(program.fd, TCSANOW, &line), 0);
    const ComParameters expected{QStringLiteral("19200"), QStringLiteral("8"), QStringLiteral("NONE"),
                                 QStringLiteral("1")};
    QTRY_COMPARE(m_simulator->state().comPorts[1], expected);
    QTRY_VERIFY2(state->text().contains(QLatin1StringView("Line set to 19200,8,NONE,1")), qPrintable(state->text()));

    // Switched off: the local name goes.
    view->findChild<QCheckBox*>(QStringLiteral("shareAsLocalPortCheckBox"))->click();
    // Checked without waiting: unticking removes the link at once.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(name->text().isEmpty());
}

void TestPanelSerialBridge::bridgeWaitsThroughAReconnectAndEndsForAnotherGateway() {
    connectTo(simulatorAddress);
    // Index 4 is COM5, port 5 on the simulator.
    share(4);
    auto* view = m_panel->ui()->serialBridgeView;
    auto* state = view->findChild<QLabel*>(QStringLiteral("localPortStateLabel"));
    const QString link = m_runtime.filePath(QStringLiteral("varnel-c/127.0.7.3/COM5"));
    Program program(link);
    QVERIFY(program.fd >= 0);

    m_context->control.disconnect();
    postStatus(QStringLiteral("Disconnected"));
    QTRY_VERIFY2(state->text().startsWith(QLatin1StringView("Not reachable")), qPrintable(state->text()));
    // The program holding the port notices nothing worse than a quiet line.
    QVERIFY(program.write("into the void"));
    QVERIFY(QFileInfo(link).isSymLink());

    connectTo(simulatorAddress);
    // One serial client on port 5 after reconnecting shows the bridge reopened the gateway port
    // without another click on the share box.
    QTRY_COMPARE(m_simulator->serialClientCount(5), 1);
    QTRY_VERIFY2(state->text().startsWith(QLatin1StringView("In use by a program")), qPrintable(state->text()));
    QVERIFY(program.write("back\r"));
    QTRY_VERIFY(m_simulator->serialReceived(5).endsWith("back\r"));
    QVERIFY(!m_simulator->serialReceived(5).contains("into the void"));
    QCOMPARE(program.readExactly(5), QByteArray("back\r"));

    // Another gateway's port 5 is another device.
    m_context->control.disconnect();
    postStatus(QStringLiteral("Disconnected"));
    // The address field names another gateway when "Connected" is posted, without connecting the
    // manager; the link and the tick are expected to be gone at once.
    m_context->ownAddressField.setText(QStringLiteral("127.0.7.4"));
    postStatus(QStringLiteral("Connected"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!view->findChild<QCheckBox*>(QStringLiteral("shareAsLocalPortCheckBox"))->isChecked());
}

QTEST_MAIN(TestPanelSerialBridge)
#include "tst_panelserialbridge.moc"
