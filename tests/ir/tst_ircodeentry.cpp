/*
 * Table-driven checks of IRCodeEntry::commandForFieldText, which turns a code field's text and a
 * port into the command to send, or into no value when nothing should be sent. Rows cover Pronto
 * raw, Global Caché sendir and Keene codes, white space around them, a trailing escape text, and
 * text the conversion does not accept, for which only the escape text is sent.
 */
#include "ir/IRCodeEntry.h"

#include <QtTest>

class TestIRCodeEntry : public QObject {
    Q_OBJECT
private slots:
    void commandForFieldText_data();
    void commandForFieldText();
};

void TestIRCodeEntry::commandForFieldText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QString>("expected");
    // Text made only of line ends, real or written as escape texts, gives no value at all, which
    // the false sends column checks.
    QTest::newRow("line ends only") << "\r\n\n\r"
                                    << "1" << false << "";
    QTest::newRow("escape texts only") << "\\x0D\\x0A\\x0D"
                                       << "1" << false << "";
    // Blank text still sends something: the four-character escape text \x0D alone.
    QTest::newRow("two spaces") << "  "
                                << "1" << true << "\\x0D";
    QTest::newRow("Pronto raw") << "0000 006D 0000 0002 0156 00AB 0015 0651"
                                << "1" << true << "$IREMIT 1 9470,1,1,156,AB,15,651\\x0D";
    // An upper-case \x0D at the end is removed before the code is read, so the command is the same
    // as without it.
    QTest::newRow("Pronto raw with escape") << "0000 006D 0000 0002 0156 00AB 0015 0651\\x0D"
                                            << "1" << true << "$IREMIT 1 9470,1,1,156,AB,15,651\\x0D";
    // Lower case is not taken as the escape, so the code is not accepted and only \x0D is sent.
    // The same holds for SENDIR and for k.
    QTest::newRow("lower-case escape stays") << "0000 006D 0000 0002 0156 00AB 0015 0651\\x0d"
                                             << "1" << true << "\\x0D";
    // Three four-digit words are too few for a Pronto raw code, so only \x0D is sent.
    QTest::newRow("Pronto raw of 14 characters") << "0000 006D 0000"
                                                 << "1" << true << "\\x0D";
    QTest::newRow("Global Cache") << "sendir,1:1,1,38000,2,1,342,171,21,1617"
                                  << "2" << true << "$IREMIT 2 9470,2,1,156,AB,15,651\\x0D";
    QTest::newRow("SENDIR in capitals") << "SENDIR,1:1,1,38000,2,1,342,171,21,1617"
                                        << "2" << true << "\\x0D";
    QTest::newRow("Keene") << "K 2601 2328 1194 0230 0230 0230 2000"
                           << "3" << true << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000\\x0D";
    // The words after the seventh change the result compared with the plain Keene row, so a
    // trailer is read, not ignored.
    QTest::newRow("Keene with trailer") << "K 2601 2328 1194 0230 0230 0230 2000 00 0000 02"
                                        << "3" << true << "$IREMIT 3 9470,3,2,15A,AD,15,15,15,00\\x0D";
    QTest::newRow("lower-case k") << "k 2601 2328 1194 0230 0230 0230 2000"
                                  << "3" << true << "\\x0D";
    // White space pasted at either end of a code, in every format.
    QTest::newRow("Keene, trailing space") << "K 2601 2328 1194 0230 0230 0230 2000 "
                                           << "3" << true << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000\\x0D";
    QTest::newRow("Keene, tab at both ends") << "\tK 2601 2328 1194 0230 0230 0230 2000\t"
                                             << "3" << true << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000\\x0D";
    QTest::newRow("Global Cache, spaces and tab") << "  sendir,1:1,1,38000,2,1,342,171,21,1617 \t"
                                                  << "2" << true << "$IREMIT 2 9470,2,1,156,AB,15,651\\x0D";
    QTest::newRow("Pronto raw, leading tab and trailing space")
        << "\t0000 006D 0000 0002 0156 00AB 0015 0651 "
        << "1" << true << "$IREMIT 1 9470,1,1,156,AB,15,651\\x0D";
    // The no-break space sits after the escape, so trimming has to come before the escape is
    // looked for at the end.
    QTest::newRow("no-break space after the escape")
        << QString::fromUtf8("0000 006D 0000 0002 0156 00AB 0015 0651\\x0D\u00A0") << "1" << true
        << "$IREMIT 1 9470,1,1,156,AB,15,651\\x0D";
    // Port 0 goes into the command unchanged.
    QTest::newRow("no port selected") << "K 2601 2328 1194 0230 0230 0230 2000"
                                      << "0" << true << "$IREMIT 0 9470,1,2,15A,AD,15,15,15,2000\\x0D";
}

void TestIRCodeEntry::commandForFieldText() {
    QFETCH(QString, field);
    QFETCH(QString, port);
    QFETCH(bool, sends);
    QFETCH(QString, expected);
    const auto command = IRCodeEntry::commandForFieldText(field, port);
    QCOMPARE(command.has_value(), sends);
    if (sends)
        QCOMPARE(*command, expected);
}

QTEST_GUILESS_MAIN(TestIRCodeEntry)
#include "tst_ircodeentry.moc"
