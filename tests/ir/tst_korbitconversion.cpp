/*
 * Tests the batch conversion that turns sendir codes in text files into $IREMIT commands.
 * convertLine handles one line: it keeps the text before the code as a label and reports whether
 * the code converted. convertFile reads a file line by line, writes the results to another file
 * and returns a Result with counts, an error kind and a message. A shared table of edge codes
 * checks the line conversion against SendirEmit::generalCommand, both alone and inside a file.
 * Each test works in a fresh temporary directory through writeFile and readFile.
 */
#include "ir/KorbitConversion.h"
#include "ir/SendirEmit.h"
#include "platform/FileIdentity.h"

#include <QtTest>

using namespace KorbitConversion;

class TestKorbitConversion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void convertLine_data();
    void convertLine();
    void codesAtTheEdgesOfThePlainForm_data();
    void codesAtTheEdgesOfThePlainForm();
    void convertsEdgeCodesInFile();
    void convertsCodesInFile_data();
    void convertsCodesInFile();
    void defaultOutputFileName_data();
    void defaultOutputFileName();
    void convertsKorbitFile();
    void labelsLineEndsAndFailures();
    void replacesExistingOutput();
    void refusesOutputThatIsTheInput_data();
    void refusesOutputThatIsTheInput();
    void unreadableInputLeavesEmptyOutput();
    void unwritableOutput();
    void progressAndCancel();
    void stopsAtTextThatIsNotUtf8();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // Replaced in init before each test; destroying the old QTemporaryDir removes its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKorbitConversion::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns the full path, or an empty string when the file cannot be opened or is not written in
// full.
QString TestKorbitConversion::writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray TestKorbitConversion::readFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives a marker rather than empty bytes, so a missing output never passes
    // for an expected empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// hasOutput false means the line is dropped because it holds no lower-case sendir; the capital
// form gives nothing either. A code that does not convert, here frequency 0, keeps its label and
// loses the code.
void TestKorbitConversion::convertLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasOutput");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converted");
    QTest::newRow("label") << "Power On: sendir,1:1,1,38000,2,1,342,171,21,1617" << true
                           << "Power On: $IREMIT 2 9470,2,1,156,AB,15,651" << true;
    QTest::newRow("no label") << "sendir,1:1,1,38000,2,1,342,171,21,1617" << true << "$IREMIT 2 9470,2,1,156,AB,15,651"
                              << true;
    QTest::newRow("label white space kept") << "Vol +\t  sendir,1:1,1,38000,2,1,342,171,21,1617" << true
                                            << "Vol +\t  $IREMIT 2 9470,2,1,156,AB,15,651" << true;
    QTest::newRow("not convertible") << "Broken sendir,1:1,1,0,1,1,342,171" << true << "Broken " << false;
    QTest::newRow("no sendir") << "Heading" << false << "" << false;
    QTest::newRow("SENDIR in capitals") << "SENDIR,1:1,1,38000,2,1,342,171,21,1617" << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
}

void TestKorbitConversion::convertLine() {
    QFETCH(QString, line);
    QFETCH(bool, hasOutput);
    QFETCH(QString, text);
    QFETCH(bool, converted);
    // The device argument "2" becomes the second field of every emitted command.
    const auto out = KorbitConversion::convertLine(line, "2");
    QCOMPARE(out.has_value(), hasOutput);
    if (hasOutput) {
        QCOMPARE(out->text, text);
        QCOMPARE(out->converted, converted);
    }
}

namespace {
// Codes on both sides of what the direct route takes; each must come out as the general route makes it.
struct EdgeCode {
    const char* name;
    const char* code;
    const char* command;
};
// An empty expected command means the code is refused. The table fixes the parsing limits: 65535
// gives FFFF while 65536 is refused, a repeat past 32 bits is written as 7FFFFFFF, 34A is read as
// 34 = 0x22, an empty duration becomes 00, and a frequency of 0, of 63 or of 4145147 is refused.
const EdgeCode EdgeCodes[] = {
    {"plain", "sendir,1:1,1,38000,2,1,342,171,21,1617", "$IREMIT 2 9470,2,1,156,AB,15,651"},
    {"odd number of durations", "sendir,1:1,1,38000,1,1,342,171,21", "$IREMIT 2 9470,1,1,156,AB,15"},
    {"once pairs and no repeat pairs", "sendir,1:1,1,38000,1,3,342,171", "$IREMIT 2 9470,1,1,156,AB"},
    {"offset past the durations", "sendir,1:1,1,38000,1,9,342,171", ""},
    {"repeat 0", "sendir,1:1,1,38000,0,1,342,171", "$IREMIT 2 9470,0,1,156,AB"},
    {"leading zeros", "sendir,1:1,1,038000,02,03,0342,0171", "$IREMIT 2 9470,2,1,156,AB"},
    {"more than nine digits", "sendir,1:1,1,38000,1,1,0000000000342,171", "$IREMIT 2 9470,1,1,156,AB"},
    {"repeat beyond 32 bits", "sendir,1:1,1,38000,99999999999,1,342,171", "$IREMIT 2 9470,7FFFFFFF,1,156,AB"},
    {"duration at the word limit", "sendir,1:1,1,38000,1,1,65535,171", "$IREMIT 2 9470,1,1,FFFF,AB"},
    {"duration beyond a word", "sendir,1:1,1,38000,1,1,65536,171", ""},
    {"frequency 0", "sendir,1:1,1,0,1,1,342,171", ""},
    {"frequency below 64", "sendir,1:1,1,63,1,1,342,171", ""},
    {"frequency 64 rounds to 0", "sendir,1:1,1,64,1,1,342,171", "$IREMIT 2  0,1,1,156,AB"},
    {"frequency above the clock", "sendir,1:1,1,4145147,1,1,342,171", ""},
    {"space before a number", "sendir,1:1,1, 38000,1,1,342,171", "$IREMIT 2 9470,1,1,156,AB"},
    {"space after a number", "sendir,1:1,1,38000,1,1,342 ,171", "$IREMIT 2 9470,1,1,156,AB"},
    {"tab before a duration", "sendir,1:1,1,38000,1,1,342,\t171", "$IREMIT 2 9470,1,1,156,AB"},
    {"plus sign", "sendir,1:1,1,38000,+2,1,342,171", "$IREMIT 2 9470,2,1,156,AB"},
    {"minus sign", "sendir,1:1,1,38000,1,1,-342,171", ""},
    {"upper-case hex letter", "sendir,1:1,1,38000,1,1,34A,171", "$IREMIT 2 9470,1,1,22,AB"},
    {"empty duration", "sendir,1:1,1,38000,1,1,342,,171", "$IREMIT 2 9470,1,1,156,00,AB"},
    {"trailing comma", "sendir,1:1,1,38000,1,1,342,171,", "$IREMIT 2 9470,1,1,156,AB,00"},
    {"no durations", "sendir,1:1,1,38000,1,1", ""},
    {"empty ID", "sendir,1:1,,38000,1,1,342,171,21,1617", ""},
    {"two-digit connector", "sendir,1:10,1,38000,1,1,342,171", "$IREMIT 2 9470,1,1,156,AB"},
    {"comma in the connector", "sendir,1,1,1,38000,1,1,342,171", "$IREMIT 2 9470,9470,1,156,AB"},
    {"long code",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
     "15,5ED"},
    {"long code, leading zeros",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,0021,0000064,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,"
     "5ED"},
    {"long code, eight-digit duration",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,00000064,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,"
     "5ED"},
    {"long code, 16 once pairs",
     "sendir,1:1,1,38000,1,33,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,11,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
     "15,5ED"},
    {"long code, 14 once pairs and no repeat pairs",
     "sendir,1:1,1,38000,1,29,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64",
     "$IREMIT 2 9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40"},
    {"long code, duration beyond a word",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,65536,21,64,21,64,21,64,21,64,21,64,21,64,"
     "21,64,21,64,21,1517",
     ""},
    {"long code, empty duration",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,00,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,"
     "5ED"},
    {"long code, space before a duration",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21, "
     "64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,"
     "5ED"},
    {"long code, sign before a duration",
     "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,+64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
     "64,21,64,21,1517",
     "$IREMIT 2 "
     "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,"
     "5ED"},
};
} // namespace

void TestKorbitConversion::codesAtTheEdgesOfThePlainForm_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("command");
    // The codes are ASCII, so Latin-1 gives the same characters.
    for (const EdgeCode& edge : EdgeCodes)
        QTest::newRow(edge.name) << QString::fromLatin1(edge.code) << QString::fromLatin1(edge.command);
}

void TestKorbitConversion::codesAtTheEdgesOfThePlainForm() {
    QFETCH(QString, code);
    QFETCH(QString, command);
    // The route inside convertLine must produce exactly what generalCommand does, whether or not a
    // label comes before the code.
    QCOMPARE(SendirEmit::generalCommand(code, "2"), command);
    const auto out = KorbitConversion::convertLine("Key 7: " + code, "2");
    QVERIFY(out.has_value());
    QCOMPARE(out->text, "Key 7: " + command);
    // A refused code still leaves the label, so out has a value; converted is what tells the two
    // cases apart.
    QCOMPARE(out->converted, !command.isEmpty());
}

// The same codes through a file, where lines are read and written as bytes; between them a line
// that is not ASCII, which takes the decoded path.
void TestKorbitConversion::convertsEdgeCodesInFile() {
    // Input lines end in CRLF and output lines in LF. After every table line comes a UTF-8 line
    // that converts, so each edge code is read right after a non-ASCII line.
    QByteArray content;
    QByteArray expected;
    qint64 converted = 0;
    for (const EdgeCode& edge : EdgeCodes) {
        content += QByteArray("Key: ") + edge.code + "\r\n";
        expected += QByteArray("Key: ") + edge.command + "\n";
        // Only rows with a nonempty expected command count as converted.
        converted += *edge.command != 0;
        content += "Caf\xC3\xA9 sendir,1:1,1,38000,1,1,342,171\n";
        expected += "Caf\xC3\xA9 $IREMIT 2 9470,1,1,156,AB\n";
        ++converted;
    }
    const QString input = writeFile("in.txt", content);
    const QString output = m_dir->filePath("out.txt");
    const Result result = convertFile(input, output, "2");
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(readFile(output), expected);
    QCOMPARE(result.converted, converted);
    // Every line holds a sendir code, so each line that does not convert counts as failed: two
    // lines per table row, less the converted ones.
    QCOMPARE(result.failed, qint64(std::size(EdgeCodes) * 2) - converted);
}

// Lines after one another share what the conversion learns from earlier ones; each line must come out
// as if it were the only one.
void TestKorbitConversion::convertsCodesInFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<qint64>("converted");
    QTest::addColumn<qint64>("failed");
    // Identical durations under 38000, 40000 and 36000 Hz must give the frequency fields 9470,
    // 9C40 and 8CA0; B's offset of 3 comes out as 2.
    QTest::newRow("same durations under three carriers")
        << QByteArray("A: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "B: "
                      "sendir,1:1,1,40000,1,3,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "C: "
                      "sendir,1:1,1,36000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n")
        << QByteArray("A: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n"
                      "B: $IREMIT 2 "
                      "9C40,1,2,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n"
                      "C: $IREMIT 2 "
                      "8CA0,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n")
        << qint64(3) << qint64(0);
    // The refused line writes only its label and counts as failed; the lines around it convert as
    // if it were absent.
    QTest::newRow("refused code between two others")
        << QByteArray("A: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "B: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,65536,21,64,21,64,21,64,"
                      "21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "C: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n")
        << QByteArray("A: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n"
                      "B: \n"
                      "C: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n")
        << qint64(2) << qint64(1);
    // The short code must carry none of the long code's durations.
    QTest::newRow("short code after a long one")
        << QByteArray("A: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "B: sendir,1:1,1,38000,2,1,342,171,21,1617\n")
        << QByteArray("A: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n"
                      "B: $IREMIT 2 9470,2,1,156,AB,15,651\n")
        << qint64(2) << qint64(0);
    // Leading zeros change the text but not the values, so B must come out exactly as A.
    QTest::newRow("same digits with leading zeros")
        << QByteArray("A: "
                      "sendir,1:1,1,38000,1,1,342,171,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,64,21,"
                      "64,21,64,21,64,21,64,21,64,21,64,21,1517\n"
                      "B: "
                      "sendir,1:1,1,38000,1,1,342,171,0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,"
                      "0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,0021,064,21,1517\n")
        << QByteArray("A: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n"
                      "B: $IREMIT 2 "
                      "9470,1,1,156,AB,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,15,40,"
                      "15,40,15,40,15,40,15,5ED\n")
        << qint64(2) << qint64(0);
}

void TestKorbitConversion::convertsCodesInFile() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    QFETCH(qint64, converted);
    QFETCH(qint64, failed);
    const QString input = writeFile("in.txt", content);
    const QString output = m_dir->filePath("out.txt");
    const Result result = convertFile(input, output, "2");
    // ok() holds even when some lines failed; failed lines are counted, not treated as errors.
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(readFile(output), expected);
    QCOMPARE(result.converted, converted);
    QCOMPARE(result.failed, failed);
}

// A fixed prefix goes before the input's base name. .txt is added only when the name has no
// extension; a dot in a folder name does not count, and neither does a leading dot alone.
void TestKorbitConversion::defaultOutputFileName_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "/home/user/Living Room.txt"
                            << "Varnel-C-Living Room.txt";
    QTest::newRow("last extension only") << "/tmp/remotes.backup.txt"
                                         << "Varnel-C-remotes.backup.txt";
    QTest::newRow("no extension") << "codes"
                                  << "Varnel-C-codes.txt";
    QTest::newRow("dot in folder name") << "/data.d/codes"
                                        << "Varnel-C-codes.txt";
    QTest::newRow("hidden file") << "/home/user/.codes"
                                 << "Varnel-C-.codes.txt";
}

void TestKorbitConversion::defaultOutputFileName() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(KorbitConversion::defaultOutputFileName(input), expected);
}

void TestKorbitConversion::convertsKorbitFile() {
    // A heading, two codes and an empty line.
    const QString input = QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt");
    const QString output = m_dir->filePath("out.txt");
    const Result result = convertFile(input, output, "2");
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(result.converted, 2);
    QCOMPARE(result.failed, 0);
    // The heading and the empty line hold no code and leave nothing in the output; the second
    // code's 40000 Hz is 9C40.
    QCOMPARE(readFile(output), QByteArray("Power On: $IREMIT 2 9470,2,1,156,AB,15,651\n"
                                          "$IREMIT 2 9C40,1,2,60,18,18,18,30,18,18,3C0\n"));
}

void TestKorbitConversion::labelsLineEndsAndFailures() {
    // The leading spaces and the trailing space are trimmed, the Pronto line with no sendir is
    // dropped, and the last line has no line end yet still gets LF.
    const QString input = writeFile("in.txt", "  Menu \xC3\xA9: sendir,1:1,1,38000,2,1,342,171,21,1617 \r\n"
                                              "Bad: sendir,1:1,1\r\n"
                                              "0000 006D 0000 0002 0156 00AB 0015 0651\r\n"
                                              "sendir,1:1,1,38000,2,1,342,171,21,1617");
    const QString output = m_dir->filePath("out.txt");
    const Result result = convertFile(input, output, "1");
    QVERIFY2(result.ok(), qPrintable(result.errorText));
    QCOMPARE(result.converted, 2);
    // Bad: has too few fields and is the single failure.
    QCOMPARE(result.failed, 1);
    QCOMPARE(readFile(output), QByteArray("Menu \xC3\xA9: $IREMIT 1 9470,2,1,156,AB,15,651\n"
                                          "Bad: \n"
                                          "$IREMIT 1 9470,2,1,156,AB,15,651\n"));
}

void TestKorbitConversion::replacesExistingOutput() {
    const QString input = writeFile("in.txt", "sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    // The old output is longer than the new one, so the comparison shows it is truncated rather
    // than overwritten in place.
    const QString output = writeFile("out.txt", "old content that is longer than the new one\n");
    QVERIFY(convertFile(input, output, "1").ok());
    QCOMPARE(readFile(output), QByteArray("$IREMIT 1 9470,2,1,156,AB,15,651\n"));
}

void TestKorbitConversion::refusesOutputThatIsTheInput_data() {
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("linkKind");
    QTest::newRow("same path") << "in.txt"
                               << "";
    QTest::newRow("dot-dot spelling") << "sub/../in.txt"
                                      << "";
    QTest::newRow("dot spelling") << "./in.txt"
                                  << "";
    QTest::newRow("symbolic link") << "link.txt"
                                   << "symlink";
    QTest::newRow("hard link") << "hard.txt"
                               << "hardlink";
}

void TestKorbitConversion::refusesOutputThatIsTheInput() {
    QFETCH(QString, outputName);
    QFETCH(QString, linkKind);
    const QByteArray content("Power On: sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    const QString input = writeFile("in.txt", content);
    // sub must exist for sub/../in.txt to resolve to the input.
    QVERIFY(QDir(m_dir->path()).mkpath("sub"));
    const QString output = m_dir->path() + "/" + outputName;
    // The link rows first make the output name a link to the input.
    if (linkKind == "symlink") {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, a file of its own that writing replaces");
#endif
        QVERIFY(QFile::link(input, output));
    } else if (linkKind == "hardlink")
        QVERIFY(FileIdentity::createHardLink(input, output));

    const Result result = convertFile(input, output, "1");
    QCOMPARE(result.error, Error::SameFile);
    QVERIFY(!result.errorText.isEmpty());
    // The input keeps its bytes after the refusal.
    QCOMPARE(readFile(input), content);
}

void TestKorbitConversion::unreadableInputLeavesEmptyOutput() {
    const QString output = writeFile("out.txt", "previous\n");
    // An input that cannot be read still leaves the output existing and empty.
    const Result result = convertFile(m_dir->filePath("missing.txt"), output, "1");
    QCOMPARE(result.error, Error::CannotReadInput);
    QVERIFY(QFileInfo::exists(output));
    QCOMPARE(readFile(output), QByteArray());

    // A directory given as input is reported the same way.
    const Result folder = convertFile(m_dir->path(), m_dir->filePath("out2.txt"), "1");
    QCOMPARE(folder.error, Error::CannotReadInput);
    QCOMPARE(readFile(m_dir->filePath("out2.txt")), QByteArray());
}

void TestKorbitConversion::unwritableOutput() {
    const QByteArray content("sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    const QString input = writeFile("in.txt", content);
    QVERIFY(QDir(m_dir->path()).mkpath("folder"));
    // A directory as output, a path whose folders do not exist and an empty path each give their
    // own error, and the input is left unchanged.
    QCOMPARE(convertFile(input, m_dir->filePath("folder"), "1").error, Error::CannotOpenOutput);
    QCOMPARE(convertFile(input, m_dir->filePath("no/such/dir/out.txt"), "1").error, Error::CannotOpenOutput);
    QCOMPARE(convertFile(input, QString(), "1").error, Error::EmptyPath);
    QCOMPARE(readFile(input), content);
}

void TestKorbitConversion::progressAndCancel() {
    QByteArray content;
    const QByteArray line("Code: sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    // More than 1 MiB of identical lines, enough for several progress reports.
    while (content.size() < 1024 * 1024)
        content += line;
    const QString input = writeFile("in.txt", content);

    QList<quint64> reports;
    // The callback gets bytes done and the total; returning true continues, so this one also
    // cancels the run if the total is not the file's size.
    const Result full = convertFile(input, m_dir->filePath("full.txt"), "1", [&](quint64 done, quint64 total) {
        reports << done;
        return total == quint64(content.size());
    });
    QVERIFY(full.ok());
    QCOMPARE(full.converted, content.size() / line.size());
    QVERIFY(reports.size() > 2);
    // Reports never go backwards, and the last one covers the whole file.
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QCOMPARE(reports.last(), quint64(content.size()));

    const Result cancelled =
        convertFile(input, m_dir->filePath("part.txt"), "1", [](quint64, quint64) { return false; });
    QCOMPARE(cancelled.error, Error::Cancelled);
    QVERIFY(cancelled.converted > 0);
    QVERIFY(cancelled.converted < full.converted);
}

void TestKorbitConversion::stopsAtTextThatIsNotUtf8() {
    const QString input = writeFile("in.txt", "Power On: sendir,1:1,1,38000,2,1,342,171,21,1617\n"
                                              "Bad: sendir,1:1,1\n"
                                              "Menu \xC3\xA9\n"
                                              "Mute \xFF: sendir,1:1,1,38000,2,1,342,171,21,1617\n"
                                              "Power Off: sendir,1:1,1,38000,2,1,342,171,21,1617\n");
    // A "%2" in the path stays as it is in the message.
    const QString output = m_dir->filePath("out %2.txt");
    const Result result = convertFile(input, output, "1");
    QCOMPARE(result.error, Error::InvalidText);
    // Line numbers count from 1, and the counts cover only the lines before the stop.
    QCOMPARE(result.stoppedAtLine, 4);
    QCOMPARE(result.converted, 1);
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.errorText,
             QStringLiteral("Reading stopped at line 4, which is not UTF-8 text. Lines converted: 1. "
                            "Lines that could not be converted: 1. The lines before it are saved to ") +
                 output);
    QCOMPARE(result.errorMessage.text(), result.errorText);
    // errorMessage fills a template in which %1 is the line number and %4 the output path, so a
    // custom template can reorder them.
    QCOMPARE(result.errorMessage.text(QStringLiteral("%4 | %1")), output + QStringLiteral(" | 4"));
    // The output keeps the lines converted before the stop.
    QCOMPARE(readFile(output), QByteArray("Power On: $IREMIT 1 9470,2,1,156,AB,15,651\nBad: \n"));
}

QTEST_GUILESS_MAIN(TestKorbitConversion)
#include "tst_korbitconversion.moc"
