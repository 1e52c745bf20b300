/*
 * Tests LibraryFile, the JSON form of a CommandLibrary: serialize and parse work on bytes, save
 * and read on a path, and every failure comes back as a message in place of a library. A round
 * trip must rebuild the same content and also serialize to identical bytes. Damaged files are
 * refused with text that names the file and the JSON path of the bad field, such as
 * items[0].action.port; a newer major version is refused outright, while a newer minor version
 * loads and its unknown fields reappear on save. save must leave only the library file in its
 * folder and name the path when it cannot write.
 */
#include "library/LibraryFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The library's JSON file: what is written reads back the same, damaged or newer files are refused with
// a message that names the problem, and fields of a newer minor version survive a save.
class TestLibraryFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void newerMinorVersionKeepsItsFields();
    void saveReplacesTheFileWhole();
    void failedSaveNamesTheFile();
};

namespace {

// Builds an entry with kind, text and port set; port is 1 unless given.
LibraryNode entry(const QString& name, LibraryAction::Kind kind, const QString& text, int port = 1) {
    LibraryAction action;
    action.kind = kind;
    action.text = text;
    action.port = port;
    return LibraryNode::entry(name, action);
}

// Wraps an items array in a top-level object. The version is spliced in as raw JSON, so a caller
// can pass a bare number or append further top-level fields after it, as the minor-version test
// does.
QByteArray document(const QByteArray& items, const QByteArray& version = "\"1.0\"") {
    return "{\"version\": " + version + ", \"items\": " + items + "}";
}

} // namespace

void TestLibraryFile::roundTrip_data() {
    QTest::addColumn<QList<LibraryNode>>("items");

    // An empty library must also write and read back.
    QTest::newRow("empty library") << QList<LibraryNode>{};

    LibraryNode withNote =
        entry(QStringLiteral("Version"), LibraryAction::Kind::Control, QStringLiteral("$VERSION\\x0D"));
    withNote.note = QStringLiteral("proves the gateway answers");
    withNote.expect = LibraryExpect{QStringLiteral("VERSION"), 500};
    QTest::newRow("control with note and expected answer") << QList<LibraryNode>{withNote};

    QTest::newRow("IR code on port 8") << QList<LibraryNode>{
        entry(QStringLiteral("HDMI 2"), LibraryAction::Kind::Ir,
              QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651"), 8)};

    LibraryNode serial =
        entry(QStringLiteral("Power on"), LibraryAction::Kind::Serial, QStringLiteral("PWR ON\\x0D"), 2);
    serial.action.comParameters = QStringList{"19200", "8", "NONE", "1"};
    // Only the text is given, so this expect carries the default time limit.
    serial.expect = LibraryExpect{QStringLiteral("OK\\x0D")};
    LibraryNode projector = LibraryNode::group(QStringLiteral("Projector"), QStringLiteral("Hall, left"));
    LibraryNode lamp = LibraryNode::group(QStringLiteral("Lamp"));
    lamp.children << entry(QStringLiteral("Hours"), LibraryAction::Kind::Serial, QStringLiteral("LAMP?"), 6);
    // The Empty group checks that a group with no children survives the round trip.
    projector.children << serial << lamp << LibraryNode::group(QStringLiteral("Empty"));
    QTest::newRow("nested groups, serial with COM parameters") << QList<LibraryNode>{projector};

    LibraryAction relay;
    relay.kind = LibraryAction::Kind::Relay;
    relay.relay = 8;
    relay.relayOperation = LibraryAction::RelayOperation::Status;
    QTest::newRow("relay status") << QList<LibraryNode>{LibraryNode::entry(QStringLiteral("Screen?"), relay)};

    // Slashes, quotes and non-Latin text stay inside a name in JSON; the escapes in the text are
    // kept as literal backslash sequences.
    QTest::newRow("names with slashes, quotes and other scripts") << QList<LibraryNode>{
        entry(QStringLiteral("In/Out \"A\" 投影机"), LibraryAction::Kind::Control, QStringLiteral("\\x00\\xFF"))};
}

void TestLibraryFile::roundTrip() {
    QFETCH(QList<LibraryNode>, items);
    const CommandLibrary written(items);
    const QByteArray bytes = LibraryFile::serialize(written);
    const LibraryFile::ReadResult read = LibraryFile::parse(bytes, QStringLiteral("library.json"));
    QVERIFY2(read.library, qPrintable(read.error.text()));
    QCOMPARE(read.library->items().size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        QVERIFY2(read.library->items().at(i).sameContent(items.at(i)), qPrintable(QString::fromUtf8(bytes)));
    // Serializing the reread library must give the very same bytes, so key order and formatting
    // come out the same on every save.
    QCOMPARE(LibraryFile::serialize(*read.library), bytes);
}

void TestLibraryFile::damagedFileIsRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax error names the line")
        << QByteArray("{\n  \"version\": \"1.0\",\n  \"items\": [\n    {\"name\": \"A\",}\n  ]\n}")
        << "lib.json is not valid JSON: object is missing after a comma at line 4, column";
    QTest::newRow("cut short") << QByteArray("{\"version\": \"1.0\", \"items\": [") << "lib.json is not valid JSON:";
    QTest::newRow("not an object") << QByteArray("[]") << "lib.json is not a command library: expected an object";
    QTest::newRow("no version") << QByteArray("{\"items\": []}") << "it has no \"version\" field";
    // A bare number as version is refused; only the text form is read.
    QTest::newRow("version not a text") << document("[]", "1") << "its \"version\" is not of the form \"1.0\"";
    // Major version 2 is refused as a whole, not read field by field.
    QTest::newRow("newer major version") << document("[]", "\"2.0\"")
                                         << "lib.json was written by a newer version of the tester (library format "
                                            "2.0; this version reads 1.x)";
    QTest::newRow("items not a list") << document("{}") << "lib.json is damaged at items: expected a list";
    QTest::newRow("item without name") << document("[{\"action\": {\"kind\": \"control\", \"text\": \"X\"}}]")
                                       << "at items[0].name: the field is missing";
    QTest::newRow("both action and items")
        << document("[{\"name\": \"A\", \"items\": [], \"action\": {}}]") << "at items[0]: an item needs either";
    QTest::newRow("unknown kind") << document("[{\"name\": \"A\", \"action\": {\"kind\": \"macro\"}}]")
                                  << "at items[0].action.kind: unknown action kind";
    // The error path walks down through nested items, items[0].items[0]. Port 7 is refused for
    // serial, while port 8 reads back for IR in the round trip, so the allowed range depends on
    // the kind.
    QTest::newRow("COM port out of range")
        << document("[{\"name\": \"G\", \"items\": [{\"name\": \"A\", \"action\": {\"kind\": \"serial\", \"port\": 7, "
                    "\"text\": \"X\"}}]}]")
        << "at items[0].items[0].action.port: the number is out of range";
    QTest::newRow("port not whole")
        << document("[{\"name\": \"A\", \"action\": {\"kind\": \"ir\", \"port\": 1.5, \"text\": \"X\"}}]")
        << "at items[0].action.port: expected a whole number";
    QTest::newRow("unknown relay operation")
        << document("[{\"name\": \"A\", \"action\": {\"kind\": \"relay\", \"relay\": 1, \"operation\": \"toggle\"}}]")
        << "at items[0].action.operation: unknown relay operation";
    // In JSON the COM parameters are one comma-joined string; 9601 is not a rate the parser
    // accepts.
    QTest::newRow("unknown baud rate")
        << document("[{\"name\": \"A\", \"action\": {\"kind\": \"serial\", \"port\": 1, \"text\": \"X\", "
                    "\"comParameters\": \"9601,8,NONE,1\"}}]")
        << "at items[0].action.comParameters: not four serial values the gateway knows";
    QTest::newRow("empty expected answer") << document("[{\"name\": \"A\", \"action\": {\"kind\": \"control\", "
                                                       "\"text\": \"X\"}, \"expect\": {\"text\": \"\"}}]")
                                           << "at items[0].expect.text: the expected answer is empty";
    // A time limit of 0 is refused as out of range, so an expect must allow some time.
    QTest::newRow("zero time limit")
        << document("[{\"name\": \"A\", \"action\": {\"kind\": \"control\", \"text\": \"X\"}, \"expect\": {\"text\": "
                    "\"OK\", \"timeoutMs\": 0}}]")
        << "at items[0].expect.timeoutMs: the number is out of range";
}

void TestLibraryFile::damagedFileIsRefused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    const LibraryFile::ReadResult read = LibraryFile::parse(json, QStringLiteral("lib.json"));
    QVERIFY(!read.library);
    QVERIFY2(read.error.text().contains(message), qPrintable(read.error.text()));
}

void TestLibraryFile::newerMinorVersionKeepsItsFields() {
    // Unknown fields sit at the top level, on an item, in its action and in its expect, under
    // minor version 1.7; all four must come back on save.
    const QByteArray json =
        document("[{\"name\": \"A\", \"colour\": \"red\", \"action\": {\"kind\": \"control\", "
                 "\"text\": \"X\", \"retries\": 3}, \"expect\": {\"text\": \"OK\", \"regex\": true}}]",
                 "\"1.7\", \"author\": {\"name\": \"Kim\"}");
    const LibraryFile::ReadResult read = LibraryFile::parse(json, QStringLiteral("lib.json"));
    QVERIFY2(read.library, qPrintable(read.error.text()));
    const QJsonObject saved = QJsonDocument::fromJson(LibraryFile::serialize(*read.library)).object();
    // The version is written back as read, not lowered to 1.0.
    QCOMPARE(saved.value("version").toString(), QStringLiteral("1.7"));
    QCOMPARE(saved.value("author").toObject().value("name").toString(), QStringLiteral("Kim"));
    const QJsonObject item = saved.value("items").toArray().at(0).toObject();
    QCOMPARE(item.value("colour").toString(), QStringLiteral("red"));
    QCOMPARE(item.value("action").toObject().value("retries").toInt(), 3);
    QCOMPARE(item.value("expect").toObject().value("regex").toBool(), true);
}

void TestLibraryFile::saveReplacesTheFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.json"));
    CommandLibrary library({entry(QStringLiteral("A"), LibraryAction::Kind::Control, QStringLiteral("X"))});
    // An empty message means the save succeeded.
    QVERIFY(LibraryFile::save(library, path).isEmpty());
    library.insert({}, 1, entry(QStringLiteral("B"), LibraryAction::Kind::Control, QStringLiteral("Y")));
    QVERIFY(LibraryFile::save(library, path).isEmpty());
    // The second save replaced the first, so both items, A and the appended B, are read back.
    const LibraryFile::ReadResult read = LibraryFile::read(path);
    QVERIFY(read.library);
    QCOMPARE(read.library->items().size(), 2);
    // Nothing but the library itself is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"library.json"});
}

void TestLibraryFile::failedSaveNamesTheFile() {
    QTemporaryDir dir;
    // The folder "gone" does not exist inside the temporary folder, so the file cannot be written
    // there.
    const QString path = dir.filePath(QStringLiteral("gone/library.json"));
    const LibraryMessage error = LibraryFile::save(CommandLibrary(), path);
    QVERIFY(error.text().startsWith(QStringLiteral("Cannot save ") + path + u':'));
    // A failed save leaves no file at the path.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestLibraryFile)
#include "tst_libraryfile.moc"
