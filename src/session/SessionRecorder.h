#pragma once

#include "SessionEvent.h"
#include "TrafficObserver.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

// Writes a session to a file as it happens, one line per event (see SessionFormat): every byte sent
// and received on the control connection and the six COM channels, connection states, warnings and the
// gateways discovery finds, with a header line for the recording and for every new control connection.
//
// Lines are gathered in memory and written out at least every flushIntervalMs, whenever a good amount
// has gathered, and when recording stops, so a crash loses at most the last moments. A write that fails
// (disk full, file system gone) stops the recording and reports recordingFailed; the traffic itself is
// never held up or changed.
class SessionRecorder : public QObject, public TrafficObserver {
    Q_OBJECT

public:
    static constexpr int flushIntervalMs = 100;
    static constexpr qsizetype flushThresholdBytes = 64 * 1024;

    explicit SessionRecorder(QObject* parent = nullptr);
    ~SessionRecorder() override;

    // Creates (or empties) the file and starts recording: installs itself as the traffic observer and
    // listens for warnings. gateway names the gateway of the first header; connectionOpen says that its
    // connection is already up, so the next connection gets a header of its own. False, with
    // errorString(), when the file cannot be created; nothing changes then.
    bool start(const QString& path,
               const QString& program,
               const QString& version,
               const QString& gateway,
               bool connectionOpen);
    // Writes what is pending and a closing line, and closes the file.
    void stop();

    bool isRecording() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // Why start failed or why the recording stopped by itself.
    QString errorString() const { return m_error; }

    // Writes out what has gathered now.
    void flush();

    // Recorded on the session channel; for the window's own notes.
    void note(const QString& text);
    void warning(SessionChannel channel, const QString& text);

    void connecting(SessionChannel channel, const QString& host, quint16 port) override;
    void connected(SessionChannel channel) override;
    void disconnected(SessionChannel channel, const QString& reason) override;
    void sent(SessionChannel channel, const QByteArray& bytes) override;
    void received(SessionChannel channel, const QByteArray& bytes) override;
    void gatewayFound(const KVVarnelC& gateway, const QString& interfaceName) override;

signals:
    // The file could not be written; the recording has stopped. message names the file and the reason.
    void recordingFailed(const QString& message);

private:
    void appendLine(SessionChannel channel, SessionEventKind kind, QByteArrayView payload);
    void
    appendEntry(qint64 ms, SessionChannel channel, SessionEventKind kind, QByteArrayView payload, bool payloadEscaped);
    void writeHeader(qint64 ms, const QString& gateway);
    void writePendingHeader();
    void fail();
    void release();

    QFile m_file;
    QString m_path;
    QString m_error;
    QString m_program;
    QString m_version;
    QByteArray m_buffer;
    qint64 m_committed = 0;            // bytes of whole lines already in the file
    qint64 m_oldestPendingMs = -1;     // when the oldest line still in m_buffer was added
    qint64 m_offsetSecond = INT64_MIN; // the second for which m_utcOffset holds
    qint32 m_utcOffset = 0;
    QTimer m_flushTimer;

    // The header that opens the recording waits for the first event, so that a first connection can
    // claim it (the recording is then about that gateway) instead of writing a second header at once.
    bool m_headerPending = false;
    qint64 m_headerMs = 0;
    QString m_headerGateway;
    bool m_headerClaimed = false; // the last header already belongs to a connection
};
