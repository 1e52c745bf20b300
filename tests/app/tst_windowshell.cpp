/*
 * Checks how KVWindowShell lays out its window: a title band at the top, a bottom band flush with
 * the bottom of the central widget, and a content view between them that a widget passed to fill
 * covers completely. The minimum size is set before showing, so the requested size is raised to
 * it.
 */
#include "app/KVWindowShell.h"

#include <QLabel>
#include <QTest>

class TestWindowShell : public QObject {
    Q_OBJECT

private slots:
    void bandsAndContentStack();
};

void TestWindowShell::bandsAndContentStack() {
    KVWindowShell shell;
    shell.setTitleBarHeight(70);
    shell.setBottomBarHeight(25);
    shell.setMinimumSize(1280, 720);
    auto* content = new QLabel(QStringLiteral("content"));
    KVWindowShell::fill(shell.contentView(), content);
    // 100×100 is below the 1280×720 minimum, so the window must come up at the minimum instead.
    shell.resize(100, 100);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));

    QCOMPARE(shell.size(), QSize(1280, 720));
    QCOMPARE(shell.titleBarView()->height(), 70);
    QCOMPARE(shell.bottomBarView()->height(), 25);
    QCOMPARE(shell.titleBarView()->y(), 0);
    // geometry().bottom() is y + height − 1, so this equality puts the bottom band's last row on
    // the central widget's last row.
    QCOMPARE(shell.bottomBarView()->geometry().bottom(), shell.centralWidget()->height() - 1);
    QVERIFY(shell.contentView()->y() >= 70);
    QVERIFY(shell.contentView()->geometry().bottom() < shell.bottomBarView()->y());
    // fill makes the given widget take the whole content view, not just its size hint.
    QCOMPARE(content->size(), shell.contentView()->size());
}

QTEST_MAIN(TestWindowShell)
#include "tst_windowshell.moc"
