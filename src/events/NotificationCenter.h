#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A named event as delivered to observers.
struct Notification {
    QString name;
    std::optional<QString> object;
    std::optional<QVariantMap> userInfo;
};

// Synchronous publish/subscribe by event name. Handlers run inside post(), in the order they subscribed.
// A handler may subscribe or unsubscribe anyone (itself included) while a post runs: observers that were
// subscribed when the post began and are still subscribed when their turn comes are called; observers
// added during the post are not called for it. Main thread only.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    void post(const QString& name,
              std::optional<QString> object = std::nullopt,
              std::optional<QVariantMap> userInfo = std::nullopt);
    void addObserver(const void* observer, const QString& name, Handler handler);
    void removeObserver(const void* observer);

    // Number of live subscriptions of an observer (any name).
    int observationCount(const void* observer) const;

private:
    struct Entry {
        const void* observer;
        Handler handler;
        bool alive = true;
    };
    // Entries are heap objects so that a running handler stays put while its list grows. They are only
    // marked dead while a post runs and erased once no post runs any more, so a post may hold plain
    // pointers to them.
    using EntryList = std::vector<std::shared_ptr<Entry>>; // shared only because QHash values must be copyable

    void compact();

    QHash<QString, EntryList> m_entries;
    quint64 m_subscriptionGeneration = 0; // changes whenever a subscription is added (the table may move)
    int m_postDepth = 0;
    bool m_needsCompaction = false;
};
