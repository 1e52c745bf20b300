/*
 * Runs CommissionRunner against a GatewaySimulator on a local address and checks each check's
 * result and notes, how the run ended, and the state the gateway is left in. The simulator starts
 * once. Before each test, init() drops the last transport, clears the simulator's faults, restores
 * its starting state and forgets the commands it received. The run helper connects a new
 * transport, lets a test hook into the runner before it starts, and waits up to a minute for
 * finished. Faults and handlers on commandReceived push the simulator into stuck relays, missing
 * loopback plugs, damaged bytes, silence, a closed connection or a cancel at a chosen command.
 */
#include "CommissionTestSupport.h"
#include "GatewaySimulator.h"

#include <QTest>

// The commissioning run against a simulated gateway: a healthy gateway passes every check, each fault
// fails exactly its check, a gateway that goes quiet or away ends the run cleanly, and relays are always
// left as they were found.
class TestCommissionRunner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fullRunPassesEveryCheck();
    void twoUnitsAtTheAddressFailTheIdentityNamingBoth();
    void eachFaultFailsExactlyItsCheck_data();
    void eachFaultFailsExactlyItsCheck();
    void silentEmitIsNotVerifiableRatherThanFailed();
    void loopbackSendsWhatTheDataBitsCarry_data();
    void loopbackSendsWhatTheDataBitsCarry();
    void gatewayThatStopsAnsweringEndsTheRun();
    void closedConnectionEndsTheRun();
    void cancelWhileARelayIsSwitchedPutsItBack_data();
    void cancelWhileARelayIsSwitchedPutsItBack();
    void cancelElsewhereStopsAtOnce();
    void unconnectedTransportRunsNothing();

private:
    // Runs the plan to its end; the transport stays with the test for the runner's life.
    std::unique_ptr<CommissionRunner> run(CommissionPlan plan, const std::function<void(CommissionRunner&)>& hook = {});
    // The plan most tests start from: two relays, two loopback ports, one COM setting and one IR
    // emission, with no discovery and two-second waits.
    static CommissionPlan optionalChecks();

    const QString m_host = QStringLiteral("127.0.0.151");
    GatewaySimulator* m_sim = nullptr;
    // Taken right after start, so init() can put the simulator back before each test.
    GatewayState m_initialState;
    // The runner gets only its raw pointer, so the transport lives here, outside the returned
    // runner, until the next init().
    std::unique_ptr<CommissionSocketTransport> m_transport;
};

void TestCommissionRunner::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();
}

void TestCommissionRunner::init() {
    // The previous test's runner is gone by now, so its transport can be dropped, and each test
    // connects afresh.
    m_transport.reset();
    m_sim->setFaults({});
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
}

CommissionPlan TestCommissionRunner::optionalChecks() {
    CommissionPlan plan;
    plan.relays = {1, 2};
    plan.loopbackPorts = {1, 6};
    // COM 3 is set to 19200 baud, 8 data bits, even parity and 1 stop bit; fullRunPassesEveryCheck
    // reads this back from the simulator.
    plan.comSettings = {{3, {"19200", "8", "EVEN", "1"}}};
    // Nothing comes back to show the code arrived, so on a healthy gateway this check ends
    // NotVerifiable rather than Passed.
    plan.irEmissions = {{2, "0000 006D 0000 0002 0156 00AB 0015 0651"}};
    plan.discovery = false;
    plan.commandTimeoutMs = 2000;
    plan.loopbackTimeoutMs = 2000;
    return plan;
}

std::unique_ptr<CommissionRunner> TestCommissionRunner::run(CommissionPlan plan,
                                                            const std::function<void(CommissionRunner&)>& hook) {
    // connectedTransport gives null when it cannot connect; run then gives null as well, which
    // each test's QVERIFY(runner) catches.
    m_transport = connectedTransport(m_host);
    if (!m_transport)
        return nullptr;
    auto runner = std::make_unique<CommissionRunner>(m_transport.get(), plan);
    // The hook runs before start(), so any connection it makes is in place for the first command.
    if (hook)
        hook(*runner);
    QSignalSpy finished(runner.get(), &CommissionRunner::finished);
    runner->start();
    // A run that ends inside start(), as with an unconnected transport, has already emitted
    // finished, and waiting would only time out. A run still going after a minute gives null.
    if (runner->isRunning() && !finished.wait(60000))
        return nullptr;
    return runner;
}

void TestCommissionRunner::fullRunPassesEveryCheck() {
    GatewayState state = m_initialState;
    // relays is indexed from zero, so index 1 is relay 2.
    state.relays[1] = true; // relay 2 is found closed
    // Sixteen inputs with the first and last on; the Inputs check must report the string exactly
    // as read.
    state.inputs = QStringLiteral("1000000000000001");
    m_sim->setState(state);
    CommissionPlan plan = optionalChecks();
    // Only this test and the twin test run discovery, since it needs the simulator's discovery
    // answers and its own wait.
    plan.discovery = true;
    plan.discoveryTimeoutMs = 5000;
    const auto runner = run(plan);
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    QVERIFY2(othersPassed(checks), qPrintable(describe(checks)));
    QCOMPARE(runner->ending(), CommissionRunner::Ending::Completed);
    QCOMPARE(checkTitled(checks, "Discovery identity")->result, CheckResult::Passed);
    QCOMPARE(checkTitled(checks, "IR port 2")->result, CheckResult::NotVerifiable);
    QCOMPARE(checkTitled(checks, "Inputs")->notes.constFirst().args, QStringList{"1000000000000001"});

    const GatewayIdentity& identity = runner->identity();
    QCOMPARE(identity.host, m_host);
    QCOMPARE(identity.version, m_initialState.version);
    QCOMPARE(identity.ipAddress, m_initialState.ipAddress);
    QCOMPARE(identity.macAddress, m_initialState.macAddress);
    QCOMPARE(identity.productID, QStringLiteral("1.144"));

    // Relays as found, the chosen setting in place, every byte value through both plugs.
    QCOMPARE(m_sim->state().relays, state.relays);
    // comPorts is indexed from zero, so index 2 is COM 3.
    QCOMPARE(m_sim->state().comPorts[2].baudRate, QStringLiteral("19200"));
    QCOMPARE(m_sim->state().comPorts[2].parity, QStringLiteral("EVEN"));
    // Each loopback port received the full pattern.
    QCOMPARE(m_sim->serialReceived(1), CommissionPlan::loopbackPattern());
    QCOMPARE(m_sim->serialReceived(6), CommissionPlan::loopbackPattern());
    const CommissionCheck* relay2 = checkTitled(checks, "Relay 2");
    // Found closed, relay 2 is read, then closed and read, then opened and read, then closed again
    // and read, ending as it began, as the last note says.
    QCOMPARE(relay2->commands, (QStringList{"$RELAYSTATUS 2", "$RC 2", "$RELAYSTATUS 2", "$RO 2", "$RELAYSTATUS 2",
                                            "$RC 2", "$RELAYSTATUS 2"}));
    QCOMPARE(relay2->notes.constLast(), (CheckNote{"Left %1, as found", {"CLOSED"}}));
}

void TestCommissionRunner::twoUnitsAtTheAddressFailTheIdentityNamingBoth() {
    // A second unit claims the same address in its discovery answers, as two new units at the factory
    // address do.
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.1.11"));
    // The twin listens on its own address but reports m_host as its IP, so discovery sees two MAC
    // addresses claiming m_host.
    config.state.ipAddress = m_host;
    GatewaySimulator twin(config);
    QString error;
    QVERIFY2(twin.start(&error), qPrintable(error));
    CommissionPlan plan = optionalChecks();
    // Only the fixed checks and discovery run, which keeps the run short.
    plan.relays.clear();
    plan.loopbackPorts.clear();
    plan.comSettings.clear();
    plan.irEmissions.clear();
    plan.discovery = true;
    plan.discoveryTimeoutMs = 3000;
    const auto runner = run(plan);
    QVERIFY(runner);
    const CommissionCheck* identity = checkTitled(runner->checks(), "Discovery identity");
    QCOMPARE(identity->result, CheckResult::Failed);
    QCOMPARE(identity->notes.size(), 1);
    const CheckNote& note = identity->notes.constFirst();
    QCOMPARE(note.text, QStringLiteral("Gateways with different MAC addresses answer at %1: %2"));
    QCOMPARE(note.args.value(0), m_host);
    // The second argument must name both MAC addresses.
    QVERIFY2(note.args.value(1).contains(m_initialState.macAddress), qPrintable(note.args.value(1)));
    QVERIFY2(note.args.value(1).contains(config.state.macAddress), qPrintable(note.args.value(1)));
    // Neither is reported as the gateway's.
    QVERIFY(runner->identity().macAddress.isEmpty());
}

void TestCommissionRunner::eachFaultFailsExactlyItsCheck_data() {
    QTest::addColumn<GatewayFaults>("faults");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("note");
    GatewayFaults stuck;
    // Relay 2 ignores switching, so it still reads open after closing.
    stuck.stuckRelays = {2};
    QTest::newRow("stuck relay") << stuck << "Relay 2"
                                 << "Read %1 after closing";
    GatewayFaults unplugged;
    unplugged.unpluggedComPorts = {1};
    QTest::newRow("no loopback plug") << unplugged << "COM 1 loopback"
                                      << "Nothing came back within %1 s; is the loopback plug fitted?";
    GatewayFaults corrupting;
    corrupting.corruptingComPorts = {6};
    QTest::newRow("damaged byte") << corrupting << "COM 6 loopback"
                                  << "Byte %1 came back as %2 at position %3";
    GatewayFaults inputs;
    // An unanswered command makes its check wait out commandTimeoutMs, two seconds here.
    inputs.unansweredCommands = {"$TRIGGER"};
    QTest::newRow("inputs unanswered") << inputs << "Inputs"
                                       << "No answer within %1 s";
    GatewayFaults version;
    version.unansweredCommands = {"$VERSION"};
    QTest::newRow("version unanswered") << version << "Version"
                                        << "No answer within %1 s";
    GatewayFaults setting;
    setting.unansweredCommands = {"$COM_SET"};
    QTest::newRow("setting unanswered") << setting << "COM 3 setting"
                                        << "No answer within %1 s";
}

void TestCommissionRunner::eachFaultFailsExactlyItsCheck() {
    QFETCH(GatewayFaults, faults);
    QFETCH(QString, check);
    QFETCH(QString, note);
    GatewayState state = m_initialState;
    // Relay 1 starts closed in every row, so the last comparison also shows that a closed relay is
    // put back.
    state.relays[0] = true;
    m_sim->setState(state);
    m_sim->setFaults(faults);
    const auto runner = run(optionalChecks());
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    const CommissionCheck* failed = checkTitled(checks, check);
    QVERIFY(failed);
    QCOMPARE(failed->result, CheckResult::Failed);
    QCOMPARE(failed->notes.constFirst().text, note);
    // Naming the check lets just that one fail, while all the rest must pass.
    QVERIFY2(othersPassed(checks, check), qPrintable(describe(checks)));
    QCOMPARE(runner->ending(), CommissionRunner::Ending::Completed);
    QCOMPARE(m_sim->state().relays, state.relays);
}

void TestCommissionRunner::silentEmitIsNotVerifiableRatherThanFailed() {
    // A gateway that takes the emit command without a word, while still answering the others.
    GatewayFaults faults;
    // Only $IREMIT goes unanswered.
    faults.unansweredCommands = {"$IREMIT"};
    m_sim->setFaults(faults);
    const auto runner = run(optionalChecks());
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    const CommissionCheck* ir = checkTitled(checks, "IR port 2");
    QVERIFY(ir);
    QCOMPARE(ir->result, CheckResult::NotVerifiable);
    // The usual not-verifiable note comes first, then the timeout note; the silence does not turn
    // the check into Failed.
    QCOMPARE(ir->notes.size(), 2);
    QCOMPARE(ir->notes.at(0).text, QStringLiteral("Sent, not verifiable"));
    QCOMPARE(ir->notes.at(1).text, QStringLiteral("No answer within %1 s"));
    QVERIFY2(othersPassed(checks, "IR port 2"), qPrintable(describe(checks)));
    QCOMPARE(runner->ending(), CommissionRunner::Ending::Completed);
}

void TestCommissionRunner::loopbackSendsWhatTheDataBitsCarry_data() {
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<int>("values");
    // 2^8 = 256, 2^7 = 128 and 2^5 = 32: only values that fit in the data bits are sent.
    QTest::newRow("8 data bits") << "8" << 256;
    QTest::newRow("7 data bits") << "7" << 128;
    QTest::newRow("5 data bits") << "5" << 32;
}

void TestCommissionRunner::loopbackSendsWhatTheDataBitsCarry() {
    QFETCH(QString, dataBits);
    QFETCH(int, values);
    // The simulated line drops the top bits a port with fewer data bits cannot carry, as a real one does.
    GatewayState state = m_initialState;
    // Index 0 is COM 1, the only loopback port in this plan.
    state.comPorts[0].dataBits = dataBits;
    m_sim->setState(state);
    CommissionPlan plan = optionalChecks();
    plan.loopbackPorts = {1};
    const auto runner = run(plan);
    QVERIFY(runner);
    const CommissionCheck* loopback = checkTitled(runner->checks(), "COM 1 loopback");
    QVERIFY2(loopback->result == CheckResult::Passed, qPrintable(describe(runner->checks())));
    QCOMPARE(loopback->serialSent, CommissionPlan::loopbackPattern(dataBits.toInt()));
    QCOMPARE(loopback->serialSent.size(), values);
    QCOMPARE(loopback->notes.constFirst(),
             (CheckNote{"All %1 byte values came back intact", {QString::number(values)}}));
    // The detail says why fewer values went out.
    QCOMPARE(loopback->notes.size(), values < 256 ? 2 : 1);
}

void TestCommissionRunner::gatewayThatStopsAnsweringEndsTheRun() {
    // The gateway goes quiet after its answer about COM 2.
    connect(m_sim, &GatewaySimulator::commandReceived, this, [this](const QString& command) {
        if (command == QLatin1StringView("$COMSTATUS 2")) {
            GatewayFaults quiet;
            // With "*", the simulator answers no command at all after the one for COM 2.
            quiet.unansweredCommands = {"*"};
            m_sim->setFaults(quiet);
        }
    });
    const auto runner = run(optionalChecks());
    // The handler is removed right away, so later tests are not silenced.
    disconnect(m_sim, &GatewaySimulator::commandReceived, this, nullptr);
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    QCOMPARE(runner->ending(), CommissionRunner::Ending::GatewaySilent);
    const CommissionCheck* com3 = checkTitled(checks, "COM 3 parameters");
    QCOMPARE(com3->result, CheckResult::Failed);
    QCOMPARE(com3->notes.constLast().text, QStringLiteral("The gateway stopped answering"));
    // The check sent its command and one more to see whether the gateway still answers.
    QCOMPARE(com3->commands, (QStringList{"$COMSTATUS 3", "$VERSION"}));
    bool after = false;
    for (const CommissionCheck& c : checks) {
        if (after) {
            QCOMPARE(c.result, CheckResult::NotRun);
            QVERIFY(c.commands.isEmpty());
        }
        // after turns true at COM 3's own entry, so only the checks that follow it must be NotRun.
        after = after || &c == com3;
        if (!after)
            QCOMPARE(c.result, c.kind == CheckKind::DiscoveryIdentity ? CheckResult::Skipped : CheckResult::Passed);
    }
}

void TestCommissionRunner::closedConnectionEndsTheRun() {
    GatewayFaults closing;
    closing.closeAfterLines = 3; // the version line, then two lines into the IP configuration
    m_sim->setFaults(closing);
    const auto runner = run(optionalChecks());
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    QCOMPARE(runner->ending(), CommissionRunner::Ending::ConnectionLost);
    QCOMPARE(checks.at(0).result, CheckResult::Passed);
    // The second check, the IP configuration, fails when the connection closes.
    QCOMPARE(checks.at(1).result, CheckResult::Failed);
    QCOMPARE(checks.at(1).notes.constFirst().text, QStringLiteral("The connection to the gateway closed"));
    for (qsizetype i = 2; i < checks.size(); ++i)
        QCOMPARE(checks.at(i).result, CheckResult::NotRun);
}

void TestCommissionRunner::cancelWhileARelayIsSwitchedPutsItBack_data() {
    QTest::addColumn<bool>("foundClosed");
    QTest::addColumn<QString>("cancelAt");
    // Each row cancels at the first command that moves relay 2 away from how it was found: closing
    // when it was found open, opening when it was found closed.
    QTest::newRow("found open, cancelled while closing") << false << "$RC 2";
    QTest::newRow("found closed, cancelled while opening") << true << "$RO 2";
}

void TestCommissionRunner::cancelWhileARelayIsSwitchedPutsItBack() {
    QFETCH(bool, foundClosed);
    QFETCH(QString, cancelAt);
    GatewayState state = m_initialState;
    state.relays[1] = foundClosed;
    m_sim->setState(state);
    // The cancel fires as the simulator receives cancelAt, so it lands while that relay command is
    // still waiting for its answer.
    const auto runner = run(optionalChecks(), [this, cancelAt](CommissionRunner& r) {
        connect(m_sim, &GatewaySimulator::commandReceived, &r, [&r, cancelAt](const QString& command) {
            if (command == cancelAt)
                r.cancel();
        });
    });
    QVERIFY(runner);
    const QList<CommissionCheck>& checks = runner->checks();
    QCOMPARE(runner->ending(), CommissionRunner::Ending::Cancelled);
    // Despite the cancel, every relay is back as it was found.
    QCOMPARE(m_sim->state().relays, state.relays);
    const CommissionCheck* relay2 = checkTitled(checks, "Relay 2");
    QCOMPARE(relay2->result, CheckResult::NotRun);
    // Cancelled first, then the note that the relay was put back as found.
    QCOMPARE(relay2->notes,
             (QList<CheckNote>{{"Cancelled", {}}, {"Left %1, as found", {foundClosed ? "CLOSED" : "OPEN"}}}));
    QCOMPARE(checkTitled(checks, "Relay 1")->result, CheckResult::Passed);
    // The IR check comes after the relays and never runs, so no $IREMIT reaches the simulator.
    QCOMPARE(checkTitled(checks, "IR port 2")->result, CheckResult::NotRun);
    QVERIFY(!m_sim->receivedCommands().join(u' ').contains(QLatin1StringView("$IREMIT")));
}

void TestCommissionRunner::cancelElsewhereStopsAtOnce() {
    const auto runner = run(optionalChecks(), [this](CommissionRunner& r) {
        connect(m_sim, &GatewaySimulator::commandReceived, &r, [&r](const QString& command) {
            // Cancelled as the inputs command arrives; nothing is switched there, so nothing has
            // to be put back.
            if (command == QLatin1StringView("$TRIGGER"))
                r.cancel();
        });
    });
    QVERIFY(runner);
    QCOMPARE(runner->ending(), CommissionRunner::Ending::Cancelled);
    const QList<CommissionCheck>& checks = runner->checks();
    QCOMPARE(checkTitled(checks, "Inputs")->result, CheckResult::NotRun);
    QCOMPARE(checkTitled(checks, "Inputs")->notes, (QList<CheckNote>{{"Cancelled", {}}}));
    // No command goes out after $TRIGGER.
    QVERIFY(m_sim->receivedCommands().endsWith(QStringLiteral("$TRIGGER")));
}

void TestCommissionRunner::unconnectedTransportRunsNothing() {
    // No connection is opened.
    CommissionSocketTransport transport(m_host, 7500); // never opened
    CommissionRunner runner(&transport, optionalChecks());
    QSignalSpy finished(&runner, &CommissionRunner::finished);
    runner.start();
    // finished is emitted inside start(), so the spy holds it without waiting.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(runner.ending(), CommissionRunner::Ending::ConnectionLost);
    // The first check fails and every other check is NotRun, so with n checks notRun is n - 1.
    QCOMPARE(runner.checks().constFirst().result, CheckResult::Failed);
    QCOMPARE(CommissionSummary::of(runner.checks()).notRun, runner.checks().size() - 1);
}

QTEST_GUILESS_MAIN(TestCommissionRunner)
#include "tst_commissionrunner.moc"
