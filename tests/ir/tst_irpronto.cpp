// Marks and spaces to Pronto raw, and imported signals to the codes the IR tab and the batch conversion use.
#include "ir/IrPronto.h"

#include <QTest>

// Qt Test runs each private slot as a test; a slot ending in _data fills a table whose rows are
// fed, one at a time, to the slot of the same name.
class TestIrPronto : public QObject {
    Q_OBJECT
private slots:
    void fromDurations_data();
    void fromDurations();
    void refused_data();
    void refused();
    void emitCommandGoesThroughTheProntoRoute();
    void codesAlreadyInFieldForm();
    void durationsOfPronto();
};

// Expected strings are Pronto raw: 0000, the frequency word, 0000 once pairs, then the pair count,
// so every pair lands in the repeated part; each duration is written as its count of carrier
// periods in hexadecimal.
void TestIrPronto::fromDurations_data() {
    QTest::addColumn<QList<quint32>>("durations");
    QTest::addColumn<qint32>("carrier");
    QTest::addColumn<QString>("pronto");
    // 4145146 / 38000 = 109.08 -> 006D; 9000 us = 342.26 periods, 4500 = 171.13, 560 = 21.30.
    QTest::newRow("NEC lead-in") << QList<quint32>{9000, 4500, 560, 560} << 38000
                                 << "0000 006D 0000 0002 0156 00AB 0015 0015";
    // A list ending with a mark gets 100,000 us of space: 3802.9 periods -> 0EDB.
    QTest::newRow("ends with a mark") << QList<quint32>{560} << 38000 << "0000 006D 0000 0001 0015 0EDB";
    // 1700 us = 64.65 -> 65 (rounded up); 0 is kept at 1; ten seconds at FFFF.
    QTest::newRow("rounding and limits") << QList<quint32>{1700, 0, 10000000, 560} << 38000
                                         << "0000 006D 0000 0002 0041 0001 FFFF 0015";
    // 4145146 / 40000 = 103.63 -> 104 (rounded up); 600 us = 23.9 -> 24.
    QTest::newRow("frequency word rounded up") << QList<quint32>{600, 600} << 40000 << "0000 0068 0000 0001 0018 0018";
    // 4145146 / 36000 = 115.14 -> 0073; 889 us at 4145146 / 115 = 36044.7 Hz is 32.04 periods ->
    // 0020.
    QTest::newRow("RC5 half-bits at 36 kHz") << QList<quint32>{889, 889} << 36000 << "0000 0073 0000 0001 0020 0020";
    // The lowest carrier whose frequency word still fits four digits.
    QTest::newRow("64 Hz") << QList<quint32>{1000000, 1000000} << 64 << "0000 FD00 0000 0001 0040 0040";
}

void TestIrPronto::fromDurations() {
    QFETCH(QList<quint32>, durations);
    QFETCH(qint32, carrier);
    QFETCH(QString, pronto);
    QCOMPARE(IrPronto::fromDurations(durations, carrier), pronto);
    // Every accepted row must also get no problem from durationsProblem, so the two functions
    // agree on what can be written.
    QVERIFY(!IrPronto::durationsProblem(durations, carrier));
}

// 4145146 / 63 = 65796 overflows the four-digit frequency word, 4145146 / 9000000 = 0.46 is under
// one, and 2 * 0x10000 durations make 65536 pairs, one more than the count word holds.
void TestIrPronto::refused_data() {
    QTest::addColumn<QList<quint32>>("durations");
    QTest::addColumn<qint32>("carrier");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing") << QList<quint32>{} << 38000 << "the signal has no marks or spaces";
    QTest::newRow("no carrier") << QList<quint32>{560, 560} << 0 << "the signal has no carrier frequency";
    QTest::newRow("negative carrier") << QList<quint32>{560, 560} << -38000 << "the signal has no carrier frequency";
    QTest::newRow("carrier too low") << QList<quint32>{560, 560} << 63
                                     << "the carrier frequency of 63 Hz cannot be written in Pronto raw";
    QTest::newRow("carrier too high") << QList<quint32>{560, 560} << 9000000
                                      << "the carrier frequency of 9000000 Hz cannot be written in Pronto raw";
    QTest::newRow("too many pairs") << QList<quint32>(2 * 0x10000, 500) << 38000
                                    << "the signal has more than 65535 mark and space pairs";
}

// A refused input yields an empty string from fromDurations, and from durationsProblem a value
// whose text names the reason.
void TestIrPronto::refused() {
    QFETCH(QList<quint32>, durations);
    QFETCH(qint32, carrier);
    QFETCH(QString, problem);
    QCOMPARE(IrPronto::fromDurations(durations, carrier), QString());
    QCOMPARE(IrPronto::durationsProblem(durations, carrier).value().text(), problem);
}

void TestIrPronto::emitCommandGoesThroughTheProntoRoute() {
    IrSignal raw;
    raw.durations = {9000, 4500, 560, 560};
    raw.carrier = 38000;
    // 4145146 / 0x6D = 38028 Hz, written as 38000 = 9470; repeat 1; the repeated part starts at pair 1.
    QCOMPARE(IrPronto::emitCommand(raw, QStringLiteral("2")), QStringLiteral("$IREMIT 2 9470,1,1,156,AB,15,15"));

    // The same durations with a problem attached: emitCommand and prontoCode both return an empty
    // string, so a flagged signal yields no code even though its durations would convert.
    IrSignal unusable = raw;
    unusable.problem = {QStringLiteral("the entry has no type"), {}};
    QCOMPARE(IrPronto::emitCommand(unusable, QStringLiteral("2")), QString());
    QCOMPARE(IrPronto::prontoCode(unusable), QString());
}

void TestIrPronto::codesAlreadyInFieldForm() {
    IrSignal sendir;
    sendir.kind = IrSignal::Kind::Sendir;
    sendir.code = QStringLiteral("sendir,1:1,1,38000,2,1,342,171,21,1617");
    // The Global Caché code keeps its own repeat count, as in the batch conversion.
    QCOMPARE(IrPronto::emitCommand(sendir, QStringLiteral("2")), QStringLiteral("$IREMIT 2 9470,2,1,156,AB,15,651"));
    QCOMPARE(IrPronto::fieldCode(sendir), sendir.code);
    // Sendir durations are already counts of carrier periods, so they are written as they stand:
    // 342 -> 0156, 171 -> 00AB, 21 -> 0015, 1617 -> 0651; 38000 Hz gives 006D.
    QCOMPARE(IrPronto::prontoCode(sendir), QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651"));

    IrSignal pronto;
    pronto.kind = IrSignal::Kind::Pronto;
    pronto.code = QStringLiteral("0000 006d 0000 0001 0156 00ab");
    // Hex digits are normalised to upper case.
    QCOMPARE(IrPronto::fieldCode(pronto), QStringLiteral("0000 006D 0000 0001 0156 00AB"));
    // No once pairs and one repeated pair give repeat 1 and a start at pair 1; the device number
    // comes from the argument.
    QCOMPARE(IrPronto::emitCommand(pronto, QStringLiteral("1")), QStringLiteral("$IREMIT 1 9470,1,1,156,AB"));
}

void TestIrPronto::durationsOfPronto() {
    qint32 carrier = 0;
    // 342 periods of 1 / 38028 Hz = 8993.3 us; 171 = 4496.6.
    QCOMPARE(IrPronto::durationsOfPronto(QStringLiteral("0000 006D 0000 0001 0156 00AB"), &carrier),
             (QList<quint32>{8993, 4497}));
    // The carrier comes back as 4145146 / 0x6D rounded, not as the 38000 that produced the word.
    QCOMPARE(carrier, 38028);
    // A first word other than 0000 is not raw, and a frequency word of 0 gives no carrier; both
    // give an empty list.
    QVERIFY(IrPronto::durationsOfPronto(QStringLiteral("0100 006D 0000 0001 0156 00AB"), &carrier).isEmpty());
    QVERIFY(IrPronto::durationsOfPronto(QStringLiteral("0000 0000 0000 0001 0156 00AB"), &carrier).isEmpty());
}

QTEST_GUILESS_MAIN(TestIrPronto)
#include "tst_irpronto.moc"
