/*
 * Checks the GatewayCommands builders by comparing each built text with its expected form. Each
 * text is then encoded as the control connection would send it, with the terminator added and hex
 * escapes turned into bytes. That text, minus its CR, goes to GatewayCommandTable::respond with a
 * fresh GatewayState, and the simulated reply lines must include the row's reply. A second table
 * checks terminated and withoutTerminator on plain, already terminated, empty and upper-case-X
 * input.
 */
#include "GatewayCommandTable.h"
#include "ir/IRCodeEntry.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"

#include <QtTest>

// Every command the vocabulary builds, as it leaves the control connection, read by the simulated gateway.
class TestGatewayCommands : public QObject {
    Q_OBJECT
private slots:
    void gatewayUnderstandsEveryCommand_data();
    void gatewayUnderstandsEveryCommand();
    void terminator_data();
    void terminator();
};

void TestGatewayCommands::gatewayUnderstandsEveryCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reply"); // a line the gateway answers with

    namespace C = GatewayCommands;
    QTest::newRow("version") << C::version() << "$VERSION"
                             << "VERSION : 2.1.4";
    QTest::newRow("address settings") << C::ipConfiguration() << "$IPCONFIG"
                                      << "IP : 127.0.0.1";
    QTest::newRow("DHCP") << C::useDhcp() << "$ETH_MODE 1"
                          << "ETH_MODE : DHCP";
    QTest::newRow("static address") << C::setStaticAddress("10.0.0.12", "255.255.255.0", "10.0.0.1")
                                    << "$SETIP 10.0.0.12 255.255.255.0 10.0.0.1"
                                    << "SETIP DONE";
    QTest::newRow("relay close") << C::relayClose(2) << "$RC 2"
                                 << "RELAY 2 : CLOSED";
    QTest::newRow("relay open") << C::relayOpen(8) << "$RO 8"
                                << "RELAY 8 : OPEN";
    QTest::newRow("relay status") << C::relayStatus(1) << "$RELAYSTATUS 1"
                                  << "RELAY 1 : OPEN";
    QTest::newRow("relay set closed") << C::relaySet(3, true) << "$RC 3"
                                      << "RELAY 3 : CLOSED";
    QTest::newRow("relay set open") << C::relaySet(3, false) << "$RO 3"
                                    << "RELAY 3 : OPEN";
    QTest::newRow("inputs") << C::inputStatus() << "$TRIGGER"
                            << "INPUTSTATUS 0000000000000000";
    QTest::newRow("COM status") << C::comStatus(6) << "$COMSTATUS 6"
                                << "COM 6 IS SET TO : 9600,8,NONE,1";
    QTest::newRow("COM set") << C::comSet(1, {"115200", "7", "EVEN", "1.5"}) << "$COM_SET 1 115200,7,EVEN,1.5"
                             << "COM 1 IS SET TO : 115200,7,EVEN,1.5";
    QTest::newRow("IR emit") << C::irEmit("4", "9470,2,1,156,AB,15,651") << "$IREMIT 4 9470,2,1,156,AB,15,651"
                             << "IREMIT 4 : OK";
    // The IR conversions write the emit command with their own fast writers.
    const QString pronto = "0000 006D 0002 0000 0156 00AB 0015 0651";
    // Unlike the other rows, this text already ends in \x0D. terminated leaves it as it is, so the
    // wire check still finds one CR.
    QTest::newRow("IR emit from a Pronto code")
        << IRCodeEntry::commandForFieldText(pronto, "2").value() << "$IREMIT 2 9470,1,1,156,AB,15,651\\x0D"
        << "IREMIT 2 : OK";
}

void TestGatewayCommands::gatewayUnderstandsEveryCommand() {
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, reply);
    QCOMPARE(command, text);

    // With the flag false, only lower-case \x escapes become bytes, so the \x0D from terminated
    // turns into a single CR.
    const QByteArray wire = KVHexCode::dataWithHexCodesAllowUppercaseX(GatewayCommands::terminated(command), false);
    QVERIFY(wire.endsWith('\r'));
    // Exactly one CR shows the terminator was not doubled, including for the Pronto row.
    QCOMPARE(wire.count('\r'), 1);
    // chopped(1) hands respond the bare command. On failure, the reply lines joined with '|'
    // become the message.
    const GatewayResponse response = GatewayCommandTable::respond(GatewayState(), wire.chopped(1));
    QVERIFY2(response.lines.contains(reply), qPrintable(response.lines.join(u'|')));
}

void TestGatewayCommands::terminator_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("terminated");
    QTest::addColumn<QString>("bare");

    QTest::newRow("plain") << "$VERSION"
                           << "$VERSION\\x0D"
                           << "$VERSION";
    QTest::newRow("already terminated") << "$VERSION\\x0D"
                                        << "$VERSION\\x0D"
                                        << "$VERSION";
    QTest::newRow("empty") << ""
                           << "\\x0D"
                           << "";
    // Only \x0D with a lower-case x counts as the terminator, so a trailing \X0D stays and a real
    // one is appended after it.
    QTest::newRow("upper-case X is not the terminator") << "$VERSION\\X0D"
                                                        << "$VERSION\\X0D\\x0D"
                                                        << "$VERSION\\X0D";
}

void TestGatewayCommands::terminator() {
    QFETCH(QString, command);
    QFETCH(QString, terminated);
    QFETCH(QString, bare);
    QCOMPARE(GatewayCommands::terminated(command), terminated);
    QCOMPARE(GatewayCommands::withoutTerminator(command), bare);
}

QTEST_GUILESS_MAIN(TestGatewayCommands)
#include "tst_gatewaycommands.moc"
