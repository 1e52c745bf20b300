/*
 * Checks CommissionPlan and its text helpers without any gateway. It covers the list of checks a
 * plan produces, and the parsing of relay lists, COM settings and IR codes from command-line text.
 * It also covers the problems reported for bad values, the time limit for a serial loopback, and
 * the CommissionTexts time formats. The parsers return an optional value and fill in a message
 * when they refuse the text.
 */
#include "commission/CommissionPlan.h"
#include "commission/CommissionTexts.h"

#include <QTest>

// What a commissioning run checks, and how the command line's values are read and refused.
class TestCommissionPlan : public QObject {
    Q_OBJECT

private slots:
    void timesReadAsAPersonReadsThem_data();
    void timesReadAsAPersonReadsThem();
    void checksRunInOrderAndOnlyNamedOptionalOnes();
    void numberList_data();
    void numberList();
    void comSetting_data();
    void comSetting();
    void irEmission_data();
    void irEmission();
    void problemsNameEachBadValue();
    void loopbackTimeFollowsTheSerialSpeed();
};

void TestCommissionPlan::checksRunInOrderAndOnlyNamedOptionalOnes() {
    // A default plan holds only the fixed checks: version, IP configuration, discovery identity,
    // inputs and six COM parameter readings.
    CommissionPlan plan;
    QList<CheckKind> kinds;
    for (const CommissionCheck& c : plan.checks())
        kinds << c.kind;
    // Nothing that moves equipment or sends on a port unless named.
    QCOMPARE(kinds, (QList<CheckKind>{CheckKind::Version, CheckKind::IpConfiguration, CheckKind::DiscoveryIdentity,
                                      CheckKind::Inputs, CheckKind::ComParameters, CheckKind::ComParameters,
                                      CheckKind::ComParameters, CheckKind::ComParameters, CheckKind::ComParameters,
                                      CheckKind::ComParameters}));

    // Optional checks follow the ten fixed ones, grouped by kind in this order: COM settings,
    // loopbacks, relays, IR emissions. Relays keep the order given, so 3 comes before 1, and the
    // total is 10 + 1 + 1 + 2 + 1 = 15.
    plan.relays = {3, 1};
    plan.loopbackPorts = {2};
    plan.comSettings = {{5, {"19200", "8", "NONE", "1"}}};
    plan.irEmissions = {{4, "0000 006D 0000 0002 0156 00AB 0015 0651"}};
    const QList<CommissionCheck> checks = plan.checks();
    QCOMPARE(checks.size(), 10 + 5);
    QCOMPARE(checks.at(10).kind, CheckKind::ComSetting);
    QCOMPARE(checks.at(10).target, 5);
    QCOMPARE(checks.at(11).kind, CheckKind::ComLoopback);
    QCOMPARE(checks.at(12).target, 3);
    QCOMPARE(checks.at(13).target, 1);
    QCOMPARE(checks.at(14).kind, CheckKind::IrEmit);
    // No check carries a result before the plan is run.
    for (const CommissionCheck& c : checks)
        QCOMPARE(c.result, CheckResult::Pending);
}

void TestCommissionPlan::numberList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("error");
    // Pieces may carry spaces. A repeated number is dropped and the first position is kept, so "3,
    // 1,3" gives 3 then 1.
    QTest::newRow("two") << "1,3" << QList<int>{1, 3} << QString();
    QTest::newRow("repeat dropped") << "3, 1,3" << QList<int>{3, 1} << QString();
    QTest::newRow("above range") << "1,9" << QList<int>{} << "relay 9 is outside 1 to 8";
    QTest::newRow("zero") << "0" << QList<int>{} << "relay 0 is outside 1 to 8";
    // The first bad piece is quoted in the message, and an empty piece between two commas shows as
    // ''.
    QTest::newRow("word") << "1,x" << QList<int>{} << "'x' is not a relay number";
    QTest::newRow("empty piece") << "1,,2" << QList<int>{} << "'' is not a relay number";
}

void TestCommissionPlan::numberList() {
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, error);
    QString message;
    const auto read = CommissionPlanText::numberList(text, QStringLiteral("relay"), 1, 8, &message);
    // A null error string marks a row that must parse. The message is compared exactly here, but
    // only as a substring in the COM and IR tests.
    QCOMPARE(read.has_value(), error.isNull());
    if (read)
        QCOMPARE(*read, numbers);
    else
        QCOMPARE(message, error);
}

void TestCommissionPlan::comSetting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain") << "3=19200,8,NONE,1"
                           << "19200,8,NONE,1" << QString();
    // Parity is upper-cased, and a stop value of 1.5 is kept as written.
    QTest::newRow("gateway spelling kept") << "3=9600,7,even,1.5"
                                           << "9600,7,EVEN,1.5" << QString();
    QTest::newRow("port out of range") << "7=9600,8,NONE,1" << QString() << "COM port 7 is outside 1 to 6";
    QTest::newRow("no port") << "9600,8,NONE,1" << QString() << "'9600,8,NONE,1' is not PORT=BAUD,DATA,PARITY,STOP";
    // 19200 is accepted but 19201 is refused, so the value must be a known rate, not just any
    // number.
    QTest::newRow("unknown baud") << "3=19201,8,NONE,1" << QString() << "'19201' is not a baud rate";
    QTest::newRow("three values") << "3=9600,8,NONE" << QString() << "is not four serial values";
    QTest::newRow("bad parity") << "3=9600,8,MAYBE,1" << QString() << "'MAYBE' is not a parity";
}

void TestCommissionPlan::comSetting() {
    QFETCH(QString, text);
    QFETCH(QString, values);
    QFETCH(QString, error);
    QString message;
    const auto read = CommissionPlanText::comSetting(text, &message);
    QCOMPARE(read.has_value(), error.isNull());
    if (read) {
        QCOMPARE(read->values.join(u','), values);
    } else {
        QVERIFY2(message.contains(error), qPrintable(message));
    }
}

void TestCommissionPlan::irEmission_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    // Both a Pronto code and a code starting with K convert to an $IREMIT command for the given
    // port, and the whole converted command is compared.
    QTest::newRow("pronto") << "2=0000 006D 0000 0002 0156 00AB 0015 0651"
                            << "$IREMIT 2 9470,1,1,156,AB,15,651" << QString();
    QTest::newRow("keene") << "3=K 2601 2328 1194 0230 0230 0230 2000"
                           << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000" << QString();
    QTest::newRow("port out of range") << "9=0000 006D 0000 0002 0156 00AB 0015 0651" << QString()
                                       << "IR port 9 is outside 1 to 8";
    QTest::newRow("code that does not convert") << "2=hello there, gateway" << QString() << "cannot be converted";
    // An empty code after the equals sign is refused with the same message as text that does not
    // convert.
    QTest::newRow("no code") << "2=" << QString() << "cannot be converted";
    QTest::newRow("no port") << "0000 006D" << QString() << "is not PORT=CODE";
}

void TestCommissionPlan::irEmission() {
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QString, error);
    QString message;
    const auto read = CommissionPlanText::irEmission(text, &message);
    QCOMPARE(read.has_value(), error.isNull());
    if (read)
        QCOMPARE(CommissionPlan::irCommand(*read).value(), command);
    else
        QVERIFY2(message.contains(error), qPrintable(message));
}

void TestCommissionPlan::problemsNameEachBadValue() {
    CommissionPlan plan;
    QVERIFY(plan.problems().isEmpty());
    // Relay 2 is valid and produces no message. The four problems therefore come, in this order,
    // from relay 12, COM port 0, the repeated setting for COM port 2 and the IR text.
    plan.relays = {2, 12};
    plan.loopbackPorts = {0};
    plan.comSettings = {{2, {"9600", "8", "NONE", "1"}}, {2, {"9600", "8", "NONE", "2"}}};
    plan.irEmissions = {{1, "not a code at all"}};
    const QStringList problems = plan.problems();
    QCOMPARE(problems.size(), 4);
    QVERIFY(problems.at(0).contains(QLatin1StringView("relay 12")));
    QVERIFY(problems.at(1).contains(QLatin1StringView("COM port 0")));
    // Two settings for one port are a problem even though each setting alone is valid.
    QVERIFY(problems.at(2).contains(QLatin1StringView("COM port 2 is given two settings")));
    QVERIFY(problems.at(3).contains(QLatin1StringView("not a code at all")));
}

void TestCommissionPlan::loopbackTimeFollowsTheSerialSpeed() {
    // 256 bytes of 10 bits at 9600 baud take 267 ms on the wire; twice that is allowed.
    QCOMPARE(CommissionPlan::loopbackTimeLimitMs({"9600", "8", "NONE", "1"}, 1000), 1000 + 2 * 267);
    // 300 baud with parity and two stop bits: 12 bits a byte, 10240 ms on the wire.
    QCOMPARE(CommissionPlan::loopbackTimeLimitMs({"300", "8", "EVEN", "2"}, 1000), 1000 + 2 * 10240);
    // Unknown parameters count as the slowest setting.
    QVERIFY(CommissionPlan::loopbackTimeLimitMs({}, 1000) >= 1000 + 2 * 10240);
}

void TestCommissionPlan::timesReadAsAPersonReadsThem_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("duration");
    // seconds() rounds to one decimal and drops a trailing zero, so 3534 ms reads 3.5 and 2960 ms
    // reads 3. durationText switches to seconds only from one second up, giving "3.5 s" but "500
    // ms".
    QTest::newRow("a loopback's limit") << qint64(3534) << "3.5"
                                        << "3.5 s";
    QTest::newRow("whole seconds") << qint64(3000) << "3"
                                   << "3 s";
    QTest::newRow("rounds up to the next second") << qint64(2960) << "3"
                                                  << "3 s";
    QTest::newRow("half a second") << qint64(500) << "0.5"
                                   << "500 ms";
    // Below a tenth of a second seconds() keeps two decimals, so 40 ms reads 0.04 instead of
    // rounding to 0.
    QTest::newRow("too short for a tenth") << qint64(40) << "0.04"
                                           << "40 ms";
    QTest::newRow("nothing") << qint64(0) << "0"
                             << "0 ms";
}

void TestCommissionPlan::timesReadAsAPersonReadsThem() {
    QFETCH(qint64, ms);
    QFETCH(QString, seconds);
    QFETCH(QString, duration);
    QCOMPARE(CommissionTexts::seconds(ms), seconds);
    QCOMPARE(CommissionTexts::durationText(ms), duration);
}

QTEST_GUILESS_MAIN(TestCommissionPlan)
#include "tst_commissionplan.moc"
