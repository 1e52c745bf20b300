/*
 * Runs a commissioning plan against one gateway, one check at a time, and records each check's
 * commands, replies, notes, result and duration. start() installs handlers on the transport, and
 * nextCheck() hands each check to its own procedure. A procedure either sends a command through
 * ask(), or waits on discovery or a serial channel with its own wait state. Every wait is bounded
 * by the single-shot m_timer, and every procedure ends in finishCheck(). finishCheck() queues the
 * next check, or calls end() when the run cannot go on; end() marks every check left unfinished as
 * not run and emits finished().
 */
#include "CommissionRunner.h"

#include "CommissionTexts.h"
#include "CommissionTransport.h"
#include "ReplyChecks.h"
#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"

namespace {

// Built once. startProbe() compares the command left unanswered against versionCommand to pick the
// other one as its probe.
const QString versionCommand = GatewayCommands::version();
const QString ipConfigurationCommand = GatewayCommands::ipConfiguration();

// A note holds the untranslated text key, read as UTF-8, plus its arguments; the report translates
// it later.
CheckNote note(const char* text, const QStringList& args = {}) {
    return CheckNote{QString::fromUtf8(text), args};
}

QString relayWord(bool closed) {
    return closed ? QStringLiteral("CLOSED") : QStringLiteral("OPEN");
}

// Formats a single byte with the same escaping the link layer uses for hex, so values in notes
// match how bytes are shown elsewhere.
QString hexByte(quint8 byte) {
    return HexByteString::escapedHexString(QByteArray(1, static_cast<char>(byte)));
}

} // namespace

// The runner does not own the transport. It must outlive the runner, because the destructor calls
// it.
CommissionRunner::CommissionRunner(CommissionTransport* transport, CommissionPlan plan, QObject* parent)
    : QObject(parent), m_transport(transport), m_plan(std::move(plan)) {
    // Copying the plan's checks here lets the list be shown before start(); start() copies it
    // again so each run begins from fresh, unfinished checks.
    m_checks = m_plan.checks();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CommissionRunner::timedOut);
    // The next check starts on the next turn of the event loop, so the rest of a reply already received
    // (the lines after those a check waited for) is still counted to the check it answers.
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &CommissionRunner::nextCheck);
}

// The installed handlers capture this, so they are cleared before the runner goes away.
CommissionRunner::~CommissionRunner() {
    m_transport->setHandlers({});
}

// Ignored while a run is going. Otherwise every piece of state from an earlier run is reset before
// any handler can fire.
void CommissionRunner::start() {
    if (m_running)
        return;
    m_checks = m_plan.checks();
    m_settingFor.clear();
    m_emissionFor.clear();
    qsizetype setting = 0;
    qsizetype emission = 0;
    // ComSetting and IrEmit checks take the plan's comSettings and irEmissions in order. For
    // example, with checks [Version, ComSetting, IrEmit, ComSetting], index 1 gets comSettings[0],
    // index 2 gets irEmissions[0] and index 3 gets comSettings[1].
    for (int i = 0; i < m_checks.size(); ++i) {
        if (m_checks[i].kind == CheckKind::ComSetting)
            m_settingFor.insert(i, m_plan.comSettings.at(setting++));
        else if (m_checks[i].kind == CheckKind::IrEmit)
            m_emissionFor.insert(i, m_plan.irEmissions.at(emission++));
    }
    m_comSettings.clear();
    m_identity = GatewayIdentity{};
    // The host comes from the transport; version, addresses, MAC and product are filled in as the
    // checks pass.
    m_identity.host = m_transport->host();
    m_index = -1;
    // No command has gone out yet, so lines arriving before the first ask() are dropped by
    // onLine().
    m_replyCheck = -1;
    m_cancelRequested = false;
    m_ending = Ending::NotEnded;
    m_running = true;

    // Each handler forwards to a member, and every member first checks m_running and its own wait
    // state, so late or stray reports are ignored.
    CommissionTransport::Handlers handlers;
    handlers.line = [this](const QString& line, bool whole) { onLine(line, whole); };
    handlers.serial = [this](int com, const QByteArray& bytes) { onSerial(com, bytes); };
    handlers.serialOpened = [this](int com, bool open, const QString& error) { onSerialOpened(com, open, error); };
    handlers.identity = [this](const QList<KVVarnelC>& gateways) { onIdentity(gateways); };
    handlers.lost = [this] { onLost(); };
    m_transport->setHandlers(std::move(handlers));

    // Without a connection, the first check is reported as failed and the run ends at once. The
    // rest are marked not run by end().
    if (!m_transport->isConnected()) {
        m_index = 0;
        emit checkStarted(0);
        finishCheck(CheckResult::Failed, {note(CommissionTexts::connectionClosed)}, false);
        end(Ending::ConnectionLost);
        return;
    }
    nextCheck();
}

// A second request, or one after the run has ended, does nothing.
void CommissionRunner::cancel() {
    if (!m_running || m_cancelRequested)
        return;
    m_cancelRequested = true;
    // A relay that has been switched is first put back; its procedure sees the request at its next step.
    if (m_index >= 0 && m_index < m_checks.size() && !current().isFinished() && current().kind == CheckKind::Relay &&
        m_relay.touched) {
        emit checkChanged(m_index);
        return;
    }
    end(Ending::Cancelled);
}

// Called from the zero-interval m_next timer after each finished check. If a cancel was asked for,
// the run ends here, before the next check starts.
void CommissionRunner::nextCheck() {
    if (!m_running)
        return;
    if (m_cancelRequested) {
        end(Ending::Cancelled);
        return;
    }
    // Past the last check the run has completed. In end(), m_index then equals the check count, so
    // no check is marked not run.
    if (++m_index >= m_checks.size()) {
        end(Ending::Completed);
        return;
    }
    m_clock.start();
    emit checkStarted(m_index);
    const CommissionCheck& check = current();
    switch (check.kind) {
    case CheckKind::Version:
        runVersion();
        break;
    case CheckKind::IpConfiguration:
        runIpConfiguration();
        break;
    case CheckKind::DiscoveryIdentity:
        runIdentity();
        break;
    case CheckKind::Inputs:
        runInputs();
        break;
    case CheckKind::ComParameters:
        runComParameters(check.target);
        break;
    case CheckKind::ComSetting:
        runComSetting(check.target, m_settingFor.value(m_index).values);
        break;
    case CheckKind::ComLoopback:
        runLoopback(check.target);
        break;
    case CheckKind::Relay:
        // Each relay check starts with no found state, no reading, no problems and the relay
        // untouched.
        m_relay = RelayRun{};
        m_relay.relay = check.target;
        relayAdvance(RelayStage::ReadFound);
        break;
    case CheckKind::IrEmit:
        runIrEmit(m_emissionFor.value(m_index));
        break;
    }
}

// Clears every wait so a late timeout or line cannot reach this check's continuation again. The
// notes are appended, so notes already on the check stay in front.
void CommissionRunner::finishCheck(CheckResult result, const QList<CheckNote>& notes, bool goOn) {
    m_timer.stop();
    m_wait = Wait::Nothing;
    m_matcher = nullptr;
    m_then = nullptr;
    CommissionCheck& check = current();
    check.result = result;
    check.notes += notes;
    // m_clock is started in nextCheck(). When the very first check fails before that, for example
    // with no connection at start, the duration is 0.
    check.durationMs = m_clock.isValid() ? m_clock.elapsed() : 0;
    emit checkFinished(m_index);
    // goOn is false whenever the caller calls end() right after, so no next check is queued.
    if (goOn)
        m_next.start();
}

// Clearing m_running first makes any later call, including a second end(), a no-op.
void CommissionRunner::end(Ending ending) {
    if (!m_running)
        return;
    m_running = false;
    m_ending = ending;
    m_timer.stop();
    m_next.stop();
    m_wait = Wait::Nothing;
    m_matcher = nullptr;
    m_then = nullptr;
    // Completed also maps to the connection text, but with a completed run no check is left
    // unfinished, so that text is never attached.
    const char* reason = ending == Ending::Cancelled       ? CommissionTexts::cancelled
                         : ending == Ending::GatewaySilent ? CommissionTexts::gatewayStopped
                                                           : CommissionTexts::connectionClosed;
    // Starts at the current check, because earlier checks are all finished. The current one keeps
    // its elapsed time; later ones get no duration.
    for (int i = qMax(0, m_index); i < m_checks.size(); ++i) {
        CommissionCheck& check = m_checks[i];
        if (check.isFinished())
            continue;
        check.result = CheckResult::NotRun;
        check.notes << note(reason);
        if (i == m_index && m_clock.isValid())
            check.durationMs = m_clock.elapsed();
        emit checkFinished(i);
    }
    emit finished();
}

// --- waiting for answers -----------------------------------------------------------------------------

void CommissionRunner::ask(const QString& command, qint32 tag, Matcher matcher, Then then, Wait wait, int timeoutMs) {
    // m_then outlives the first timeout: a probe sent by startProbe() still answers to this
    // continuation.
    m_wait = wait;
    m_matcher = std::move(matcher);
    m_then = std::move(then);
    m_askedCommand = command;
    m_linesSinceAsk = 0;
    // From now on, incoming lines are filed under this check until another ask() names a different
    // one.
    m_replyCheck = m_index;
    current().commands << command;
    emit checkChanged(m_index);
    // A timeout of 0 or less falls back to the plan's command timeout.
    m_timer.start(timeoutMs > 0 ? timeoutMs : m_plan.commandTimeoutMs);
    m_transport->sendCommand(command, tag);
}

// Ends the current wait and runs the continuation at most once.
void CommissionRunner::complete(const Answer& answer) {
    m_timer.stop();
    m_wait = Wait::Nothing;
    m_matcher = nullptr;
    // m_then is emptied before the call, because a continuation may call ask() again, as
    // runComSetting() does. That nested ask() sets a new m_then, which must not then be cleared.
    if (Then then = std::exchange(m_then, nullptr))
        then(answer);
}

// Starts only after a Line wait ended with no line at all. The original continuation stays in
// m_then and gets the probe's outcome.
void CommissionRunner::startProbe() {
    // Any answer at all to a harmless command shows the gateway is still there; a different command
    // from the one left unanswered, in case only that one is ignored.
    const QString probe = m_askedCommand == versionCommand ? ipConfigurationCommand : versionCommand;
    // The command asked last is kept, so a probe never swaps in for itself. The next probe still
    // depends on the first command only.
    m_wait = Wait::Probe;
    current().commands << probe;
    emit checkChanged(m_index);
    m_timer.start(m_plan.commandTimeoutMs);
    m_transport->sendCommand(probe, probe == versionCommand ? CommandTag::version : CommandTag::ipConfigurationQuery);
}

// Each wait state decides what its silence means.
void CommissionRunner::timedOut() {
    switch (m_wait) {
    case Wait::Line:
        // Some lines came but none was accepted: the gateway is alive and the answer is a timeout
        // with lines seen. With no line at all, a probe decides whether the gateway still answers.
        if (m_linesSinceAsk > 0)
            complete(Answer{Answer::Outcome::TimedOut, QString(), true, true});
        else
            startProbe();
        break;
    case Wait::Switch:
        // Silence after a switch is normal; whether the gateway still answers shows in the reading after it.
        complete(Answer{Answer::Outcome::TimedOut, QString(), m_linesSinceAsk > 0, true});
        break;
    case Wait::Probe:
        complete(Answer{Answer::Outcome::TimedOut, QString(), false, false});
        break;
    case Wait::SerialOpen:
        finishCheck(CheckResult::Failed,
                    {note(CommissionTexts::channelNotOpenInTime, {QString::number(m_serialCom), secondsText()})});
        break;
    case Wait::Serial:
        judgeLoopback(true);
        break;
    case Wait::Identity:
        onIdentity({});
        break;
    case Wait::Nothing:
        break;
    }
}

// Turns a failed answer into a failed check. The note naming the cause goes in front of the
// caller's notes.
void CommissionRunner::failFor(const Answer& answer, QList<CheckNote> notes) {
    using Outcome = Answer::Outcome;
    switch (answer.outcome) {
    case Outcome::Accepted:
    case Outcome::Unexpected:
        notes.prepend(note(CommissionTexts::unexpectedAnswer, {answer.line}));
        finishCheck(CheckResult::Failed, notes);
        return;
    case Outcome::Refused:
        notes.prepend(note(CommissionTexts::errorAnswer, {answer.line}));
        finishCheck(CheckResult::Failed, notes);
        return;
    case Outcome::TimedOut:
        // Lines were seen, so the gateway was talking, only not with the expected reply. The run
        // goes on.
        if (answer.linesSeen) {
            notes.prepend(note(CommissionTexts::noExpectedAnswer, {secondsText()}));
        } else {
            notes.prepend(note(CommissionTexts::noAnswer, {secondsText()}));
            // Both the command and the probe got no line, so the whole run stops as GatewaySilent
            // rather than trying further checks.
            if (!answer.gatewayAlive) {
                notes << note(CommissionTexts::gatewayStopped);
                finishCheck(CheckResult::Failed, notes, false);
                end(Ending::GatewaySilent);
                return;
            }
        }
        finishCheck(CheckResult::Failed, notes);
        return;
    case Outcome::Lost:
        notes.prepend(note(CommissionTexts::connectionClosed));
        finishCheck(CheckResult::Failed, notes, false);
        end(Ending::ConnectionLost);
        return;
    }
}

// The command timeout as text for notes.
QString CommissionRunner::secondsText() const {
    return CommissionTexts::seconds(m_plan.commandTimeoutMs);
}

// --- what the transport reports ------------------------------------------------------------------------

void CommissionRunner::onLine(const QString& line, bool whole) {
    // Lines arriving when no check has asked yet, or after the run has ended, are dropped.
    if (!m_running || m_replyCheck < 0 || m_replyCheck >= m_checks.size())
        return;
    // Replies are not tied to commands: a line belongs to the check whose command went out last, so the
    // tail of a long answer that comes after its check ended stays with it.
    m_checks[m_replyCheck].replies << line;
    emit checkChanged(m_replyCheck);
    // Any line during a probe, whole or not, proves the gateway is alive. The original command
    // still counts as timed out with no lines seen.
    if (m_wait == Wait::Probe) {
        complete(Answer{Answer::Outcome::TimedOut, QString(), false, true});
        return;
    }
    if ((m_wait != Wait::Line && m_wait != Wait::Switch) || !m_matcher)
        return;
    // Counted before the whole-line test, so a partial line also makes a later timeout count as
    // lines seen.
    ++m_linesSinceAsk;
    // A piece without its line end is kept with the replies, but no matcher judges it: its end may come.
    if (!whole)
        return;
    switch (m_matcher(line)) {
    case LineMatch::Ignore:
        return;
    case LineMatch::Accept:
        complete(Answer{Answer::Outcome::Accepted, line, false, true});
        return;
    case LineMatch::Refuse:
        complete(Answer{Answer::Outcome::Refused, line, false, true});
        return;
    case LineMatch::Unexpected:
        complete(Answer{Answer::Outcome::Unexpected, line, false, true});
        return;
    }
}

// Ignored once the run has ended.
void CommissionRunner::onLost() {
    if (!m_running)
        return;
    // While a command is pending, the loss goes through that command's continuation, so relay
    // checks can add their notes. failFor() then ends the run.
    if (m_wait == Wait::Line || m_wait == Wait::Switch || m_wait == Wait::Probe) {
        complete(Answer{Answer::Outcome::Lost, QString(), false, false});
        return;
    }
    if (m_index >= 0 && m_index < m_checks.size() && !current().isFinished())
        finishCheck(CheckResult::Failed, {note(CommissionTexts::connectionClosed)}, false);
    end(Ending::ConnectionLost);
}

// --- the checks ---------------------------------------------------------------------------------------

void CommissionRunner::runVersion() {
    // The first line with a version text is accepted. An error line refuses, and other lines are
    // ignored.
    ask(
        versionCommand, CommandTag::version,
        [](const QString& line) {
            if (ReplyChecks::isErrorReply(line))
                return LineMatch::Refuse;
            return ReplyChecks::versionText(line) ? LineMatch::Accept : LineMatch::Ignore;
        },
        [this](const Answer& answer) {
            if (answer.outcome != Answer::Outcome::Accepted)
                return failFor(answer);
            m_identity.version = ReplyChecks::versionText(answer.line).value_or(QString());
            finishCheck(CheckResult::Passed, {note(CommissionTexts::versionIs, {m_identity.version})});
        });
}

// Collects the address, mask and gateway from a reply that may span several lines.
void CommissionRunner::runIpConfiguration() {
    // Shared by the matcher and the continuation, so the lines the matcher has folded in are still
    // there when the answer is judged.
    auto reading = std::make_shared<ReplyChecks::IpConfiguration>();
    ask(
        ipConfigurationCommand, CommandTag::ipConfigurationQuery,
        [reading](const QString& line) {
            if (ReplyChecks::isErrorReply(line))
                return LineMatch::Refuse;
            *reading = ReplyChecks::withIpConfigurationLine(*reading, line);
            return reading->isComplete() ? LineMatch::Accept : LineMatch::Ignore;
        },
        [this, reading](const Answer& answer) {
            // A reply that stopped short of complete still passes if what was read is valid. For
            // example, lines seen but a timeout before the last expected line goes to the validity
            // test instead of failing straight away.
            const bool answeredInPart = answer.outcome == Answer::Outcome::TimedOut && answer.linesSeen;
            if (answer.outcome != Answer::Outcome::Accepted && !answeredInPart)
                return failFor(answer);
            if (!reading->isValid())
                return finishCheck(CheckResult::Failed, {note(CommissionTexts::noValidAddress)});
            m_identity.ipAddress = *reading->address;
            m_identity.subnetMask = *reading->mask;
            m_identity.gatewayAddress = *reading->gateway;
            finishCheck(CheckResult::Passed, {note(CommissionTexts::addressMaskGateway,
                                                   {*reading->address, *reading->mask, *reading->gateway})});
        });
}

// Uses discovery instead of a command, so m_replyCheck is not moved and stays with the check that
// asked last.
void CommissionRunner::runIdentity() {
    if (!m_plan.discovery) {
        finishCheck(CheckResult::Skipped, {note(CommissionTexts::discoveryOff)});
        return;
    }
    m_wait = Wait::Identity;
    // The transport answers within the discovery time; the margin only guards against one that never does.
    m_timer.start(m_plan.discoveryTimeoutMs + m_plan.commandTimeoutMs);
    // If the timer fires first, timedOut() reports an empty list, which ends as Skipped, not
    // Failed.
    m_transport->findIdentity(m_plan.discoveryTimeoutMs);
}

// Also reached from timedOut() with an empty list. The wait test makes a late report after that do
// nothing.
void CommissionRunner::onIdentity(const QList<KVVarnelC>& gateways) {
    if (!m_running || m_wait != Wait::Identity)
        return;
    m_timer.stop();
    m_wait = Wait::Nothing;
    // An empty list means nothing was found, which skips the check rather than failing it.
    if (gateways.isEmpty()) {
        finishCheck(CheckResult::Skipped, {note(CommissionTexts::notFoundByDiscovery)});
        return;
    }
    QStringList macs;
    for (const KVVarnelC& gateway : gateways) {
        current().replies << QStringLiteral("IP %1, MAC %2, mask %3, product %4")
                                 .arg(gateway.ipAddress(), gateway.macAddress(), gateway.subnetAddress(),
                                      gateway.productID());
        // The same MAC reported twice counts once. Only distinct MACs make the answer ambiguous.
        if (!macs.contains(gateway.macAddress()))
            macs << gateway.macAddress();
    }
    if (macs.size() > 1) {
        // Which of them answers the control connection nobody can tell: no MAC address is reported as the
        // gateway's, and the check fails naming them all.
        finishCheck(CheckResult::Failed,
                    {note(CommissionTexts::differentMacAddresses, {m_identity.host, macs.join(QStringLiteral(", "))})});
        return;
    }
    const KVVarnelC& gateway = gateways.constFirst();
    m_identity.macAddress = gateway.macAddress();
    m_identity.productID = gateway.productID();
    const CheckNote found = note(CommissionTexts::macAndProduct, {gateway.macAddress(), gateway.productID()});
    // Passes only with a non-empty MAC and the accepted product ID. A single gateway with another
    // product is noted and fails.
    const bool known = !gateway.macAddress().isEmpty() && gateway.productID() == KVVarnelC::acceptedProductID();
    finishCheck(known ? CheckResult::Passed : CheckResult::Failed, {found});
}

// Only a line that parses as an input status passes.
void CommissionRunner::runInputs() {
    ask(
        GatewayCommands::inputStatus(), CommandTag::inputs,
        [](const QString& line) {
            if (ReplyChecks::inputStatus(line))
                return LineMatch::Accept;
            // A status line that does not parse is a wrong answer, not an unrelated line, so it
            // fails at once instead of waiting for the timeout.
            if (line.contains(QStringView(u"INPUTSTATUS ")))
                return LineMatch::Unexpected;
            return ReplyChecks::isErrorReply(line) ? LineMatch::Refuse : LineMatch::Ignore;
        },
        [this](const Answer& answer) {
            if (answer.outcome != Answer::Outcome::Accepted)
                return failFor(answer);
            finishCheck(CheckResult::Passed,
                        {note(CommissionTexts::inputStates, {ReplyChecks::inputStatus(answer.line).value()})});
        });
}

// Shared by the read and set commands of one port. It accepts only a line that parses as that
// port's parameters.
CommissionRunner::Matcher CommissionRunner::comMatcher(int port) const {
    return [port](const QString& line) {
        if (ReplyChecks::comParameters(line, port))
            return LineMatch::Accept;
        const std::optional<int> named = ReplyChecks::comLinePort(line);
        // A parameter line naming port 0 or this port, but not parseable for it, is a wrong
        // answer. Lines about other ports are ignored.
        if (named && (*named == 0 || *named == port))
            return LineMatch::Unexpected;
        return ReplyChecks::isErrorReply(line) ? LineMatch::Refuse : LineMatch::Ignore;
    };
}

// Reads the port's parameters.
void CommissionRunner::runComParameters(int port) {
    ask(GatewayCommands::comStatus(port), CommandTag::comParameters, comMatcher(port),
        [this, port](const Answer& answer) {
            if (answer.outcome != Answer::Outcome::Accepted)
                return failFor(answer);
            const QStringList values = ReplyChecks::comParameters(answer.line, port).value();
            // Kept per port, because the loopback check takes its pattern and time limit from the
            // last reading.
            m_comSettings.insert(port, values);
            finishCheck(CheckResult::Passed, {note(CommissionTexts::serialSettings, values)});
        });
}

// Sets the port, then reads it back. Both replies must equal the wanted values joined with commas.
void CommissionRunner::runComSetting(int port, const QStringList& wanted) {
    const QString setting = wanted.join(u',');
    // Returns false once it has already finished the check, so callers only go on when it returns
    // true. Every accepted reply also updates the stored parameters.
    const auto compare = [this, port, setting](const Answer& answer) -> bool {
        if (answer.outcome != Answer::Outcome::Accepted) {
            failFor(answer);
            return false;
        }
        const QStringList values = ReplyChecks::comParameters(answer.line, port).value();
        m_comSettings.insert(port, values);
        // Compares as comma-joined text. For example, wanted {"a","b"} passes only if the reply
        // parses to exactly {"a","b"}, in that order.
        if (values.join(u',') != setting) {
            finishCheck(CheckResult::Failed, {note(CommissionTexts::readsAfterSet, {values.join(u','), setting})});
            return false;
        }
        return true;
    };
    // The set command's own reply must already show the new values.
    ask(GatewayCommands::comSet(port, wanted), CommandTag::comParameters, comMatcher(port),
        [this, port, setting, compare](const Answer& set) {
            if (!compare(set))
                return;
            // Runs inside the first continuation; complete() has already cleared m_then, so this
            // ask() installs the second step.
            ask(GatewayCommands::comStatus(port), CommandTag::comParameters, comMatcher(port),
                [this, setting, compare](const Answer& readBack) {
                    if (compare(readBack))
                        finishCheck(CheckResult::Passed, {note(CommissionTexts::setAndReadBack, {setting})});
                });
        });
}

// Opening the channel is bounded by the command timeout. Its outcome arrives in onSerialOpened(),
// or as a timeout.
void CommissionRunner::runLoopback(int port) {
    m_serialCom = port;
    m_wait = Wait::SerialOpen;
    m_timer.start(m_plan.commandTimeoutMs);
    m_transport->openSerial(port);
}

// Reports for other ports, or ones arriving after the open timed out, are ignored.
void CommissionRunner::onSerialOpened(int com, bool open, const QString& error) {
    if (!m_running || m_wait != Wait::SerialOpen || com != m_serialCom)
        return;
    m_timer.stop();
    if (!open) {
        finishCheck(CheckResult::Failed, {note(CommissionTexts::channelNotOpen, {QString::number(com), error})});
        return;
    }
    CommissionCheck& check = current();
    // The pattern depends on the data bits last read for this port. m_comSettings is empty for a
    // port whose parameters were never read in this run.
    check.serialSent = CommissionPlan::loopbackPattern(CommissionPlan::dataBitsOf(m_comSettings.value(com)));
    check.serialReceived.clear();
    m_wait = Wait::Serial;
    // Slow settings need longer on the wire; the limit follows the port's parameters as last read.
    m_timer.start(CommissionPlan::loopbackTimeLimitMs(m_comSettings.value(com), m_plan.loopbackTimeoutMs));
    emit checkChanged(m_index);
    m_transport->sendSerial(com, check.serialSent);
}

// Bytes may arrive in many pieces; each one is appended and the whole so far is judged again.
void CommissionRunner::onSerial(int com, const QByteArray& bytes) {
    if (!m_running || m_wait != Wait::Serial || com != m_serialCom)
        return;
    current().serialReceived += bytes;
    emit checkChanged(m_index);
    // Judged before time is up, so an intact, extra or corrupted result ends the check as soon as
    // it shows.
    judgeLoopback(false);
}

// timeUp is true only from the timer. Until then, a short reception just keeps waiting.
void CommissionRunner::judgeLoopback(bool timeUp) {
    using Verdict = ReplyChecks::LoopbackComparison::Verdict;
    const CommissionCheck& check = current();
    const ReplyChecks::LoopbackComparison comparison =
        ReplyChecks::compareLoopback(check.serialSent, check.serialReceived);
    const QString limit = CommissionTexts::seconds(
        CommissionPlan::loopbackTimeLimitMs(m_comSettings.value(m_serialCom), m_plan.loopbackTimeoutMs));
    switch (comparison.verdict) {
    case Verdict::Intact: {
        QList<CheckNote> notes{note(CommissionTexts::loopbackIntact, {QString::number(check.serialSent.size())})};
        // With fewer than 8 data bits, a second note is added. It shows the byte value one less
        // than the pattern length.
        if (const int dataBits = CommissionPlan::dataBitsOf(m_comSettings.value(m_serialCom)); dataBits < 8)
            notes << note(CommissionTexts::loopbackDataBits,
                          {QString::number(dataBits), hexByte(static_cast<quint8>(check.serialSent.size() - 1))});
        finishCheck(CheckResult::Passed, notes);
        return;
    }
    case Verdict::Extra:
        finishCheck(CheckResult::Failed,
                    {note(CommissionTexts::loopbackExtra,
                          {QString::number(check.serialReceived.size() - check.serialSent.size())})});
        return;
    case Verdict::Corrupted:
        finishCheck(CheckResult::Failed, {note(CommissionTexts::loopbackCorrupted,
                                               {hexByte(comparison.expected), hexByte(comparison.received),
                                                QString::number(comparison.position)})});
        return;
    case Verdict::Short:
        // Fewer bytes than sent is no verdict while time remains; at the limit, none at all and
        // some get different notes.
        if (!timeUp)
            return;
        if (check.serialReceived.isEmpty())
            finishCheck(CheckResult::Failed, {note(CommissionTexts::loopbackNothing, {limit})});
        else
            finishCheck(CheckResult::Failed,
                        {note(CommissionTexts::loopbackShort, {QString::number(check.serialReceived.size()),
                                                               QString::number(check.serialSent.size()), limit})});
        return;
    }
}

// Sends one IR emission. At best the result is NotVerifiable, because only the gateway's answer
// can be seen.
void CommissionRunner::runIrEmit(const IrEmission& emission) {
    // The plan was checked before the run: the code converts.
    const QString command = CommissionPlan::irCommand(emission).value_or(QString());
    ask(
        command, CommandTag::irEmit,
        [](const QString& line) {
            if (ReplyChecks::isErrorReply(line))
                return LineMatch::Refuse;
            // Blank lines are ignored; any other line that is not an error is taken as the answer.
            return line.trimmed().isEmpty() ? LineMatch::Ignore : LineMatch::Accept;
        },
        [this](const Answer& answer) {
            // Whether light left the emitter nobody here can tell. The gateway owes no answer to an emit
            // command, so silence while it still answers other commands is no failure either.
            const bool silentButThere =
                answer.outcome == Answer::Outcome::TimedOut && !answer.linesSeen && answer.gatewayAlive;
            if (answer.outcome != Answer::Outcome::Accepted && !silentButThere)
                return failFor(answer);
            QList<CheckNote> notes{note(CommissionTexts::sentNotVerifiable)};
            if (silentButThere)
                notes << note(CommissionTexts::noAnswer, {secondsText()});
            finishCheck(CheckResult::NotVerifiable, notes);
        });
}

// --- relays -------------------------------------------------------------------------------------------
//
// Found state → close → read CLOSED → open → read OPEN → back to the found state if it is not there
// already. A refusal or a wrong reading is noted and the relay goes straight back to its found state. A
// cancel while the relay is switched takes the same way back.

void CommissionRunner::relayAdvance(RelayStage stage) {
    // Once a cancel is pending and the relay has been switched, any stage declared before Restore
    // goes straight to Restore.
    if (m_cancelRequested && m_relay.touched && stage < RelayStage::Restore)
        stage = RelayStage::Restore;
    const int relay = m_relay.relay;
    switch (stage) {
    case RelayStage::ReadFound:
    case RelayStage::ReadClosed:
    case RelayStage::ReadOpen:
    case RelayStage::ReadRestored:
        askRelay(GatewayCommands::relayStatus(relay), stage);
        return;
    case RelayStage::Close:
        m_relay.touched = true;
        switchRelay(GatewayCommands::relayClose(relay), stage);
        return;
    case RelayStage::Open:
        switchRelay(GatewayCommands::relayOpen(relay), stage);
        return;
    case RelayStage::Restore:
        // Nothing to undo when the relay was never switched, or the last reading already equals
        // the found state. An unknown last reading still restores.
        if (!m_relay.touched || m_relay.last == m_relay.found)
            return relayDone();
        // found is always set here: touched is only set at Close, which follows a successful
        // ReadFound.
        switchRelay(GatewayCommands::relaySet(relay, *m_relay.found), stage);
        return;
    case RelayStage::Done:
        relayDone();
        return;
    }
}

// Reads the relay's state and moves the procedure on according to the stage that asked.
void CommissionRunner::askRelay(const QString& command, RelayStage stage) {
    const int relay = m_relay.relay;
    const Matcher matcher = [relay](const QString& line) {
        if (ReplyChecks::relayClosed(line, relay))
            return LineMatch::Accept;
        return ReplyChecks::isErrorReply(line) ? LineMatch::Refuse : LineMatch::Ignore;
    };
    ask(command, CommandTag::relays, matcher, [this, stage, relay](const Answer& answer) {
        RelayRun& run = m_relay;
        // Only ReadRestored applies here, since askRelay() is called only for read stages.
        const bool restoring = stage == RelayStage::Restore || stage == RelayStage::ReadRestored;
        if (answer.outcome != Answer::Outcome::Accepted) {
            run.last.reset();
            // The run ends on a lost connection, or when neither the command nor the probe got any
            // line.
            const bool runEnds =
                answer.outcome == Answer::Outcome::Lost ||
                (answer.outcome == Answer::Outcome::TimedOut && !answer.linesSeen && !answer.gatewayAlive);
            // Without the found state there is nothing to restore to; a dead link cannot be used;
            // a failed restore is final. Each of these fails the check now.
            if (stage == RelayStage::ReadFound || runEnds || restoring) {
                QList<CheckNote> notes = run.problems;
                if (run.touched && run.found)
                    notes << note(CommissionTexts::notReturned, {relayWord(*run.found)});
                if (stage == RelayStage::ReadFound && answer.outcome == Answer::Outcome::TimedOut && answer.linesSeen)
                    notes << note(CommissionTexts::noRelayStatus, {QString::number(relay)});
                return failFor(answer, notes);
            }
            // The check has failed; what remains is to put the relay back.
            if (answer.outcome == Answer::Outcome::Refused)
                run.problems << note(CommissionTexts::errorAnswer, {answer.line});
            else
                run.problems << note(answer.linesSeen ? CommissionTexts::noExpectedAnswer : CommissionTexts::noAnswer,
                                     {secondsText()});
            return relayAdvance(RelayStage::Restore);
        }
        // The matcher accepted only a line for which relayClosed() parses, so value() holds.
        const bool closed = ReplyChecks::relayClosed(answer.line, relay).value();
        run.last = closed;
        switch (stage) {
        case RelayStage::ReadFound:
            run.found = closed;
            return relayAdvance(RelayStage::Close);
        case RelayStage::Close:
        case RelayStage::Open:
        case RelayStage::Restore:
            // Switches go through switchRelay.
            return;
        case RelayStage::ReadClosed:
            if (!closed) {
                run.problems << note(CommissionTexts::readAfterClosing, {relayWord(closed)});
                return relayAdvance(RelayStage::Restore);
            }
            return relayAdvance(RelayStage::Open);
        case RelayStage::ReadOpen:
            if (closed)
                run.problems << note(CommissionTexts::readAfterOpening, {relayWord(closed)});
            return relayAdvance(RelayStage::Restore);
        case RelayStage::ReadRestored:
        case RelayStage::Done:
            if (run.last != run.found)
                run.problems << note(CommissionTexts::notReturned, {relayWord(*run.found)});
            return relayDone();
        }
    });
}

// Switches the relay, then always reads it back, unless the link is lost or a restore is refused.
void CommissionRunner::switchRelay(const QString& command, RelayStage stage) {
    // Nothing promises an answer to a switch: a line of any kind, or none within the settle time, is taken
    // as done, and only the state read back afterwards judges the relay. An error line is a refusal.
    const Matcher matcher = [](const QString& line) {
        if (ReplyChecks::isErrorReply(line))
            return LineMatch::Refuse;
        return line.trimmed().isEmpty() ? LineMatch::Ignore : LineMatch::Accept;
    };
    const Then then = [this, stage](const Answer& answer) {
        RelayRun& run = m_relay;
        // Whatever the answer said, the relay's state is known again only once it is read back.
        run.last.reset();
        const bool restoring = stage == RelayStage::Restore;
        // A refused restore leaves nothing further to try, so the check fails with the relay not
        // back as found.
        if (answer.outcome == Answer::Outcome::Lost || (answer.outcome == Answer::Outcome::Refused && restoring)) {
            QList<CheckNote> notes = run.problems;
            if (run.found)
                notes << note(CommissionTexts::notReturned, {relayWord(*run.found)});
            return failFor(answer, notes);
        }
        if (answer.outcome == Answer::Outcome::Refused) {
            run.problems << note(CommissionTexts::errorAnswer, {answer.line});
            return relayAdvance(RelayStage::Restore);
        }
        // A timeout goes on like an accepted answer. Each switch stage is followed by its own
        // reading.
        relayAdvance(stage == RelayStage::Close  ? RelayStage::ReadClosed
                     : stage == RelayStage::Open ? RelayStage::ReadOpen
                                                 : RelayStage::ReadRestored);
    };
    // Waits only the settle time, not the command timeout; with no line by then, timedOut()
    // completes without a probe.
    ask(command, CommandTag::relays, matcher, then, Wait::Switch, m_plan.relaySwitchSettleMs);
}

// Decides the relay check's result from the problems and any cancel, then finishes it, which
// queues nextCheck().
void CommissionRunner::relayDone() {
    const RelayRun& run = m_relay;
    QList<CheckNote> notes;
    CheckResult result = CheckResult::Passed;
    // A fault seen before a cancel still counts: the relay did fail.
    if (!run.problems.isEmpty())
        result = CheckResult::Failed;
    else if (m_cancelRequested)
        result = CheckResult::NotRun;
    // After a cancel, nextCheck() ends the run, so the remaining checks are marked not run.
    if (m_cancelRequested)
        notes << note(CommissionTexts::cancelled);
    else if (run.problems.isEmpty())
        notes << note(CommissionTexts::relayWorked);
    notes += run.problems;
    // Reported only when a reading after the switches matched the found state; an unknown last
    // state adds nothing.
    if (run.found && run.last == run.found)
        notes << note(CommissionTexts::leftAsFound, {relayWord(*run.found)});
    finishCheck(result, notes);
}
