#include "SessionRecorder.h"

#include "SessionFormat.h"
#include "discovery/KVVarnelC.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QDateTime>

namespace {

QString endpoint(const QString& host, quint16 port) {
    return host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                               : QStringLiteral("%1:%2").arg(host).arg(port);
}

} // namespace

SessionRecorder::SessionRecorder(QObject* parent) : QObject(parent) {
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setTimerType(Qt::PreciseTimer);
    m_flushTimer.setInterval(flushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &SessionRecorder::flush);
}

SessionRecorder::~SessionRecorder() {
    stop();
}

bool SessionRecorder::start(
    const QString& path, const QString& program, const QString& version, const QString& gateway, bool connectionOpen) {
    stop();
    m_file.setFileName(path);
    // Unbuffered: every flush goes to the operating system at once, so what was flushed survives a crash.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    m_path = path;
    m_error.clear();
    m_program = program;
    m_version = version;
    m_buffer.resize(0);
    m_committed = 0;
    m_oldestPendingMs = -1;
    m_headerPending = true;
    m_headerMs = QDateTime::currentMSecsSinceEpoch();
    m_headerGateway = gateway;
    m_headerClaimed = connectionOpen;

    TrafficTap::setObserver(this);
    NotificationCenter::defaultCenter().addObserver(
        this, EventNames::showWarningMessage, [this](const Notification& n) {
            if (n.userInfo)
                warning(SessionChannel::Control, n.userInfo->value(EventKeys::message).toString());
        });
    return true;
}

void SessionRecorder::stop() {
    if (!isRecording())
        return;
    appendLine(SessionChannel::Session, SessionEventKind::State, "Recording stopped");
    flush();
    if (isRecording())
        m_file.close();
    release();
}

void SessionRecorder::release() {
    if (TrafficTap::observer() == this)
        TrafficTap::setObserver(nullptr);
    NotificationCenter::defaultCenter().removeObserver(this);
    m_flushTimer.stop();
    m_buffer.resize(0);
    m_oldestPendingMs = -1;
    m_headerPending = false;
}

void SessionRecorder::flush() {
    m_flushTimer.stop();
    m_oldestPendingMs = -1;
    if (m_buffer.isEmpty() || !isRecording())
        return;
    if (m_file.write(m_buffer) != m_buffer.size()) {
        fail();
        return;
    }
    m_committed += m_buffer.size();
    m_buffer.resize(0); // keeps its room for the next lines
}

void SessionRecorder::fail() {
    m_error = m_file.errorString();
    // A partly written block would leave half a line at the end; cut the file back to its last whole
    // line where the file system allows it.
    m_file.resize(m_committed);
    m_file.close();
    release();
    emit recordingFailed(m_error);
}

void SessionRecorder::appendLine(SessionChannel channel, SessionEventKind kind, QByteArrayView payload) {
    if (m_headerPending)
        writePendingHeader();
    appendEntry(QDateTime::currentMSecsSinceEpoch(), channel, kind, payload, false);
}

void SessionRecorder::appendEntry(
    qint64 ms, SessionChannel channel, SessionEventKind kind, QByteArrayView payload, bool payloadEscaped) {
    const QByteArrayView channelText = SessionFormat::channelName(channel);
    if (!isRecording() || channelText.isEmpty())
        return;
    // The offset only changes with the clocks (summer time); asking for it once a second keeps the time
    // zone lookup out of the path of every line.
    if (ms / 1000 != m_offsetSecond) {
        m_offsetSecond = ms / 1000;
        m_utcOffset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
    }
    SessionFormat::appendTimestamp(m_buffer, ms, m_utcOffset);
    m_buffer += ' ';
    m_buffer += channelText;
    m_buffer += ' ';
    m_buffer += SessionFormat::kindName(kind);
    m_buffer += ' ';
    if (payloadEscaped)
        m_buffer += payload;
    else
        SessionFormat::appendEscaped(m_buffer, payload);
    m_buffer += '\n';

    if (m_oldestPendingMs < 0)
        m_oldestPendingMs = ms;
    // A flood of traffic can keep the event loop from serving the timer for a while; the age check keeps
    // the promise then.
    if (m_buffer.size() >= flushThresholdBytes || ms - m_oldestPendingMs >= flushIntervalMs)
        flush();
    else if (!m_flushTimer.isActive())
        m_flushTimer.start();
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
    QString text = QStringLiteral("ip=%1 mask=%2 mac=%3")
                       .arg(gateway.ipAddress(), gateway.subnetAddress(), gateway.macAddress());
    if (!interfaceName.isEmpty())
        text += QStringLiteral(" interface=%1").arg(interfaceName);
    appendLine(SessionChannel::Discovery, SessionEventKind::Found, text.toUtf8());
}
