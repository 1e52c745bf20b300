#include "SessionRecorder.h"

#include "SessionFormat.h"
#include "detail/EventCopy.h"
#include "discovery/KVVarnelC.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/HexEscapes.h"
#include "platform/FileIdentity.h"

#include <QDateTime>

#include <chrono>
#include <cstring>

namespace {

// How an event waits in a batch: this head, then its payload.
struct EventHead {
    qint64 ms;
    qint64 length;
    quint8 channel;
    quint8 kind;
    bool escaped;
};

// Batches kept for reuse: as many as the queue may hold, and the one filled and the one written. A batch
// freed and allocated again costs the main thread fresh memory (page faults, a cold cache) in the middle
// of a flood, which is when the queue is deep.
constexpr qsizetype spareBatches = SessionRecorder::maxQueuedBytes / SessionRecorder::batchBytes + 2;

// The channels and kinds count from 0 to their last value (linePrefixes checks this against the names of
// the format), so an event's channel and kind are checked with a comparison rather than a lookup.
constexpr int channelCount = int(SessionChannel::Session) + 1;
constexpr int kindCount = int(SessionEventKind::Found) + 1;

bool isRecordable(SessionChannel channel, SessionEventKind kind) {
    return unsigned(channel) < unsigned(channelCount) && unsigned(kind) < unsigned(kindCount);
}

// What a line holds between its time and its payload, " <channel> <kind> ", for every channel and kind,
// so the writer copies it whole: 24 characters are always copied, and the line moves on by its length.
struct LinePrefix {
    char text[24] = {};
    qsizetype length = 0;
};
using LinePrefixes = std::array<std::array<LinePrefix, kindCount>, channelCount>;

const LinePrefixes& linePrefixes() {
    static const LinePrefixes prefixes = [] {
        LinePrefixes t{};
        for (int c = 0; c < channelCount; ++c) {
            for (int k = 0; k < kindCount; ++k) {
                const QByteArray text = ' ' + SessionFormat::channelName(SessionChannel(c)).toByteArray() + ' ' +
                                        SessionFormat::kindName(SessionEventKind(k)).toByteArray() + ' ';
                Q_ASSERT(!SessionFormat::channelName(SessionChannel(c)).isEmpty());
                Q_ASSERT(!SessionFormat::kindName(SessionEventKind(k)).isEmpty());
                Q_ASSERT(size_t(text.size()) <= sizeof t[0][0].text);
                std::memcpy(t[size_t(c)][size_t(k)].text, text.constData(), size_t(text.size()));
                t[size_t(c)][size_t(k)].length = text.size();
            }
        }
        Q_ASSERT(SessionFormat::channelName(SessionChannel(channelCount)).isEmpty());
        Q_ASSERT(SessionFormat::kindName(SessionEventKind(kindCount)).isEmpty());
        return t;
    }();
    return prefixes;
}

QString endpoint(const QString& host, quint16 port) {
    return host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                               : QStringLiteral("%1:%2").arg(host).arg(port);
}

} // namespace

SessionRecorder::SessionRecorder(QObject* parent) : QObject(parent), m_writer(std::make_shared<Writer>()) {
    m_handOverTimer.setSingleShot(true);
    m_handOverTimer.setTimerType(Qt::PreciseTimer);
    m_handOverTimer.setInterval(flushIntervalMs);
    connect(&m_handOverTimer, &QTimer::timeout, this, &SessionRecorder::handOver);
}

SessionRecorder::~SessionRecorder() {
    stop();
}

bool SessionRecorder::start(
    const QString& path, const QString& program, const QString& version, const QString& gateway, bool connectionOpen) {
    stop();
    Writer& w = *m_writer;
    w.file.setFileName(path);
    // Unbuffered: every write goes to the operating system at once, so what was written survives a crash.
    if (!w.file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = w.file.errorString();
        return false;
    }
    m_recording = true;
    m_path = path;
    m_error.clear();
    m_failure = Failure::None;
    m_program = program;
    m_version = version;
    m_batch.used = 0;
    m_oldestPendingMs = -1;
    m_handedOver = 0;
    m_headerPending = true;
    m_headerMs = QDateTime::currentMSecsSinceEpoch();
    m_headerGateway = gateway;
    m_headerClaimed = connectionOpen;

    // No writer thread runs here, so its state can be set without the lock.
    w.queue.clear();
    w.queuedBytes = 0;
    w.written = 0;
    w.stopping = false;
    w.asleep = false;
    w.writeNow = false;
    w.finished = false;
    w.abandoned = false;
    w.failed = false;
    w.failure = Failure::None;
    w.error.clear();
    w.path = path;
    w.committed = 0;
    w.identityCheckedAt = std::chrono::steady_clock::now();
    m_writerThread =
        std::thread([writer = m_writer, this, generation = ++m_generation] { writer->run(this, generation); });

    NotificationCenter::defaultCenter().addObserver(
        this, EventNames::showWarningMessage, [this](const Notification& n) {
            if (n.userInfo)
                warning(SessionChannel::Control, n.userInfo->value(EventKeys::message).toString());
        });
    return true;
}

void SessionRecorder::stop() {
    if (!m_recording)
        return;
    appendLine(SessionChannel::Session, SessionEventKind::State, "Recording stopped");
    handOver();
    if (!m_recording)
        return; // the writer did not take the last batch in time
    Writer& w = *m_writer;
    {
        std::unique_lock lock(w.mutex);
        w.stopping = true;
        w.wake.notify_one();
        if (!w.progress.wait_for(lock, std::chrono::milliseconds(maxWriterWaitMs), [&w] { return w.finished; })) {
            lock.unlock();
            abandonWriter();
            return;
        }
    }
    m_writerThread.join();
    if (w.failed) {
        finishAfterFailure();
        return;
    }
    // The last write may have gone into a file that was deleted or moved since the writer's last look.
    if (!FileIdentity::isOpenFileAt(w.file, m_path)) {
        w.failed = true;
        w.failure = Failure::FileLost;
        w.error = QStringLiteral("the file was deleted or moved while it was recorded");
        finishAfterFailure();
        return;
    }
    w.file.close();
    release();
}

void SessionRecorder::flush() {
    if (!m_recording)
        return;
    handOver();
    if (!m_recording)
        return;
    Writer& w = *m_writer;
    {
        std::unique_lock lock(w.mutex);
        w.writeNow = true;
        w.wake.notify_one();
        if (!w.progress.wait_for(lock, std::chrono::milliseconds(maxWriterWaitMs),
                                 [this, &w] { return w.written >= m_handedOver || w.failed; })) {
            lock.unlock();
            abandonWriter();
            return;
        }
    }
    if (w.failed)
        finishAfterFailure();
}

void SessionRecorder::finishAfterFailure() {
    if (!m_recording)
        return;
    Writer& w = *m_writer;
    if (m_writerThread.joinable())
        m_writerThread.join();
    {
        const std::lock_guard lock(w.mutex);
        m_error = w.error;
        m_failure = w.failure;
    }
    w.file.close();
    release();
    emit recordingFailed(m_error);
}

void SessionRecorder::abandonWriter() {
    {
        const std::lock_guard lock(m_writer->mutex);
        m_writer->abandoned = true;
        m_writer->stopping = true;
    }
    m_writer->wake.notify_one();
    // The thread keeps its writer (and the file) until its write returns; a new recording gets its own.
    m_writerThread.detach();
    m_writer = std::make_shared<Writer>();
    m_error = QStringLiteral("the file took no data for %1 s").arg(maxWriterWaitMs / 1000.0);
    m_failure = Failure::WriterStalled;
    release();
    emit recordingFailed(m_error);
}

void SessionRecorder::release() {
    m_recording = false;
    m_headerPending = false;
    m_handOverTimer.stop();
    NotificationCenter::defaultCenter().removeObserver(this);
    m_batch = Batch();
    m_writer->queue.clear();
    m_writer->spare.clear();
    m_writer->lines = QByteArray();
}

void SessionRecorder::appendLine(SessionChannel channel, SessionEventKind kind, QByteArrayView payload) {
    if (m_headerPending)
        writePendingHeader();
    appendEntry(QDateTime::currentMSecsSinceEpoch(), channel, kind, payload, false);
}

void SessionRecorder::appendEntry(
    qint64 ms, SessionChannel channel, SessionEventKind kind, QByteArrayView payload, bool payloadEscaped) {
    // This runs for every byte chunk and reply line while recording: it only copies.
    if (!m_recording || m_writer->failed || !isRecordable(channel, kind))
        return;
    const EventHead head{ms, payload.size(), quint8(channel), quint8(kind), payloadEscaped};
    const qsizetype needed = qsizetype(sizeof head) + payload.size();
    if (m_batch.used + needed > m_batch.data.size())
        m_batch.data.resize(qMax(m_batch.used + needed, qMax(batchBytes, 2 * m_batch.data.size())));
    char* const p = m_batch.data.data() + m_batch.used;
    std::memcpy(p, &head, sizeof head);
    EventCopy::copyBytes(p + sizeof head, payload);
    const bool wasEmpty = m_batch.used == 0;
    m_batch.used += needed;

    if (wasEmpty)
        m_oldestPendingMs = ms;
    // A flood of traffic can keep the event loop from serving the timer for a while; the age check keeps
    // the promise then.
    if (m_batch.used >= batchBytes || ms - m_oldestPendingMs >= flushIntervalMs)
        handOver();
    else if (wasEmpty)
        m_handOverTimer.start();
}

void SessionRecorder::handOver() {
    m_handOverTimer.stop();
    if (!m_recording || m_batch.used == 0)
        return;
    m_handedOver += m_batch.used;
    Writer& w = *m_writer;
    bool wake = false;
    {
        std::unique_lock lock(w.mutex);
        if (w.queuedBytes >= maxQueuedBytes) {
            // The disk cannot keep up: wait for it rather than lose events or run out of memory; but not
            // for a disk that does not answer at all, which would freeze the window with it.
            w.writeNow = true;
            w.wake.notify_one();
            if (!w.progress.wait_for(lock, std::chrono::milliseconds(maxWriterWaitMs),
                                     [&w] { return w.queuedBytes < maxQueuedBytes || w.failed; })) {
                lock.unlock();
                abandonWriter();
                return;
            }
        }
        w.queuedBytes += m_batch.used;
        w.queue.push_back(std::move(m_batch));
        m_batch = Batch();
        if (!w.spare.isEmpty())
            m_batch = w.spare.takeLast();
        // A writer busy with a flood comes for the batch by itself.
        wake = w.asleep || w.queuedBytes >= wakeQueuedBytes;
        w.writeNow = w.writeNow || wake;
    }
    if (wake)
        w.wake.notify_one();
}

void SessionRecorder::Writer::run(SessionRecorder* recorder, quint64 generation) {
    loop(recorder, generation);
    const std::lock_guard lock(mutex);
    finished = true;
    progress.notify_all();
}

void SessionRecorder::Writer::fail(Failure why, const QString& reason, SessionRecorder* recorder, quint64 generation) {
    error = reason;
    failure = why;
    failed = true;
    progress.notify_all();
    if (abandoned)
        return; // the recorder has let go of this writer, and may be gone
    // The recorder learns of it on its own thread, where its users are; unless stop() or flush() has dealt
    // with it already and a new recording has begun. Posted under the lock: the recorder cannot let go of
    // this writer, or be destroyed, while it is posted.
    QMetaObject::invokeMethod(
        recorder,
        [recorder, generation] {
            if (generation == recorder->m_generation)
                recorder->finishAfterFailure();
        },
        Qt::QueuedConnection);
}

void SessionRecorder::Writer::loop(SessionRecorder* recorder, quint64 generation) {
    std::unique_lock lock(mutex);
    bool flood = false; // the last batch was handed over full, so more are on their way
    for (;;) {
        if (abandoned)
            return;
        if (queue.empty()) {
            if (stopping)
                return; // everything is written
            if (flood) {
                writeNow = false;
                wake.wait_for(lock, std::chrono::milliseconds(writerPollMs), [this] { return writeNow || stopping; });
                flood = false; // unless what came since is full again
            } else {
                asleep = true;
                wake.wait(lock, [this] { return !queue.empty() || stopping; });
                asleep = false;
            }
            continue;
        }
        Batch batch = std::move(queue.front());
        queue.pop_front();
        flood = batch.used >= batchBytes;
        lock.unlock();
        QString reason;
        const bool whole = writeBatch(batch, &reason);
        // A file deleted or moved away takes every write and keeps none of it where anyone will look.
        bool lost = false;
        const auto now = std::chrono::steady_clock::now();
        if (whole && now - identityCheckedAt >= std::chrono::milliseconds(identityCheckMs)) {
            identityCheckedAt = now;
            lost = !FileIdentity::isOpenFileAt(file, path);
        }
        lock.lock();
        queuedBytes -= batch.used;
        if (!whole || lost) {
            if (lost)
                fail(Failure::FileLost, QStringLiteral("the file was deleted or moved while it was recorded"), recorder,
                     generation);
            else
                fail(Failure::WriteFailed, reason, recorder, generation);
            return;
        }
        written += batch.used;
        batch.used = 0;
        if (spare.size() < spareBatches)
            spare.append(std::move(batch));
        progress.notify_all();
    }
}

bool SessionRecorder::Writer::writeBatch(const Batch& batch, QString* error) {
    // The longest line an event can make: time, the copied names and spaces, every byte escaped, the line
    // end.
    constexpr qsizetype lineOverhead = SessionFormat::timestampLength + sizeof(LinePrefix::text) + 1;
    const LinePrefixes& prefixes = linePrefixes();
    char stamp[SessionFormat::timestampLength];
    qint64 stampSecond = INT64_MIN;
    qsizetype used = 0;
    const char* in = batch.data.constData();
    const char* const end = in + batch.used;
    while (in < end) {
        EventHead head;
        std::memcpy(&head, in, sizeof head);
        const QByteArrayView payload(in + sizeof head, head.length);
        in += sizeof head + head.length;

        const qsizetype room = lineOverhead + head.length * 4;
        if (used + room > lines.size())
            lines.resize(qMax(used + room, 2 * lines.size()));
        char* const begin = lines.data() + used;
        char* p = begin;
        const qint64 second = head.ms >= 0 ? head.ms / 1000 : (head.ms - 999) / 1000;
        if (second != stampSecond) {
            stampSecond = second;
            // The offset only changes with the clocks (summer time): asked for once a second, not per line.
            if (second != offsetSecond) {
                offsetSecond = second;
                utcOffset = QDateTime::fromMSecsSinceEpoch(second * 1000).offsetFromUtc();
            }
            SessionFormat::writeTimestamp(stamp, second * 1000, utcOffset);
        }
        std::memcpy(p, stamp, sizeof stamp);
        const int milliseconds = int(head.ms - second * 1000);
        p[20] = char('0' + milliseconds / 100);
        p[21] = char('0' + milliseconds / 10 % 10);
        p[22] = char('0' + milliseconds % 10);
        p += sizeof stamp;
        const LinePrefix& prefix = prefixes[head.channel][head.kind];
        std::memcpy(p, prefix.text, sizeof prefix.text);
        p += prefix.length;
        if (head.escaped) {
            if (!payload.isEmpty())
                std::memcpy(p, payload.data(), size_t(payload.size()));
            p += payload.size();
        } else {
            p = HexEscapes::writePrintable(p, payload);
        }
        *p++ = '\n';
        used += p - begin;
    }
    if (used == 0)
        return true;
    // A file system that fills up takes part of a block first and refuses the rest; asking again for the
    // rest brings out the reason.
    qint64 taken = 0;
    while (taken < used) {
        const qint64 n = file.write(lines.constData() + taken, used - taken);
        if (n <= 0)
            break;
        taken += n;
    }
    if (taken == used) {
        committed += used;
        return true;
    }
    *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                  : QStringLiteral("the file system took only part of it");
    // Keep the whole lines that made it, and no half line after them, where the file system allows it.
    const qsizetype lastLineEnd = taken > 0 ? lines.lastIndexOf('\n', taken - 1) : -1;
    committed += lastLineEnd + 1;
    file.resize(committed);
    return false;
}

void SessionRecorder::writeHeader(qint64 ms, const QString& gateway) {
    appendEntry(ms, SessionChannel::Session, SessionEventKind::Header,
                SessionFormat::headerPayload({m_program, m_version, gateway}), true);
}

void SessionRecorder::writePendingHeader() {
    if (!m_headerPending)
        return;
    m_headerPending = false;
    writeHeader(m_headerMs, m_headerGateway);
}

void SessionRecorder::note(const QString& text) {
    appendLine(SessionChannel::Session, SessionEventKind::State, text.toUtf8());
}

void SessionRecorder::warning(SessionChannel channel, const QString& text) {
    appendLine(channel, SessionEventKind::Warning, text.toUtf8());
}

void SessionRecorder::connecting(SessionChannel channel, const QString& host, quint16 port) {
    if (!m_recording)
        return;
    if (channel == SessionChannel::Control) {
        // Every visit to a gateway opens with a header. The recording's own first header serves the first
        // connection when it named no gateway yet, or this one.
        if (m_headerPending && !m_headerClaimed && (m_headerGateway.isEmpty() || m_headerGateway == host)) {
            m_headerGateway = host;
        } else {
            writePendingHeader();
            writeHeader(QDateTime::currentMSecsSinceEpoch(), host);
        }
        m_headerClaimed = true;
    }
    appendLine(channel, SessionEventKind::State, QStringLiteral("Connecting to %1").arg(endpoint(host, port)).toUtf8());
}

void SessionRecorder::connected(SessionChannel channel) {
    if (!m_recording)
        return;
    appendLine(channel, SessionEventKind::State, "Connected");
}

void SessionRecorder::disconnected(SessionChannel channel, const QString& reason) {
    if (!m_recording)
        return;
    appendLine(channel, SessionEventKind::State,
               reason.isEmpty() ? QByteArray("Disconnected") : "Disconnected: " + reason.toUtf8());
}

void SessionRecorder::sent(SessionChannel channel, const QByteArray& bytes) {
    if (!m_recording)
        return;
    appendLine(channel, SessionEventKind::Sent, bytes);
}

void SessionRecorder::received(SessionChannel channel, const QByteArray& bytes) {
    if (!m_recording)
        return;
    appendLine(channel, SessionEventKind::Received, bytes);
}

void SessionRecorder::gatewayFound(const KVVarnelC& gateway, const QString& interfaceName) {
    if (!m_recording)
        return;
    QString text =
        QStringLiteral("ip=%1 mask=%2 mac=%3").arg(gateway.ipAddress(), gateway.subnetAddress(), gateway.macAddress());
    if (!interfaceName.isEmpty())
        text += QStringLiteral(" interface=%1").arg(interfaceName);
    appendLine(SessionChannel::Discovery, SessionEventKind::Found, text.toUtf8());
}
