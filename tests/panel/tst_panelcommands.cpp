/*
 * Drives the panel against two local endpoints: a gateway simulator that answers commands, and a
 * bare TCP listener, Wire, that only records bytes. Each test checks either how replies land in
 * controls or the exact bytes a click writes. initTestCase starts both and opens one socket
 * manager to each; init builds a fresh panel on the simulator's link, and byte-checking tests
 * switch m_context.manager to the wire link first. Warnings the panel posts are gathered by one
 * observer, and a refusal is proven by sending a known command and requiring it to be the only
 * bytes on the wire.
 */
#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogDocument.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Distinct loopback addresses let the simulator and the bare listener both use port 7500, the port
// each socket manager connects to.
const QString simulatorAddress = QStringLiteral("127.0.0.20");
// A bare listener that keeps every byte the tester writes, for the exact bytes of each command.
const QString wireAddress = QStringLiteral("127.0.0.21");

using TestContext = StandInContext;

// Records every byte that reaches it over its one accepted connection.
class Wire {
public:
    // Listens on the port the wire link is told to connect to in initTestCase.
    bool listen() { return server.listen(QHostAddress(wireAddress), 7500); }
    // Accepts only the first client; later calls just report whether one was accepted. Bytes keep
    // accumulating across a test until init clears them.
    bool waitForClient() {
        if (!peer && server.waitForNewConnection(5000)) {
            peer = server.nextPendingConnection();
            // The socket is the handler's context object, so the handler goes away with the
            // socket.
            QObject::connect(peer, &QTcpSocket::readyRead, peer, [this] { bytes += peer->readAll(); });
        }
        return peer != nullptr;
    }
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray bytes;
};

// Reports each of the sixteen lamps' images, input 1 first, so all lamp states compare as one
// list.
QStringList lampImages(const Ui::KVMasterViewController* ui) {
    QStringList images;
    for (const QLabel* lamp :
         {ui->input1Status, ui->input2Status, ui->input3Status, ui->input4Status, ui->input5Status, ui->input6Status,
          ui->input7Status, ui->input8Status, ui->input9Status, ui->input10Status, ui->input11Status, ui->input12Status,
          ui->input13Status, ui->input14Status, ui->input15Status, ui->input16Status}) {
        images << StatusImages::statusImage(lamp);
    }
    return images;
}

// Builds the expected images from a state string: '1' gives the available image and any other
// character the unavailable one, so "10" gives available then unavailable.
QStringList lampsFor(const QString& states) {
    QStringList images;
    for (QChar c : states) {
        images << QString::fromLatin1(c == u'1' ? StatusImages::available : StatusImages::unavailable);
    }
    return images;
}

// In the same order as a COM parameter reply: baud rate, data bits, parity, stop bits.
QStringList selectedParameters(const Ui::KVMasterViewController* ui) {
    return {ui->comPortBaudRatePopUp->currentText(), ui->comPortDataBitsPopUp->currentText(),
            ui->comPortParityPopUp->currentText(), ui->comPortStopBitsPopUp->currentText()};
}

} // namespace

class TestPanelCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void buttonsWriteTheirCommand_data();
    void buttonsWriteTheirCommand();
    void applyChecksStaticSettings_data();
    void applyChecksStaticSettings();
    void setComParametersNeedsEveryTitle_data();
    void setComParametersNeedsEveryTitle();
    void networkModeChoiceEnablesStaticFields();
    void modeReplySelectsItsOption_data();
    void modeReplySelectsItsOption();
    void applyAsksBeforeChangingTheAddressing_data();
    void applyAsksBeforeChangingTheAddressing();

    void gatewayRepliesLandInTheirControls();
    void receivedLogAppendsEachLineAndShowsTheLast();
    void receivedLogKeepsEveryLineOfALongBurst();
    void copyAndClearTakeRepliesNotYetShown();
    void copyAndClearRightAfterABacklogOfReplies();
    void inputStatusLines_data();
    void inputStatusLines();
    void comParameterReplies_data();
    void comParameterReplies();
    void addressReplyReplacesDisabledField();
    void lineWithIPAndRelayMarkersIsOnlyARelayStatus();
    void relayStatusFollowsTheSelectedRelay();

private:
    // Clicks a button of the panel and waits until the bare listener holds exactly the expected bytes.
    void clickOnWire(QAbstractButton* button);
    // Proves an earlier action wrote nothing: the next command is the only thing on the wire.
    void expectNothingWasSent();

    TestContext m_context;
    std::unique_ptr<GatewaySimulator> m_simulator;
    std::unique_ptr<KVVarnelSocketManager> m_simulatorLink;
    Wire m_wire;
    std::unique_ptr<KVVarnelSocketManager> m_wireLink;
    std::unique_ptr<KVMasterViewController> m_panel;
    // The userInfo of each warning posted, or an empty map when there is none; init clears it.
    QList<QVariantMap> m_warnings;
};

void TestPanelCommands::initTestCase() {
    // Not a discovery test: its gateway must not answer the probes of discovery tests running beside it.
    auto config = GatewaySimulatorConfig::forAddress(simulatorAddress);
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    // start reports a failure through error, which becomes the failure message.
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
    QVERIFY(m_wire.listen());

    m_simulatorLink = std::make_unique<KVVarnelSocketManager>();
    m_simulatorLink->connectMainSocketWithIP(simulatorAddress, 7500);
    // QTRY_VERIFY runs the event loop until the asynchronous connect completes or the default
    // timeout passes.
    QTRY_VERIFY(m_simulatorLink->isConnected());
    m_wireLink = std::make_unique<KVVarnelSocketManager>();
    m_wireLink->connectMainSocketWithIP(wireAddress, 7500);
    // Blocks for up to five seconds for the wire link's connection to be accepted.
    QVERIFY(m_wire.waitForClient());
    QTRY_VERIFY(m_wireLink->isConnected());

    // Registered once for the whole test case and removed in cleanupTestCase; every warning must
    // come with no object attached.
    NotificationCenter::defaultCenter().addObserver(this, EventNames::showWarningMessage,
                                                    [this](const Notification& n) {
                                                        QVERIFY(!n.object);
                                                        m_warnings << n.userInfo.value_or(QVariantMap());
                                                    });
}

// Each test function and data row gets a new panel at language 0, whose captions the English
// checks here expect. It is shown at a fixed size with its controls enabled as if connected.
// Warnings, wire bytes and the simulator's command log are emptied, so each check sees only this
// test's traffic.
void TestPanelCommands::init() {
    m_context.manager = m_simulatorLink.get();
    m_context.language = 0;
    m_panel = std::make_unique<KVMasterViewController>(m_context);
    m_panel->resize(1280, 625);
    m_panel->show();
    m_panel->disableSubViews(false);
    m_warnings.clear();
    m_wire.bytes.clear();
    m_simulator->clearReceivedCommands();
}

void TestPanelCommands::cleanup() {
    // Only the panel is rebuilt per test; the simulator, the listener and both links persist until
    // cleanupTestCase.
    m_panel.reset();
}

void TestPanelCommands::cleanupTestCase() {
    // The observer is removed first, then everything is torn down in the reverse order of
    // creation.
    NotificationCenter::defaultCenter().removeObserver(this);
    m_wireLink.reset();
    m_simulatorLink.reset();
    m_simulator.reset();
}

void TestPanelCommands::expectNothingWasSent() {
    // Any bytes an earlier action wrote would come before this command and fail the exact
    // comparison. This only means something while m_context.manager is the wire link.
    QTest::mouseClick(m_panel->ui()->ipGetVersionButton, Qt::LeftButton);
    QTRY_COMPARE(m_wire.bytes, QByteArray("$VERSION\r"));
}

// relayIndex and comIndex are pop-up indices, and each command carries the index plus one: relay
// index 7 gives $RELAYSTATUS 8, and COM index 5 gives COM 6. Set COM Port Parameters sends the
// default selections, 9600,8,NONE,1.
void TestPanelCommands::buttonsWriteTheirCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("relayIndex");
    QTest::addColumn<int>("comIndex");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("Get Version") << "ipGetVersionButton" << 0 << 0 << QByteArray("$VERSION\r");
    QTest::newRow("Get IP Configuration") << "ipGetIPConfigurationButton" << 0 << 0 << QByteArray("$IPCONFIG\r");
    QTest::newRow("Close Relay, first relay") << "closeRelayButton" << 0 << 0 << QByteArray("$RC 1\r");
    QTest::newRow("Open Relay, second relay") << "openRelayButton" << 1 << 0 << QByteArray("$RO 2\r");
    QTest::newRow("Request Relay Status, eighth relay")
        << "requestRelayStatus" << 7 << 0 << QByteArray("$RELAYSTATUS 8\r");
    // Index -1 clears the selection, and the command then carries relay 0.
    QTest::newRow("Close Relay, no relay selected") << "closeRelayButton" << -1 << 0 << QByteArray("$RC 0\r");
    QTest::newRow("Request Input Status") << "requestInputStatusButton" << 0 << 0 << QByteArray("$TRIGGER\r");
    QTest::newRow("Get COM Port Parameters, COM3")
        << "comPortGetPortParametersButton" << 0 << 2 << QByteArray("$COMSTATUS 3\r");
    QTest::newRow("Set COM Port Parameters, COM6")
        << "setComPortParametersButton" << 0 << 5 << QByteArray("$COM_SET 6 9600,8,NONE,1\r");
}

void TestPanelCommands::buttonsWriteTheirCommand() {
    QFETCH(QString, button);
    QFETCH(int, relayIndex);
    QFETCH(int, comIndex);
    QFETCH(QByteArray, wire);
    // The manager is switched after init built the panel, so the panel must take it from the
    // context at click time.
    m_context.manager = m_wireLink.get();
    const auto* ui = m_panel->ui();
    ui->relaySelectPopUpButton->setCurrentIndex(relayIndex);
    ui->comPortPopUp->setCurrentIndex(comIndex);

    auto* pushButton = m_panel->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);

    QTRY_COMPARE(m_wire.bytes, wire);
    // The field shows the command as built: the carriage return as its four-character escape.
    QCOMPARE(ui->lastCommandSentTextField->text(), QString::fromLatin1(wire.chopped(1)) + QStringLiteral("\\x0D"));
}

void TestPanelCommands::applyChecksStaticSettings_data() {
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QByteArray>("wire"); // empty: refused with the warning
    QTest::addColumn<QString>("problem"); // how the warning begins: the field it names

    const QString badAddress = QStringLiteral("The IP address is not valid.");
    const QString badMask = QStringLiteral("The subnet mask is not valid.");
    const QString badGateway = QStringLiteral("The gateway address is not valid.");
    QTest::newRow("static, valid") << false << "192.168.1.20"
                                   << "255.255.255.0"
                                   << "192.168.1.1" << QByteArray("$SETIP 192.168.1.20 255.255.255.0 192.168.1.1\r")
                                   << QString();
    QTest::newRow("static, mask with three zeros")
        << false << "192.168.1.20"
        << "255.255.255.000"
        << "192.168.1.1" << QByteArray("$SETIP 192.168.1.20 255.255.255.000 192.168.1.1\r") << QString();
    QTest::newRow("static, invalid address") << false << "192.168.1.256"
                                             << "255.255.255.0"
                                             << "192.168.1.1" << QByteArray() << badAddress;
    QTest::newRow("static, address with a space") << false << " 192.168.1.20"
                                                  << "255.255.255.0"
                                                  << "192.168.1.1" << QByteArray() << badAddress;
    QTest::newRow("static, non-contiguous mask") << false << "192.168.1.20"
                                                 << "255.0.255.0"
                                                 << "192.168.1.1" << QByteArray() << badMask;
    QTest::newRow("static, invalid gateway") << false << "192.168.1.20"
                                             << "255.255.255.0"
                                             << "192.168.1" << QByteArray() << badGateway;
    QTest::newRow("static, empty gateway") << false << "192.168.1.20"
                                           << "255.255.255.0"
                                           << "" << QByteArray() << badGateway;
    QTest::newRow("static, everything invalid: the first field is named") << false << "x"
                                                                          << "y"
                                                                          << "" << QByteArray() << badAddress;
    QTest::newRow("DHCP, every field invalid") << true << "x"
                                               << "y"
                                               << "" << QByteArray("$ETH_MODE 1\r") << QString();
}

void TestPanelCommands::applyChecksStaticSettings() {
    QFETCH(bool, dhcp);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QByteArray, wire);
    QFETCH(QString, problem);
    m_context.manager = m_wireLink.get();
    // The checks and the bytes, without the question before a change of addressing.
    m_panel->setConfirmsAddressingChanges(false);
    const auto* ui = m_panel->ui();
    QTest::mouseClick(dhcp ? ui->ipConfigDHCPButtonCell : ui->ipConfigStaticButtonCell, Qt::LeftButton);
    for (auto [field, text] : {std::pair{ui->ipAddressTextField, ip}, std::pair{ui->subnetMaskTextField, mask},
                               std::pair{ui->gatewayTextField, gateway}}) {
        // Each field is enabled and cleared first, so the typed text replaces what is there even
        // after the DHCP choice has disabled it.
        field->setEnabled(true);
        field->clear();
        QTest::keyClicks(field, text);
    }
    // A marker value shows whether a refused Apply left the sent field alone.
    ui->lastCommandSentTextField->setText(QStringLiteral("before"));

    QTest::mouseClick(ui->ipConfigApplyButton, Qt::LeftButton);

    if (wire.isEmpty()) {
        // A refusal must raise exactly one warning, titled Error!.
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(m_warnings.first().value(QStringLiteral("title")).toString(), QStringLiteral("Error!"));
        // The message names the field and shows a valid value.
        const QString message = m_warnings.first().value(QStringLiteral("message")).toString();
        QVERIFY2(message.startsWith(problem) && message.contains(QStringLiteral("for example")), qPrintable(message));
        QCOMPARE(ui->lastCommandSentTextField->text(), QStringLiteral("before"));
        expectNothingWasSent();
    } else {
        QTRY_COMPARE(m_wire.bytes, wire);
        QVERIFY(m_warnings.isEmpty());
    }
}

// The two ways a pop-up can give an empty title: no selection at index -1, or a selected item
// whose text has been emptied.
void TestPanelCommands::setComParametersNeedsEveryTitle_data() {
    QTest::addColumn<QString>("popUp");
    QTest::addColumn<bool>("unselected"); // otherwise the selected item's title is emptied

    QTest::newRow("baud rate unselected") << "comPortBaudRatePopUp" << true;
    QTest::newRow("data bits with empty title") << "comPortDataBitsPopUp" << false;
    QTest::newRow("parity with empty title") << "comPortParityPopUp" << false;
    QTest::newRow("stop bits unselected") << "comPortStopBitsPopUp" << true;
}

// An empty title in any one of the four pop-ups makes Set COM Port Parameters do nothing at all:
// no warning, the sent field stays empty, and no bytes go out.
void TestPanelCommands::setComParametersNeedsEveryTitle() {
    QFETCH(QString, popUp);
    QFETCH(bool, unselected);
    m_context.manager = m_wireLink.get();
    auto* combo = m_panel->findChild<QComboBox*>(popUp);
    QVERIFY(combo);
    if (unselected) {
        combo->setCurrentIndex(-1);
    } else {
        combo->setItemText(combo->currentIndex(), QString());
    }
    QTest::mouseClick(m_panel->ui()->setComPortParametersButton, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_panel->ui()->lastCommandSentTextField->text(), QString());
    expectNothingWasSent();
}

// Switching to DHCP disables the three fields but keeps their contents, so the address typed
// before survives both switches.
void TestPanelCommands::networkModeChoiceEnablesStaticFields() {
    const auto* ui = m_panel->ui();
    ui->ipAddressTextField->setText(QStringLiteral("10.0.0.5"));
    QTest::mouseClick(ui->ipConfigStaticButtonCell, Qt::LeftButton);
    for (const QLineEdit* field : {ui->ipAddressTextField, ui->subnetMaskTextField, ui->gatewayTextField}) {
        QVERIFY(field->isEnabled());
    }
    QTest::mouseClick(ui->ipConfigDHCPButtonCell, Qt::LeftButton);
    for (const QLineEdit* field : {ui->ipAddressTextField, ui->subnetMaskTextField, ui->gatewayTextField}) {
        QVERIFY(!field->isEnabled());
    }
    QCOMPARE(ui->ipAddressTextField->text(), QStringLiteral("10.0.0.5"));
}

void TestPanelCommands::modeReplySelectsItsOption_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("isStatic");
    QTest::newRow("static") << QByteArray("MODE : STATIC\r\n") << true;
    QTest::newRow("DHCP") << QByteArray("MODE : DHCP\r\n") << false;
}

void TestPanelCommands::modeReplySelectsItsOption() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, isStatic);
    const auto* ui = m_panel->ui();
    // The opposite option is selected before the reply, and the fields are enabled as after connecting.
    (isStatic ? ui->ipConfigDHCPButtonCell : ui->ipConfigStaticButtonCell)->setChecked(true);
    // routeReplyLine hands the line to the panel synchronously, so the checks follow with no
    // waiting. Id 2 is static and id 1 is DHCP, and the address fields are enabled only for
    // static.
    KVVarnelSocketManager::routeReplyLine(reply);
    QCOMPARE(ui->networkSelectionMatrix->checkedId(), isStatic ? 2 : 1);
    for (const QLineEdit* field : {ui->ipAddressTextField, ui->subnetMaskTextField, ui->gatewayTextField}) {
        QCOMPARE(field->isEnabled(), isStatic);
    }
}

// An answer of 0 means the panel must not ask. It asks when moving a gateway reported static to
// DHCP, when the mode was never reported, or for a new static address. It sends at once for a
// gateway already on DHCP, for the static settings it already reported, or with the question
// turned off. Escape cancels; Return or Enter confirms.
void TestPanelCommands::applyAsksBeforeChangingTheAddressing_data() {
    QTest::addColumn<QByteArrayList>("reported"); // reply lines the gateway sent before
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("confirm"); // the setting
    QTest::addColumn<int>("answer");   // the key that answers the question; 0: no question is expected
    QTest::addColumn<QByteArray>("wire");

    const QByteArrayList staticReport{"MODE : STATIC\r\n", "IP : 192.168.1.20\r\n", "SN : 255.255.255.0\r\n",
                                      "GW : 192.168.1.1\r\n"};
    const QByteArray toDhcp("$ETH_MODE 1\r");
    const QByteArray toStatic("$SETIP 192.168.1.30 255.255.255.0 192.168.1.1\r");
    QTest::newRow("DHCP over a static gateway, Enter")
        << staticReport << true << "" << true << int(Qt::Key_Return) << toDhcp;
    QTest::newRow("DHCP over a static gateway, Escape")
        << staticReport << true << "" << true << int(Qt::Key_Escape) << QByteArray();
    QTest::newRow("DHCP, mode not known yet") << QByteArrayList() << true << "" << true << int(Qt::Key_Enter) << toDhcp;
    QTest::newRow("DHCP over a DHCP gateway") << QByteArrayList{"MODE : DHCP\r\n"} << true << "" << true << 0 << toDhcp;
    QTest::newRow("new static address, Enter")
        << staticReport << false << "192.168.1.30" << true << int(Qt::Key_Return) << toStatic;
    QTest::newRow("new static address, Escape")
        << staticReport << false << "192.168.1.30" << true << int(Qt::Key_Escape) << QByteArray();
    QTest::newRow("the static settings the gateway has")
        << staticReport << false << "192.168.1.20" << true << 0
        << QByteArray("$SETIP 192.168.1.20 255.255.255.0 192.168.1.1\r");
    QTest::newRow("question turned off") << staticReport << true << "" << false << 0 << toDhcp;
}

void TestPanelCommands::applyAsksBeforeChangingTheAddressing() {
    QFETCH(QByteArrayList, reported);
    QFETCH(bool, dhcp);
    QFETCH(QString, ip);
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(QByteArray, wire);
    m_context.manager = m_wireLink.get();
    // Language 6 checks that the question is translated.
    m_context.language = 6;
    m_panel->setLanguage();
    m_panel->setConfirmsAddressingChanges(confirm);
    const auto* ui = m_panel->ui();
    // The reply lines are routed before the click, so the panel knows the gateway's current
    // settings when Apply is pressed.
    for (const QByteArray& line : reported)
        KVVarnelSocketManager::routeReplyLine(line);
    QTest::mouseClick(dhcp ? ui->ipConfigDHCPButtonCell : ui->ipConfigStaticButtonCell, Qt::LeftButton);
    if (!dhcp) {
        ui->ipAddressTextField->setText(ip);
        ui->subnetMaskTextField->setText(QStringLiteral("255.255.255.0"));
        ui->gatewayTextField->setText(QStringLiteral("192.168.1.1"));
    }
    ui->lastCommandSentTextField->setText(QStringLiteral("before"));
    QTest::mouseClick(ui->ipConfigApplyButton, Qt::LeftButton);

    QMessageBox* question = m_panel->addressingQuestion();
    if (answer == 0) {
        QVERIFY(!question);
        QTRY_COMPARE(m_wire.bytes, wire);
        return;
    }
    QVERIFY(question);
    QTRY_VERIFY(question->isVisible());
    // In the reader's language, saying what goes out and what may happen.
    QCOMPARE(question->text(), QStringLiteral("更改网关的地址设置？"));
    // For a cancelled row the command is rebuilt: $ETH_MODE 1 for DHCP, otherwise the start of the
    // $SETIP line. The informative text must name what would go out.
    const QString command = QString::fromLatin1(wire.isEmpty() ? (dhcp ? "$ETH_MODE 1" : "$SETIP 192.168.1.30")
                                                               : wire.chopped(1).constData());
    QVERIFY2(question->informativeText().contains(command), qPrintable(question->informativeText()));
    QCOMPARE(ui->lastCommandSentTextField->text(), QStringLiteral("before"));
    // A second Apply while the question is open asks nothing more and sends nothing.
    m_panel->applyIPConfigurationPressed();
    QCOMPARE(m_panel->addressingQuestion(), question);

    // The key was stored as an int in the data column and is cast back to Qt::Key.
    QTest::keyClick(question, Qt::Key(answer));
    // Whichever key answered, the panel must drop its question.
    QTRY_VERIFY(!m_panel->addressingQuestion());
    if (wire.isEmpty()) {
        QCOMPARE(ui->lastCommandSentTextField->text(), QStringLiteral("before"));
        expectNothingWasSent();
    } else {
        QTRY_COMPARE(m_wire.bytes, wire);
    }
}

// A full pass through the simulator: the version reply reaches the received log, the IP
// configuration the three fields and the static option, relay states the status label, inputs the
// lamps and the received-data field, and COM settings the pop-ups.
void TestPanelCommands::gatewayRepliesLandInTheirControls() {
    const auto* ui = m_panel->ui();
    KVLogView* log = ui->lastCommandReceivedTextField;

    QTest::mouseClick(ui->ipGetVersionButton, Qt::LeftButton);
    QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("2.1.4\r\n")));

    QVERIFY(ui->ipConfigDHCPButtonCell->isChecked()); // as the panel opens
    QTest::mouseClick(ui->ipGetIPConfigurationButton, Qt::LeftButton);
    QTRY_COMPARE(ui->gatewayTextField->text(), m_simulator->state().gatewayAddress);
    QCOMPARE(ui->ipAddressTextField->text(), simulatorAddress);
    QCOMPARE(ui->subnetMaskTextField->text(), m_simulator->state().subnetMask);
    // The gateway reported a static address: Apply now keeps it rather than switching to DHCP.
    QVERIFY(!m_simulator->state().dhcp);
    QVERIFY(ui->ipConfigStaticButtonCell->isChecked());

    ui->relaySelectPopUpButton->setCurrentIndex(2);
    QTest::mouseClick(ui->closeRelayButton, Qt::LeftButton);
    QTRY_COMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 3 : CLOSED\r\n"));
    // relays is zero-based, so index 2 is relay 3, the same as pop-up index 2.
    QVERIFY(m_simulator->state().relays[2]);
    QTest::mouseClick(ui->openRelayButton, Qt::LeftButton);
    QTRY_COMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 3 : OPEN\r\n"));

    QVERIFY(m_simulator->setInputs(QStringLiteral("1000000000000001")));
    QTest::mouseClick(ui->requestInputStatusButton, Qt::LeftButton);
    QTRY_COMPARE(ui->receivedDataTextField->text(), QStringLiteral("INPUTSTATUS 1000000000000001\r\n"));
    QCOMPARE(lampImages(ui), lampsFor(QStringLiteral("1000000000000001")));

    // A setting made here comes back from the gateway into the pop-ups.
    const QStringList setting{QStringLiteral("19200"), QStringLiteral("7"), QStringLiteral("EVEN"),
                              QStringLiteral("2")};
    ui->comPortPopUp->setCurrentIndex(3);
    ui->comPortBaudRatePopUp->setCurrentText(setting[0]);
    ui->comPortDataBitsPopUp->setCurrentText(setting[1]);
    ui->comPortParityPopUp->setCurrentText(setting[2]);
    ui->comPortStopBitsPopUp->setCurrentText(setting[3]);
    QTest::mouseClick(ui->setComPortParametersButton, Qt::LeftButton);
    QTRY_VERIFY(log->toPlainText().contains(QStringLiteral("COM 4 IS SET TO : 19200,7,EVEN,2\r\n")));
    for (QComboBox* popUp :
         {ui->comPortBaudRatePopUp, ui->comPortDataBitsPopUp, ui->comPortParityPopUp, ui->comPortStopBitsPopUp}) {
        // The pop-ups are put back to index 0, so only the following read can restore the setting.
        // Port index 3 is COM 4, as the last command received shows.
        popUp->setCurrentIndex(0);
    }
    QTest::mouseClick(ui->comPortGetPortParametersButton, Qt::LeftButton);
    QTRY_COMPARE(selectedParameters(ui), setting);
    QCOMPARE(m_simulator->receivedCommands().last(), QStringLiteral("$COMSTATUS 4"));
}

// Sixty lines arrive in one write from the simulator. The log must keep the earlier text, add all
// sixty lines in order, keep the user's selection of the first three characters, and stay scrolled
// to the end.
void TestPanelCommands::receivedLogAppendsEachLineAndShowsTheLast() {
    KVLogView* log = m_panel->ui()->lastCommandReceivedTextField;
    log->document()->appendText(QStringLiteral("earlier\r\n"));
    // What the user selected stays selected while replies arrive.
    log->setSelection(0, 3);
    QString lines;
    for (int i = 1; i <= 60; ++i) {
        lines += QStringLiteral("LINE %1\r\n").arg(i);
    }
    m_simulator->sendControlBytes(lines.toLatin1());

    QTRY_VERIFY(log->toPlainText().endsWith(QStringLiteral("LINE 60\r\n")));
    QCOMPARE(log->toPlainText(), QStringLiteral("earlier\r\n") + lines);
    QCOMPARE(log->selectedText(), QStringLiteral("ear"));
    // Waits for layout to give the scroll bar a range; at a maximum of zero, value equals maximum
    // without proving anything.
    QTRY_VERIFY(log->verticalScrollBar()->maximum() > 0);
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    QVERIFY(log->isFollowingEnd());
}

void TestPanelCommands::receivedLogKeepsEveryLineOfALongBurst() {
    KVLogView* log = m_panel->ui()->lastCommandReceivedTextField;
    QString expected;
    // Lines are posted directly, each with i % 97 x characters (0 to 96), so line lengths vary.
    for (int i = 0; i < 20000; ++i) {
        const QString line = QStringLiteral("REPLY %1 ").arg(i) + QString(i % 97, u'x') + QStringLiteral("\r\n");
        NotificationCenter::defaultCenter().post(EventNames::didReceiveData, line);
        expected += line;
    }
    // Twenty thousand lines, each ending in CRLF, count as 20,001 because of the empty line after
    // the last break, all present with no waiting.
    QCOMPARE(log->document()->contents().lineCount(), 20001);
    QCOMPARE(log->toPlainText(), expected);
    QTRY_VERIFY(log->verticalScrollBar()->maximum() > 0);
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
}

// Copy and clear must act on text posted a moment earlier, even before the view has shown it.
void TestPanelCommands::copyAndClearTakeRepliesNotYetShown() {
    const auto* ui = m_panel->ui();
    NotificationCenter::defaultCenter().post(EventNames::didReceiveData, QStringLiteral("VERSION 2.1.4\r\n"));
    QTest::mouseClick(ui->bottomCopyToClipboardButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("VERSION 2.1.4\r\n"));

    NotificationCenter::defaultCenter().post(EventNames::didReceiveData, QStringLiteral("RELAY 1 : OPEN\r\n"));
    QTest::mouseClick(ui->clearButton, Qt::LeftButton);
    QCOMPARE(ui->lastCommandReceivedTextField->toPlainText(), QString());
    // Pending events are run so that any deferred display work gets its chance; the cleared reply
    // must not come back.
    QCoreApplication::processEvents();
    QCOMPARE(ui->lastCommandReceivedTextField->toPlainText(), QString());
}

void TestPanelCommands::copyAndClearRightAfterABacklogOfReplies() {
    // 50,000 replies in one write arrive over many turns of the event loop; the buttons are pressed the
    // moment the last one has been received, before the view has shown it.
    QByteArray burst;
    for (int i = 0; i < 50000; ++i) {
        burst += "RELAY " + QByteArray::number(i) + " : OPEN\r\n";
    }
    const auto* ui = m_panel->ui();
    int received = 0;
    QString copied;
    QString afterClear = QStringLiteral("not cleared");
    // Its address serves only as a distinct observer key for the lambda below.
    int observer = 0;
    NotificationCenter::defaultCenter().addObserver(&observer, EventNames::didReceiveData, [&](const Notification&) {
        // When the 50,000th notification arrives, the buttons are clicked from inside the handler.
        if (++received == 50000) {
            QTest::mouseClick(ui->bottomCopyToClipboardButton, Qt::LeftButton);
            copied = QGuiApplication::clipboard()->text();
            QTest::mouseClick(ui->clearButton, Qt::LeftButton);
            afterClear = ui->lastCommandReceivedTextField->toPlainText();
        }
    });
    m_simulator->sendControlBytes(burst);
    // Allows up to 60 seconds for the whole burst to be received.
    QTRY_COMPARE_WITH_TIMEOUT(received, 50000, 60000);
    NotificationCenter::defaultCenter().removeObserver(&observer);
    // Sizes are compared first, so a mismatch reports two lengths instead of printing two huge
    // strings.
    QCOMPARE(copied.size(), burst.size());
    QVERIFY(copied == QString::fromLatin1(burst));
    QCOMPARE(afterClear, QString());
    // Nothing received before the click shows up after it.
    QTest::qWait(100);
    QCOMPARE(ui->lastCommandReceivedTextField->toPlainText(), QString());
    QCOMPARE(ui->lastCommandReceivedTextField->document()->contents().lineCount(), 1);
}

// Only exactly sixteen state characters after the marker change the lamps; fifteen or seventeen
// leave them as they were. Any character other than '1' is off, so the sixteen characters 1x
// 1000000000011 give 1001000000000011.
void TestPanelCommands::inputStatusLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("lamps"); // empty: no lamp changes

    QTest::newRow("sixteen") << QByteArray("INPUTSTATUS 1000000000000001\r\n") << "1000000000000001";
    QTest::newRow("sixteen, letters and spaces are inactive")
        << QByteArray("INPUTSTATUS 1x 1000000000011\r\n") << "1001000000000011";
    QTest::newRow("fifteen") << QByteArray("INPUTSTATUS 111111111111111\r\n") << "";
    QTest::newRow("seventeen") << QByteArray("INPUTSTATUS 11111111111111111\r\n") << "";
}

void TestPanelCommands::inputStatusLines() {
    QFETCH(QByteArray, line);
    QFETCH(QString, lamps);
    const auto* ui = m_panel->ui();
    const QStringList before = lampImages(ui);
    m_simulator->sendControlBytes(line);
    // The received-data field shows the whole line in every row, so waiting on it ensures the line
    // has been handled before the lamps are compared.
    QTRY_COMPARE(ui->receivedDataTextField->text(), QString::fromLatin1(line));
    QCOMPARE(lampImages(ui), lamps.isEmpty() ? before : lampsFor(lamps));
}

// Values are read from the 19th character on and split on commas, and exactly four must be
// present. In COM2 IS SET TO : X115200, the colon sits one character earlier, so the X is the 18th
// character and is skipped. Five or three values leave the defaults. The values " 6" and "odd"
// match no item, so only data bits and parity keep their defaults.
void TestPanelCommands::comParameterReplies_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("selected");

    const QStringList defaults{"9600", "8", "NONE", "1"};
    QTest::newRow("four values") << QByteArray("COM 2 IS SET TO : 38400,6,ODD,1.5\r\n")
                                 << QStringList{"38400", "6", "ODD", "1.5"};
    QTest::newRow("values from the 19th character, wherever the marker is")
        << QByteArray("COM2 IS SET TO : X115200,5,MARK,2\r\n") << QStringList{"115200", "5", "MARK", "2"};
    QTest::newRow("five values") << QByteArray("COM 2 IS SET TO : 38400,6,ODD,1.5,1\r\n") << defaults;
    QTest::newRow("three values") << QByteArray("COM 2 IS SET TO : 38400,6,ODD\r\n") << defaults;
    QTest::newRow("values are not trimmed: an unknown value leaves its pop-up")
        << QByteArray("COM 2 IS SET TO : 38400, 6,odd,2\r\n") << QStringList{"38400", "8", "NONE", "2"};
}

void TestPanelCommands::comParameterReplies() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, selected);
    m_simulator->sendControlBytes(line);
    // Waits for the line to reach the received log; by then the pop-ups must already reflect it.
    QTRY_VERIFY(m_panel->ui()->lastCommandReceivedTextField->toPlainText().endsWith(QString::fromLatin1(line)));
    QCOMPARE(selectedParameters(m_panel->ui()), selected);
}

// Even while DHCP has the fields disabled, reported addresses overwrite the text typed into them.
void TestPanelCommands::addressReplyReplacesDisabledField() {
    const auto* ui = m_panel->ui();
    QTest::mouseClick(ui->ipConfigDHCPButtonCell, Qt::LeftButton);
    QVERIFY(!ui->ipAddressTextField->isEnabled());
    ui->ipAddressTextField->setText(QStringLiteral("typed"));
    m_simulator->sendControlBytes("IP : 10.1.2.3\r\nSN : 255.255.0.0\r\nGW : 10.1.0.1\r\n");
    QTRY_COMPARE(ui->gatewayTextField->text(), QStringLiteral("10.1.0.1"));
    QCOMPARE(ui->ipAddressTextField->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(ui->subnetMaskTextField->text(), QStringLiteral("255.255.0.0"));
}

// A line carrying both RELAY and the IP marker is handled only as relay status: it reaches the
// status label and leaves the address field unchanged.
void TestPanelCommands::lineWithIPAndRelayMarkersIsOnlyARelayStatus() {
    const auto* ui = m_panel->ui();
    ui->ipAddressTextField->setText(QStringLiteral("192.168.1.20"));
    m_simulator->sendControlBytes("RELAY IP : 10.1.2.3\r\n");
    QTRY_COMPARE(ui->statusLabel->text(), QStringLiteral("RELAY IP : 10.1.2.3\r\n"));
    QCOMPARE(ui->ipAddressTextField->text(), QStringLiteral("192.168.1.20"));
}

// The Relay tab shows the last known status of the selected relay, whoever asked for it (a commissioning
// check or a saved command asks for relays the tab does not show), until the connection changes.
void TestPanelCommands::relayStatusFollowsTheSelectedRelay() {
    const auto* ui = m_panel->ui();
    auto& centre = NotificationCenter::defaultCenter();
    // Only the context changes, with no setLanguage call, yet the unknown status below appears in
    // Spanish.
    m_context.language = 2;
    centre.post(EventNames::didReceiveRelayStatus, QStringLiteral("RELAY 1 : OPEN\r\n"));
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 1 : OPEN\r\n"));
    // Another relay's status is kept, not shown over the selected one's.
    centre.post(EventNames::didReceiveRelayStatus, QStringLiteral("RELAY 3 : CLOSED\r\n"));
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 1 : OPEN\r\n"));

    // A keyboard choice of a relay nothing is known of, then of the one read a moment ago.
    ui->relaySelectPopUpButton->setFocus();
    // Key_Down on the focused pop-up moves to index 1, relay 2, of which nothing is known yet.
    QTest::keyClick(ui->relaySelectPopUpButton, Qt::Key_Down);
    QCOMPARE(ui->relaySelectPopUpButton->currentIndex(), 1);
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Estado desconocido"));
    // Index 2 is relay 3, whose status was kept.
    QTest::keyClick(ui->relaySelectPopUpButton, Qt::Key_Down);
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 3 : CLOSED\r\n"));

    ui->relaySelectPopUpButton->setCurrentIndex(1);
    QTest::mouseClick(ui->requestRelayStatus, Qt::LeftButton);
    // Asking for relay 2 through the simulator replaces the unknown text with its reply.
    QTRY_COMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 2 : OPEN\r\n"));

    // A new language keeps what is known and translates only what is not.
    m_context.language = 0;
    m_panel->setLanguage();
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 2 : OPEN\r\n"));
    // Item texts are rewritten too: index 7 reads Relay 8.
    QCOMPARE(ui->relaySelectPopUpButton->itemText(7), QStringLiteral("Relay 8"));

    // An event without its text changes nothing.
    centre.post(EventNames::didReceiveRelayStatus);
    // The check below covers both posts, a relay status and data with no text.
    centre.post(EventNames::didReceiveData);
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("RELAY 2 : OPEN\r\n"));

    // What was read belongs to the connection it was read on.
    centre.post(EventNames::connectionStatusDidChange, QStringLiteral("Disconnected"));
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Status Unknown"));
    ui->relaySelectPopUpButton->setCurrentIndex(2);
    // After the disconnect, choosing relay 3, whose status was known before, still shows unknown,
    // so the kept statuses were dropped.
    m_panel->didChangeRelaySelection();
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Status Unknown"));
}

QTEST_MAIN(TestPanelCommands)
#include "tst_panelcommands.moc"
