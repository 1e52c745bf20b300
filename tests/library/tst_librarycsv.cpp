/*
 * Tests LibraryCsv, which turns comma-separated rows into a CommandLibrary and back. A row's group
 * column is a slash path that becomes nested groups, kind and port choose the action, and the
 * optional expect, note and timeout columns fill in the rest. parse returns either a library or an
 * error whose text names the file and the line, and serialize writes a header and rows that must
 * read back to the same tree. Cells a spreadsheet could take as a formula get an apostrophe on
 * export, which import removes again.
 */
#include "library/LibraryCsv.h"
#include "library/LibraryFile.h"

#include <QTest>

// The spreadsheet form: rows become entries in their groups, the export reads back the same, and a bad
// row is refused with its line.
class TestLibraryCsv : public QObject {
    Q_OBJECT

private slots:
    void importBuildsGroupsAndActions();
    void exportReadsBackTheSame();
    void formulaLikeCellsAreGuarded();
    void badRowIsRefusedWithItsLine_data();
    void badRowIsRefusedWithItsLine();
};

void TestLibraryCsv::importBuildsGroupsAndActions() {
    // Rows end in both \r\n and a bare \n, the header has only six columns, and the TV row's
    // quoted name doubles its quotes while its quoted text runs across a line break.
    const QByteArray csv = "\xEF\xBB\xBFgroup,name,kind,port,text,expect\r\n"
                           "Projector,Power on,serial,2:19200,8,NONE,1,\"PWR ON\\x0D\",OK\r\n"
                           "Projector/Lamp,Hours,serial,2,LAMP?,\r\n"
                           ",Version,control,,$VERSION,VERSION\n"
                           "TV,\"Input \"\"HDMI 2\"\"\",ir,3,\"0000 006D\n0000 0002\",\n"
                           "Room,Screen,relay,3,close,\n";
    // The COM parameters hold commas, so that row needs its port quoted; without quotes it is a bad row.
    const LibraryCsv::ImportResult unquoted = LibraryCsv::parse(csv, QStringLiteral("in.csv"));
    QVERIFY(!unquoted.library);
    QVERIFY2(unquoted.error.text().startsWith("in.csv, line 2: not four serial values"),
             qPrintable(unquoted.error.text()));

    QByteArray fixed = csv;
    fixed.replace("2:19200,8,NONE,1", "\"2:19200,8,NONE,1\"");
    const LibraryCsv::ImportResult result = LibraryCsv::parse(fixed, QStringLiteral("in.csv"));
    QVERIFY2(result.library, qPrintable(result.error.text()));
    const CommandLibrary& library = *result.library;
    // Five entries: Power on, Hours, Version, the TV input and Screen; the groups Projector, Lamp,
    // TV and Room are not counted.
    QCOMPARE(library.entryCount(), 5);

    const LibraryNode* power = library.node(*library.find("Projector/Power on"));
    QCOMPARE(power->action.kind, LibraryAction::Kind::Serial);
    QCOMPARE(power->action.port, 2);
    // The port cell "2:19200,8,NONE,1" splits at the colon into port 2 and the four COM
    // parameters.
    QCOMPARE(power->action.comParameters, (QStringList{"19200", "8", "NONE", "1"}));
    // Escapes such as \x0D stay in the text as written.
    QCOMPARE(power->action.text, QStringLiteral("PWR ON\\x0D"));
    QCOMPARE(power->expect->text, QStringLiteral("OK"));
    // An expect cell with no timeout column gets the default time limit.
    QCOMPARE(power->expect->timeoutMs, LibraryExpect::defaultTimeoutMs);

    // An empty expect cell leaves no expected answer at all.
    QVERIFY(!library.node(*library.find("Projector/Lamp/Hours"))->expect);
    // An empty group cell puts the entry at the top level.
    QCOMPARE(library.node(*library.find("Version"))->action.kind, LibraryAction::Kind::Control);
    QCOMPARE(library.node(*library.find("TV/Input \"HDMI 2\""))->action.text, QStringLiteral("0000 006D\n0000 0002"));
    const LibraryNode* screen = library.node(*library.find("Room/Screen"));
    QCOMPARE(screen->action.relay, 3);
    // For relay rows the port column holds the relay number and the text column the operation.
    QCOMPARE(screen->action.relayOperation, LibraryAction::RelayOperation::Close);
}

void TestLibraryCsv::exportReadsBackTheSame() {
    LibraryAction serial;
    serial.kind = LibraryAction::Kind::Serial;
    serial.port = 4;
    // The text holds a comma, quotes and a backslash, so the export must quote the cell and double
    // its quotes.
    serial.text = QStringLiteral("A,B \"C\"\\x0D");
    serial.comParameters = QStringList{"9600", "7", "EVEN", "2"};
    LibraryNode entry = LibraryNode::entry(QStringLiteral("Query"), serial);
    entry.note = QStringLiteral("line one\nline two");
    entry.expect = LibraryExpect{QStringLiteral("READY"), 750};
    LibraryNode inner = LibraryNode::group(QStringLiteral("Rack"));
    inner.children << entry;
    LibraryNode outer = LibraryNode::group(QStringLiteral("Hall"));
    outer.children << inner;
    const CommandLibrary library({outer});

    const QByteArray csv = LibraryCsv::serialize(library);
    // The export always writes all eight columns in its header and ends lines with \r\n.
    QVERIFY(csv.startsWith("group,name,kind,port,text,expect,note,timeout\r\n"));
    const LibraryCsv::ImportResult back = LibraryCsv::parse(csv, QStringLiteral("out.csv"));
    QVERIFY2(back.library, qPrintable(back.error.text()));
    QCOMPARE(back.library->items().size(), 1);
    // sameContent compares the whole rebuilt subtree, nested groups, note and expect included; on
    // failure the CSV is printed.
    QVERIFY2(back.library->items().first().sameContent(outer), csv.constData());
}

void TestLibraryCsv::formulaLikeCellsAreGuarded() {
    LibraryAction control;
    control.text = QStringLiteral("-1");
    const CommandLibrary library({LibraryNode::entry(QStringLiteral("=HYPERLINK(\"x\")"), control)});
    const QByteArray csv = LibraryCsv::serialize(library);
    // A name starting with = and a text starting with - are both prefixed with an apostrophe; the
    // name cell is also quoted because it holds quotes, the default kind is written as control,
    // and the port cell stays empty.
    QVERIFY2(csv.contains("\"'=HYPERLINK(\"\"x\"\")\",control,,'-1,"), csv.constData());
    const LibraryCsv::ImportResult back = LibraryCsv::parse(csv, QStringLiteral("out.csv"));
    QVERIFY(back.library);
    // Import strips the apostrophes again.
    QCOMPARE(back.library->items().first().name, QStringLiteral("=HYPERLINK(\"x\")"));
    QCOMPARE(back.library->items().first().action.text, QStringLiteral("-1"));
}

void TestLibraryCsv::badRowIsRefusedWithItsLine_data() {
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown kind") << QByteArray("G,A,macro,1,X,\n") << "in.csv, line 2: unknown action kind ('macro')";
    QTest::newRow("empty name") << QByteArray("G,,control,,X,\n") << "in.csv, line 2: the name is empty";
    QTest::newRow("IR port too high") << QByteArray("G,A,ir,9,0000,\n") << "in.csv, line 2: not a port number ('9')";
    QTest::newRow("COM port missing") << QByteArray("G,A,serial,,X,\n") << "in.csv, line 2: not a port number";
    QTest::newRow("relay operation") << QByteArray("G,A,relay,2,toggle,\n")
                                     << "line 2: unknown relay operation ('toggle')";
    QTest::newRow("line counts inside quoted cells") << QByteArray("G,\"two\nlines\",control,,X,\nG,B,relay,0,open,\n")
                                                     << "in.csv, line 4: not a relay number ('0')";
    // The unclosed quote is reported at the line where the cell starts.
    QTest::newRow("quote never closed") << QByteArray("G,A,control,,\"X,\n") << "in.csv, line 2: a quote is not closed";
    QTest::newRow("bad time limit") << QByteArray("G,A,control,,X,OK,,soon\n") << "line 2: not a time limit";
}

void TestLibraryCsv::badRowIsRefusedWithItsLine() {
    QFETCH(QByteArray, rows);
    QFETCH(QString, message);
    const LibraryCsv::ImportResult result =
        LibraryCsv::parse("group,name,kind,port,text,expect,note,timeout\n" + rows, QStringLiteral("in.csv"));
    QVERIFY(!result.library);
    QVERIFY2(result.error.text().contains(message), qPrintable(result.error.text()));
}

QTEST_GUILESS_MAIN(TestLibraryCsv)
#include "tst_librarycsv.moc"
