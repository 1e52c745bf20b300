/*
 * Exercises the COM-port channel against a local loopback peer. It checks three things: outgoing
 * text is turned into raw bytes, each received chunk becomes one didReceiveCOMData event, and
 * failures, peer closes and teardown raise no recorded event. Each test builds its EventRecorder
 * before the channel, so any event the channel raises while being set up is captured too. Sending
 * or receiving is only tried after connectTo has succeeded, because that helper waits for both
 * ends of the connection.
 */
#include "events/EventNames.h"
#include "link/HexCode.h"
#include "link/LoopbackTestSupport.h"
#include "serial/KVVarnelCOMPortSocketManager.h"

#include <QtTest>

#include <memory>

namespace {
// Recording all three events lets a test prove that nothing else appears beside the data events,
// such as a warning or a status change on failure.
const QStringList everyChannelEvent = {EventNames::didReceiveCOMData, EventNames::connectionStatusDidChange,
                                       EventNames::showWarningMessage};
}

class TestKVVarnelCOMPortSocketManager : public QObject {
    Q_OBJECT
private slots:
    void newChannelHasNoSocket();
    void sendWritesEscapedBytes();
    void receivedChunkIsAnnounced_data();
    void receivedChunkIsAnnounced();
    void messageInTwoPiecesGivesTwoEventsInOrder();
    void largeStreamArrivesWhole();
    void disconnectCloses();
    void reconnectReplacesTheConnection();
    void failuresReportNothing();
    void peerCloseReportsNothing();
    void destroyingTheChannelClosesSilently();

private:
    // Succeeds only when the peer has accepted `connections` connections in total and the
    // channel's socket reports connected within five seconds. A reconnect passes 2 because the
    // peer counts every accept since it was created.
    bool connectTo(KVVarnelCOMPortSocketManager& channel, LoopbackPeer& peer, qint32 comPortNo, int connections = 1) {
        channel.connectSocketWithIP(peer.host(), peer.port(), comPortNo);
        return peer.waitForConnections(connections) &&
               QTest::qWaitFor([&] { return channel.socket()->isConnected(); }, 5000);
    }
};

// Before any connect there is no socket and the port number is 0. Sending, disconnecting and
// changing the port number must then neither crash nor raise any event.
void TestKVVarnelCOMPortSocketManager::newChannelHasNoSocket() {
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(!channel.socket());
    QCOMPARE(channel.portNo(), 0);
    channel.sendData("\\x41", 1);
    channel.disconnect();
    channel.setPortNo(4);
    QCOMPARE(channel.portNo(), 4);
    QVERIFY(rec.events.isEmpty());
}

// A backslash, lower-case x and two hex digits become one byte, and every other character passes
// as it is, so "\\x41B" arrives as the two bytes 0x41 0x42.
void TestKVVarnelCOMPortSocketManager::sendWritesEscapedBytes() {
    LoopbackPeer peer;
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 2));
    QCOMPARE(channel.portNo(), 2);

    channel.sendData("\\x41B", 7);
    QVERIFY(peer.waitForReceived(2));
    QCOMPARE(peer.received(), QByteArray("\x41\x42"));

    // The empty string puts nothing on the wire, so the expected total is 2 + 5 + 2 = 9 bytes. The
    // short wait lets any stray extra byte arrive before the exact comparison.
    channel.sendData("", 7);
    channel.sendData("\\X41B", 7); // an upper-case X is no escape: five characters
    channel.sendData("\\x0D\\x0A", 7);
    QVERIFY(peer.waitForReceived(2 + 5 + 2));
    QTest::qWait(20);
    QCOMPARE(peer.received(), QByteArray("AB\\X41B\r\n"));
}

// In each row, ascii maps every byte to the character with the same code. byteStr writes every
// byte as a backslash, x and two upper-case hex digits, for example CR LF becomes \x0D\x0A.
void TestKVVarnelCOMPortSocketManager::receivedChunkIsAnnounced_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("byteStr");
    QTest::newRow("CR LF") << QByteArray("\r\n") << "\r\n"
                           << "\\x0D\\x0A";
    QTest::newRow("text") << QByteArray("OK 9600") << "OK 9600"
                          << "\\x4F\\x4B\\x20\\x39\\x36\\x30\\x30";
    // The array is given its length of 2 explicitly, since a C string would end at the NUL.
    QTest::newRow("NUL") << QByteArray("\0A", 2) << QString(QChar(0)) + "A"
                         << "\\x00\\x41";
    // Bytes above 0x7F are kept, one Latin-1 character each, beside their hex form.
    QTest::newRow("high bytes") << QByteArray("A\x80\xE9\xFF") << QString::fromUtf8("A\xC2\x80\xC3\xA9\xC3\xBF")
                                << "\\x41\\x80\\xE9\\xFF";
}

// One chunk from the peer must give exactly one event with no sender object and exactly three
// userInfo entries. The 20 ms pause gives a split delivery time to show up as a second event.
void TestKVVarnelCOMPortSocketManager::receivedChunkIsAnnounced() {
    QFETCH(QByteArray, chunk);
    QFETCH(QString, ascii);
    QFETCH(QString, byteStr);
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 5));

    peer.write(chunk);
    QVERIFY(rec.waitFor(EventNames::didReceiveCOMData));
    QTest::qWait(20);
    QCOMPARE(rec.events.size(), 1);
    const RecordedEvent& e = rec.events.first();
    QVERIFY(!e.object);
    QVERIFY(e.userInfo);
    QCOMPARE(e.userInfo->size(), 3);
    QCOMPARE(e.userInfo->value(EventKeys::ascii).toString(), ascii);
    QCOMPARE(e.userInfo->value(EventKeys::byteStr).toString(), byteStr);
    const QVariant comPort = e.userInfo->value(EventKeys::comPort);
    // The port number must be stored as qint32 itself, not merely as something that converts to 5.
    QCOMPARE(comPort.metaType(), QMetaType::fromType<qint32>());
    QCOMPARE(comPort.toInt(), 5);
}

// Each write is awaited before the next, so the two arrive as separate chunks and their events
// keep write order, each tagged with port 6.
void TestKVVarnelCOMPortSocketManager::messageInTwoPiecesGivesTwoEventsInOrder() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 6));

    peer.write("0123456789");
    QVERIFY(rec.waitFor(EventNames::didReceiveCOMData, 1));
    peer.write("ABCDEFGHIJ");
    QVERIFY(rec.waitFor(EventNames::didReceiveCOMData, 2));
    QTest::qWait(20);
    QCOMPARE(rec.events.size(), 2);
    QCOMPARE(rec.events.at(0).userInfo->value(EventKeys::ascii).toString(), QString("0123456789"));
    QCOMPARE(rec.events.at(1).userInfo->value(EventKeys::ascii).toString(), QString("ABCDEFGHIJ"));
    QCOMPARE(rec.events.at(1).userInfo->value(EventKeys::comPort).toInt(), 6);
}

// A 256 KiB stream arrives over many reads, so the check sums the texts of all events so far until
// they cover the stream. It then requires that no byte was lost, doubled or reordered.
void TestKVVarnelCOMPortSocketManager::largeStreamArrivesWhole() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 1));

    QByteArray stream;
    for (int i = 0; i < 256 * 1024; ++i)
        stream.append(char(i * 7 + i / 256));
    peer.write(stream);
    QString ascii;
    QString byteStr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Both strings are rebuilt from scratch on each poll, because events keep being added
            // between polls.
            ascii.clear();
            byteStr.clear();
            for (const auto& e : rec.events) {
                ascii += e.userInfo->value(EventKeys::ascii).toString();
                byteStr += e.userInfo->value(EventKeys::byteStr).toString();
            }
            return ascii.size() >= stream.size();
        },
        10000));
    QCOMPARE(ascii, QString::fromLatin1(stream));
    QCOMPARE(byteStr, HexByteString::escapedHexString(stream));
}

// Disconnecting closes the connection but keeps the same socket object. A second disconnect and a
// later send then raise no events and put nothing on the wire.
void TestKVVarnelCOMPortSocketManager::disconnectCloses() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 3));
    AsyncTcpSocket* const socket = channel.socket();

    channel.disconnect();
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));
    QVERIFY(!channel.socket()->isConnected());
    QCOMPARE(channel.socket(), socket);
    channel.disconnect();
    channel.sendData("late", 1); // handed to the closed socket; nothing happens
    QTest::qWait(20);
    QVERIFY(rec.events.isEmpty());
    QCOMPARE(peer.received(), QByteArray());
}

// Connecting while already connected opens a second connection and closes the first from the
// client side. The port number takes the new value, and data on the new connection is tagged with
// 4.
void TestKVVarnelCOMPortSocketManager::reconnectReplacesTheConnection() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 1));
    QVERIFY(connectTo(channel, peer, 4, 2));
    QCOMPARE(channel.portNo(), 4);
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));

    peer.write("new", 1);
    QVERIFY(rec.waitFor(EventNames::didReceiveCOMData));
    QCOMPARE(rec.events.size(), 1);
    QCOMPARE(rec.events.first().userInfo->value(EventKeys::comPort).toInt(), 4);
}

// A refused port and an empty address both leave a socket that never connects. After 200 ms
// neither channel has raised an event, and neither has the send on the failed channel.
void TestKVVarnelCOMPortSocketManager::failuresReportNothing() {
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    channel.connectSocketWithIP("127.0.0.1", LoopbackPeer::closedPort(), 2);
    KVVarnelCOMPortSocketManager notAnAddress;
    notAnAddress.connectSocketWithIP("", 7502, 2);
    QTest::qWait(200);
    QVERIFY(!channel.socket()->isConnected());
    QVERIFY(!notAnAddress.socket()->isConnected());
    channel.sendData("\\x41", 1);
    QTest::qWait(20);
    QVERIFY(rec.events.isEmpty());
}

// A close started by the peer shows only through isConnected; no status or warning event is
// raised.
void TestKVVarnelCOMPortSocketManager::peerCloseReportsNothing() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    KVVarnelCOMPortSocketManager channel;
    QVERIFY(connectTo(channel, peer, 2));
    peer.peer()->disconnectFromHost();
    QVERIFY(QTest::qWaitFor([&] { return !channel.socket()->isConnected(); }, 5000));
    QTest::qWait(20);
    QVERIFY(rec.events.isEmpty());
}

// Destroying a connected channel must close its connection from the client side without raising
// any event.
void TestKVVarnelCOMPortSocketManager::destroyingTheChannelClosesSilently() {
    LoopbackPeer peer;
    EventRecorder rec(everyChannelEvent);
    auto channel = std::make_unique<KVVarnelCOMPortSocketManager>();
    QVERIFY(connectTo(*channel, peer, 1));
    channel.reset();
    QVERIFY(QTest::qWaitFor([&] { return peer.closedByClient() == 1; }, 5000));
    QVERIFY(rec.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestKVVarnelCOMPortSocketManager)
#include "tst_kvvarnelcomportsocketmanager.moc"
