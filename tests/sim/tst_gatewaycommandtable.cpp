/*
 * Checks GatewayCommandTable::respond, which takes a GatewayState and one command line and returns
 * the reply lines together with the state after the command. Replies are checked against what the
 * tester's ReplyClassifier expects. The rows cover reply and error texts, and that each reply line
 * holds only its own classifier marker. State changes are followed by feeding each returned state
 * into the next call. Further tests check that IPCONFIG lines route to the address fields, the
 * layout of COM parameter lines, and that the discovery reply decodes through KVVarnelC.
 */
#include "GatewayCommandTable.h"
#include "discovery/KVVarnelC.h"
#include "link/ReplyClassifier.h"

#include <QtTest>

// The simulated gateway's command set, read back the way the tester reads replies.
class TestGatewayCommandTable : public QObject {
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void repliesCarryOnlyTheirOwnMarker_data();
    void repliesCarryOnlyTheirOwnMarker();
    void stateChanges_data();
    void stateChanges();
    void ipConfigurationRoutesToTheAddressFields();
    void comParameterRepliesSplitAsTheTesterSplitsThem();
    void discoveryReplyDecodesToTheIdentity();
};

void TestGatewayCommandTable::replies_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("version") << QByteArray("$VERSION") << QStringList{"VERSION : 2.1.4"};
    QTest::newRow("input status") << QByteArray("$TRIGGER") << QStringList{"INPUTSTATUS 1000000000000001"};
    QTest::newRow("relay status") << QByteArray("$RELAYSTATUS 2") << QStringList{"RELAY 2 : OPEN"};
    // Relays are numbered from 1; "$RELAYSTATUS 8" is accepted elsewhere, so 9 is the first number
    // past the last.
    QTest::newRow("relay 0") << QByteArray("$RO 0") << QStringList{"ERROR : INVALID PARAMETER"};
    QTest::newRow("relay past the last") << QByteArray("$RC 9") << QStringList{"ERROR : INVALID PARAMETER"};
    QTest::newRow("relay not a number") << QByteArray("$RC x") << QStringList{"ERROR : INVALID PARAMETER"};
    QTest::newRow("relay with two numbers") << QByteArray("$RC 1 2") << QStringList{"ERROR : INVALID PARAMETER"};
    QTest::newRow("COM status") << QByteArray("$COMSTATUS 6") << QStringList{"COM 6 IS SET TO : 9600,8,NONE,1"};
    // COM 6 is the last port accepted.
    QTest::newRow("COM 7") << QByteArray("$COMSTATUS 7") << QStringList{"ERROR : INVALID PARAMETER"};
    QTest::newRow("IR example 1") << QByteArray("$IREMIT 1 9470,2,1,156,AB,15,651") << QStringList{"IREMIT 1 : OK"};
    QTest::newRow("IR example 2") << QByteArray("$IREMIT 2 9C40,1,2,60,18,18,18,30,18,18,3C0")
                                  << QStringList{"IREMIT 2 : OK"};
    QTest::newRow("IR example 4, repeat A")
        << QByteArray("$IREMIT 4 8CA0,A,1,156,AB,15,651") << QStringList{"IREMIT 4 : OK"};
    QTest::newRow("IR without durations") << QByteArray("$IREMIT 1 9470,1,1") << QStringList{"IREMIT 1 : OK"};
    // This repeat count is still accepted, like the other well-formed codes.
    QTest::newRow("IR negative repeat") << QByteArray("$IREMIT 3 9470,FFFFFFFE,1,15,651")
                                        << QStringList{"IREMIT 3 : OK"};
    // The two spaces still separate port and code; only the zero carrier makes the code invalid.
    QTest::newRow("IR carrier 0") << QByteArray("$IREMIT 1  0,1,1") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR port 0") << QByteArray("$IREMIT 0 9470,1,1") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR port past the last")
        << QByteArray("$IREMIT 9 9470,1,1") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR missing repeat start")
        << QByteArray("$IREMIT 1 9470,1") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR not hex") << QByteArray("$IREMIT 1 9470,1,1,1G") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR empty duration") << QByteArray("$IREMIT 1 9470,1,1,15,")
                                       << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("IR repeat start past the pairs")
        << QByteArray("$IREMIT 1 9470,1,3,15,651") << QStringList{"ERROR : INVALID IR CODE"};
    // 10000 hex needs more than a 16-bit word, so the duration is refused.
    QTest::newRow("IR duration over a word")
        << QByteArray("$IREMIT 1 9470,1,1,10000,15") << QStringList{"ERROR : INVALID IR CODE"};
    // Without a space between port and code, the line has no port separator.
    QTest::newRow("IR no port separator") << QByteArray("$IREMIT 19470,1,1") << QStringList{"ERROR : INVALID IR CODE"};
    QTest::newRow("unknown") << QByteArray("$REBOOT") << QStringList{"ERROR : UNKNOWN COMMAND"};
    // Commands are matched case-sensitively.
    QTest::newRow("lower case") << QByteArray("$version") << QStringList{"ERROR : UNKNOWN COMMAND"};
    QTest::newRow("no dollar") << QByteArray("VERSION") << QStringList{"ERROR : UNKNOWN COMMAND"};
    // VERSION takes no argument, so an extra argument makes the line unknown rather than a bad
    // parameter.
    QTest::newRow("version with an argument") << QByteArray("$VERSION 2") << QStringList{"ERROR : UNKNOWN COMMAND"};
    QTest::newRow("not ASCII") << QByteArray("$VERSION\xC3\xA9") << QStringList{"ERROR : UNKNOWN COMMAND"};
    QTest::newRow("NUL inside") << QByteArray("$VER\0SION", 9) << QStringList{"ERROR : UNKNOWN COMMAND"};
    // A line of only blanks gets no reply at all.
    QTest::newRow("blank") << QByteArray(" \t ") << QStringList{};
    QTest::newRow("trailing blanks") << QByteArray("$TRIGGER  ") << QStringList{"INPUTSTATUS 1000000000000001"};
}

void TestGatewayCommandTable::replies() {
    QFETCH(QByteArray, command);
    QFETCH(QStringList, expected);
    GatewayState state;
    // Inputs are set so the TRIGGER reply shows a known pattern.
    state.inputs = QStringLiteral("1000000000000001");
    const GatewayResponse response = GatewayCommandTable::respond(state, command);
    QCOMPARE(response.lines, expected);
    // An error reply must leave the state exactly as it was, compared through GatewayState
    // equality.
    if (!expected.isEmpty() && expected.first().startsWith(u"ERROR"))
        QCOMPARE(response.state, state);
}

void TestGatewayCommandTable::repliesCarryOnlyTheirOwnMarker_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("dhcp");
    // For each reply line, the one marker it must hold ("" for none); it must hold no other.
    QTest::addColumn<QStringList>("markers");
    // One reply line that must hold none of the markers.
    const QStringList none{""};
    // Between them, the rows answer with every reply the table has.
    QTest::newRow("version") << QByteArray("$VERSION") << false << none;
    // IPCONFIG answers with five lines; only the middle three carry an address marker, whether
    // DHCP is on or off.
    QTest::newRow("IP configuration, static")
        << QByteArray("$IPCONFIG") << false << QStringList{"", "IP : ", "SN : ", "GW : ", ""};
    QTest::newRow("IP configuration, DHCP")
        << QByteArray("$IPCONFIG") << true << QStringList{"", "IP : ", "SN : ", "GW : ", ""};
    QTest::newRow("DHCP on") << QByteArray("$ETH_MODE 1") << false << none;
    QTest::newRow("DHCP off") << QByteArray("$ETH_MODE 0") << true << none;
    QTest::newRow("static address") << QByteArray("$SETIP 192.168.1.20 255.255.255.0 192.168.1.1") << true << none;
    QTest::newRow("close relay") << QByteArray("$RC 1") << false << QStringList{"RELAY"};
    QTest::newRow("open relay") << QByteArray("$RO 1") << false << QStringList{"RELAY"};
    QTest::newRow("relay status") << QByteArray("$RELAYSTATUS 8") << false << QStringList{"RELAY"};
    QTest::newRow("inputs") << QByteArray("$TRIGGER") << false << QStringList{"INPUTSTATUS "};
    QTest::newRow("COM status") << QByteArray("$COMSTATUS 1") << false << QStringList{" IS SET TO : "};
    QTest::newRow("COM set") << QByteArray("$COM_SET 2 19200,7,EVEN,2") << false << QStringList{" IS SET TO : "};
    QTest::newRow("IR emitted") << QByteArray("$IREMIT 1 9470,2,1,156,AB,15,651") << false << none;
    QTest::newRow("IR refused") << QByteArray("$IREMIT 1 9470,1") << false << none;
    QTest::newRow("bad parameter") << QByteArray("$RC 0") << false << none;
    QTest::newRow("unknown command") << QByteArray("$REBOOT") << false << none;
}

void TestGatewayCommandTable::repliesCarryOnlyTheirOwnMarker() {
    QFETCH(QByteArray, command);
    QFETCH(bool, dhcp);
    QFETCH(QStringList, markers);
    // The substrings ReplyClassifier keys on; a reply holding one by accident would be misread by
    // the tester.
    static const QStringList allMarkers{"RELAY", "INPUTSTATUS ", " IS SET TO : ", "IP : ", "SN : ", "GW : "};
    GatewayState state;
    state.dhcp = dhcp;
    const QStringList lines = GatewayCommandTable::respond(state, command).lines;
    // The line count must match first, so that markers[i] lines up with lines[i].
    QCOMPARE(lines.size(), markers.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList found;
        for (const QString& marker : allMarkers) {
            if (lines[i].contains(marker))
                found << marker;
        }
        // An empty marker means the line must hold none of the markers.
        const QStringList expected = markers[i].isEmpty() ? QStringList() : QStringList{markers[i]};
        QVERIFY2(found == expected, qPrintable(lines[i] + " holds: " + found.join(u'|')));
    }
}

void TestGatewayCommandTable::stateChanges_data() {
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<QStringList>("lastReply");
    QTest::addColumn<QString>("changed");

    // The last column names the change the rows make, which stateChanges() turns back into an
    // expected state; empty means no change.
    QTest::newRow("close relay") << QByteArrayList{"$RC 3", "$RELAYSTATUS 3"} << QStringList{"RELAY 3 : CLOSED"}
                                 << "relay 3 closed";
    // Closing and then opening returns the relay to its initial state, so nothing is listed as
    // changed.
    QTest::newRow("close then open") << QByteArrayList{"$RC 3", "$RO 3"} << QStringList{"RELAY 3 : OPEN"} << "";
    QTest::newRow("DHCP") << QByteArrayList{"$ETH_MODE 1"} << QStringList{"ETH_MODE : DHCP"} << "dhcp";
    QTest::newRow("mode 2") << QByteArrayList{"$ETH_MODE 2"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
    // The stored mask is normalised ("000" becomes "0"), and SETIP turns DHCP off again after
    // ETH_MODE 1.
    QTest::newRow("static address, mask written loosely")
        << QByteArrayList{"$ETH_MODE 1", "$SETIP 192.168.1.20 255.255.255.000 192.168.1.1"} << QStringList{"SETIP DONE"}
        << "192.168.1.20 255.255.255.0 192.168.1.1";
    // A mask whose set bits are not contiguous is refused.
    QTest::newRow("static address, bad mask") << QByteArrayList{"$SETIP 192.168.1.20 255.0.255.0 192.168.1.1"}
                                              << QStringList{"ERROR : INVALID PARAMETER"} << "";
    QTest::newRow("static address, IPv6")
        << QByteArrayList{"$SETIP ::1 255.255.255.0 192.168.1.1"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
    QTest::newRow("static address, no gateway")
        << QByteArrayList{"$SETIP 192.168.1.20 255.255.255.0"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
    QTest::newRow("COM settings") << QByteArrayList{"$COM_SET 2 115200,7,EVEN,2", "$COMSTATUS 2"}
                                  << QStringList{"COM 2 IS SET TO : 115200,7,EVEN,2"} << "COM2 115200,7,EVEN,2";
    // Parity is stored in upper case, and 1.5 stop bits is accepted.
    QTest::newRow("COM settings, any case")
        << QByteArrayList{"$COM_SET 1 19200,8,odd,1.5"} << QStringList{"COM 1 IS SET TO : 19200,8,ODD,1.5"}
        << "COM1 19200,8,ODD,1.5";
    QTest::newRow("COM settings, bad baud")
        << QByteArrayList{"$COM_SET 2 12345,8,None,1"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
    QTest::newRow("COM settings, five values")
        << QByteArrayList{"$COM_SET 2 9600,8,NONE,1,1"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
    QTest::newRow("COM settings, port 0")
        << QByteArrayList{"$COM_SET 0 9600,8,NONE,1"} << QStringList{"ERROR : INVALID PARAMETER"} << "";
}

void TestGatewayCommandTable::stateChanges() {
    QFETCH(QByteArrayList, commands);
    QFETCH(QString, changed);
    // A default-constructed state is the baseline that every row's change is measured against.
    const GatewayState initial;
    GatewayState state = initial;
    QStringList lastReply;
    for (const QByteArray& command : commands) {
        const GatewayResponse response = GatewayCommandTable::respond(state, command);
        // Each command sees the state left by the one before it.
        state = response.state;
        lastReply = response.lines;
    }
    // QTEST compares against the "lastReply" column of the current row.
    QTEST(lastReply, "lastReply");

    GatewayState expected = initial;
    if (changed == u"relay 3 closed") {
        // Relays are stored from index 0, so relay 3 is index 2.
        expected.relays[2] = true;
    } else if (changed == u"dhcp") {
        expected.dhcp = true;
    } else if (changed.startsWith(u"192.")) {
        const QStringList parts = changed.split(u' ');
        expected.ipAddress = parts[0];
        expected.subnetMask = parts[1];
        expected.gatewayAddress = parts[2];
        expected.dhcp = false;
    } else if (changed.startsWith(u"COM")) {
        // For "COM1 19200,8,ODD,1.5", character 3 gives port 1 and the text from index 5 splits
        // into {19200, 8, ODD, 1.5}, stored at comPorts[0]; this parsing only handles single-digit
        // ports.
        const int com = changed.mid(3, 1).toInt();
        const QStringList values = changed.mid(5).split(u',');
        expected.comPorts[com - 1] = ComParameters{values[0], values[1], values[2], values[3]};
    }
    QCOMPARE(state, expected);
}

void TestGatewayCommandTable::ipConfigurationRoutesToTheAddressFields() {
    GatewayState state;
    state.ipAddress = QStringLiteral("10.1.2.3");
    state.subnetMask = QStringLiteral("255.255.0.0");
    state.gatewayAddress = QStringLiteral("10.1.0.1");
    const QStringList lines = GatewayCommandTable::respond(state, "$IPCONFIG").lines;
    std::optional<QString> ip, mask, gateway;
    for (const QString& line : lines) {
        // The classifier is given a full line with its CR LF end, as the tester receives it.
        const ReplyClassification c = ReplyClassifier::classify(line + QStringLiteral("\r\n"));
        // No IPCONFIG line may be mistaken for a relay, input or COM reply.
        QVERIFY2(!c.relayStatus && !c.inputStatus && !c.comParameters, qPrintable(line));
        if (c.ipAddress)
            ip = c.ipAddress;
        if (c.subnetAddress)
            mask = c.subnetAddress;
        if (c.gatewayAddress)
            gateway = c.gatewayAddress;
    }
    QCOMPARE(ip, std::optional<QString>(QStringLiteral("10.1.2.3")));
    QCOMPARE(mask, std::optional<QString>(QStringLiteral("255.255.0.0")));
    QCOMPARE(gateway, std::optional<QString>(QStringLiteral("10.1.0.1")));
}

void TestGatewayCommandTable::comParameterRepliesSplitAsTheTesterSplitsThem() {
    // The tester drops the first 18 characters and splits the rest at commas into four pop-up titles.
    GatewayState state;
    // Every COM port is set and read back, with the state carried from one set to the next.
    for (int com = 1; com <= GatewayState::comPortCount; ++com) {
        const QString setting = QStringLiteral("$COM_SET %1 57600,7,mark,2").arg(com);
        state = GatewayCommandTable::respond(state, setting.toLatin1()).state;
        const QString line =
            GatewayCommandTable::respond(state, QStringLiteral("$COMSTATUS %1").arg(com).toLatin1()).lines.value(0);
        QVERIFY(ReplyClassifier::classify(line + QStringLiteral("\r\n")).comParameters);
        // "COM n IS SET TO : " is exactly 18 characters for a single-digit port.
        QCOMPARE(line.left(18), QStringLiteral("COM %1 IS SET TO : ").arg(com));
        // The lower-case "mark" comes back in upper case.
        QCOMPARE(line.mid(18).split(u','), (QStringList{"57600", "7", "MARK", "2"}));
    }
    // Other replies carry no marker by accident.
    for (const QByteArray command : {"$VERSION", "$ETH_MODE 1", "$IREMIT 1 9470,1,1", "$REBOOT"}) {
        // These replies come from the state left by the COM loop.
        const QString line = GatewayCommandTable::respond(state, command).lines.value(0);
        const ReplyClassification c = ReplyClassifier::classify(line + QStringLiteral("\r\n"));
        QVERIFY2(!c.relayStatus && !c.inputStatus && !c.comParameters && !c.ipAddress && !c.subnetAddress &&
                     !c.gatewayAddress,
                 qPrintable(line));
    }
}

void TestGatewayCommandTable::discoveryReplyDecodesToTheIdentity() {
    GatewayState state;
    state.macAddress = QStringLiteral("00:1a:2b:3c:4d:5e");
    state.ipAddress = QStringLiteral("192.168.1.100");
    state.subnetMask = QStringLiteral("255.255.255.0");
    // The reply is compared byte for byte with a fixed frame built from these fields.
    const QByteArray reply = state.discoveryReply();
    QCOMPARE(reply, QByteArray::fromHex("021A010201900206001A2B3C4D5E0304C0A801640404FFFFFF00"));
    // The frame must decode through the tester's own decoder, and the MAC must survive the round
    // trip.
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(reply);
    QVERIFY(record);
    QCOMPARE(record->productID(), QStringLiteral("1.144"));
    QCOMPARE(record->macAddress(), state.macAddress);

    state.macAddress = QStringLiteral("not a MAC");
    // A MAC that cannot be parsed gives no discovery reply at all.
    QVERIFY(state.discoveryReply().isEmpty());
}

QTEST_GUILESS_MAIN(TestGatewayCommandTable)
#include "tst_gatewaycommandtable.moc"
