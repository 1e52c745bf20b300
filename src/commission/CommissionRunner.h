#pragma once

#include "CommissionCheck.h"
#include "CommissionPlan.h"
#include "discovery/KVVarnelC.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class CommissionTransport;

// Runs a commissioning plan against a gateway, one check after the other, through a transport. Each
// command waits for its answer for at most the plan's time limit. A command left unanswered is followed by
// one harmless command to learn whether the gateway still answers: if it does, only that check fails and
// the run goes on; if not, the check fails and the rest are not run. A closed connection ends the run the
// same way. Relays are always returned to the state they were found in, also when a check fails or the
// user cancels while a relay is being switched.
//
// Signals may be emitted from inside the transport's callbacks: do not destroy the runner or its
// transport from a slot (use deleteLater).
class CommissionRunner : public QObject {
    Q_OBJECT

public:
    enum class Ending {
        NotEnded,
        Completed,
        Cancelled,
        GatewaySilent,
        ConnectionLost,
    };

    // The transport is not owned and must outlive the runner.
    CommissionRunner(CommissionTransport* transport, CommissionPlan plan, QObject* parent = nullptr);
    ~CommissionRunner() override;

    void start();
    // Stops the run. A relay that is being switched is first returned to its found state; everything
    // else stops at once.
    void cancel();

    bool isRunning() const { return m_running; }
    bool isCancelling() const { return m_running && m_cancelRequested; }
    Ending ending() const { return m_ending; }
    const CommissionPlan& plan() const { return m_plan; }
    const QList<CommissionCheck>& checks() const { return m_checks; }
    // The check under way; -1 when none is.
    int currentIndex() const { return m_running ? m_index : -1; }
    const GatewayIdentity& identity() const { return m_identity; }

signals:
    void checkStarted(int index);
    // A command, reply or serial byte was added to the check.
    void checkChanged(int index);
    void checkFinished(int index);
    void finished();

private:
    enum class LineMatch { Ignore, Accept, Refuse, Unexpected };
    using Matcher = std::function<LineMatch(const QString& line)>;
    struct Answer {
        enum class Outcome { Accepted, Refused, Unexpected, TimedOut, Lost };
        Outcome outcome = Outcome::TimedOut;
        QString line;             // the line accepted, refused or unexpected
        bool linesSeen = false;   // timed out although lines came, none of the form looked for
        bool gatewayAlive = true; // timed out, but the gateway still answers
    };
    using Then = std::function<void(const Answer& answer)>;
    // Switch: the answer to a relay switch, which may never come.
    enum class Wait { Nothing, Line, Switch, Probe, SerialOpen, Serial, Identity };
    enum class RelayStage { ReadFound, Close, ReadClosed, Open, ReadOpen, Restore, ReadRestored, Done };
    struct RelayRun {
        int relay = 0;
        std::optional<bool> found; // closed when found
        std::optional<bool> last;  // closed at the last reading; nothing when unknown
        bool touched = false;
        QList<CheckNote> problems;
    };

    CommissionCheck& current() { return m_checks[m_index]; }
    void nextCheck();
    void finishCheck(CheckResult result, const QList<CheckNote>& notes, bool goOn = true);
    void end(Ending ending);

    void ask(const QString& command, qint32 tag, Matcher matcher, Then then, Wait wait = Wait::Line, int timeoutMs = 0);
    void complete(const Answer& answer);
    void startProbe();
    void timedOut();
    // Ends the check as failed for an answer that was not the one looked for.
    void failFor(const Answer& answer, QList<CheckNote> notes = {});

    void onLine(const QString& line, bool whole);
    void onSerial(int com, const QByteArray& bytes);
    void onSerialOpened(int com, bool open, const QString& error);
    void onIdentity(const QList<KVVarnelC>& gateways);
    void onLost();

    void runVersion();
    void runIpConfiguration();
    void runIdentity();
    void runInputs();
    void runComParameters(int port);
    void runComSetting(int port, const QStringList& wanted);
    void runLoopback(int port);
    void judgeLoopback(bool timeUp);
    void runIrEmit(const IrEmission& emission);
    void relayAdvance(RelayStage stage);
    void askRelay(const QString& command, RelayStage stage);
    void switchRelay(const QString& command, RelayStage stage);
    void relayDone();
    Matcher comMatcher(int port) const;
    QString secondsText() const;

    CommissionTransport* m_transport;
    CommissionPlan m_plan;
    QList<CommissionCheck> m_checks;
    QHash<int, ComSetting> m_settingFor;   // check index → setting
    QHash<int, IrEmission> m_emissionFor;  // check index → emission
    QHash<int, QStringList> m_comSettings; // COM port → parameters last read
    GatewayIdentity m_identity;
    int m_index = -1;
    int m_replyCheck = -1; // the check that sent the last command
    bool m_running = false;
    bool m_cancelRequested = false;
    Ending m_ending = Ending::NotEnded;
    QElapsedTimer m_clock;

    Wait m_wait = Wait::Nothing;
    QTimer m_timer;
    QTimer m_next;
    Matcher m_matcher;
    Then m_then;
    QString m_askedCommand;
    int m_linesSinceAsk = 0;
    int m_serialCom = 0;
    RelayRun m_relay;
};
