/*
 * Tests for disableSubviews, which sets the enabled state of a view's descendant controls: true
 * disables them and false re-enables them. Optional narrowing comes from a filter, a class type, a
 * tag range, a start and end tag, a tag set, or a type combined with either of the last two.
 * Fixture builds one widget tree with tagged controls. Each forms row wraps one overload in a Pass
 * lambda so that a single test slot can run any overload on a fresh tree and compare the sorted
 * tags of the disabled widgets. The other tests check re-enabling, the widgets left alone, and
 * that the receiver itself is never changed.
 */
#include "panel/DisableSubviews.h"
#include "views/KVLogFindBar.h"
#include "views/KVLogView.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace DisableSubviews;

namespace {

// Receiver (itself a button-bearing frame) holding controls tagged 1 to 7 and -1, one button nested in a
// group box, and the containers and views that are never changed.
struct Fixture {
    // Every widget below is parented to root, directly or through box or tabs, so all of them are
    // deleted with the fixture.
    QFrame root;
    QList<QWidget*> tagged; // tagged[i] has tag taggedTags[i]
    // Kept parallel to tagged, so the tag of tagged[i] is found at the same index.
    QList<qint64> taggedTags;
    QPushButton* nestedButton = nullptr;
    QLineEdit* lineEdit = nullptr;
    QLabel* label = nullptr;
    QGroupBox* box = nullptr;
    QTabWidget* tabs = nullptr;
    QPlainTextEdit* log = nullptr;

    Fixture() {
        box = new QGroupBox(&root);
        // Nested inside the group box, so a disable pass must descend through containers to reach
        // tag 4.
        nestedButton = new QPushButton(box);
        setTag(nestedButton, 4);
        lineEdit = new QLineEdit(&root);
        setTag(lineEdit, 3);
        label = new QLabel(&root);
        setTag(label, 5);
        tabs = new QTabWidget(&root);
        // addTab reparents the unparented page into the tab widget, which then owns it.
        tabs->addTab(new QWidget, QStringLiteral("a"));
        log = new QPlainTextEdit(&root);
        // Read-only, so it must stay enabled after a full disable pass while an editable
        // QPlainTextEdit does not.
        log->setReadOnly(true);
        tagged = {nestedButton, lineEdit, label};
        taggedTags = {4, 3, 5};
        // Tag -1 checks how negative tags fall in and out of the ranges.
        for (qint64 t : {1, 2, 6, 7, -1}) {
            auto* button = new QPushButton(&root);
            setTag(button, t);
            tagged << button;
            taggedTags << t;
        }
    }

    QList<qint64> disabledTags() const {
        QList<qint64> tags;
        for (int i = 0; i < tagged.size(); ++i) {
            if (!tagged[i]->isEnabled()) {
                tags << taggedTags[i];
            }
        }
        // Sorted so that results match the ascending expected lists whatever order the widgets
        // were created in.
        std::sort(tags.begin(), tags.end());
        return tags;
    }
};

} // namespace

using Pass = std::function<void(QWidget*, bool)>;
// Registering std::function as a metatype lets it be a QTest data column.
Q_DECLARE_METATYPE(Pass)

class TestDisableSubviews : public QObject {
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void enableRestoresWhatTheFilterPicks();
    void containersAndReadOnlyViewsStay();
    void viewWithoutSubviews();
};

void TestDisableSubviews::forms_data() {
    QTest::addColumn<Pass>("pass");
    QTest::addColumn<QList<qint64>>("disabled");

    const QList<qint64> all{-1, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("no filter") << Pass([](QWidget* v, bool f) { disableSubviews(v, f); }) << all;
    // A default-constructed Filter behaves like no filter and accepts every control.
    QTest::newRow("empty filter accepts all")
        << Pass([](QWidget* v, bool f) { disableSubviews(v, f, Filter()); }) << all;
    QTest::newRow("filter picks tag 2") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, Filter([](QWidget* w) { return tag(w) == 2; }));
    }) << QList<qint64>{2};
    // Matching by type drops the line edit (3) and the label (5) but still reaches the nested
    // button (4).
    QTest::newRow("type QPushButton reaches the nested button, not the line edit or label")
        << Pass([](QWidget* v, bool f) { disableSubviews(v, f, QPushButton::staticMetaObject); })
        << QList<qint64>{-1, 1, 2, 4, 6, 7};
    QTest::newRow("type QAbstractButton includes derived classes")
        << Pass([](QWidget* v, bool f) { disableSubviews(v, f, QAbstractButton::staticMetaObject); })
        << QList<qint64>{-1, 1, 2, 4, 6, 7};
    // TagRange is a start and a length, so {3, 3} covers tags 3, 4 and 5, and a length of 0 covers
    // nothing.
    QTest::newRow("range 3 length 3") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, TagRange{3, 3});
    }) << QList<qint64>{3, 4, 5};
    QTest::newRow("range 10 length 0") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, TagRange{10, 0});
    }) << QList<qint64>{};
    // From 0 with length 2^63, the last covered tag is 2^63 - 1, the qint64 maximum, so every
    // non-negative tag matches and -1 does not.
    QTest::newRow("range 0 length 2^63 leaves the negative tag") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, TagRange{0, quint64(1) << 63});
    }) << QList<qint64>{1, 2, 3, 4, 5, 6, 7};
    // The start and end bounds are both inclusive. An end below the start selects nothing rather
    // than swapping the bounds.
    QTest::newRow("start 3 end 5") << Pass([](QWidget* v, bool f) { disableSubviews(v, f, qint64(3), qint64(5)); })
                                   << QList<qint64>{3, 4, 5};
    QTest::newRow("start 3 end 2") << Pass([](QWidget* v, bool f) { disableSubviews(v, f, qint64(3), qint64(2)); })
                                   << QList<qint64>{};
    QTest::newRow("start 5 end 1 is empty")
        << Pass([](QWidget* v, bool f) { disableSubviews(v, f, qint64(5), qint64(1)); }) << QList<qint64>{};
    // Equal bounds select the single tag, which may be negative.
    QTest::newRow("start -1 end -1") << Pass([](QWidget* v, bool f) { disableSubviews(v, f, qint64(-1), qint64(-1)); })
                                     << QList<qint64>{-1};
    QTest::newRow("tags 1 and 7") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, QSet<qint64>{1, 7});
    }) << QList<qint64>{1, 7};
    // Tag 99 is on no widget, so it has no effect.
    QTest::newRow("tags -1 and 99") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, QSet<qint64>{-1, 99});
    }) << QList<qint64>{-1};
    // Type and range must both match: of the tags 1 to 5, only 3 is on a line edit.
    QTest::newRow("type and range: line edits in 1..5") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, QLineEdit::staticMetaObject, TagRange{1, 5});
    }) << QList<qint64>{3};
    // Tag 3 is dropped because it belongs to a line edit, not a button.
    QTest::newRow("type and tags: buttons tagged 3, 4 or 7") << Pass([](QWidget* v, bool f) {
        disableSubviews(v, f, QPushButton::staticMetaObject, QSet<qint64>{3, 4, 7});
    }) << QList<qint64>{4, 7};
}

void TestDisableSubviews::forms() {
    QFETCH(Pass, pass);
    QFETCH(QList<qint64>, disabled);
    Fixture fixture;
    pass(&fixture.root, true);
    QCOMPARE(fixture.disabledTags(), disabled);
    // Only descendants change, and the receiver keeps its own state.
    QVERIFY(fixture.root.isEnabled());
}

void TestDisableSubviews::enableRestoresWhatTheFilterPicks() {
    Fixture fixture;
    disableSubviews(&fixture.root, true);
    // The enable pass restores only tags 3 to 5 and leaves the rest disabled from the first pass.
    disableSubviews(&fixture.root, false, qint64(3), qint64(5));
    QCOMPARE(fixture.disabledTags(), (QList<qint64>{-1, 1, 2, 6, 7}));
}

void TestDisableSubviews::containersAndReadOnlyViewsStay() {
    Fixture fixture;
    auto* editable = new QPlainTextEdit(&fixture.root);
    auto* dataView = new KVLogView(&fixture.root);
    dataView->setFindEnabled(true);
    // Showing the find bar puts its field into the widget tree so that the pass can meet it.
    dataView->showFindBar();
    disableSubviews(&fixture.root, true);
    QVERIFY(dataView->isEnabled());
    QVERIFY(dataView->findBar()->field()->isEnabled());
    // isControl reports false for the find field, which is why it stays enabled inside the data
    // view.
    QVERIFY(!isControl(dataView->findBar()->field()));
    QVERIFY(fixture.box->isEnabled());
    QVERIFY(fixture.tabs->isEnabled());
    QVERIFY(fixture.tabs->tabBar()->isEnabled());
    QVERIFY(fixture.log->isEnabled());
    // An editable text edit is disabled while the read-only log beside it is not.
    QVERIFY(!editable->isEnabled());
}

// A widget with no children: the call changes nothing, not even the widget itself.
void TestDisableSubviews::viewWithoutSubviews() {
    QPushButton lone;
    disableSubviews(&lone, true);
    QVERIFY(lone.isEnabled());
}

// QTEST_MAIN creates a QApplication, which widgets need.
QTEST_MAIN(TestDisableSubviews)
#include "tst_disablesubviews.moc"
