/*
 * Exercises KVVarnelSocketManager over real loopback TCP. LoopbackPeer plays the gateway, and
 * EventRecorder captures what the manager posts on the default NotificationCenter. Sending is
 * covered: escapes decoded, empty text skipped, and writes made while connecting held until the
 * link is up. So is reading, split into CR LF lines with marker events before each line's
 * didReceiveData. Delivery of unfinished, overlong or undecodable input is covered too. The
 * connection's life is checked through its warnings and status posts, from refusal, loss, timeout,
 * cancelling, replacement and destruction. describe() reduces each event to a short name plus its
 * object, so whole sequences compare as string lists.
 */
#include "GatewaySimulator.h"
#include "LoopbackTestSupport.h"
#include "events/EventNames.h"
#include "link/KVVarnelSocketManager.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// The marker events a line can raise, plus didReceiveData, which carries the whole line and comes
// after them.
const QStringList lineEvents = {EventNames::didReceiveRelayStatus,   EventNames::didReceiveInputStatus,
                                EventNames::didReceiveCOMParameters, EventNames::didReceiveIPAddress,
                                EventNames::didReceiveSubnetAddress, EventNames::didReceiveGatewayAddress,
                                EventNames::didReceiveNetworkMode,   EventNames::didReceiveData};
const QStringList statusEvents = {EventNames::connectionStatusDidChange, EventNames::showWarningMessage};

// "relay=RELAY 1\r\n", "status=Connected", "warning": short, readable forms of recorded events.
QString describe(const RecordedEvent& e) {
    // A name missing from this table is shown in full. An event with no object, such as a warning,
    // gets no "=".
    static const QHash<QString, QString> shortNames = {
        {EventNames::didReceiveRelayStatus, "relay"}, {EventNames::didReceiveInputStatus, "input"},
        {EventNames::didReceiveCOMParameters, "com"}, {EventNames::didReceiveIPAddress, "ip"},
        {EventNames::didReceiveSubnetAddress, "sn"},  {EventNames::didReceiveGatewayAddress, "gw"},
        {EventNames::didReceiveData, "data"},         {EventNames::connectionStatusDidChange, "status"},
        {EventNames::didReceiveNetworkMode, "mode"},  {EventNames::showWarningMessage, "warning"}};
    QString out = shortNames.value(e.name, e.name);
    if (e.object)
        out += "=" + *e.object;
    return out;
}

QStringList describeAll(const EventRecorder& rec) {
    QStringList out;
    for (const auto& e : rec.events)
        out << describe(e);
    return out;
}

// A gateway that leaves every connection attempt unanswered, on its own loopback address.
std::unique_ptr<GatewaySimulator> startUnansweringGateway(const QString& address) {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(address);
    config.basePort = 0;
    config.discoveryEnabled = false;
    // Connection attempts to this gateway are left unanswered, which the timeout and cancelling
    // tests need.
    config.faults.hangConnections = true;
    auto gateway = std::make_unique<GatewaySimulator>(config);
    QString error;
    // Returns null if the simulator cannot start, and the callers check that with QVERIFY.
    if (!gateway->start(&error)) {
        qWarning() << "gateway did not start:" << error;
        return nullptr;
    }
    return gateway;
}

} // namespace

class TestKVVarnelSocketManager : public QObject {
    Q_OBJECT
private slots:
    void lineDelimiterIsCrLf();
    void sendWritesEscapedBytes();
    void sendWithoutSocketDoesNothing();
    void sendWhileConnectingIsWrittenOnceConnected();
    void markerLineRaisesEventsInOrder_data();
    void markerLineRaisesEventsInOrder();
    void twoLinesInOneWriteGiveTwoReads();
    void lineSplitOverManyWritesGivesOneRead();
    void unfinishedLineArrivesAfterAQuietSecond();
    void unfinishedLineIsDeliveredWhenWaitingEnds();
    void pieceWithoutLineEndRaisesNoMarkers_data();
    void pieceWithoutLineEndRaisesNoMarkers();
    void invalidUtf8RaisesNothing();
    void longRunWithoutLineEndArrivesInBoundedLines_data();
    void longRunWithoutLineEndArrivesInBoundedLines();
    void lineSentBeforeConnectedCallbackIsDelivered();
    void refusedConnectionWarnsThenDisconnects();
    void serverCloseWarnsThenDisconnects();
    void userDisconnectPostsStatusOnly();
    void disconnectWhileConnectingDoesNotCancel();
    void unansweredAttemptEndsLikeARefusalAfterTheTimeout();
    void cancellingAnAttemptPostsDisconnectedOnly();
    void secondConnectWhileConnectingDropsTheFirst();
    void secondConnectWhileConnectingThenFailure();
    void connectWhileConnectedReplacesTheSocket();
    void reconnectAfterFailureStartsAfresh();
    void destroyingTheManagerPostsNothing();
    void destroyingWhileConnectingPostsNothing();
    void reconnectFromAnObserverKeepsOneReadOutstanding();
    void routeReplyLineWithoutObservers();

private:
    // Connects a manager to the peer and waits for "Connected"; the recorder then starts empty.
    bool connectTo(KVVarnelSocketManager& manager, LoopbackPeer& peer, EventRecorder& rec) {
        manager.connectMainSocketWithIP(peer.host(), peer.port());
        if (!rec.waitFor(EventNames::connectionStatusDidChange) || !peer.waitForConnections(1))
            return false;
        // Only a lone Connected status counts as success. Clearing afterwards lets each test
        // compare just the events its own steps cause.
        const bool ok = describeAll(rec) == QStringList{"status=Connected"};
        rec.events.clear();
        return ok;
    }
};

void TestKVVarnelSocketManager::lineDelimiterIsCrLf() {
    QCOMPARE(KVVarnelSocketManager::lineDelimiter(), QByteArray("\r\n"));
}

void TestKVVarnelSocketManager::sendWritesEscapedBytes() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, rec));
    QVERIFY(manager.isConnected());

    // The escaped \x0D becomes one CR, so nine bytes arrive.
    manager.sendData("$VERSION\\x0D", 7);
    QVERIFY(peer.waitForReceived(9));
    QCOMPARE(peer.received(), QByteArray("$VERSION\r"));

    // Empty text is not written; an upper-case X is not an escape.
    manager.sendData("", 1);
    manager.sendData(QString(), 1);
    manager.sendData("\\X41", 2);
    QVERIFY(peer.waitForReceived(9 + 4));
    // The short wait gives any bytes from the empty sends time to appear. None do, and sending
    // posts no status or warning.
    QTest::qWait(50);
    QCOMPARE(peer.received(), QByteArray("$VERSION\r\\X41"));
    QVERIFY(rec.events.isEmpty());
}

void TestKVVarnelSocketManager::sendWithoutSocketDoesNothing() {
    KVVarnelSocketManager manager;
    QVERIFY(!manager.socket());
    QVERIFY(!manager.isConnected());
    // With no socket, sending and disconnecting do nothing and create no socket.
    manager.sendData("$VERSION\\x0D", 1);
    manager.disconnect();
    QVERIFY(!manager.socket());
}

void TestKVVarnelSocketManager::sendWhileConnectingIsWrittenOnceConnected() {
    LoopbackPeer peer;
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    QVERIFY(!manager.isConnected());
    // Sent before the link is up, the bytes are held and written once it connects.
    manager.sendData("$RELAY1_ON\\x0D", 1);
    QVERIFY(peer.waitForConnections(1));
    QVERIFY(peer.waitForReceived(11));
    QCOMPARE(peer.received(), QByteArray("$RELAY1_ON\r"));
}

void TestKVVarnelSocketManager::markerLineRaisesEventsInOrder_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // Every row ends with the didReceiveData event for the whole decoded line, so each row lists
    // only the markers before it.
    auto row = [](const char* name, const QByteArray& line, QStringList markerEvents) {
        markerEvents << "data=" + QString::fromUtf8(line);
        QTest::newRow(name) << line << markerEvents;
    };
    row("relay", "RELAY 1 OPEN\r\n", {"relay=RELAY 1 OPEN\r\n"});
    row("input status", "INPUTSTATUS 0101010101010101\r\n", {"input=INPUTSTATUS 0101010101010101\r\n"});
    row("input without space", "INPUTSTATUS\r\n", {});
    row("COM parameters", "COM1 IS SET TO : 9600,8,N,1\r\n", {"com=COM1 IS SET TO : 9600,8,N,1\r\n"});
    // Address markers post just the address after the marker, and only when it parses. A tab after
    // the marker, an octet over 255 or a three-part address gives no event.
    row("IP valid", "IP : 192.168.1.20\r\n", {"ip=192.168.1.20"});
    row("IP invalid", "IP : 192.168.1.300\r\n", {});
    row("IP IPv6", "IP : fe80::1\r\n", {"ip=fe80::1"});
    row("IP with tab", "IP : \t192.168.1.20\r\n", {});
    // Both copies of the marker are taken out, and the two halves join into one address.
    row("IP marker twice", "IP : 192.168.IP : 1.20\r\n", {"ip=192.168.1.20"});
    row("SN valid", "SN : 255.255.255.0\r\n", {"sn=255.255.255.0"});
    row("SN invalid", "SN : 255.255.0.255\r\n", {});
    row("SN lenient reading", "SN : +255.255.255.000\r\n", {"sn=+255.255.255.000"});
    row("GW valid", "GW : 192.168.1.1\r\n", {"gw=192.168.1.1"});
    row("GW invalid", "GW : 192.168.1\r\n", {});
    // Two address markers on one line raise neither event.
    row("IP and GW on one line", "IP : 192.168.1.20 GW : 192.168.1.1\r\n", {});
    row("lower-case relay", "relay 1 open\r\n", {});
    // Relay, input and COM markers post the whole line and can fire together, relay first.
    row("RELAY and IS SET TO", "RELAY 2 IS SET TO : CLOSED\r\n",
        {"relay=RELAY 2 IS SET TO : CLOSED\r\n", "com=RELAY 2 IS SET TO : CLOSED\r\n"});
    row("RELAY and INPUTSTATUS", "RELAY INPUTSTATUS 1\r\n",
        {"relay=RELAY INPUTSTATUS 1\r\n", "input=RELAY INPUTSTATUS 1\r\n"});
    // A mode line posts only STATIC or DHCP. The ETH_MODE form counts too, while other values
    // raise nothing.
    row("mode static", "MODE : STATIC\r\n", {"mode=STATIC"});
    row("mode DHCP", "MODE : DHCP\r\n", {"mode=DHCP"});
    row("mode confirmed after a change", "ETH_MODE : DHCP\r\n", {"mode=DHCP"});
    row("mode unknown", "MODE : AUTO\r\n", {});
    row("plain", "Varnel-C V1.2\r\n", {});
    row("bare CR LF", "\r\n", {});
    // The relay marker is found after non-ASCII text, and the event carries the line decoded from
    // UTF-8.
    row("non-ASCII", "\xC3\xA9 RELAY\r\n", {QString::fromUtf8("relay=\xC3\xA9 RELAY\r\n")});
}

void TestKVVarnelSocketManager::markerLineRaisesEventsInOrder() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    peer.write(line);
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    QCOMPARE(describeAll(rec), expected);
    // Line events carry no userInfo.
    for (const auto& e : rec.events)
        QVERIFY(!e.userInfo);
}

void TestKVVarnelSocketManager::twoLinesInOneWriteGiveTwoReads() {
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    // One write holding two lines gives two didReceiveData events, each line raising its own
    // markers.
    peer.write("RELAY 1\r\nOK\r\n");
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 2));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"relay=RELAY 1\r\n", "data=RELAY 1\r\n", "data=OK\r\n"}));
}

void TestKVVarnelSocketManager::lineSplitOverManyWritesGivesOneRead() {
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    const QByteArray line = "COM3 IS SET TO : 115200,8,N,1\r\n";
    for (char c : line) {
        peer.write(QByteArray(1, c));
        QTest::qWait(2);
    }
    // A CR alone is no delimiter; the CR LF pair split across two writes is.
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"com=" + QString(line), "data=" + QString(line)}));
}

void TestKVVarnelSocketManager::unfinishedLineArrivesAfterAQuietSecond() {
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    QElapsedTimer quiet;
    // The line stops inside an e-acute: its first byte waits for the second rather than spoil the text.
    peer.write("RELAY 1 : caf\xC3");
    quiet.start();
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 1, 10000));
    // The piece is held until incompleteLineDelayMs of silence has passed; the 50 ms allows for
    // timer slack.
    QVERIFY(quiet.elapsed() >= KVVarnelSocketManager::incompleteLineDelayMs - 50);
    peer.write("\xA9\r\n");
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 2, 10000));
    // The piece is shown, but announces nothing: it has no line end.
    QCOMPARE(describeAll(rec), QStringList({"data=RELAY 1 : caf", QString::fromUtf8("data=\xC3\xA9\r\n")}));

    // A byte that starts no UTF-8 sequence is not waited on; the line is shown, marked, and read no further.
    EventRecorder undecodable({EventNames::didReceiveUndecodableData});
    peer.write("RELAY 2 \xFF");
    QVERIFY(undecodable.waitFor(EventNames::didReceiveUndecodableData, 1, 10000));
    // The undecodable event carries the line with the bad byte replaced by U+FFFD, and no
    // didReceiveData is posted for it.
    QCOMPARE(undecodable.events.first().object.value_or(QString()), QStringLiteral("RELAY 2 \uFFFD"));
    QCOMPARE(rec.events.size(), 2);

    // A sequence that a further quiet second has not completed is not coming whole: it is shown as it
    // stands, rather than held until the connection ends.
    peer.write("RELAY 3 \xE2\x82");
    QVERIFY(undecodable.waitFor(EventNames::didReceiveUndecodableData, 2, 10000));
    QCOMPARE(describeAll(rec).mid(2), QStringList({"data=RELAY 3 "}));
    // The decodable start comes as ordinary data, and each of the two stranded bytes becomes its
    // own replacement character.
    QCOMPARE(undecodable.events.last().object.value_or(QString()), QStringLiteral("\uFFFD\uFFFD"));
    QVERIFY(manager.isConnected());
}

void TestKVVarnelSocketManager::unfinishedLineIsDeliveredWhenWaitingEnds() {
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    // An owner that has stopped waiting gets every byte that came, the start of a sequence included.
    EventRecorder rec(lineEvents + QStringList{EventNames::didReceiveUndecodableData});
    peer.write("RELAY 1\r\nVERSION \xC3");
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    // Returns true when something was held: the lone \xC3 is handed over at once as undecodable
    // data, without waiting for the quiet interval.
    QVERIFY(manager.socket()->deliverIncompleteRead());
    QCOMPARE(describeAll(rec).mid(2), QStringList({EventNames::didReceiveUndecodableData + "=VERSION \uFFFD"}));
    QVERIFY(!manager.socket()->deliverIncompleteRead()); // nothing is left

    // Disconnecting does not drop a line that has begun: it arrived before the user asked.
    rec.events.clear();
    peer.write("RELAY 4\r\nRELAY 5");
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    // The held "RELAY 5" is delivered as data before the Disconnected status.
    manager.disconnect();
    QVERIFY(status.waitFor(EventNames::connectionStatusDidChange));
    QCOMPARE(describeAll(rec), QStringList({"relay=RELAY 4\r\n", "data=RELAY 4\r\n", "data=RELAY 5"}));
    QCOMPARE(describeAll(status), QStringList({"status=Disconnected"}));
}

void TestKVVarnelSocketManager::pieceWithoutLineEndRaisesNoMarkers_data() {
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QStringList>("expected");

    // The first part of each reply stands alone for a quiet second; what the gateway sends after it is a
    // line of its own, and only a line that ends with CR LF is read for markers.
    QTest::newRow("address cut short") << QByteArray("IP : 192.168.1.2") << QByteArray("0\r\n")
                                       << QStringList({"data=IP : 192.168.1.2", "data=0\r\n"});
    QTest::newRow("mask, gateway, relay, inputs, COM")
        << QByteArray("SN : 255.255.255.0 GW : 10.0.0.1 RELAY INPUTSTATUS 0101010101010101 IS SET TO : 1")
        << QByteArray("\r\n")
        << QStringList(
               {"data=SN : 255.255.255.0 GW : 10.0.0.1 RELAY INPUTSTATUS 0101010101010101 IS SET TO : 1", "data=\r\n"});
    QTest::newRow("mode") << QByteArray("MODE : STATIC") << QByteArray("\r\n")
                          << QStringList({"data=MODE : STATIC", "data=\r\n"});
    // A CR at the end of a piece is delivered with that piece, so the LF starts the next line.
    // That line ends with CR LF and is read for markers.
    QTest::newRow("line end split, CR in the piece")
        << QByteArray("RELAY 1 OPEN\r") << QByteArray("\nRELAY 2 OPEN\r\n")
        << QStringList({"data=RELAY 1 OPEN\r", "relay=\nRELAY 2 OPEN\r\n", "data=\nRELAY 2 OPEN\r\n"});
}

void TestKVVarnelSocketManager::pieceWithoutLineEndRaisesNoMarkers() {
    QFETCH(QByteArray, piece);
    QFETCH(QByteArray, rest);
    QFETCH(QStringList, expected);
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    peer.write(piece);
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 1, 10000));
    peer.write(rest);
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 2, 10000));
    QCOMPARE(describeAll(rec), expected);
}

void TestKVVarnelSocketManager::invalidUtf8RaisesNothing() {
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    EventRecorder rec(lineEvents);
    // Lines that fail to decode raise neither markers nor didReceiveData, and the valid line after
    // them is still read.
    peer.write("RELAY \xFF\r\n"         // byte never valid in UTF-8
               "IP : 1.2.3.4 \xC3\r\n"  // truncated sequence
               "RELAY \xED\xA0\x80\r\n" // encoded surrogate
               "RELAY \xC0\xAF\r\n"     // overlong form
               "INPUTSTATUS 1\r\n");
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"input=INPUTSTATUS 1\r\n", "data=INPUTSTATUS 1\r\n"}));
}

void TestKVVarnelSocketManager::longRunWithoutLineEndArrivesInBoundedLines_data() {
    QTest::addColumn<QByteArray>("run");
    // Ten megabytes of one character; the odd first byte puts every cut of the two-byte run inside a
    // character, where it must not fall.
    QTest::newRow("ASCII") << QByteArray(10 * 1024 * 1024, 'x');
    QTest::newRow("two-byte characters") << "x" + QByteArray("\xC3\xA9").repeated(5 * 1024 * 1024);
}

void TestKVVarnelSocketManager::longRunWithoutLineEndArrivesInBoundedLines() {
    QFETCH(QByteArray, run);
    LoopbackPeer peer;
    EventRecorder status(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, status));

    qsizetype longest = 0;
    QString joined;
    int observer = 0;
    // The observer keeps only the largest UTF-8 size of any delivered line and the text joined in
    // order; the address of observer is its key.
    NotificationCenter::defaultCenter().addObserver(&observer, EventNames::didReceiveData, [&](const Notification& n) {
        longest = std::max(longest, n.object->toUtf8().size());
        joined += *n.object;
    });
    peer.write(run + "\r\nEND\r\n");
    const QString expected = QString::fromUtf8(run) + "\r\nEND\r\n";
    const bool complete = QTest::qWaitFor([&] { return joined.endsWith(QStringLiteral("END\r\n")); }, 60000);
    NotificationCenter::defaultCenter().removeObserver(&observer);
    QVERIFY(complete);
    // Every byte arrived, as text, in lines no longer than the cap; the connection is still read.
    QCOMPARE(joined, expected);
    // The slack of 2 leaves room for a CR LF on top of maxLineLength.
    QVERIFY2(longest <= KVVarnelSocketManager::maxLineLength + 2, qPrintable(QString::number(longest)));
    QVERIFY(manager.isConnected());
    // No status events: a run with no line end does not drop the connection.
    QVERIFY(status.events.isEmpty());
}

void TestKVVarnelSocketManager::lineSentBeforeConnectedCallbackIsDelivered() {
    // The gateway may speak first: the read queued at connect time is served once the link is up.
    LoopbackPeer peer;
    EventRecorder rec(lineEvents + statusEvents);
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    QVERIFY(peer.waitForConnections(1));
    peer.write("HELLO\r\n");
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    QCOMPARE(describeAll(rec), QStringList({"status=Connected", "data=HELLO\r\n"}));
}

void TestKVVarnelSocketManager::refusedConnectionWarnsThenDisconnects() {
    EventRecorder rec(statusEvents + lineEvents);
    KVVarnelSocketManager manager;
    // closedPort gives a port nothing listens on, so the attempt is refused.
    manager.connectMainSocketWithIP("127.0.0.1", LoopbackPeer::closedPort());
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"warning", "status=Disconnected"}));
    const QVariantMap info = rec.events.first().userInfo.value_or(QVariantMap());
    // The warning carries just a title and a message in userInfo, and no object.
    QCOMPARE(info.size(), 2);
    QCOMPARE(info.value("title").toString(), QString("Warning!"));
    QCOMPARE(info.value("message").toString(), QString("Could not connect to Varnel-C"));
    QVERIFY(!rec.events.first().object);
    QVERIFY(!manager.isConnected());
    // The failed socket is kept after the refusal.
    QVERIFY(manager.socket());
}

void TestKVVarnelSocketManager::serverCloseWarnsThenDisconnects() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents + lineEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, rec));

    // What arrived before the close is still delivered, before the warning; so is a line the close cut
    // short, since nothing more of it will come (shown, but without its line end it announces nothing).
    peer.write("RELAY 3\r\nRELAY 4");
    // The peer closes right after writing, so the bytes and the close arrive close together.
    peer.peer()->disconnectFromHost();
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec),
             QStringList({"relay=RELAY 3\r\n", "data=RELAY 3\r\n", "data=RELAY 4", "warning", "status=Disconnected"}));
    // The connection was up: the warning says it was lost, not that connecting failed.
    QCOMPARE(rec.events.at(3).userInfo->value("message").toString(), QString("Connection to Varnel-C lost"));
    QVERIFY(!manager.isConnected());
}

void TestKVVarnelSocketManager::userDisconnectPostsStatusOnly() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, rec));
    AsyncTcpSocket* const socket = manager.socket();

    // A user disconnect posts Disconnected with no warning; the peer sees the close.
    manager.disconnect();
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange));
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected"}));
    QVERIFY(!manager.isConnected());
    QCOMPARE(manager.socket(), socket); // the closed socket is kept

    // A second disconnect, on a closed socket, does nothing.
    manager.disconnect();
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected"}));
}

void TestKVVarnelSocketManager::disconnectWhileConnectingDoesNotCancel() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    QVERIFY(!manager.isConnected());
    // A disconnect request during the attempt is ignored, and the attempt still connects.
    manager.disconnect();
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"status=Connected"}));
    QVERIFY(manager.isConnected());
}

void TestKVVarnelSocketManager::unansweredAttemptEndsLikeARefusalAfterTheTimeout() {
    const auto gateway = startUnansweringGateway(QStringLiteral("127.0.0.112"));
    QVERIFY(gateway);
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    // A 400 ms connect timeout; the elapsed check allows 10 ms of timer slack.
    manager.setConnectTimeout(400);
    QElapsedTimer elapsed;
    elapsed.start();
    manager.connectMainSocketWithIP(QStringLiteral("127.0.0.112"), gateway->controlPort());
    QVERIFY(manager.isConnecting());
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange, 1, 10000));
    QVERIFY(elapsed.elapsed() >= 390);
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"warning", "status=Disconnected"}));
    QCOMPARE(rec.events.first().userInfo->value("message").toString(), QString("Could not connect to Varnel-C"));
    QVERIFY(!manager.isConnecting());
    QVERIFY(!manager.isConnected());
}

void TestKVVarnelSocketManager::cancellingAnAttemptPostsDisconnectedOnly() {
    const auto gateway = startUnansweringGateway(QStringLiteral("127.0.0.113"));
    QVERIFY(gateway);
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    manager.setConnectTimeout(300);
    manager.connectMainSocketWithIP(QStringLiteral("127.0.0.113"), gateway->controlPort());
    // Cancelling posts Disconnected synchronously and ends the attempt.
    manager.cancelConnectionAttempt();
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected"}));
    QVERIFY(!manager.isConnecting());
    // Nothing more comes of it: neither the timeout nor the system's own giving up.
    QTest::qWait(600);
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected"}));

    // Once connected, cancelling leaves the connection alone.
    LoopbackPeer peer;
    rec.events.clear();
    QVERIFY(connectTo(manager, peer, rec));
    manager.cancelConnectionAttempt();
    QTest::qWait(20);
    QVERIFY(manager.isConnected());
    QVERIFY(rec.events.isEmpty());
}

void TestKVVarnelSocketManager::secondConnectWhileConnectingDropsTheFirst() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    AsyncTcpSocket* const first = manager.socket();
    QVERIFY(!manager.isConnected());
    // Replacing a pending attempt posts Disconnected for the old socket before the call returns.
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    QVERIFY(manager.socket() != first);
    // The dropped attempt reports its closing at once, without a warning.
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected"}));
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange, 2));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected", "status=Connected"}));
}

void TestKVVarnelSocketManager::secondConnectWhileConnectingThenFailure() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    // The dropped first attempt posts Disconnected, and the second, to a closed port, ends with a
    // warning and then Disconnected.
    manager.connectMainSocketWithIP("127.0.0.1", LoopbackPeer::closedPort());
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange, 2));
    QTest::qWait(20);
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected", "warning", "status=Disconnected"}));
}

void TestKVVarnelSocketManager::connectWhileConnectedReplacesTheSocket() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents + lineEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, rec));
    // Reconnecting while connected closes the old connection, which the peer sees, before the new
    // one reports Connected.
    manager.connectMainSocketWithIP(peer.host(), peer.port());
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange, 2));
    QVERIFY(peer.waitForConnections(2));
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));
    QCOMPARE(describeAll(rec), QStringList({"status=Disconnected", "status=Connected"}));

    // Only the new connection is read.
    peer.write("RELAY new\r\n", 1);
    QVERIFY(rec.waitFor(EventNames::didReceiveData));
    QCOMPARE(rec.events.last().object, std::optional<QString>("RELAY new\r\n"));
}

void TestKVVarnelSocketManager::reconnectAfterFailureStartsAfresh() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents);
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP("127.0.0.1", LoopbackPeer::closedPort());
    QVERIFY(rec.waitFor(EventNames::connectionStatusDidChange));
    QVERIFY(!manager.isConnected());
    AsyncTcpSocket* const failed = manager.socket();
    rec.events.clear();

    QVERIFY(connectTo(manager, peer, rec));
    // A failed socket is replaced on the next connect, not reused.
    QVERIFY(manager.socket() != failed);
    QVERIFY(manager.isConnected());
}

void TestKVVarnelSocketManager::destroyingTheManagerPostsNothing() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents + lineEvents);
    auto manager = std::make_unique<KVVarnelSocketManager>();
    QVERIFY(connectTo(*manager, peer, rec));
    // Destroying the manager closes its connection, which the peer sees, yet posts no status or
    // warning.
    manager.reset();
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));
    QTest::qWait(20);
    QVERIFY(rec.events.isEmpty());
}

void TestKVVarnelSocketManager::destroyingWhileConnectingPostsNothing() {
    LoopbackPeer peer;
    EventRecorder rec(statusEvents + lineEvents);
    auto manager = std::make_unique<KVVarnelSocketManager>();
    manager->connectMainSocketWithIP(peer.host(), peer.port());
    // The peer still accepts the destroyed manager's attempt, but nothing is posted.
    manager.reset();
    QTest::qWait(50);
    QVERIFY(rec.events.isEmpty());
}

void TestKVVarnelSocketManager::reconnectFromAnObserverKeepsOneReadOutstanding() {
    // An observer that reconnects while a line is being routed: the new connection reads each of its
    // lines exactly once.
    LoopbackPeer peer;
    EventRecorder rec(statusEvents + lineEvents);
    KVVarnelSocketManager manager;
    QVERIFY(connectTo(manager, peer, rec));
    int reconnects = 0;
    int observer = 0;
    NotificationCenter::defaultCenter().addObserver(&observer, EventNames::didReceiveData, [&](const Notification& n) {
        // Reconnects twice in a row from inside routing, only the first time. Three connections
        // exist, and each replaced socket posts Disconnected before the last one connects.
        if (n.object == QString("RECONNECT\r\n") && reconnects++ == 0) {
            manager.connectMainSocketWithIP(peer.host(), peer.port());
            manager.connectMainSocketWithIP(peer.host(), peer.port());
        }
    });
    peer.write("RECONNECT\r\n");
    QVERIFY(peer.waitForConnections(3));
    QVERIFY(QTest::qWaitFor([&] { return rec.count(EventNames::connectionStatusDidChange) >= 3; }, 5000));
    peer.write("A\r\nB\r\n", 2);
    QVERIFY(rec.waitFor(EventNames::didReceiveData, 3));
    QTest::qWait(50);
    NotificationCenter::defaultCenter().removeObserver(&observer);
    // A and B each appear once, so the final connection has a single read outstanding.
    QCOMPARE(describeAll(rec), QStringList({"data=RECONNECT\r\n", "status=Disconnected", "status=Disconnected",
                                            "status=Connected", "data=A\r\n", "data=B\r\n"}));
}

void TestKVVarnelSocketManager::routeReplyLineWithoutObservers() {
    // routeReplyLine is static and needs no socket. It is called here with no observer registered,
    // including with empty and undecodable input.
    KVVarnelSocketManager::routeReplyLine("RELAY IP : 1.2.3.4\r\n");
    KVVarnelSocketManager::routeReplyLine(QByteArray());
    KVVarnelSocketManager::routeReplyLine("\xFF");
    EventRecorder rec(lineEvents);
    // A line ending with CR LF raises its mask marker before its data event.
    KVVarnelSocketManager::routeReplyLine("SN : 255.0.0.0\r\n");
    QCOMPARE(describeAll(rec), QStringList({"sn=255.0.0.0", "data=SN : 255.0.0.0\r\n"}));
}

QTEST_GUILESS_MAIN(TestKVVarnelSocketManager)
#include "tst_kvvarnelsocketmanager.moc"
