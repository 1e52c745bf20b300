/*
 * Exercises CommandLibrary, a tree of groups and entries addressed by index paths. Each test
 * builds the same three-item sample, then checks lookup by slash-joined path name, the depth-first
 * listing of a group's entries, and edits that must undo and redo back to the exact earlier tree.
 * The names helper flattens a tree into strings so that whole trees compare in one QCOMPARE. The
 * edit tests also count calls to the edited handler and record observer callbacks, which shows how
 * often each edit, undo and redo reports, and that a move reports its removal before its
 * insertion.
 */
#include "library/CommandLibrary.h"

#include <QTest>

// The library's tree: finding items by path name, and edits that undo and redo exactly.
class TestCommandLibrary : public QObject {
    Q_OBJECT

private slots:
    void findsItemsByPathName_data();
    void findsItemsByPathName();
    void entriesOfAGroupRunDepthFirst();
    void undoAndRedoRestoreEveryEdit_data();
    void undoAndRedoRestoreEveryEdit();
    void aGroupCannotMoveIntoItself();
    void aNewEditDropsTheRedoneOnes();
    void observerHearsAroundEveryChange();
};

namespace {

// Builds an entry with only its action's text set; every other action field keeps its default.
LibraryNode control(const QString& name, const QString& text) {
    LibraryAction action;
    action.text = text;
    return LibraryNode::entry(name, action);
}

// Projector { Power on, Lamp { Hours } }, Screen down, Room { }
CommandLibrary sample() {
    LibraryNode projector = LibraryNode::group(QStringLiteral("Projector"));
    projector.children << control(QStringLiteral("Power on"), QStringLiteral("PWR ON"));
    LibraryNode lamp = LibraryNode::group(QStringLiteral("Lamp"));
    lamp.children << control(QStringLiteral("Hours"), QStringLiteral("LAMP?"));
    projector.children << lamp;
    // Paths into this tree: {0} Projector, {0,0} Power on, {0,1} Lamp, {0,1,0} Hours, {1} Screen
    // down, {2} the empty Room group.
    return CommandLibrary({projector, control(QStringLiteral("Screen down"), QStringLiteral("$RC 3")),
                           LibraryNode::group(QStringLiteral("Room"))});
}

// Renders a node as its name, and a group as name{child,child}, recursing so nesting shows; the
// sample gives "Projector{Power on,Lamp{Hours}}", "Screen down", "Room{}".
QStringList names(const QList<LibraryNode>& items) {
    QStringList out;
    for (const LibraryNode& node : items)
        out << (node.isGroup() ? node.name + u'{' + names(node.children).join(u',') + u'}' : node.name);
    return out;
}

} // namespace

// An empty expected path means find must return nothing: names match whole segments only, so
// "Projector/Power" and a trailing slash both fail, as do an unknown name and the empty string.
void TestCommandLibrary::findsItemsByPathName_data() {
    QTest::addColumn<QString>("pathName");
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("top-level entry") << "Screen down" << QList<int>{1};
    QTest::newRow("group") << "Projector" << QList<int>{0};
    QTest::newRow("entry in a group") << "Projector/Power on" << QList<int>{0, 0};
    QTest::newRow("nested group's entry") << "Projector/Lamp/Hours" << QList<int>{0, 1, 0};
    QTest::newRow("partial name") << "Projector/Power" << QList<int>{};
    QTest::newRow("trailing slash") << "Projector/" << QList<int>{};
    QTest::newRow("unknown") << "Amplifier" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestCommandLibrary::findsItemsByPathName() {
    QFETCH(QString, pathName);
    QFETCH(QList<int>, path);
    const CommandLibrary library = sample();
    const auto found = library.find(pathName);
    // value_or turns a failed find into an empty path, so one comparison covers both outcomes; a
    // found path must also turn back into the same name through pathName.
    QCOMPARE(found.value_or(LibraryPath{}), path);
    if (found)
        QCOMPARE(library.pathName(*found), pathName);
}

void TestCommandLibrary::entriesOfAGroupRunDepthFirst() {
    const CommandLibrary library = sample();
    // Entries come depth first and groups themselves are left out: Power on, then Lamp's Hours. An
    // entry's own path yields just that entry, the empty Room yields nothing, and entryCount
    // counts only the three entries.
    QCOMPARE(names(library.entriesUnder({0})), (QStringList{"Power on", "Hours"}));
    QCOMPARE(names(library.entriesUnder({1})), QStringList{"Screen down"});
    QVERIFY(library.entriesUnder({2}).isEmpty());
    QCOMPARE(library.entryCount(), 3);
}

void TestCommandLibrary::undoAndRedoRestoreEveryEdit_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QStringList>("after");
    // Power on leaves Projector and becomes row 0 of Room.
    const QStringList moved{"Projector{Lamp{Hours}}", "Screen down", "Room{Power on}"};
    QTest::newRow("insert") << 0 << QStringList{"Projector{Power on,Lamp{Hours}}", "Screen down", "Room{New}"};
    QTest::newRow("remove group") << 1 << QStringList{"Screen down", "Room{}"};
    QTest::newRow("update") << 2 << QStringList{"Projector{Power on,Lamp{Hours}}", "Screen up", "Room{}"};
    QTest::newRow("move into a later group") << 3 << moved;
    // The target row counts the moving item: Power on at {0,0} asks for row 2 of Projector and
    // lands at {0,1}, after Lamp.
    QTest::newRow("move down within a group")
        << 4 << QStringList{"Projector{Lamp{Hours},Power on}", "Screen down", "Room{}"};
    // Hours goes to top row 0, pushing Projector to {1}, while Lamp stays behind as an empty
    // group.
    QTest::newRow("move out of a nested group to the top")
        << 5 << QStringList{"Hours", "Projector{Power on,Lamp{}}", "Screen down", "Room{}"};
}

void TestCommandLibrary::undoAndRedoRestoreEveryEdit() {
    QFETCH(int, edit);
    QFETCH(QStringList, after);
    CommandLibrary library = sample();
    const QStringList before = names(library.items());
    // The id stays with the node while its path changes, so pathOf can find Power on after a move
    // and again after undo.
    const quint64 powerOnId = library.node({0, 0})->id;
    int edits = 0;
    library.setEditedHandler([&edits] { ++edits; });
    switch (edit) {
    case 0:
        QVERIFY(library.insert({2}, 0, control(QStringLiteral("New"), QStringLiteral("X"))));
        break;
    case 1:
        QVERIFY(library.remove({0}));
        break;
    case 2: {
        LibraryNode changed = *library.node({1});
        changed.name = QStringLiteral("Screen up");
        QVERIFY(library.update({1}, changed));
        break;
    }
    case 3:
        QCOMPARE(library.move({0, 0}, {2}, 0), LibraryPath({2, 0}));
        QCOMPARE(library.pathOf(powerOnId), LibraryPath({2, 0}));
        break;
    case 4:
        QCOMPARE(library.move({0, 0}, {0}, 2), LibraryPath({0, 1}));
        break;
    case 5:
        QCOMPARE(library.move({0, 1, 0}, {}, 0), LibraryPath({0}));
        break;
    }
    QCOMPARE(names(library.items()), after);
    // The edit alone fires the handler once.
    QCOMPARE(edits, 1);
    QVERIFY(library.canUndo());
    library.undo();
    QCOMPARE(names(library.items()), before);
    QCOMPARE(library.pathOf(powerOnId), LibraryPath({0, 0}));
    // The single edit is the only history entry, so after undo nothing is left to undo.
    QVERIFY(!library.canUndo());
    library.redo();
    QCOMPARE(names(library.items()), after);
    // One edit, one undo and one redo make three calls in all.
    QCOMPARE(edits, 3);
}

void TestCommandLibrary::aGroupCannotMoveIntoItself() {
    CommandLibrary library = sample();
    // Moving Projector into itself or into its own Lamp, into the nonexistent {5}, or to row 9 of
    // a three-item top level is refused, and none of these leaves an undo entry.
    QVERIFY(!library.move({0}, {0}, 0));
    QVERIFY(!library.move({0}, {0, 1}, 0));
    QVERIFY(!library.move({0}, {5}, 0));
    QVERIFY(!library.move({0}, {}, 9));
    QVERIFY(!library.canUndo());
}

void TestCommandLibrary::aNewEditDropsTheRedoneOnes() {
    CommandLibrary library = sample();
    library.remove({1});
    library.undo();
    QVERIFY(library.canRedo());
    library.insert({}, 0, LibraryNode::group(QStringLiteral("Amplifier")));
    // Undoing the removal made a redo possible; the new insert clears it, so the two undos below
    // take back the insert and then the removal, returning to the sample.
    QVERIFY(!library.canRedo());
    library.undo();
    library.undo();
    QCOMPARE(names(library.items()), names(sample().items()));
}

void TestCommandLibrary::observerHearsAroundEveryChange() {
    CommandLibrary library = sample();
    QStringList heard;
    const auto where = [](const LibraryPath& parent, int row) {
        QStringList parts;
        for (int r : parent)
            parts << QString::number(r);
        return parts.join(u'.') + u':' + QString::number(row);
    };
    // Callbacks are given as: before insert, after insert, before remove, after remove, changed,
    // and two left empty. Removing the observer by its handle stops further calls, so the undo
    // below adds nothing to what was heard.
    const int handle = library.addObserver(
        {[&](const LibraryPath& p, int r) { heard << "insert " + where(p, r); },
         [&] { heard << "inserted"; },
         [&](const LibraryPath& p, int r) { heard << "remove " + where(p, r); },
         [&] { heard << "removed"; },
         [&](const LibraryPath& p) { heard << "changed " + where(p.first(p.size() - 1), p.last()); },
         {},
         {}});
    // Moving Screen down into Projector reports a removal at top-level row 1 (shown as ":1", an
    // empty parent path before the colon), then an insertion at 0:0.
    library.move({1}, {0}, 0);
    LibraryNode renamed = *library.node({0});
    renamed.name = QStringLiteral("Beamer");
    // The rename of Projector reports one change at its own path, which the changed callback
    // splits into parent and row, giving ":0".
    library.update({0}, renamed);
    library.removeObserver(handle);
    library.undo();
    QCOMPARE(heard, (QStringList{"remove :1", "removed", "insert 0:0", "inserted", "changed :0"}));
}

QTEST_GUILESS_MAIN(TestCommandLibrary)
#include "tst_commandlibrary.moc"
