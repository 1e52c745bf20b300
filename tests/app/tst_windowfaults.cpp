#include "GatewayCommandTable.h"
#include "GatewaySimulator.h"
#include "SimulatorFaultCases.h"
#include "app/AppDelegate.h"
#include "app/KVTitleView.h"
#include "app/KVWarningSheet.h"
#include "app/KVWindowShell.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVMasterViewController.h"
#include "ui_KVTitleView.h"
#include "uicommon/StatusImages.h"
#include "views/KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The window against a gateway that misbehaves in each of the ways the simulator can: every fault ends
// with the window saying what happened, and every reply that arrived before it stays in the received log.
class TestWindowFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void replyUnderFault_data();
    void replyUnderFault();
    void lostConnectionSaysWhyAndReconnects();

private:
    QString m_host = QStringLiteral("127.0.0.170");
    GatewaySimulator* m_sim = nullptr;
};

void TestWindowFaults::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestWindowFaults::cleanupTestCase() {
    delete m_sim;
}

void TestWindowFaults::replyUnderFault_data() {
    QTest::addColumn<GatewayFaults>("faults");
    QTest::addColumn<bool>("getVersion"); // else the IP configuration, five lines
    QTest::addColumn<QString>("log");     // the received log's text, exactly
    QTest::addColumn<QString>("warning"); // empty: no warning, and the window stays connected

    const GatewayState state = GatewaySimulatorConfig::forAddress(m_host).state;
    QStringList ipconfig = GatewayCommandTable::respond(state, "$IPCONFIG").lines;
    const QString version = GatewayCommandTable::respond(state, "$VERSION").lines.first();
    const QString crlf = QStringLiteral("\r\n");
    const QString cannotConnect = QStringLiteral("Could not connect to Varnel-C");
    const QString lost = QStringLiteral("Connection to Varnel-C lost");

    const SimulatorFaultCases fault;

    QTest::newRow("refused") << fault.refused << true << QString() << cannotConnect;
    QTest::newRow("hanging connect") << fault.hanging << true << QString() << cannotConnect;
    QTest::newRow("closed after two lines")
        << fault.closedAfterTwoLines << false << ipconfig.mid(0, 2).join(crlf) + crlf << lost;
    // The half line is shown as it came.
    QTest::newRow("reset in the middle of a line")
        << fault.resetAfterTwoLines << false
        << ipconfig.mid(0, 2).join(crlf) + crlf + ipconfig[2].left(ipconfig[2].size() / 2) << lost;
    QTest::newRow("drip one byte at a time") << fault.drip << false << ipconfig.join(crlf) + crlf << QString();
    // Shown once the gateway has been quiet for a second, instead of never.
    QTest::newRow("no line end") << fault.noLineEnd << true << version << QString();
    // Shown with the bytes it cannot read marked, rather than left out.
    QTest::newRow("invalid UTF-8") << fault.invalidUtf8 << true << version + QStringLiteral("\uFFFD\uFFFD") + crlf
                                   << QString();
    QTest::newRow("coalesced lines") << fault.coalesced << false << ipconfig.join(crlf) + crlf << QString();
}

void TestWindowFaults::replyUnderFault() {
    QFETCH(GatewayFaults, faults);
    QFETCH(bool, getVersion);
    QFETCH(QString, log);
    QFETCH(QString, warning);
    m_sim->setFaults(faults);

    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.setValue(QLatin1String(AppDelegate::connectTimeoutSettingsKey), 600);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    app.closeFindSheetAction();
    QTest::keyClicks(app.IPAddressTextField(), m_host);
    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    Ui::KVMasterViewController* panel = app.masterViewController()->ui();
    const KVLogText& received = panel->lastCommandReceivedTextField->document()->contents();

    const bool connects = !faults.refuseConnections && !faults.hangConnections;
    if (connects) {
        QTRY_VERIFY_WITH_TIMEOUT(app.isConnected(), 10000);
        QTest::mouseClick(getVersion ? panel->ipGetVersionButton : panel->ipGetIPConfigurationButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(received.text(), log, 10000);
    }
    if (warning.isEmpty()) {
        // Nothing more is on its way: a late line or a late warning would show here.
        QTest::qWait(300);
        QVERIFY(!app.warningSheet()->isVisible());
        QVERIFY(app.isConnected());
        QCOMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Connected"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(app.warningSheet()->isVisible(), 10000);
        QCOMPARE(app.warningSheet()->warningText()->text(), warning);
        QTRY_COMPARE(app.titleView()->ui()->connectionStatus->text(), QStringLiteral("Disconnected"));
        QCOMPARE(StatusImages::statusImage(app.titleView()->ui()->connectionStatusImageView),
                 QString(StatusImages::unavailable));
        QVERIFY(!app.isConnected());
    }
    // What arrived before the fault is still there after it.
    QCOMPARE(received.text(), log);
    // A line a lost connection cut short stays a line of its own: a later connection's replies start below.
    if (!warning.isEmpty())
        QCOMPARE(received.lineText(received.endLine() - 1), QString());
    m_sim->setFaults({});
}

// A connection that was up and broke says what happened and offers to connect again; Enter takes it.
void TestWindowFaults::lostConnectionSaysWhyAndReconnects() {
    const SimulatorFaultCases fault;
    m_sim->setFaults(fault.closedAfterTwoLines);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    app.closeFindSheetAction();
    QTest::keyClicks(app.IPAddressTextField(), m_host);
    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(app.isConnected(), 10000);
    QTest::mouseClick(app.masterViewController()->ui()->ipGetIPConfigurationButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(app.warningSheet()->isVisible(), 10000);
    QCOMPARE(app.warningSheet()->warningText()->text(), QStringLiteral("Connection to Varnel-C lost"));
    QVERIFY(app.warningSheet()->warningDetail()->isVisible());
    QVERIFY2(
        app.warningSheet()->warningDetail()->text().startsWith(QStringLiteral("The gateway closed the connection")),
        qPrintable(app.warningSheet()->warningDetail()->text()));
    QVERIFY(app.warningSheet()->warningDetail()->text().contains(m_host));
    QVERIFY(app.warningSheet()->reconnectButton()->isVisible());
    QVERIFY(app.warningSheet()->reconnectButton()->isDefault());
    QTRY_VERIFY(!app.isConnected());

    // The address field may hold something else by now: Reconnect goes back to the gateway that was lost.
    m_sim->setFaults({});
    app.IPAddressTextField()->setText(QStringLiteral("127.0.0.9"));
    QTest::keyClick(app.warningSheet(), Qt::Key_Return);
    QVERIFY(!app.warningSheet()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(app.isConnected(), 10000);
    QCOMPARE(app.IPAddressTextField()->text(), m_host);

    // A connection that never came up offers no Reconnect.
    app.titleView()->ui()->mainConnectButton->click();
    QTRY_VERIFY(!app.isConnected());
    m_sim->setFaults(fault.refused);
    QTest::mouseClick(app.titleView()->ui()->mainConnectButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(app.warningSheet()->isVisible(), 10000);
    QVERIFY(!app.warningSheet()->reconnectButton()->isVisible());
    QVERIFY(!app.warningSheet()->warningDetail()->isVisible());
    m_sim->setFaults({});
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
