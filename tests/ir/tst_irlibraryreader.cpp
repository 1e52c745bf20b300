// Reading IR library files: Flipper .ir, LIRC lircd.conf, learned-IR and Pronto lists.
#include "ir/IrLibraryReader.h"
#include "ir/IrPronto.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using IrLibraryReader::Format;

class TestIrLibraryReader : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void refusedFiles_data();
    void refusedFiles();
    void flipperRawAndParsed();
    void lircSpaceEncoded();
    void lircRawCodesTakeTheGap();
    void librarySampleConvertsWhole();
    void unreadableFile();
};

namespace {

// One "name | line | problem" text per entry, the problem empty for a usable one.
QStringList summary(const IrLibraryReader::Library& library) {
    // The second field is the line where the entry starts. errorText() carries its own line, which
    // points at a bad value or, for a missing field, at the entry's start.
    QStringList out;
    for (const IrSignal& s : library.entries)
        out << QStringLiteral("%1|%2|%3").arg(s.name).arg(s.line).arg(s.errorText());
    return out;
}

const char flipperHead[] = "Filetype: IR signals file\nVersion: 1\n";

} // namespace

void TestIrLibraryReader::entries_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected");

    // A bad value is reported at its own line, such as B's frequency on 12. A missing field is
    // reported at the entry's name line, such as C's frequency on 15. F's address bytes are
    // little-endian, so 04 01 gives 0x104, which is too wide for NEC. A refused entry never stops
    // the next one from being read.
    QTest::newRow("Flipper: bad entries between good ones")
        << QByteArray(flipperHead) +
               "#\nname: A\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\ndata: 9000 45x0 560\n"
               "#\nname: B\ntype: raw\nfrequency: 38k\ndata: 560 560\n"
               "#\nname: C\ntype: raw\ndata: 560 560\n"
               "#\nname: D\ntype: parsed\nprotocol: NEC\naddress: 04 00 00 00\ncommand: 08 00 00 00\n"
               "#\nname: E\ntype: parsed\nprotocol: Foo\naddress: 04 00 00 00\ncommand: 08 00 00 00\n"
               "#\nname: F\ntype: parsed\nprotocol: NEC\naddress: 04 01 00 00\ncommand: 08 00 00 00\n"
               "#\nname: G\ntype: parsed\nprotocol: NEC\naddress: 4 zz\ncommand: 08 00 00 00\n"
               "#\nname: H\ntype: learned\n"
               "#\nname: I\ntype: raw\nfrequency: 38000\n"
               "#\nname: J\nfrequency: 38000\ndata: 560\n"
               "#\nname: K\ntype: raw\nfrequency: 38000\ndata: 560 99999999999\n"
        << int(Format::Flipper)
        << QStringList{"A|4|line 8: '45x0' is not a duration in microseconds",
                       "B|10|line 12: '38k' is not a carrier frequency in Hz",
                       "C|15|line 15: the entry has no frequency",
                       "D|19|",
                       "E|25|line 27: the protocol 'Foo' is not one this tool can encode",
                       "F|31|line 34: the address 0x104 does not fit the 8 bits of NEC's address",
                       "G|37|line 40: '4 zz' is not a value in little-endian hexadecimal bytes",
                       "H|43|line 44: the type 'learned' is neither raw nor parsed",
                       "I|46|line 46: the entry has no data",
                       "J|50|line 50: the entry has no type",
                       "K|54|line 57: '99999999999' is not a duration in microseconds"};
    // Each CR LF counts as one line end, so lines count as in the LF-only rows. The 0xFF byte is
    // shown as U+FFFD and refuses its entry, while two data lines in one entry still give a usable
    // signal.
    QTest::newRow("Flipper: CR LF, a name that is not UTF-8, data over two lines")
        << QByteArray("Filetype: IR signals file\r\nVersion: 1\r\n#\r\nname: Pow\xFF\r\ntype: raw\r\n"
                      "frequency: 38000\r\ndata: 560\r\n#\r\nname: Two lines\r\ntype: raw\r\nfrequency: 38000\r\n"
                      "data: 560 560\r\ndata: 560\r\n")
        << int(Format::Flipper)
        << QStringList{QStringLiteral("Pow\uFFFD|4|line 4: the line is not UTF-8 text"), "Two lines|9|"};
    QTest::newRow("LIRC: a refused encoding, an empty remote")
        << QByteArray("# made by hand\nbegin remote\n  name PHILIPS\n  bits 13\n  flags RC5|CONST_LENGTH\n"
                      "  begin codes\n    KEY_1 0x1001\n    KEY_2 0x1002\n  end codes\nend remote\n"
                      "begin remote\n  name EMPTY\n  bits 8\nend remote\n")
        << int(Format::Lirc)
        << QStringList{"KEY_1|7|line 5: the remote 'PHILIPS' uses the LIRC encoding RC5; only space-encoded "
                       "remotes and raw codes are read",
                       "KEY_2|8|line 5: the remote 'PHILIPS' uses the LIRC encoding RC5; only space-encoded "
                       "remotes and raw codes are read",
                       "EMPTY|11|line 11: the remote 'EMPTY' has no codes"};
    // Remote-wide problems point at the remote's begin line: 1 for X and 9 for Y. Frequency 0
    // counts as no frequency. Y's codes are still read although the file ends without end codes or
    // end remote.
    QTest::newRow("LIRC: missing timings, a file cut short")
        << QByteArray("begin remote\n name X\n bits 8\n frequency 0\n begin codes\n  A 0x01\n end codes\nend "
                      "remote\nbegin remote\n name Y\n bits 8\n one 560 1690\n begin codes\n  B 0x01\n  C 12x\n")
        << int(Format::Lirc)
        << QStringList{"A|6|line 1: the remote 'X' has no carrier frequency",
                       "B|14|line 9: the remote 'Y' gives no one and zero timings",
                       "C|15|line 15: '12x' is not a number"};
    QTest::newRow("learned-IR and Pronto list")
        << QByteArray("Living room\n\nPower On: sendir,1:1,1,38000,2,1,342,171,21,1617\n"
                      "Mute: 0000 006D 0000 0001 0156 00AB\nBroken: 0000 006D  0000\nsendir,1:1,1\nnote: later\n")
        << int(Format::CodeList)
        << QStringList{"Power On|3|", "Mute|4|",
                       "Broken|5|line 5: the code is not a Pronto raw code the conversion accepts",
                       "|6|line 6: the Global Caché code cannot be converted"};
}

void TestIrLibraryReader::entries() {
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    // read() gets only the bytes and works out the format itself. ok() holds even with refused
    // entries, since problems with single entries are kept on those entries.
    const IrLibraryReader::Library library = IrLibraryReader::read(file);
    QVERIFY2(library.ok(), qPrintable(library.problem.text()));
    QCOMPARE(int(library.format), format);
    QCOMPARE(summary(library), expected);
    for (const IrSignal& s : library.entries) {
        // Whatever is usable converts; whatever is not has nothing to draw.
        QCOMPARE(IrPronto::emitCommand(s, QStringLiteral("1")).isEmpty(), !s.usable());
        if (!s.usable())
            QVERIFY(s.durations.isEmpty());
    }
}

void TestIrLibraryReader::refusedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    // Content that fits none of the four formats, empty input included, gets this one shared
    // message.
    const QString notKnown = QStringLiteral("the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR "
                                            "file or a list of named Pronto codes");
    QTest::newRow("empty") << QByteArray() << notKnown;
    QTest::newRow("prose") << QByteArray("Dear installer,\nthese are the codes.\n") << notKnown;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << notKnown;
    // A file recognised as Flipper still fails as a whole when its version, its file type or its
    // lack of entries rules it out, each with its own message.
    QTest::newRow("Flipper version 2") << QByteArray("Filetype: IR signals file\nVersion: 2\n#\nname: A\n")
                                       << "the Flipper IR file version 2 is not supported (version 1 is)";
    QTest::newRow("Flipper sub-GHz file") << QByteArray("Filetype: Flipper SubGhz Key File\nVersion: 1\n")
                                          << "the Flipper file type 'Flipper SubGhz Key File' holds no IR signals";
    QTest::newRow("Flipper without signals") << QByteArray(flipperHead) << "the file holds no IR signals";
}

void TestIrLibraryReader::refusedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const IrLibraryReader::Library library = IrLibraryReader::read(file);
    QVERIFY(!library.ok());
    QCOMPARE(library.problem.text(), problem);
    // A file whose format was not found must carry no entries; one whose format was found may keep
    // its entries.
    QVERIFY(library.entries.isEmpty() || library.format != Format::None);
}

void TestIrLibraryReader::flipperRawAndParsed() {
    const IrLibraryReader::Library library = IrLibraryReader::read(
        QByteArray(flipperHead) + "# comment\n#\nname: Power\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\n"
                                  "data: 9000 4500 560\n#\nname: Vol+\ntype: parsed\nprotocol: Samsung32\n"
                                  "address: 07 00 00 00\ncommand: 07 00 00 00\n");
    QCOMPARE(library.entries.size(), 2);
    const IrSignal& raw = library.entries[0];
    QCOMPARE(raw.kind, IrSignal::Kind::Raw);
    QCOMPARE(raw.carrier, 38000);
    QCOMPARE(raw.durations, (QList<quint32>{9000, 4500, 560}));
    // Three durations end on a pulse, so they make two pairs, the second one without a space.
    QCOMPARE(raw.pairs(), 2);
    // The two pairs become two Pronto burst pairs, and the last word supplies the space the data
    // leaves out.
    QCOMPARE(IrPronto::prontoCode(raw), QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0EDB"));
    const IrSignal& parsed = library.entries[1];
    QCOMPARE(parsed.kind, IrSignal::Kind::Parsed);
    QCOMPARE(parsed.protocol, QStringLiteral("Samsung32"));
    // Address and command are little-endian bytes, so "07 00 00 00" gives 7.
    QCOMPARE(parsed.address, quint64(7));
    QCOMPARE(parsed.command, quint64(7));
    // The file gives no frequency or timings for a parsed entry, so the carrier and durations come
    // from the protocol; the whole signal lasts 108000 µs.
    QCOMPARE(parsed.carrier, 38400);
    QCOMPARE(parsed.durations.mid(0, 4), (QList<quint32>{4512, 4512, 564, 1692}));
    QCOMPARE(parsed.lengthMicroseconds(), quint64(108000));
}

void TestIrLibraryReader::lircSpaceEncoded() {
    const IrLibraryReader::Library library = IrLibraryReader::read(
        "begin remote\n  name TINY\n  bits 8\n  flags SPACE_ENC|CONST_LENGTH\n  header 9000 4500\n"
        "  one 560 1690\n  zero 560 560\n  ptrail 560\n  pre_data_bits 4\n  pre_data 0xA\n  gap 108000\n"
        "  frequency 36000\n  begin codes\n    KEY_POWER 0x0F 0xF0\n  end codes\nend remote\n"
        "begin remote\n  name LSB\n  bits 4\n  flags SPACE_ENC|REVERSE\n  one 500 1500\n  zero 500 500\n"
        "  plead 700\n  gap 20000\n  begin codes\n    KEY_1 0x1 # one\n  end codes\nend remote\n");
    QCOMPARE(library.format, Format::Lirc);
    // Each code's entry starts at its own line in the codes block, 14 and 26; the # comment after
    // KEY_1's value is ignored.
    QCOMPARE(summary(library), (QStringList{"KEY_POWER|14|", "KEY_1|26|"}));
    const IrSignal& power = library.entries[0];
    QCOMPARE(power.protocol, QStringLiteral("TINY"));
    QCOMPARE(power.address, quint64(0xA));
    QCOMPARE(power.command, quint64(0x0F));
    QCOMPARE(power.carrier, 36000);
    // Header, pre_data 1010 and the code 00001111 most significant bit first, the trailing pulse, and the
    // rest of the constant 108 ms.
    const QList<quint32> expected = {
        9000, 4500, 560,  1690, 560,  560,  560,
        1690, 560,  560,  560,  560,  560,  560,
        560,  560,  560,  560,  560,  1690, 560,
        1690, 560,  1690, 560,  1690, 560,  108000 - 13500 - 2 * 2250 - 2 * 1120 - 4 * 1120 - 4 * 2250 - 560};
    // Working the last value: header 13500, two ones at 2250 and two zeros at 1120 in pre_data,
    // four zeros and four ones in the code, and the 560 trail sum to 34280, leaving 73720 of the
    // 108000.
    QCOMPARE(power.durations, expected);
    // Least significant bit first, a lead pulse joined to the first bit's pulse, no constant length.
    QCOMPARE(library.entries[1].carrier, 38000);
    // 0x1 least significant bit first is 1, 0, 0, 0. plead 700 plus the first pulse 500 gives
    // 1200, then comes the one's 1500 space, and the last zero's 500 space joins gap 20000 as
    // 20500.
    QCOMPARE(library.entries[1].durations, (QList<quint32>{1200, 1500, 500, 500, 500, 500, 500, 20500}));
}

void TestIrLibraryReader::lircRawCodesTakeTheGap() {
    const IrLibraryReader::Library library = IrLibraryReader::read(
        "begin remote\n  name RAWR\n  flags RAW_CODES\n  frequency 36000\n  gap 50000\n  begin raw_codes\n"
        "    name ONE\n      889 889 1778\n      889 889\n    name TWO\n      100 x 200\n    name THREE\n"
        "      900 900\n  end raw_codes\nend remote\n");
    QCOMPARE(summary(library),
             (QStringList{"ONE|7|", "TWO|10|line 11: 'x' is not a duration in microseconds", "THREE|12|"}));
    QCOMPARE(library.entries[0].kind, IrSignal::Kind::Raw);
    // ONE has five values, so it ends on a pulse and gets gap 50000 appended as its closing space.
    QCOMPARE(library.entries[0].durations, (QList<quint32>{889, 889, 1778, 889, 889, 50000}));
    // A code that already ends with a space keeps it.
    QCOMPARE(library.entries[2].durations, (QList<quint32>{900, 900}));
}

void TestIrLibraryReader::librarySampleConvertsWhole() {
    const QDir dir(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir-library"));
    const QStringList files = dir.entryList({QStringLiteral("*.ir")}, QDir::Files);
    // The counts are fixed to the sample folder, so adding or editing a file there means updating
    // 63, 840, 1178 and 13. Every entry must be usable and give a command for port 3.
    QCOMPARE(files.size(), 63);
    QHash<IrSignal::Kind, int> kinds;
    QSet<QString> protocols;
    for (const QString& name : files) {
        const IrLibraryReader::Library library = IrLibraryReader::readFile(dir.filePath(name));
        QVERIFY2(library.ok(), qPrintable(name + QStringLiteral(": ") + library.problem.text()));
        QCOMPARE(library.format, Format::Flipper);
        for (const IrSignal& s : library.entries) {
            QVERIFY2(s.usable(), qPrintable(QStringLiteral("%1 %2: %3").arg(name, s.name, s.errorText())));
            QVERIFY(IrPronto::emitCommand(s, QStringLiteral("3")).startsWith(QStringLiteral("$IREMIT 3 ")));
            ++kinds[s.kind];
            if (s.kind == IrSignal::Kind::Parsed)
                protocols << s.protocol;
        }
    }
    QCOMPARE(kinds.value(IrSignal::Kind::Raw), 840);
    QCOMPARE(kinds.value(IrSignal::Kind::Parsed), 1178);
    QCOMPARE(protocols.size(), 13);
}

void TestIrLibraryReader::unreadableFile() {
    QTemporaryDir dir;
    // For a missing file only the start of the message, "cannot read" and the path, is checked;
    // for a folder the whole message is checked.
    const IrLibraryReader::Library missing = IrLibraryReader::readFile(dir.filePath(QStringLiteral("none.ir")));
    QVERIFY(
        missing.problem.text().startsWith(QStringLiteral("cannot read ") + dir.filePath(QStringLiteral("none.ir"))));
    QCOMPARE(IrLibraryReader::readFile(dir.path()).problem.text(),
             QStringLiteral("cannot read %1: it is a folder").arg(dir.path()));
}

QTEST_GUILESS_MAIN(TestIrLibraryReader)
#include "tst_irlibraryreader.moc"
