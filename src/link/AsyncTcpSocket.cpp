#include "AsyncTcpSocket.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Most bytes taken from the kernel per turn of the event loop.
constexpr qint64 readChunkSize = 64 * 1024;

// Where to cut a run of bytes that is too long to wait for its delimiter: at cut, unless that falls
// inside a UTF-8 sequence, which then goes whole into the next piece. Nothing is moved when the bytes
// before cut are not a sequence's start (the bytes are not UTF-8 anyway).
qsizetype cutOutsideUtf8Sequence(const QByteArray& bytes, qsizetype start, qsizetype cut) {
    const auto isContinuation = [&bytes](qsizetype i) { return (static_cast<uchar>(bytes[i]) & 0xC0) == 0x80; };
    qsizetype at = cut;
    for (int i = 0; i < 3 && at > start + 1 && isContinuation(at); ++i)
        --at;
    return (static_cast<uchar>(bytes[at]) & 0xC0) == 0xC0 ? at : cut;
}

// Where a UTF-8 sequence that has not yet arrived whole starts at the end of bytes[start, end); end when
// the bytes end with a whole sequence (or are not UTF-8, which waiting would not mend).
qsizetype unfinishedUtf8Start(const QByteArray& bytes, qsizetype start, qsizetype end) {
    for (qsizetype at = end - 1, seen = 1; at >= start && seen <= 4; --at, ++seen) {
        const auto byte = static_cast<uchar>(bytes[at]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead comes earlier
        // 0xF8 and above lead nothing: such a byte is no start of a sequence to wait for.
        const int length = byte >= 0xF8 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > seen ? at : end;
    }
    return end;
}
} // namespace

AsyncTcpSocket::AsyncTcpSocket(AsyncTcpSocketDelegate* delegate, QObject* parent)
    : QObject(parent), m_delegate(delegate) {}

AsyncTcpSocket::~AsyncTcpSocket() {
    const bool report = m_open && m_tcp && m_tcp->state() != QAbstractSocket::UnconnectedState;
    releaseTcp();
    if (report && m_delegate) {
        m_open = false;
        m_delegate->socketDidDisconnect(this, false, QString());
    }
}

void AsyncTcpSocket::releaseTcp() {
    if (m_connectTimer)
        m_connectTimer->stop();
    if (m_incompleteReadTimer)
        m_incompleteReadTimer->stop();
    if (!m_tcp)
        return;
    // The Qt socket may be in the middle of emitting one of its signals (we can be destroyed from a
    // delegate callback), so it is cut loose and deleted later rather than here.
    QObject::disconnect(m_tcp, nullptr, this, nullptr);
    m_tcp->abort();
    m_tcp->setParent(nullptr);
    m_tcp->deleteLater();
    m_tcp = nullptr;
}

void AsyncTcpSocket::connectToHost(const QString& host, quint16 port) {
    releaseTcp();
    m_host = host;
    m_port = port;
    m_open = true;
    m_connecting = true;
    m_closing = false;
    m_hasConnected = false;
    m_tcp = new QTcpSocket(this);
    // A peer that floods the connection would otherwise hand over megabytes in one readyRead, and every
    // line of it would be delivered before the event loop turns again; the rest waits in the kernel.
    m_tcp->setReadBufferSize(readChunkSize);
    connect(m_tcp, &QTcpSocket::connected, this, &AsyncTcpSocket::onConnected);
    connect(m_tcp, &QTcpSocket::readyRead, this, &AsyncTcpSocket::onReadyRead);
    connect(m_tcp, &QTcpSocket::bytesWritten, this, &AsyncTcpSocket::onBytesWritten);
    connect(m_tcp, &QTcpSocket::errorOccurred, this, &AsyncTcpSocket::onErrorOccurred);
    connect(m_tcp, &QTcpSocket::disconnected, this, &AsyncTcpSocket::onDisconnected);
    if (m_connectTimeoutMs > 0) {
        if (!m_connectTimer) {
            m_connectTimer = new QTimer(this);
            m_connectTimer->setSingleShot(true);
            m_connectTimer->setTimerType(Qt::PreciseTimer);
            connect(m_connectTimer, &QTimer::timeout, this, &AsyncTcpSocket::onConnectTimeout);
        }
        m_connectTimer->start(m_connectTimeoutMs);
    }
    // May report a failure before it returns; the timer is already running and is stopped by the report.
    m_tcp->connectToHost(host, port);
}

void AsyncTcpSocket::onConnectTimeout() {
    if (!m_connecting)
        return;
    reportDisconnect(true, QStringLiteral("no answer within %1 ms").arg(m_connectTimeoutMs));
}

void AsyncTcpSocket::readDataToData(const QByteArray& delimiter, qint64 tag, qsizetype maxLength) {
    m_reads.push_back({delimiter, tag, std::max<qsizetype>(maxLength, 0)});
    if (isConnected())
        serveReads();
}

void AsyncTcpSocket::readData(qint64 tag) {
    m_reads.push_back({QByteArray(), tag, 0});
    if (isConnected())
        serveReads();
}

void AsyncTcpSocket::writeData(const QByteArray& data, qint64 tag) {
    if (!m_tcp || !m_open || data.isEmpty())
        return;
    m_queuedTotal += data.size();
    m_writes.push_back({m_queuedTotal, tag});
    if (isConnected())
        m_tcp->write(data);
    else
        m_pendingWrites += data;
}

bool AsyncTcpSocket::isConnected() const {
    return m_tcp && m_tcp->state() == QAbstractSocket::ConnectedState;
}

bool AsyncTcpSocket::isConnecting() const {
    return m_connecting;
}

void AsyncTcpSocket::disconnect() {
    if (!m_tcp || !m_open)
        return;
    if (m_connecting) {
        // Qt would only close once the attempt succeeds; an attempt the user gave up on ends now.
        reportDisconnect(false, QString());
        return;
    }
    m_closing = true;
    // With nothing left to write, the close is reported from inside disconnectFromHost(), and the
    // delegate, handed what had arrived first, may drop us there.
    QPointer<AsyncTcpSocket> self(this);
    m_tcp->disconnectFromHost();
    if (!self)
        return;
    // disconnectFromHost() on a socket that never connected does not emit disconnected().
    if (m_open && m_tcp && m_tcp->state() == QAbstractSocket::UnconnectedState)
        reportDisconnect(false, QString());
}

void AsyncTcpSocket::onConnected() {
    m_connecting = false;
    m_hasConnected = true;
    if (m_connectTimer)
        m_connectTimer->stop();
    if (!m_pendingWrites.isEmpty()) {
        m_tcp->write(m_pendingWrites);
        m_pendingWrites.clear();
    }
    QPointer<AsyncTcpSocket> self(this);
    if (m_delegate)
        m_delegate->socketDidConnect(this, m_host, m_port);
    if (!self)
        return;
    onReadyRead();
}

void AsyncTcpSocket::onReadyRead() {
    if (!m_tcp)
        return;
    receive(m_tcp->readAll());
}

void AsyncTcpSocket::receive(QByteArrayView bytes) {
    if (m_pos > 0 && m_pos >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_pos);
        m_scanFrom -= m_pos;
        m_pos = 0;
    }
    m_buffer += bytes;
    serveReads();
}

void AsyncTcpSocket::serveReads() {
    if (m_serving)
        return; // a read queued from inside a callback is served by the loop below
    m_serving = true;
    QPointer<AsyncTcpSocket> self(this);
    while (!m_reads.empty() && m_pos < m_buffer.size()) {
        ReadRequest& req = m_reads.front();
        qsizetype end;
        if (req.delimiter.isEmpty()) {
            end = m_buffer.size();
        } else {
            const qsizetype from = std::max(m_pos, m_scanFrom - req.delimiter.size() + 1);
            const qsizetype found = m_buffer.indexOf(req.delimiter, from);
            const qsizetype delimiterSize = req.delimiter.size();
            if (found >= 0 && (req.maxLength == 0 || found - m_pos <= req.maxLength)) {
                end = found + delimiterSize;
            } else if (req.maxLength > 0 && m_buffer.size() - m_pos >= req.maxLength + delimiterSize) {
                // Enough has arrived to know that no delimiter starts within the first maxLength bytes.
                end = cutOutsideUtf8Sequence(m_buffer, m_pos, m_pos + req.maxLength);
            } else {
                m_scanFrom = m_buffer.size();
                break;
            }
        }
        const qint64 tag = req.tag;
        m_reads.pop_front();
        const QByteArray chunk = m_buffer.mid(m_pos, end - m_pos);
        m_pos = end;
        m_scanFrom = end;
        if (m_pos == m_buffer.size()) {
            m_buffer.clear();
            m_pos = m_scanFrom = 0;
        }
        if (m_delegate)
            m_delegate->socketDidReadData(this, chunk, tag);
        if (!self)
            return;
    }
    m_serving = false;
    // A line that has begun and not ended gets a deadline of its own, counted from its latest byte.
    const bool waitingForDelimiter =
        !m_reads.empty() && !m_reads.front().delimiter.isEmpty() && m_pos < m_buffer.size();
    if (waitingForDelimiter && m_incompleteReadDelayMs > 0) {
        if (!m_incompleteReadTimer) {
            m_incompleteReadTimer = new QTimer(this);
            m_incompleteReadTimer->setSingleShot(true);
            connect(m_incompleteReadTimer, &QTimer::timeout, this, &AsyncTcpSocket::onIncompleteReadTimeout);
        }
        m_incompleteReadTimer->start(m_incompleteReadDelayMs);
    } else if (m_incompleteReadTimer) {
        m_incompleteReadTimer->stop();
    }
}

bool AsyncTcpSocket::deliverIncompleteRead() {
    return deliverIncomplete(false);
}

void AsyncTcpSocket::onIncompleteReadTimeout() {
    // A UTF-8 sequence cut off at the end may still be completed, so the first quiet spell leaves it for
    // the next line. One that is all that is left after a further quiet spell will not be: it goes as it
    // stands rather than wait for the connection to end (or be lost with it).
    if (!deliverIncomplete(true))
        deliverIncomplete(false);
}

bool AsyncTcpSocket::deliverIncomplete(bool wholeSequences) {
    if (m_serving || m_reads.empty() || m_reads.front().delimiter.isEmpty() || m_pos >= m_buffer.size())
        return false;
    const qsizetype end = wholeSequences ? unfinishedUtf8Start(m_buffer, m_pos, m_buffer.size()) : m_buffer.size();
    if (end <= m_pos)
        return false;
    const qint64 tag = m_reads.front().tag;
    m_reads.pop_front();
    const QByteArray chunk = m_buffer.mid(m_pos, end - m_pos);
    m_pos = m_scanFrom = end;
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = m_scanFrom = 0;
    }
    if (m_incompleteReadTimer)
        m_incompleteReadTimer->stop();
    if (m_delegate)
        m_delegate->socketDidReadData(this, chunk, tag);
    return true;
}

bool AsyncTcpSocket::deliverWhatArrived() {
    QPointer<AsyncTcpSocket> self(this);
    if (m_tcp && m_tcp->bytesAvailable() > 0) {
        onReadyRead();
        if (!self || !m_tcp)
            return false;
    }
    // Nothing more of a line cut short will come: what arrived of it is all there is, so it is not held back.
    deliverIncomplete(false);
    return self && m_tcp && m_open;
}

void AsyncTcpSocket::onBytesWritten(qint64 n) {
    m_writtenTotal += n;
    QPointer<AsyncTcpSocket> self(this);
    while (!m_writes.empty() && m_writes.front().endOffset <= m_writtenTotal) {
        const qint64 tag = m_writes.front().tag;
        m_writes.pop_front();
        if (m_delegate)
            m_delegate->socketDidWriteData(this, tag);
        if (!self)
            return;
    }
}

void AsyncTcpSocket::onErrorOccurred(QAbstractSocket::SocketError error) {
    if (!m_open || !m_tcp)
        return;
    // Whatever arrived before the peer closed is still delivered.
    if (!deliverWhatArrived())
        return;
    const bool withError = !(m_closing && error == QAbstractSocket::RemoteHostClosedError);
    if (withError)
        m_endError = error;
    reportDisconnect(withError, m_tcp->errorString());
}

void AsyncTcpSocket::onDisconnected() {
    if (!m_open)
        return;
    // Also when the close was asked for: what arrived before it was received, and is not dropped.
    if (!deliverWhatArrived())
        return;
    if (!m_closing)
        m_endError = QAbstractSocket::RemoteHostClosedError;
    reportDisconnect(!m_closing, m_closing ? QString() : QStringLiteral("connection closed"));
}

void AsyncTcpSocket::reportDisconnect(bool withError, const QString& text) {
    if (!m_open)
        return;
    m_open = false;
    m_connecting = false;
    if (m_connectTimer)
        m_connectTimer->stop();
    if (m_incompleteReadTimer)
        m_incompleteReadTimer->stop();
    m_reads.clear();
    m_writes.clear();
    m_pendingWrites.clear();
    m_buffer.clear();
    m_pos = m_scanFrom = 0;
    if (m_tcp && m_tcp->state() != QAbstractSocket::UnconnectedState)
        m_tcp->abort();
    if (m_delegate)
        m_delegate->socketDidDisconnect(this, withError, text);
}
