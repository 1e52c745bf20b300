/*
 * Drives LibraryRunner against FakeTransport, a transport whose replies the test feeds by hand.
 * Each test starts a run, then pushes control lines or COM chunks through the transport's report
 * functions. It then checks the results, the command texts that were sent and how the run ended.
 * The table-driven test covers one entry's outcome from its expected text, time limit and reply
 * source. The others cover COM settings sent ahead of serial data, stopping at a failure, entries
 * that cannot be sent, cancelling during the delay and a missing connection.
 */
#include "library/LibraryRunner.h"
#include "library/LibraryTransport.h"

#include <QSignalSpy>
#include <QTest>

// Running entries against a transport that the test answers: expected answers, time limits, the delay,
// stopping and cancelling.
class TestLibraryRunner : public QObject {
    Q_OBJECT

private slots:
    void outcomeOfOneEntry_data();
    void outcomeOfOneEntry();
    void serialParametersAreConfirmedBeforeTheData();
    void stopsAtTheFirstFailureWhenAsked();
    void entryThatCannotBeSentDoesNotStopTheRun();
    void cancelStopsBeforeTheNextEntry();
    void notConnectedEndsTheRun();
};

namespace {

// Records each outgoing command as a string in sent instead of writing it. Serial sends are
// prefixed "COMn " so checks can tell them from control commands, and they return false while
// serialOpen is false. line() and serial() let the test play the gateway through the base class's
// report functions.
class FakeTransport : public LibraryTransport {
public:
    bool isConnected() const override { return connected; }
    void sendCommand(const QString& command) override { sent << command; }
    bool sendSerial(int com, const QString& text) override {
        if (!serialOpen)
            return false;
        sent << QStringLiteral("COM%1 ").arg(com) + text;
        return true;
    }
    void line(const QByteArray& text) const { reportControlLine(text); }
    void serial(int com, const QByteArray& bytes) const { reportSerialData(com, bytes); }

    // Read by the runner through isConnected(); notConnectedEndsTheRun clears it to end the run
    // before anything is sent.
    bool connected = true;
    bool serialOpen = true;
    QStringList sent;
};

// The label and the action text are both text. An empty expect leaves node.expect unset, and the
// "no expected answer" row shows such an entry ends as "sent".
LibraryNode control(const QString& text, const QString& expect = QString(), int timeoutMs = 2000) {
    LibraryAction action;
    action.text = text;
    LibraryNode node = LibraryNode::entry(text, action);
    if (!expect.isEmpty())
        node.expect = LibraryExpect{expect, timeoutMs};
    return node;
}

// Every serial entry gets a fixed 300 ms limit, so rows whose answer never reaches it finish
// quickly.
LibraryNode serial(int com, const QString& text, const QString& expect) {
    LibraryAction action;
    action.kind = LibraryAction::Kind::Serial;
    action.port = com;
    action.text = text;
    LibraryNode node = LibraryNode::entry(text, action);
    node.expect = LibraryExpect{expect, 300};
    return node;
}

} // namespace

// Each row gives an entry, the control lines and COM 2 chunks fed after it is sent, and the
// expected outcome name and received text. Received text is compared in escaped form, so a control
// line comes back with its CR LF as \x0D\x0A.
void TestLibraryRunner::outcomeOfOneEntry_data() {
    QTest::addColumn<LibraryNode>("entry");
    QTest::addColumn<QList<QByteArray>>("controlLines");
    QTest::addColumn<QList<QByteArray>>("com2Chunks");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("received");
    using Chunks = QList<QByteArray>;
    QTest::newRow("no expected answer") << control("$TRIGGER") << Chunks{} << Chunks{} << "sent"
                                        << "";
    QTest::newRow("control reply contains it")
        << control("$VERSION", "2.1") << Chunks{"VERSION : 2.1.4"} << Chunks{} << "matched"
        << "VERSION : 2.1.4\\x0D\\x0A";
    QTest::newRow("reply with escapes in the expectation")
        << control("$RC 1", "CLOSED\\x0D\\x0A") << Chunks{"RELAY 1 CLOSED"} << Chunks{} << "matched"
        << "RELAY 1 CLOSED\\x0D\\x0A";
    QTest::newRow("other reply") << control("$VERSION", "3.0", 200) << Chunks{"VERSION : 2.1.4"} << Chunks{}
                                 << "no match"
                                 << "VERSION : 2.1.4\\x0D\\x0A";
    QTest::newRow("silence") << control("$VERSION", "2.1", 200) << Chunks{} << Chunks{} << "no answer"
                             << "";
    // Only the three chunks joined contain the expectation: "PWR ON\r" holds "ON\r" once the third
    // arrives, and the bare CR appears escaped in the received text.
    QTest::newRow("serial answer split across reads")
        << serial(2, "PWR?", "ON\\x0D") << Chunks{} << Chunks{"PW", "R O", "N\r"} << "matched"
        << "PWR ON\\x0D";
    // A control line is not heard by a serial entry, and COM 2 data does not answer an entry on
    // COM 3, so both rows time out with nothing received.
    QTest::newRow("control reply does not answer a serial entry")
        << serial(2, "PWR?", "ON") << Chunks{"ON"} << Chunks{} << "no answer"
        << "";
    QTest::newRow("another COM port does not answer either")
        << serial(3, "PWR?", "ON") << Chunks{} << Chunks{"ON"} << "no answer"
        << "";
}

void TestLibraryRunner::outcomeOfOneEntry() {
    QFETCH(LibraryNode, entry);
    QFETCH(QList<QByteArray>, controlLines);
    QFETCH(QList<QByteArray>, com2Chunks);
    QFETCH(QString, outcome);
    QFETCH(QString, received);
    FakeTransport transport;
    LibraryRunner runner(&transport);
    QSignalSpy finished(&runner, &LibraryRunner::finished);
    // The first entry is sent at once, inside start, which is why exactly one command is recorded
    // before any reply is fed.
    runner.start({entry});
    QCOMPARE(transport.sent.size(), 1);
    for (const QByteArray& line : controlLines)
        transport.line(line);
    for (const QByteArray& chunk : com2Chunks)
        transport.serial(2, chunk);
    // QTRY_COMPARE keeps the event loop turning so the 200 ms and 300 ms limits of the unanswered
    // rows can expire.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(runner.results().size(), 1);
    QCOMPARE(LibraryResult::outcomeName(runner.results().first().outcome), outcome);
    QCOMPARE(runner.results().first().receivedText(), received);
    QVERIFY(runner.results().first().sentAt.isValid());
    QCOMPARE(runner.ending(), LibraryRunner::Ending::Completed);
}

void TestLibraryRunner::serialParametersAreConfirmedBeforeTheData() {
    FakeTransport transport;
    LibraryRunner runner(&transport);
    LibraryNode entry = serial(4, "PWR ON\\x0D", "OK");
    entry.action.comParameters = QStringList{"19200", "8", "NONE", "1"};
    runner.start({entry});
    // With comParameters set, the COM setting command goes first and the serial data is held back.
    QCOMPARE(transport.sent, QStringList{"$COM_SET 4 19200,8,NONE,1\\x0D"});
    // An unrelated control line is not taken as the confirmation, so nothing more is sent.
    transport.line("VERSION : 2.1.4");
    QCOMPARE(transport.sent.size(), 1);
    // Only the gateway's report of the applied settings releases the serial data.
    transport.line("COM 4 IS SET TO : 19200,8,NONE,1");
    QCOMPARE(transport.sent, (QStringList{"$COM_SET 4 19200,8,NONE,1\\x0D", "COM4 PWR ON\\x0D"}));
    transport.serial(4, "OK");
    // The match ends the run inside the serial report call, with no waiting.
    QVERIFY(!runner.isRunning());
    QCOMPARE(runner.results().first().outcome, LibraryResult::Outcome::Matched);
}

void TestLibraryRunner::stopsAtTheFirstFailureWhenAsked() {
    for (const bool stop : {true, false}) {
        FakeTransport transport;
        LibraryRunner runner(&transport);
        QSignalSpy finished(&runner, &LibraryRunner::finished);
        // A expects text that never comes and fails after 50 ms. With stop set, the run ends there
        // and B is never sent. Without it, B runs and the run still ends as Completed.
        runner.start({control("A", "never", 50), control("B")}, {0, stop});
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(runner.results().size(), stop ? 1 : 2);
        QCOMPARE(runner.ending(), stop ? LibraryRunner::Ending::StoppedAtFailure : LibraryRunner::Ending::Completed);
        QCOMPARE(transport.sent, stop ? QStringList{"A\\x0D"} : QStringList({"A\\x0D", "B\\x0D"}));
    }
}

void TestLibraryRunner::entryThatCannotBeSentDoesNotStopTheRun() {
    FakeTransport transport;
    transport.serialOpen = false;
    LibraryAction ir;
    ir.kind = LibraryAction::Kind::Ir;
    ir.text = QStringLiteral("not an IR code");
    LibraryRunner runner(&transport);
    QSignalSpy finished(&runner, &LibraryRunner::finished);
    // The IR entry fails to convert, and the serial entry fails because the port is closed. Both
    // are NotSent, yet even with stop on failure set the run goes on to C.
    runner.start({LibraryNode::entry("IR", ir), serial(1, "X", "Y"), control("C")}, {0, true});
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(runner.results().size(), 3);
    QCOMPARE(runner.results().at(0).outcome, LibraryResult::Outcome::NotSent);
    QCOMPARE(runner.results().at(0).reason, QStringLiteral("The IR code cannot be converted."));
    QCOMPARE(runner.results().at(1).reason, QStringLiteral("The COM port is not open."));
    QCOMPARE(transport.sent, QStringList{"C\\x0D"});
    // The summary starts with the IR entry's line: label, "-", outcome name and reason, separated
    // by tabs.
    QVERIFY(runner.summaryText().startsWith("IR\t-\tnot sent\tThe IR code cannot be converted.\n"));
}

void TestLibraryRunner::cancelStopsBeforeTheNextEntry() {
    FakeTransport transport;
    LibraryRunner runner(&transport);
    QSignalSpy finished(&runner, &LibraryRunner::finished);
    QSignalSpy entryFinished(&runner, &LibraryRunner::entryFinished);
    // The 60-second delay between entries keeps B pending long enough to cancel it.
    runner.start({control("A"), control("B"), control("C")}, {60000, false});
    // The first went at once; the second waits for the delay.
    QCOMPARE(transport.sent, QStringList{"A\\x0D"});
    QCOMPARE(entryFinished.size(), 1);
    // cancel emits finished synchronously; the wait after it shows the pending delay was dropped
    // and B never went out.
    runner.cancel();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(runner.ending(), LibraryRunner::Ending::Cancelled);
    QTest::qWait(50);
    QCOMPARE(transport.sent, QStringList{"A\\x0D"});
}

void TestLibraryRunner::notConnectedEndsTheRun() {
    FakeTransport transport;
    transport.connected = false;
    LibraryRunner runner(&transport);
    QSignalSpy finished(&runner, &LibraryRunner::finished);
    runner.start({control("A"), control("B")});
    QTRY_COMPARE(finished.size(), 1);
    // The first entry is given a result with the reason; the run then ends as NotConnected, so B
    // gets no result.
    QCOMPARE(runner.results().size(), 1);
    QCOMPARE(runner.results().first().reason, QStringLiteral("Not connected to a gateway."));
    QCOMPARE(runner.ending(), LibraryRunner::Ending::NotConnected);
    QVERIFY(transport.sent.isEmpty());
}

QTEST_GUILESS_MAIN(TestLibraryRunner)
#include "tst_libraryrunner.moc"
