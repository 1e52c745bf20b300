/*
 * Exercises NotificationCenter. addObserver registers a handler under an observer pointer and a
 * name, post() calls the matching handlers at once in subscription order, and removeObserver drops
 * every subscription of that pointer. Most cases change subscriptions from inside a handler while
 * a post is running. A removal takes effect for handlers not yet reached, an addition waits for
 * the next post, and a nested post runs to completion inside the outer handler. The ints serve
 * only as distinct observer addresses; their values are never read.
 */
#include "events/NotificationCenter.h"

#include <QtTest>

#include <memory>

class TestNotificationCenter : public QObject {
    Q_OBJECT
private slots:
    void deliversSynchronouslyInSubscriptionOrder();
    void deliversObjectAndUserInfo();
    void onlyMatchingNameIsDelivered();
    void postWithoutObserversDoesNothing();
    void removeObserverDropsAllItsSubscriptions();
    void handlerUnsubscribesItself();
    void handlerUnsubscribesALaterObserver();
    void handlerUnsubscribesAnEarlierObserver();
    void handlerSubscribesDuringPost();
    void handlerSubscribesThenUnsubscribesEveryone();
    void nestedPostFromHandler();
    void handlerOutlivesItsOwnRemoval();
};

void TestNotificationCenter::deliversSynchronouslyInSubscriptionOrder() {
    NotificationCenter center;
    QStringList calls;
    int a, b, c;
    center.addObserver(&a, "ev", [&](const Notification&) { calls << "a"; });
    center.addObserver(&b, "ev", [&](const Notification&) { calls << "b"; });
    center.addObserver(&c, "ev", [&](const Notification&) { calls << "c"; });
    // A second subscription by the same observer is a separate entry at the end, so a2 runs after
    // c, not next to a.
    center.addObserver(&a, "ev", [&](const Notification&) { calls << "a2"; });
    center.post("ev");
    // Every handler has run before post() returns.
    QCOMPARE(calls, QStringList({"a", "b", "c", "a2"}));
}

void TestNotificationCenter::deliversObjectAndUserInfo() {
    NotificationCenter center;
    int o;
    std::optional<Notification> got;
    center.addObserver(&o, "ev", [&](const Notification& n) { got = n; });

    // The object arrives as an optional QString with its line end intact; no user info was given,
    // so that part is empty.
    center.post("ev", QString("line\r\n"));
    QVERIFY(got);
    QCOMPARE(got->name, QString("ev"));
    QCOMPARE(got->object, std::optional<QString>("line\r\n"));
    QVERIFY(!got->userInfo);

    // Each post replaces got entirely: the object left out here arrives empty, even though the
    // previous post carried one.
    center.post("ev", std::nullopt, QVariantMap{{"title", "T"}});
    QVERIFY(!got->object);
    QCOMPARE(got->userInfo->value("title").toString(), QString("T"));
}

void TestNotificationCenter::onlyMatchingNameIsDelivered() {
    NotificationCenter center;
    int o;
    QStringList calls;
    center.addObserver(&o, "one", [&](const Notification& n) { calls << n.name; });
    center.addObserver(&o, "two", [&](const Notification& n) { calls << n.name; });
    center.post("two");
    // An observer subscribed to two names is called only for the one posted, and "three" has no
    // subscriber at all.
    center.post("three");
    QCOMPARE(calls, QStringList({"two"}));
}

void TestNotificationCenter::postWithoutObserversDoesNothing() {
    NotificationCenter center;
    // Posting a name nobody observes, with an object and user info, has no effect and must not
    // fail.
    center.post("nobody", QString("x"), QVariantMap{{"k", 1}});
    int o;
    center.addObserver(&o, "ev", [](const Notification&) {});
    center.removeObserver(&o);
    center.post("ev");
    // After removal the observer has no subscriptions left, so the post to "ev" reaches nothing.
    QCOMPARE(center.observationCount(&o), 0);
}

void TestNotificationCenter::removeObserverDropsAllItsSubscriptions() {
    NotificationCenter center;
    int a, b;
    QStringList calls;
    center.addObserver(&a, "one", [&](const Notification&) { calls << "a1"; });
    center.addObserver(&a, "two", [&](const Notification&) { calls << "a2"; });
    center.addObserver(&b, "one", [&](const Notification&) { calls << "b1"; });
    QCOMPARE(center.observationCount(&a), 2);
    center.removeObserver(&a);
    QCOMPARE(center.observationCount(&a), 0);
    QCOMPARE(center.observationCount(&b), 1);
    center.post("one");
    center.post("two");
    QCOMPARE(calls, QStringList({"b1"}));
    center.removeObserver(&a); // removing twice is harmless
}

void TestNotificationCenter::handlerUnsubscribesItself() {
    NotificationCenter center;
    int a, b, c;
    QStringList calls;
    center.addObserver(&a, "ev", [&](const Notification&) { calls << "a"; });
    center.addObserver(&b, "ev", [&](const Notification&) {
        calls << "b";
        // b removes itself in the middle of the post. c still runs in this post, and b is absent
        // from the second, giving a, b, c, a, c.
        center.removeObserver(&b);
    });
    center.addObserver(&c, "ev", [&](const Notification&) { calls << "c"; });
    center.post("ev");
    center.post("ev");
    QCOMPARE(calls, QStringList({"a", "b", "c", "a", "c"}));
}

void TestNotificationCenter::handlerUnsubscribesALaterObserver() {
    NotificationCenter center;
    int a, b, c;
    QStringList calls;
    center.addObserver(&a, "ev", [&](const Notification&) {
        calls << "a";
        center.removeObserver(&b);
    });
    center.addObserver(&b, "ev", [&](const Notification&) { calls << "b"; });
    center.addObserver(&c, "ev", [&](const Notification&) { calls << "c"; });
    center.post("ev");
    // b is no longer subscribed when its turn comes; c, subscribed before the post, still runs.
    QCOMPARE(calls, QStringList({"a", "c"}));
}

void TestNotificationCenter::handlerUnsubscribesAnEarlierObserver() {
    NotificationCenter center;
    int a, b, c;
    QStringList calls;
    center.addObserver(&a, "ev", [&](const Notification&) { calls << "a"; });
    center.addObserver(&b, "ev", [&](const Notification&) {
        calls << "b";
        // a has already run in this post, so its removal shows only in the second post, which
        // starts with b.
        center.removeObserver(&a);
    });
    center.addObserver(&c, "ev", [&](const Notification&) { calls << "c"; });
    center.post("ev");
    center.post("ev");
    QCOMPARE(calls, QStringList({"a", "b", "c", "b", "c"}));
}

void TestNotificationCenter::handlerSubscribesDuringPost() {
    NotificationCenter center;
    int a, b, late;
    QStringList calls;
    bool added = false;
    center.addObserver(&a, "ev", [&](const Notification&) {
        calls << "a";
        if (!added) {
            // The flag keeps the second post from adding another hundred, so that post calls a, b
            // and the 100 late handlers.
            added = true;
            // Enough subscriptions to force the storage to grow while the post walks it.
            for (int i = 0; i < 100; ++i)
                center.addObserver(&late, "ev", [&](const Notification&) { calls << "late"; });
            // And enough new names to make the table itself grow.
            for (int i = 0; i < 100; ++i)
                center.addObserver(&late, QString("other%1").arg(i), [&](const Notification&) { calls << "other"; });
        }
    });
    center.addObserver(&b, "ev", [&](const Notification&) { calls << "b"; });
    center.post("ev");
    QCOMPARE(calls, QStringList({"a", "b"})); // observers added during the post are not called for it
    calls.clear();
    center.post("ev");
    // One call for a, one for b and 100 for the late subscriptions to "ev"; the subscriptions to
    // the other names are never posted.
    QCOMPARE(calls.size(), 102);
    QCOMPARE(calls.first(), QString("a"));
    QCOMPARE(calls.at(1), QString("b"));
    QCOMPARE(calls.last(), QString("late"));
}

void TestNotificationCenter::handlerSubscribesThenUnsubscribesEveryone() {
    NotificationCenter center;
    int a, b, c;
    QStringList calls;
    center.addObserver(&a, "ev", [&](const Notification&) {
        calls << "a";
        // c is added and removed inside the same handler, so it never runs. Removing a and b
        // leaves nothing for b in this post, or for anyone in the second.
        center.addObserver(&c, "ev", [&](const Notification&) { calls << "c"; });
        center.removeObserver(&c);
        center.removeObserver(&a);
        center.removeObserver(&b);
    });
    center.addObserver(&b, "ev", [&](const Notification&) { calls << "b"; });
    center.post("ev");
    center.post("ev");
    QCOMPARE(calls, QStringList({"a"}));
    QCOMPARE(center.observationCount(&a) + center.observationCount(&b) + center.observationCount(&c), 0);
}

void TestNotificationCenter::nestedPostFromHandler() {
    NotificationCenter center;
    int a, b;
    QStringList calls;
    center.addObserver(&a, "outer", [&](const Notification&) {
        calls << "outer-a";
        // The inner post finishes, calling inner-b, before this handler goes on. Removing b
        // afterwards skips outer-b, even though it was subscribed before the outer post.
        center.post("inner");
        center.removeObserver(&b);
    });
    center.addObserver(&b, "inner", [&](const Notification&) { calls << "inner-b"; });
    center.addObserver(&b, "outer", [&](const Notification&) { calls << "outer-b"; });
    center.post("outer");
    QCOMPARE(calls, QStringList({"outer-a", "inner-b"}));
}

void TestNotificationCenter::handlerOutlivesItsOwnRemoval() {
    // A handler whose captured state is released by its own unsubscription finishes running safely.
    NotificationCenter center;
    int a;
    auto owned = std::make_shared<QString>("alive");
    QString seen;
    center.addObserver(&a, "ev", [&center, &a, &seen, owned](const Notification&) {
        // Removal comes before the read, so seen can be "alive" only if the running handler stays
        // alive until it returns.
        center.removeObserver(&a);
        seen = *owned;
    });
    // Dropping the test's reference leaves the handler's copy as the only owner of the string.
    owned.reset();
    center.post("ev");
    QCOMPARE(seen, QString("alive"));
}

QTEST_GUILESS_MAIN(TestNotificationCenter)
#include "tst_notificationcenter.moc"
