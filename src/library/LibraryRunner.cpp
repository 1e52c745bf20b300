/*
 * Runs entries as a state machine driven by one single-shot timer. startEntry makes the send plan
 * and, when COM parameters are set, sends them first (Setup). sendMain then sends the data and
 * either finishes at once or waits for the answer (Awaiting), and finishEntry records the result
 * and arms the delay before the next entry (Delay). The transport's handlers feed received, the
 * timer's timeout advances the current phase, and every ending passes through end.
 */
#include "LibraryRunner.h"

#include "LibraryTransport.h"

#include <QTimer>

LibraryRunner::LibraryRunner(LibraryTransport* transport, QObject* parent)
    : QObject(parent), m_transport(transport), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LibraryRunner::timedOut);
    // Control lines come without their line ending, so it is added back, and they are tagged as
    // channel 0; COM data keeps its port, which received compares with the plan's com.
    m_transport->setHandlers({[this](const QByteArray& line) { received(0, line + QByteArrayLiteral("\r\n")); },
                              [this](int com, const QByteArray& bytes) { received(com, bytes); }});
}

LibraryRunner::~LibraryRunner() {
    // Removes the handlers so the transport keeps no callbacks into a destroyed runner.
    m_transport->setHandlers({});
}

void LibraryRunner::start(const QList<LibraryNode>& entries, Options options) {
    if (m_running)
        cancel();
    m_entries = entries;
    m_options = options;
    m_results.clear();
    m_index = 0;
    m_running = true;
    m_ending = Ending::Completed;
    if (m_entries.isEmpty()) {
        // Reported from the event loop, as every other ending is: the caller has finished starting by then.
        QTimer::singleShot(0, this, [this] {
            // Drops this ending if a later start or cancel came in before the event loop ran it.
            if (m_running && m_entries.isEmpty())
                end(Ending::Completed);
        });
        return;
    }
    startEntry();
}

void LibraryRunner::cancel() {
    if (m_running)
        end(Ending::Cancelled);
}

void LibraryRunner::startEntry() {
    m_phase = Phase::Idle;
    m_current = LibraryResult();
    m_tail.clear();
    emit entryStarted(m_index);
    // A slot on entryStarted may have cancelled the run; the entry is then not sent.
    if (!m_running)
        return;
    const LibraryNode& entry = m_entries.at(m_index);
    if (!m_transport->isConnected()) {
        finishEntry(LibraryResult::Outcome::NotSent, QStringLiteral("Not connected to a gateway."));
        return;
    }
    LibraryMessage error;
    const auto plan = LibrarySendPlan::forAction(entry.action, &error);
    if (!plan) {
        finishEntry(LibraryResult::Outcome::NotSent, error.wording);
        return;
    }
    m_plan = *plan;
    m_expected = entry.expect ? LibrarySendPlan::bytes(entry.expect->text) : QByteArray();
    if (m_plan.setupCommand) {
        m_phase = Phase::Setup;
        m_transport->sendCommand(*m_plan.setupCommand);
        // If no confirmation arrives, timedOut sends the data anyway after setupTimeoutMs.
        m_timer->start(setupTimeoutMs);
        return;
    }
    sendMain();
}

void LibraryRunner::sendMain() {
    m_timer->stop();
    m_current.sentAt = QDateTime::currentDateTime();
    if (m_plan.com > 0) {
        if (!m_transport->sendSerial(m_plan.com, m_plan.text)) {
            finishEntry(LibraryResult::Outcome::NotSent, QStringLiteral("The COM port is not open."));
            return;
        }
    } else {
        m_transport->sendCommand(m_plan.text);
    }
    if (m_expected.isEmpty()) {
        finishEntry(LibraryResult::Outcome::Sent);
        return;
    }
    m_phase = Phase::Awaiting;
    m_timer->start(m_entries.at(m_index).expect->timeoutMs);
}

void LibraryRunner::received(int com, const QByteArray& bytes) {
    if (!m_running)
        return;
    if (m_phase == Phase::Setup && com == 0) {
        // The gateway confirms the parameters (or refuses them); either way the data may go now.
        if (bytes.contains(" IS SET TO : ") || bytes.trimmed().startsWith("ERROR"))
            sendMain();
        return;
    }
    // For a non-serial plan com is 0, so only control replies count; for a serial plan only bytes
    // from that COM port count.
    if (m_phase != Phase::Awaiting || com != m_plan.com)
        return;
    // The stored copy is capped at receivedLimit, but m_tail still sees every byte, so a late
    // match is found.
    if (m_current.received.size() < LibraryResult::receivedLimit)
        m_current.received +=
            bytes.first(std::min(bytes.size(), LibraryResult::receivedLimit - m_current.received.size()));
    m_tail += bytes;
    if (m_tail.contains(m_expected)) {
        finishEntry(LibraryResult::Outcome::Matched);
        return;
    }
    // Keeps the last expected-1 bytes, where a match completed by the next read must begin: with
    // "OK\r" expected, a tail of "xxOK" becomes "OK".
    if (m_tail.size() >= m_expected.size())
        m_tail = m_tail.last(m_expected.size() - 1);
}

void LibraryRunner::timedOut() {
    switch (m_phase) {
    case Phase::Setup:
        sendMain();
        break;
    case Phase::Awaiting:
        // NoAnswer if nothing at all arrived, NoMatch if bytes came but never the expected ones.
        finishEntry(m_current.received.isEmpty() ? LibraryResult::Outcome::NoAnswer : LibraryResult::Outcome::NoMatch);
        break;
    case Phase::Delay:
        ++m_index;
        startEntry();
        break;
    case Phase::Idle:
        break;
    }
}

void LibraryRunner::finishEntry(LibraryResult::Outcome outcome, const QString& reason) {
    m_timer->stop();
    m_phase = Phase::Idle;
    m_current.outcome = outcome;
    m_current.reason = reason;
    m_results << m_current;
    emit entryFinished(m_index);
    if (!m_running)
        return;
    // A NotSent with the connection gone ends the run, as each later entry would fail the same
    // check; a NotSent for another reason lets the run go on.
    if (outcome == LibraryResult::Outcome::NotSent && !m_transport->isConnected()) {
        end(Ending::NotConnected);
        return;
    }
    if (m_options.stopOnMismatch && m_current.isFailure()) {
        end(Ending::StoppedAtFailure);
        return;
    }
    if (m_index + 1 >= m_entries.size()) {
        end(Ending::Completed);
        return;
    }
    m_phase = Phase::Delay;
    // A negative delay counts as 0; the next entry still starts from the event loop.
    m_timer->start(std::max(0, m_options.delayMs));
}

void LibraryRunner::end(Ending ending) {
    m_timer->stop();
    m_phase = Phase::Idle;
    m_running = false;
    m_ending = ending;
    emit finished();
}

QString LibraryRunner::summaryLine(qsizetype index, const QString& name) const {
    const LibraryResult& result = m_results.at(index);
    QStringList cells{
        name, result.sentAt.isValid() ? result.sentAt.toString(QStringLiteral("HH:mm:ss.zzz")) : QStringLiteral("-"),
        LibraryResult::outcomeName(result.outcome)};
    // A reason is shown only when nothing was received.
    if (!result.received.isEmpty())
        cells << result.receivedText();
    else if (!result.reason.isEmpty())
        cells << result.reason;
    return cells.join(u'\t');
}

QString LibraryRunner::summaryText() const {
    QString out;
    for (qsizetype i = 0; i < m_results.size(); ++i)
        out += summaryLine(i, m_entries.at(i).name) + u'\n';
    return out;
}
