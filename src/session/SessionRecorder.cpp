#include "SessionRecorder.h"

#include "SessionFormat.h"
#include "discovery/KVVarnelC.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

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

// Short payloads are the common case; copying them a word at a time beats a call into the C library.
void copyWord(char* out, const char* in) {
    quint64 word;
    std::memcpy(&word, in, 8);
    std::memcpy(out, &word, 8);
}

void copyBytes(char* out, QByteArrayView bytes) {
    const char* const in = bytes.data();
    const qsizetype n = bytes.size();
    if (n > 256) {
        std::memcpy(out, in, size_t(n));
    } else if (n >= 8) {
        // Whole words, the last one ending where the payload ends (it may overlap the one before it).
        for (qsizetype i = 0; i < n - 8; i += 8)
            copyWord(out + i, in + i);
        copyWord(out + n - 8, in + n - 8);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            out[i] = in[i];
    }
}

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

SessionRecorder::SessionRecorder(QObject* parent) : QObject(parent) {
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
    m_file.setFileName(path);
    // Unbuffered: every write goes to the operating system at once, so what was written survives a crash.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    m_recording = true;
    m_path = path;
    m_error.clear();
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
    m_queue.clear();
    m_queuedBytes = 0;
    m_written = 0;
    m_stopping = false;
    m_writerAsleep = false;
    m_writeNow = false;
    m_failed = false;
    m_writerError.clear();
    m_committed = 0;
    m_writer = std::thread(&SessionRecorder::writerLoop, this, ++m_generation);

    TrafficTap::setObserver(this);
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
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_writer.join();
    if (m_failed) {
        finishAfterFailure();
        return;
    }
    m_file.close();
    release();
}

void SessionRecorder::flush() {
    if (!m_recording)
        return;
    handOver();
    {
        std::unique_lock lock(m_mutex);
        m_writeNow = true;
        m_wake.notify_one();
        m_progress.wait(lock, [this] { return m_written >= m_handedOver || m_failed; });
    }
    if (m_failed)
        finishAfterFailure();
}

void SessionRecorder::finishAfterFailure() {
    if (!m_recording)
        return;
    if (m_writer.joinable())
        m_writer.join();
    {
        const std::lock_guard lock(m_mutex);
        m_error = m_writerError;
    }
    m_file.close();
    release();
    emit recordingFailed(m_error);
}

void SessionRecorder::release() {
    m_recording = false;
    m_headerPending = false;
    m_handOverTimer.stop();
    if (TrafficTap::observer() == this)
        TrafficTap::setObserver(nullptr);
    NotificationCenter::defaultCenter().removeObserver(this);
    m_batch = Batch();
    m_queue.clear();
    m_spare.clear();
    m_lines = QByteArray();
}

void SessionRecorder::appendLine(SessionChannel channel, SessionEventKind kind, QByteArrayView payload) {
    if (m_headerPending)
        writePendingHeader();
    appendEntry(QDateTime::currentMSecsSinceEpoch(), channel, kind, payload, false);
}

void SessionRecorder::appendEntry(
    qint64 ms, SessionChannel channel, SessionEventKind kind, QByteArrayView payload, bool payloadEscaped) {
    // This runs for every byte chunk and reply line while recording: it only copies.
    if (!m_recording || m_failed || !isRecordable(channel, kind))
        return;
    const EventHead head{ms, payload.size(), quint8(channel), quint8(kind), payloadEscaped};
    const qsizetype needed = qsizetype(sizeof head) + payload.size();
    if (m_batch.used + needed > m_batch.data.size())
        m_batch.data.resize(qMax(m_batch.used + needed, qMax(batchBytes, 2 * m_batch.data.size())));
    char* const p = m_batch.data.data() + m_batch.used;
    std::memcpy(p, &head, sizeof head);
    copyBytes(p + sizeof head, payload);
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
    bool wake = false;
    {
        std::unique_lock lock(m_mutex);
        if (m_queuedBytes >= maxQueuedBytes) {
            // The disk cannot keep up: wait for it rather than lose events or run out of memory.
            m_writeNow = true;
            m_wake.notify_one();
            m_progress.wait(lock, [this] { return m_queuedBytes < maxQueuedBytes || m_failed; });
        }
        m_queuedBytes += m_batch.used;
        m_queue.push_back(std::move(m_batch));
        m_batch = Batch();
        if (!m_spare.isEmpty())
            m_batch = m_spare.takeLast();
        // A writer busy with a flood comes for the batch by itself.
        wake = m_writerAsleep || m_queuedBytes >= wakeQueuedBytes;
        m_writeNow = m_writeNow || wake;
    }
    if (wake)
        m_wake.notify_one();
}

void SessionRecorder::writerLoop(quint64 generation) {
    std::unique_lock lock(m_mutex);
    bool flood = false; // the last batch was handed over full, so more are on their way
    for (;;) {
        if (m_queue.empty()) {
            if (m_stopping)
                return; // everything is written
            if (flood) {
                m_writeNow = false;
                m_wake.wait_for(lock, std::chrono::milliseconds(writerPollMs),
                                [this] { return m_writeNow || m_stopping; });
                flood = false; // unless what came since is full again
            } else {
                m_writerAsleep = true;
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
                m_writerAsleep = false;
            }
            continue;
        }
        Batch batch = std::move(m_queue.front());
        m_queue.pop_front();
        flood = batch.used >= batchBytes;
        lock.unlock();
        QString error;
        const bool written = writeBatch(batch, &error);
        lock.lock();
        m_queuedBytes -= batch.used;
        if (!written) {
            m_writerError = error;
            m_failed = true;
            m_progress.notify_all();
            lock.unlock();
            // The recorder learns of it on its own thread, where its users are; unless stop() or flush()
            // has dealt with it already and a new recording has begun.
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation == m_generation)
                        finishAfterFailure();
                },
                Qt::QueuedConnection);
            return;
        }
        m_written += batch.used;
        batch.used = 0;
        if (m_spare.size() < spareBatches)
            m_spare.append(std::move(batch));
        m_progress.notify_all();
    }
}

bool SessionRecorder::writeBatch(const Batch& batch, QString* error) {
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
        if (used + room > m_lines.size())
            m_lines.resize(qMax(used + room, 2 * m_lines.size()));
        char* const begin = m_lines.data() + used;
        char* p = begin;
        const qint64 second = head.ms >= 0 ? head.ms / 1000 : (head.ms - 999) / 1000;
        if (second != stampSecond) {
            stampSecond = second;
            // The offset only changes with the clocks (summer time): asked for once a second, not per line.
            if (second != m_offsetSecond) {
                m_offsetSecond = second;
                m_utcOffset = QDateTime::fromMSecsSinceEpoch(second * 1000).offsetFromUtc();
            }
            SessionFormat::writeTimestamp(stamp, second * 1000, m_utcOffset);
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
            p = SessionFormat::writeEscaped(p, payload);
        }
        *p++ = '\n';
        used += p - begin;
    }
    if (used == 0)
        return true;
    // A file system that fills up takes part of a block first and refuses the rest; asking again for the
    // rest brings out the reason.
    qint64 written = 0;
    while (written < used) {
        const qint64 n = m_file.write(m_lines.constData() + written, used - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written == used) {
        m_committed += used;
        return true;
    }
    *error = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                    : QStringLiteral("the file system took only part of it");
    // Keep the whole lines that made it, and no half line after them, where the file system allows it.
    const qsizetype lastLineEnd = written > 0 ? m_lines.lastIndexOf('\n', written - 1) : -1;
    m_committed += lastLineEnd + 1;
    m_file.resize(m_committed);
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
    appendLine(channel, SessionEventKind::State, "Connected");
}

void SessionRecorder::disconnected(SessionChannel channel, const QString& reason) {
    appendLine(channel, SessionEventKind::State,
               reason.isEmpty() ? QByteArray("Disconnected") : "Disconnected: " + reason.toUtf8());
}

void SessionRecorder::sent(SessionChannel channel, const QByteArray& bytes) {
    appendLine(channel, SessionEventKind::Sent, bytes);
}

void SessionRecorder::received(SessionChannel channel, const QByteArray& bytes) {
    appendLine(channel, SessionEventKind::Received, bytes);
}

void SessionRecorder::gatewayFound(const KVVarnelC& gateway, const QString& interfaceName) {
    QString text =
        QStringLiteral("ip=%1 mask=%2 mac=%3").arg(gateway.ipAddress(), gateway.subnetAddress(), gateway.macAddress());
    if (!interfaceName.isEmpty())
        text += QStringLiteral(" interface=%1").arg(interfaceName);
    appendLine(SessionChannel::Discovery, SessionEventKind::Found, text.toUtf8());
}
