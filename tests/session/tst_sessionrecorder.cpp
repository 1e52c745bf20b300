#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "link/KVVarnelSocketManager.h"
#include "link/LoopbackTestSupport.h"
#include "platform/FileSizeLimit.h"
#include "platform/NamedPipe.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "session/SessionLog.h"
#include "session/SessionRecorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <numeric>
#include <optional>

// The recorder on the real network objects: what it writes, when it writes, and what happens when the
// file cannot take it.
class TestSessionRecorder : public QObject {
    Q_OBJECT

private slots:
    void recordsEveryChannelOfAVisit();
    void headerForEveryConnection_data();
    void headerForEveryConnection();
    void writesOutWithoutBeingStopped();
    void floodIsWrittenOutWithoutTheEventLoop();
    void trickleAfterAFloodIsWrittenOut();
    void largePayloadsAreRecordedAsTheyWere();
    void fileThatCannotBeCreated();
    void fullDiskStopsRecordingButNotTheSession();
    void fileSizeLimitLeavesOnlyWholeLines();
    void lostFileIsReported_data();
    void lostFileIsReported();
    void hungWriterIsWaitedForAtMostABoundedTime_data();
    void hungWriterIsWaitedForAtMostABoundedTime();

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

namespace {

using Entry = std::tuple<SessionChannel, SessionEventKind, QByteArray>;

QList<SessionEvent> readBack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const SessionLog::Recording recording = SessionLog::read(file.readAll());
    if (!recording.result.ok())
        qWarning() << "line" << recording.result.errorLine << recording.result.error;
    return recording.events;
}

// The events without headers, with the received chunks of one channel in a row joined (the network may
// cut a write in two).
QList<Entry> entries(const QList<SessionEvent>& events) {
    QList<Entry> out;
    for (const SessionEvent& e : events) {
        if (e.kind == SessionEventKind::Header)
            continue;
        if (!out.isEmpty() && e.kind == SessionEventKind::Received && std::get<1>(out.last()) == e.kind &&
            std::get<0>(out.last()) == e.channel)
            std::get<2>(out.last()) += e.payload;
        else
            out.append({e.channel, e.kind, e.payload});
    }
    return out;
}

QByteArray state(const QString& text) {
    return text.toUtf8();
}

qint64 fileSize(const QString& path) {
    return QFileInfo(path).size();
}

} // namespace

void TestSessionRecorder::recordsEveryChannelOfAVisit() {
    LoopbackPeer control;
    LoopbackPeer com3;
    const QString file = path("visit.log");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("9.9"), QString(), false));

    KVVarnelSocketManager manager;
    manager.setTrafficObserver(&recorder);
    manager.connectMainSocketWithIP(control.host(), control.port());
    QVERIFY(control.waitForConnections(1));
    QTRY_VERIFY(manager.isConnected());
    manager.sendData(QStringLiteral("$VERSION\\x0D"), 0);
    QVERIFY(control.waitForReceived(9));
    // A reply that is not UTF-8 posts no event, but its bytes are part of the visit.
    EventRecorder lines({EventNames::didReceiveData});
    control.write("\xFF\xFE\r\nVERSION : 2.1.4\r\n");
    QTRY_COMPARE(lines.events.size(), 1);

    KVVarnelCOMPortSocketManager channel;
    channel.setTrafficObserver(&recorder);
    channel.connectSocketWithIP(com3.host(), com3.port(), 3);
    QVERIFY(com3.waitForConnections(1));
    QTRY_VERIFY(channel.socket()->isConnected());
    channel.sendData(QStringLiteral("A\\x00"), 12);
    QVERIFY(com3.waitForReceived(2));
    EventRecorder chunks({EventNames::didReceiveCOMData});
    com3.write(QByteArray("\0\x80z", 3));
    QTRY_COMPARE(std::accumulate(chunks.events.begin(), chunks.events.end(), qsizetype(0),
                                 [](qsizetype n, const RecordedEvent& e) {
                                     return n + e.userInfo->value(EventKeys::byteStr).toString().size() / 4;
                                 }),
                 qsizetype(3));

    KVVarnelFindManager finder;
    finder.setTrafficObserver(&recorder);
    QVERIFY(finder.handleDatagram(QByteArray::fromHex("021A010201900206001A2B3C4D5E0304C0A80164"
                                                      "0404FFFFFF00")));
    QVERIFY(!finder.handleDatagram(QByteArray::fromHex("03")));

    NotificationCenter::defaultCenter().post(
        EventNames::showWarningMessage, std::nullopt,
        QVariantMap{{QString(EventKeys::title), QStringLiteral("Warning!")},
                    {QString(EventKeys::message), QStringLiteral("Could not connect to Varnel-C")}});
    manager.disconnect();
    QTRY_VERIFY(!manager.isConnected());
    recorder.stop();
    // What the network objects report once the recording has stopped is not recorded.
    channel.sendData(QStringLiteral("late"), 12);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const QList<SessionEvent> events = readBack(file);
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first().kind, SessionEventKind::Header);
    QCOMPARE(events.first().header->program, QStringLiteral("tst"));
    QCOMPARE(events.first().header->version, QStringLiteral("9.9"));
    QCOMPARE(events.first().header->gateway, control.host());
    const QList<Entry> expected = {
        {SessionChannel::Control, SessionEventKind::State,
         state(QStringLiteral("Connecting to 127.0.0.1:%1").arg(control.port()))},
        {SessionChannel::Control, SessionEventKind::State, "Connected"},
        {SessionChannel::Control, SessionEventKind::Sent, "$VERSION\r"},
        {SessionChannel::Control, SessionEventKind::Received, "\xFF\xFE\r\nVERSION : 2.1.4\r\n"},
        {SessionChannel::COM3, SessionEventKind::State,
         state(QStringLiteral("Connecting to 127.0.0.1:%1").arg(com3.port()))},
        {SessionChannel::COM3, SessionEventKind::State, "Connected"},
        {SessionChannel::COM3, SessionEventKind::Sent, QByteArray("A\0", 2)},
        {SessionChannel::COM3, SessionEventKind::Received, QByteArray("\0\x80z", 3)},
        {SessionChannel::Discovery, SessionEventKind::Found,
         "ip=192.168.1.100 mask=255.255.255.0 mac=00:1a:2b:3c:4d:5e"},
        {SessionChannel::Control, SessionEventKind::Warning, "Could not connect to Varnel-C"},
        {SessionChannel::Control, SessionEventKind::State, "Disconnected"},
        {SessionChannel::Session, SessionEventKind::State, "Recording stopped"},
    };
    QCOMPARE(entries(events), expected);
    // Two reply lines, recorded as two events, each exactly as delivered.
    QCOMPARE(std::count_if(events.begin(), events.end(),
                           [](const SessionEvent& e) { return e.kind == SessionEventKind::Received; }),
             qsizetype(3));

    const qint32 localOffset = QDateTime::currentDateTime().offsetFromUtc();
    for (const SessionEvent& e : events) {
        QVERIFY(e.msecsSinceEpoch >= before && e.msecsSinceEpoch <= after);
        QCOMPARE(e.utcOffsetSeconds, localOffset);
    }
}

void TestSessionRecorder::headerForEveryConnection_data() {
    QTest::addColumn<QString>("startGateway");
    QTest::addColumn<bool>("startConnected");
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("no gateway yet: the first connection names it")
        << QString() << false << QStringList{"10.0.0.5", "10.0.0.5", "10.0.0.6"}
        << QStringList{"10.0.0.5", "10.0.0.5", "10.0.0.6"};
    QTest::newRow("started while connected: the next connection gets its own")
        << "10.0.0.5" << true << QStringList{"10.0.0.5"} << QStringList{"10.0.0.5", "10.0.0.5"};
    QTest::newRow("started naming the gateway then connected to")
        << "10.0.0.5" << false << QStringList{"10.0.0.5"} << QStringList{"10.0.0.5"};
    QTest::newRow("started naming another gateway")
        << "10.0.0.5" << false << QStringList{"10.0.0.7"} << QStringList{"10.0.0.5", "10.0.0.7"};
    QTest::newRow("no connection at all") << QString() << false << QStringList{} << QStringList{""};
}

void TestSessionRecorder::headerForEveryConnection() {
    QFETCH(QString, startGateway);
    QFETCH(bool, startConnected);
    QFETCH(QStringList, connections);
    QFETCH(QStringList, headers);
    const QString file = path("headers.log");
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), startGateway, startConnected));
    for (const QString& host : connections) {
        recorder.connecting(SessionChannel::Control, host, 7500);
        recorder.connected(SessionChannel::Control);
        recorder.disconnected(SessionChannel::Control, QString());
    }
    recorder.stop();

    QStringList seen;
    int connectingWithoutHeader = 0;
    const QList<SessionEvent> events = readBack(file);
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (events[i].kind == SessionEventKind::Header)
            seen << events[i].header->gateway;
        else if (events[i].payload.startsWith("Connecting") && events[i - 1].kind != SessionEventKind::Header)
            ++connectingWithoutHeader;
    }
    QCOMPARE(seen, headers);
    QCOMPARE(connectingWithoutHeader, 0);
}

void TestSessionRecorder::writesOutWithoutBeingStopped() {
    const QString file = path("pending.log");
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    recorder.received(SessionChannel::COM1, "ping");
    // A crash from here on must not lose the line: it reaches the file on its own.
    QTRY_VERIFY_WITH_TIMEOUT(fileSize(file) > 0, 10000);
    const QList<SessionEvent> events = readBack(file);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.last().payload, QByteArray("ping"));
}

void TestSessionRecorder::floodIsWrittenOutWithoutTheEventLoop() {
    const QString file = path("flood.log");
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    recorder.received(SessionChannel::COM1, "first");
    // No event loop turns from here on, as in a flood that keeps it busy: once the first event is old
    // enough, the next one sends both on their way to the file.
    QTest::qSleep(SessionRecorder::flushIntervalMs + 50);
    recorder.received(SessionChannel::COM1, "second");
    QDeadlineTimer deadline(10000);
    while (readBack(file).size() < 3 && !deadline.hasExpired())
        QThread::msleep(5);
    QCOMPARE(readBack(file).size(), 3);
    // flush() returns once everything so far is written.
    for (int i = 0; i < 1000; ++i)
        recorder.received(SessionChannel::COM2, QByteArray(1000, char('a' + i % 26)));
    recorder.flush();
    QCOMPARE(readBack(file).size(), 1003);
}

void TestSessionRecorder::trickleAfterAFloodIsWrittenOut() {
    // During a flood the writer is not woken for each batch but comes for them; the batch that ends the
    // flood, and one after the writer has gone back to sleep, must still reach the file unprompted.
    const QString file = path("trickle.log");
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    const QByteArray chunk(1000, 'x');
    const qsizetype floodChunks = 3 * SessionRecorder::batchBytes / chunk.size();
    for (qsizetype i = 0; i < floodChunks; ++i)
        recorder.received(SessionChannel::COM1, chunk);
    QTRY_COMPARE_WITH_TIMEOUT(readBack(file).size(), 1 + floodChunks, 10000);
    for (const char* late : {"late", "later"}) {
        QTest::qWait(3 * SessionRecorder::writerPollMs);
        recorder.received(SessionChannel::COM2, late);
        QTRY_COMPARE_WITH_TIMEOUT(readBack(file).last().payload, QByteArray(late), 10000);
    }
    QCOMPARE(readBack(file).size(), 1 + floodChunks + 2);
}

void TestSessionRecorder::largePayloadsAreRecordedAsTheyWere() {
    // Reads larger than a batch, and ones that do not fit the rest of a batch, among small ones: what is
    // recorded is what was read when it was read, in order, even when its owner reuses its buffer at
    // once, and with more of them in flight than the queue may hold.
    const QString file = path("large.log");
    SessionRecorder recorder;
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    QList<Entry> expected;
    const auto pattern = [](qsizetype size, int seed) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + seed) & 0xFF);
        return bytes;
    };
    const qsizetype sizes[] = {
        SessionRecorder::batchBytes / 4 - 1, SessionRecorder::batchBytes / 4, 5, SessionRecorder::batchBytes + 1, 1,
        3 * SessionRecorder::batchBytes};
    int seed = 0;
    for (int round = 0; round < 40; ++round) {
        for (const qsizetype size : sizes) {
            QByteArray bytes = pattern(size, ++seed);
            const SessionChannel channel = seed % 2 ? SessionChannel::COM4 : SessionChannel::Control;
            expected.append({channel, SessionEventKind::Sent, bytes});
            recorder.sent(channel, bytes);
            bytes[0] = char(bytes[0] ^ 0xFF); // the sender reuses its buffer
            bytes.clear();
        }
    }
    recorder.stop();
    QList<Entry> recorded = entries(readBack(file));
    QVERIFY(!recorded.isEmpty());
    QCOMPARE(std::get<2>(recorded.takeLast()), QByteArray("Recording stopped"));
    QCOMPARE(recorded.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(recorded[i] == expected[i], qPrintable(QStringLiteral("event %1 differs").arg(i)));
}

void TestSessionRecorder::fileThatCannotBeCreated() {
    SessionRecorder recorder;
    QVERIFY(
        !recorder.start(path("no such folder/x.log"), QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    QVERIFY(!recorder.isRecording());
    QVERIFY(!recorder.errorString().isEmpty());
}

void TestSessionRecorder::fullDiskStopsRecordingButNotTheSession() {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    LoopbackPeer control;
    KVVarnelSocketManager manager;
    manager.connectMainSocketWithIP(control.host(), control.port());
    QVERIFY(control.waitForConnections(1));
    QTRY_VERIFY(manager.isConnected());

    SessionRecorder recorder;
    manager.setTrafficObserver(&recorder);
    QSignalSpy failed(&recorder, &SessionRecorder::recordingFailed);
    QVERIFY(
        recorder.start(QStringLiteral("/dev/full"), QStringLiteral("tst"), QStringLiteral("1"), control.host(), true));
    EventRecorder lines({EventNames::didReceiveData});
    control.write("RELAY 1 : OPEN\r\n");
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!recorder.isRecording());
    QVERIFY2(recorder.errorString().contains(QLatin1StringView("space"), Qt::CaseInsensitive),
             qPrintable(recorder.errorString()));
    QCOMPARE(failed.first().first().toString(), recorder.errorString());

    control.write("RELAY 2 : CLOSED\r\n");
    manager.sendData(QStringLiteral("$VERSION\\x0D"), 0);
    QVERIFY(control.waitForReceived(9));
    QTRY_COMPARE(lines.events.size(), 2);
    QVERIFY(manager.isConnected());
    recorder.stop(); // nothing left to stop
    QCOMPARE(failed.size(), 1);
}

void TestSessionRecorder::fileSizeLimitLeavesOnlyWholeLines() {
    // A file system that fills up in the middle of a write: the part of a line that made it is taken
    // back, so what is on disk stays a readable recording.
    const QString file = path("limited.log");
    constexpr qint64 limitBytes = 10'000;
    std::optional<FileSizeLimit> limit(std::in_place, limitBytes);
    if (!limit->isActive())
        QSKIP("this system cannot limit the size of a file");

    SessionRecorder recorder;
    QSignalSpy failed(&recorder, &SessionRecorder::recordingFailed);
    const bool started = recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false);
    for (int i = 0; started && i < 1000 && recorder.isRecording(); ++i) {
        recorder.received(SessionChannel::COM4, QByteArray(97, char('a' + i % 26)));
        if (i % 7 == 0)
            recorder.flush();
    }
    limit.reset();
    QVERIFY(started);
    QCOMPARE(failed.size(), 1);

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray contents = written.readAll();
    QVERIFY(contents.size() <= limitBytes);
    QVERIFY(contents.endsWith('\n'));
    const SessionLog::Recording recording = SessionLog::read(contents);
    QVERIFY2(recording.result.ok(), qPrintable(recording.result.error));
    QVERIFY(recording.events.size() > 10);
}

void TestSessionRecorder::lostFileIsReported_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("atStop"); // otherwise the writer notices while the traffic goes on
    QTest::newRow("deleted, noticed while writing") << "delete" << false;
    QTest::newRow("moved away, noticed while writing") << "move" << false;
    QTest::newRow("deleted, noticed at Stop") << "delete" << true;
    QTest::newRow("replaced by another file, noticed at Stop") << "replace" << true;
}

void TestSessionRecorder::lostFileIsReported() {
    QFETCH(QString, change);
    QFETCH(bool, atStop);
    const QString file = path("lost.log");
    SessionRecorder recorder;
    QSignalSpy failed(&recorder, &SessionRecorder::recordingFailed);
    QVERIFY(recorder.start(file, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
    recorder.received(SessionChannel::COM1, "before");
    recorder.flush();
#ifdef Q_OS_WIN
    // Windows refuses to delete or move a file another handle holds open: the recording cannot be lost so.
    QVERIFY(!QFile::remove(file));
    QSKIP("a recording open for writing can be neither deleted nor moved on Windows");
#endif
    if (change == QLatin1StringView("move")) {
        QVERIFY(QFile::rename(file, path("elsewhere.log")));
    } else {
        QVERIFY(QFile::remove(file));
        if (change == QLatin1StringView("replace")) {
            QFile other(file);
            QVERIFY(other.open(QIODevice::WriteOnly));
        }
    }

    if (atStop) {
        recorder.stop();
    } else {
        // The writer looks once a second at most, after a write.
        QVERIFY(QTest::qWaitFor(
            [&recorder] {
                recorder.received(SessionChannel::COM1, "after");
                return !recorder.isRecording();
            },
            5 * SessionRecorder::identityCheckMs));
    }
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.failure(), SessionRecorder::Failure::FileLost);
    QCOMPARE(failed.size(), 1);
    recorder.stop(); // nothing left to stop
    QCOMPARE(failed.size(), 1);
}

void TestSessionRecorder::hungWriterIsWaitedForAtMostABoundedTime_data() {
    QTest::addColumn<bool>("fillQueue"); // otherwise Stop waits for the last batch
    QTest::newRow("queue full") << true;
    QTest::newRow("stop") << false;
}

void TestSessionRecorder::hungWriterIsWaitedForAtMostABoundedTime() {
    QFETCH(bool, fillQueue);
    // A pipe that nobody reads stands in for a network folder that hangs: once its buffer is full, every
    // write waits, as long as it is not read.
    const QString fifo = path("hung.fifo");
    QFile::remove(fifo);
    NamedPipe pipe;
    if (!pipe.create(fifo))
        QSKIP("this system makes no named pipes");

    {
        SessionRecorder recorder;
        QSignalSpy failed(&recorder, &SessionRecorder::recordingFailed);
        QVERIFY(recorder.start(fifo, QStringLiteral("tst"), QStringLiteral("1"), QString(), false));
        // Binary data grows fourfold as text: one full batch is more than the pipe holds.
        const QByteArray chunk(16 * 1024, '\x01');
        const qsizetype chunks =
            fillQueue ? 2 * SessionRecorder::maxQueuedBytes / chunk.size() : SessionRecorder::batchBytes / chunk.size();
        for (qsizetype i = 0; i < chunks && recorder.isRecording(); ++i)
            recorder.received(SessionChannel::COM1, chunk);
        if (!fillQueue) {
            QVERIFY(recorder.isRecording());
            recorder.stop();
        }
        // Neither the traffic nor Stop waited for ever: the recording ended, saying why.
        QVERIFY(!recorder.isRecording());
        QCOMPARE(recorder.failure(), SessionRecorder::Failure::WriterStalled);
        QCOMPARE(failed.size(), 1);
        // Whatever comes now is not recorded and waits for nothing.
        recorder.received(SessionChannel::COM1, chunk);
        recorder.stop();
        QCOMPARE(failed.size(), 1);
    }

    // Once the folder answers again, the writer left behind finishes and lets go of the file: the pipe
    // reaches its end, after the recorder itself is gone.
    QByteArray drained;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::optional<QByteArray> read = pipe.readAvailable();
            drained += read.value_or(QByteArray());
            return !read;
        },
        10000));
    QVERIFY(drained.startsWith(QByteArray::number(QDate::currentDate().year())));
}

QTEST_GUILESS_MAIN(TestSessionRecorder)
#include "tst_sessionrecorder.moc"
