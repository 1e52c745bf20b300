#pragma once

#include "LibraryNode.h"
#include "LibraryResult.h"
#include "LibrarySendPlan.h"

#include <QByteArray>
#include <QList>
#include <QObject>

class LibraryTransport;
class QTimer;

// Sends entries one after the other: each waits for its expected answer (or its time limit), then the
// delay, then the next goes. Stops when cancelled, when the connection is gone, and, if asked, at the first
// expected answer that was not met.
class LibraryRunner : public QObject {
    Q_OBJECT

public:
    struct Options {
        int delayMs = defaultDelayMs;
        bool stopOnMismatch = false;
    };
    enum class Ending {
        Completed,        // every entry ran
        Cancelled,        // cancel() was called
        StoppedAtFailure, // an expected answer was not met and the run was to stop there
        NotConnected,     // an entry could not go out because the gateway is not connected
    };
    static constexpr int defaultDelayMs = 200;
    // How long a serial entry waits for the gateway to confirm its COM parameters before the data goes.
    static constexpr int setupTimeoutMs = 1000;

    // The transport is not owned and must outlive the runner.
    explicit LibraryRunner(LibraryTransport* transport, QObject* parent = nullptr);
    ~LibraryRunner() override;

    // Starts a run; a run under way is cancelled first.
    void start(const QList<LibraryNode>& entries, Options options);
    void start(const QList<LibraryNode>& entries) { start(entries, Options()); }
    void cancel();
    bool isRunning() const { return m_running; }

    const QList<LibraryNode>& entries() const { return m_entries; }
    // The results of the entries that have finished, in order.
    const QList<LibraryResult>& results() const { return m_results; }
    Ending ending() const { return m_ending; }
    // One line per finished entry: name, time sent, result and what came; for the clipboard.
    QString summaryText() const;
    // One entry's line of the summary, under the given name: name, sent at, result, and what came or why.
    QString summaryLine(qsizetype index, const QString& name) const;

signals:
    void entryStarted(int index);
    void entryFinished(int index);
    void finished();

private:
    enum class Phase { Idle, Setup, Awaiting, Delay };

    void startEntry();
    void sendMain();
    void received(int com, const QByteArray& bytes);
    void timedOut();
    void finishEntry(LibraryResult::Outcome outcome, const QString& reason = QString());
    void end(Ending ending);

    LibraryTransport* m_transport;
    QTimer* m_timer;
    QList<LibraryNode> m_entries;
    QList<LibraryResult> m_results;
    Options m_options;
    bool m_running = false;
    Ending m_ending = Ending::Completed;
    Phase m_phase = Phase::Idle;
    int m_index = 0;
    LibrarySendPlan m_plan;
    LibraryResult m_current;
    QByteArray m_expected;
    // The end of what came so far, long enough to hold an expected answer split across two reads.
    QByteArray m_tail;
};
