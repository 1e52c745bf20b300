#pragma once

#include "SessionEvent.h"
#include "link/TrafficObserver.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Writes a session to a file as it happens, one line per event (see SessionFormat): every byte sent
// and received on the control connection and the six COM channels, connection states, warnings and the
// gateways discovery finds, with a header line for the recording and for every new control connection.
//
// Recording must not slow the traffic down. Turning bytes into text and copying that into a file costs
// more than the traffic's own handling of them, so an event only takes its time and a copy of its bytes
// into a batch; a full batch, or one that has waited flushIntervalMs, goes to a writer thread of the
// recorder's own, which formats and writes it. So a crash loses at most the last moments. The writer
// thread touches nothing but its batches and the file; every call of the class, and its signal, belong to
// the thread that created it (the main thread).
//
// Waking a thread is not free for the one that wakes it: on a machine whose cores are all busy the woken
// writer can take the main thread's core, which then waits its turn behind every other program. So the
// writer is woken for a batch only when it sleeps; during a flood (its last batch was full) it looks for
// new batches every writerPollMs on its own, and it goes back to sleep once a batch arrives that is not
// full. That look comes often, so that the queue stays a few batches deep: the batches then go round
// while they are still in the cache, where a deep queue has the main thread copy every event into cold
// memory, which slows its own work too. For the same reason every event is copied, large reads too:
// holding on to a read's own bytes instead would leave the main thread's next read to fresh memory.
//
// A write that fails (disk full, file system gone) stops the recording and reports recordingFailed; the
// traffic itself is never held up or changed. So does a file that was deleted or moved away while it was
// written (noticed within a second of writing, and at Stop): writing on would fill a file nobody can find.
// A writer that stops taking data (a network folder that hangs) is waited for at most maxWriterWaitMs; the
// recording then stops and the writer is left to finish on its own, so the window never freezes with it.
class SessionRecorder : public QObject, public TrafficObserver {
    Q_OBJECT

public:
    static constexpr int flushIntervalMs = 100;
    static constexpr int writerPollMs = 2;
    static_assert(flushIntervalMs + writerPollMs <= 200, "a crash may lose at most the last 200 ms");
    static constexpr qsizetype batchBytes = 64 * 1024;
    // Handed over but not yet written: beyond this the traffic waits for the writer, so that neither the
    // memory taken nor what a crash could lose grows while a slow disk falls behind a flood.
    static constexpr qsizetype maxQueuedBytes = 4 * 1024 * 1024;
    // Handed over and not yet written: from here on every hand-over wakes the writer, flood or not.
    static constexpr qsizetype wakeQueuedBytes = maxQueuedBytes / 2;
    // The longest the recorder's thread waits for the writer (full queue, flush, stop).
    static constexpr int maxWriterWaitMs = 2000;
    // How often the writer makes sure the file it writes is still the one the path names.
    static constexpr int identityCheckMs = 1000;

    // Why a recording ended by itself.
    enum class Failure {
        None,
        WriteFailed,   // the file system refused a write
        FileLost,      // the file was deleted or moved away
        WriterStalled, // a write did not return within maxWriterWaitMs
    };

    explicit SessionRecorder(QObject* parent = nullptr);
    ~SessionRecorder() override;

    // Creates (or empties) the file and starts recording what the network objects it is attached to (as
    // their traffic observer) report, and the warnings shown. gateway names the gateway of the first
    // header; connectionOpen says that its connection is already up, so the next connection gets a header
    // of its own. False, with errorString(), when the file cannot be created; nothing changes then.
    bool start(const QString& path,
               const QString& program,
               const QString& version,
               const QString& gateway,
               bool connectionOpen);
    // Writes everything recorded and a closing line, and closes the file.
    void stop();
    // Returns once everything recorded so far is in the file (or the recording has failed).
    void flush();

    // False once stopped, and once a failed write has been noticed: at once by flush() and stop(),
    // otherwise when the event loop next runs.
    bool isRecording() const { return m_recording; }
    QString path() const { return m_path; }
    // Why start failed or why the recording stopped by itself.
    QString errorString() const { return m_error; }
    // How the last recording ended by itself; None while it runs and after a Stop that saved it.
    Failure failure() const { return m_failure; }

    // Recorded on the session channel; for the window's own notes.
    void note(const QString& text);
    void warning(SessionChannel channel, const QString& text);

    // Traffic reported while no recording runs is let go.
    void connecting(SessionChannel channel, const QString& host, quint16 port) override;
    void connected(SessionChannel channel) override;
    void disconnected(SessionChannel channel, const QString& reason) override;
    void sent(SessionChannel channel, const QByteArray& bytes) override;
    void received(SessionChannel channel, const QByteArray& bytes) override;
    void gatewayFound(const KVVarnelC& gateway, const QString& interfaceName) override;

signals:
    // The recording has stopped by itself (failure() says how); reason is the system's word for it.
    void recordingFailed(const QString& reason);

private:
    struct Batch {
        QByteArray data; // kept at its full size; used bytes hold events
        qsizetype used = 0;
    };

    // The writer thread's side. Shared, so that a writer left behind in a write that does not return keeps
    // what it works with after the recorder has let go of it (or is gone); it ends when the write returns.
    struct Writer {
        // Under mutex.
        std::mutex mutex;
        std::condition_variable wake;     // the writer waits for batches
        std::condition_variable progress; // the recorder waits for the writer
        std::deque<Batch> queue;          // handed over, not yet written
        qsizetype queuedBytes = 0;
        QList<Batch> spare; // written, kept for reuse
        qint64 written = 0; // bytes of events written
        bool stopping = false;
        bool asleep = false;    // waits to be woken for the next batch
        bool writeNow = false;  // the recorder wants the queue written without waiting for the next look
        bool finished = false;  // the thread has left its loop
        bool abandoned = false; // the recorder waits for it no longer
        std::atomic<bool> failed{false};
        Failure failure = Failure::None;
        QString error;

        // The writer thread's while it runs; the recorder's before and after.
        QFile file;
        QString path;
        qint64 committed = 0;            // bytes of whole lines in the file
        qint64 offsetSecond = INT64_MIN; // the second for which utcOffset holds
        qint32 utcOffset = 0;
        QByteArray lines;
        std::chrono::steady_clock::time_point identityCheckedAt;

        void run(SessionRecorder* recorder, quint64 generation);
        void loop(SessionRecorder* recorder, quint64 generation);
        // False, with the reason in error, when the file did not take the whole batch.
        bool writeBatch(const Batch& batch, QString* error);
        // Records a failure and tells the recorder on its own thread (unless it has let go); under mutex.
        void fail(Failure why, const QString& reason, SessionRecorder* recorder, quint64 generation);
    };

    void appendLine(SessionChannel channel, SessionEventKind kind, QByteArrayView payload);
    void
    appendEntry(qint64 ms, SessionChannel channel, SessionEventKind kind, QByteArrayView payload, bool payloadEscaped);
    void writeHeader(qint64 ms, const QString& gateway);
    void writePendingHeader();
    void handOver();
    void finishAfterFailure();
    // Stops the recording without waiting any longer for a writer that does not come back.
    void abandonWriter();
    void release();

    // The recorder's thread only.
    bool m_recording = false;
    QString m_path;
    QString m_error;
    Failure m_failure = Failure::None;
    QString m_program;
    QString m_version;
    Batch m_batch;                 // events not yet handed over
    qint64 m_oldestPendingMs = -1; // when the oldest of them happened
    QTimer m_handOverTimer;        // hands over a batch that is not filling up
    qint64 m_handedOver = 0;       // bytes of events handed over so far
    // The header that opens the recording waits for the first event, so that a first connection can
    // claim it (the recording is then about that gateway) instead of writing a second header at once.
    bool m_headerPending = false;
    qint64 m_headerMs = 0;
    QString m_headerGateway;
    bool m_headerClaimed = false; // the last header already belongs to a connection
    quint64 m_generation = 0;     // counts recordings, so a late failure report finds its own

    std::shared_ptr<Writer> m_writer;
    std::thread m_writerThread;
};
