#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <deque>

class AsyncTcpSocket;
class QTcpSocket;
class QTimer;

// Told what happens on an AsyncTcpSocket. Every call arrives on the main thread.
class AsyncTcpSocketDelegate {
public:
    virtual ~AsyncTcpSocketDelegate() = default;
    virtual void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) {
        Q_UNUSED(sock)
        Q_UNUSED(host)
        Q_UNUSED(port)
    }
    virtual void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) {
        Q_UNUSED(sock)
        Q_UNUSED(data)
        Q_UNUSED(tag)
    }
    virtual void socketDidWriteData(AsyncTcpSocket* sock, qint64 tag) {
        Q_UNUSED(sock)
        Q_UNUSED(tag)
    }
    // withError is false for a disconnection the program asked for and for a dropped socket; true for a
    // failed connect, a connection closed by the peer and a network failure.
    virtual void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) {
        Q_UNUSED(sock)
        Q_UNUSED(withError)
        Q_UNUSED(errorText)
    }
};

// A TCP client with queued reads and tagged writes, in the style the gateway link is written for:
// reads queued before the connection is up are served once it is; each read delivers either everything
// up to and including a delimiter, or whatever has arrived. Reads and writes never time out; a
// connection attempt does when a connect timeout is set.
//
// Destroying a socket that is connecting or connected reports a disconnection without an error to its
// delegate (synchronously, from the destructor). An owner that must not hear about it clears the delegate
// first. It is safe to destroy the socket from inside one of its own delegate callbacks.
class AsyncTcpSocket : public QObject {
    Q_OBJECT
public:
    explicit AsyncTcpSocket(AsyncTcpSocketDelegate* delegate, QObject* parent = nullptr);
    ~AsyncTcpSocket() override;

    AsyncTcpSocketDelegate* delegate() const { return m_delegate; }
    void setDelegate(AsyncTcpSocketDelegate* delegate) { m_delegate = delegate; }

    // How long a connection attempt may take before it is given up and reported as a disconnection with
    // an error, as a refused one is. 0 or less: the attempt runs until the system gives up. Applies to
    // attempts started after the call.
    void setConnectTimeout(int milliseconds) { m_connectTimeoutMs = milliseconds; }
    int connectTimeout() const { return m_connectTimeoutMs; }

    // Starts connecting and returns at once; the outcome comes through the delegate.
    void connectToHost(const QString& host, quint16 port);
    // Delivers everything up to and including the delimiter. With maxLength > 0, a run of more than
    // maxLength bytes without the delimiter is delivered in pieces of maxLength bytes (cut before a UTF-8
    // sequence rather than inside it), so a peer that never sends the delimiter cannot make the pending
    // data grow without bound; the bytes delivered still add up to every byte received.
    void readDataToData(const QByteArray& delimiter, qint64 tag, qsizetype maxLength = 0);
    void readData(qint64 tag);
    // A read waiting for its delimiter gets what has arrived once no byte has come for this long (0 or
    // less: it waits for as long as the connection lasts), so that text a peer sent without the delimiter
    // is not held back indefinitely. An unfinished UTF-8 sequence at the end waits one more such spell for
    // the rest. Whatever the delay, what has arrived is delivered when the connection closes, whoever
    // closes it (not when the socket is destroyed).
    void setIncompleteReadDelay(int milliseconds) { m_incompleteReadDelayMs = milliseconds; }
    // Hands everything that has arrived, an unfinished UTF-8 sequence at the end included, to a read
    // waiting for its delimiter, now: for an owner that has stopped waiting. False when there is nothing.
    bool deliverIncompleteRead();
    void writeData(const QByteArray& data, qint64 tag);
    bool isConnected() const;
    // Between connectToHost and the connection being up (or the attempt ending).
    bool isConnecting() const;
    // Whether the current attempt got as far as a connection (also after that connection has gone).
    bool hasConnected() const { return m_hasConnected; }
    // Why the last connection ended: RemoteHostClosedError when the peer closed it (or reset it: the
    // system reports both alike), UnknownSocketError while it has not ended or when it was asked to.
    QAbstractSocket::SocketError endError() const { return m_endError; }
    // Closes after pending writes have gone out, or drops an attempt still under way; either way the
    // delegate hears of it without an error.
    void disconnect();

    QString connectedHost() const { return m_host; }
    quint16 connectedPort() const { return m_port; }

protected:
    // Bytes from the peer, in the order they came: kept and handed to the queued reads. The connection
    // calls this with what it reads; a subclass can feed recorded bytes the same way.
    void receive(QByteArrayView bytes);

private:
    struct ReadRequest {
        QByteArray delimiter; // empty: whatever has arrived
        qint64 tag;
        qsizetype maxLength; // 0: no limit
    };
    struct WriteRecord {
        qint64 endOffset; // cumulative byte count at which this write is complete
        qint64 tag;
    };

    void onConnected();
    void onConnectTimeout();
    void onReadyRead();
    void onBytesWritten(qint64 n);
    void onErrorOccurred(QAbstractSocket::SocketError error);
    void onDisconnected();
    void serveReads();
    void reportDisconnect(bool withError, const QString& text);
    void onIncompleteReadTimeout();
    // At the end of the connection: delivers what the Qt socket still holds, then the bytes of a line that
    // will never be finished; false when the socket went away or was closed meanwhile.
    bool deliverWhatArrived();
    bool deliverIncomplete(bool wholeSequences);
    void releaseTcp();

    AsyncTcpSocketDelegate* m_delegate;
    QTcpSocket* m_tcp = nullptr;
    QString m_host;
    quint16 m_port = 0;
    bool m_open = false;       // between connectToHost and the disconnection report
    bool m_connecting = false; // between connectToHost and the connection being up or the report
    bool m_closing = false;
    bool m_serving = false;
    bool m_hasConnected = false;
    QAbstractSocket::SocketError m_endError = QAbstractSocket::UnknownSocketError;
    int m_incompleteReadDelayMs = 0;
    QTimer* m_incompleteReadTimer = nullptr;
    int m_connectTimeoutMs = 0;
    QTimer* m_connectTimer = nullptr;

    QByteArray m_buffer;
    qsizetype m_pos = 0;      // start of unread data in m_buffer
    qsizetype m_scanFrom = 0; // where the delimiter search resumes
    std::deque<ReadRequest> m_reads;

    QByteArray m_pendingWrites; // written before the connection was up
    std::deque<WriteRecord> m_writes;
    qint64 m_writtenTotal = 0;
    qint64 m_queuedTotal = 0;
};
