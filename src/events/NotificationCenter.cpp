/*
 * Keeps one process-wide table from event name to subscribed handlers. Each post calls the live
 * handlers for its name in the order they subscribed. Removal only marks entries dead, and
 * compaction sweeps them once no post is running. This lets a handler subscribe or unsubscribe
 * others in the middle of a post.
 */
#include "NotificationCenter.h"

#include <algorithm>

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, std::optional<QString> object, std::optional<QVariantMap> userInfo) {
    auto it = m_entries.constFind(name);
    // A name nobody observes costs a single lookup: no note is built.
    if (it == m_entries.constEnd() || it->empty())
        return;

    const Notification note{name, std::move(object), std::move(userInfo)};
    // Entries are only appended or marked dead while a post runs, so indices up to the size at the
    // start stay valid. The list is looked up again only when a handler has subscribed someone, since
    // that may move the table.
    ++m_postDepth;
    const EntryList* list = &*it;
    quint64 generation = m_subscriptionGeneration;
    // The count is taken at the start, so a handler added during this post is not called for this
    // note.
    const size_t count = list->size();
    for (size_t i = 0; i < count; ++i) {
        if (generation != m_subscriptionGeneration) {
            list = &*m_entries.constFind(name);
            generation = m_subscriptionGeneration;
        }
        Entry* const entry = (*list)[i].get();
        // An entry removed by an earlier handler in this same post is skipped.
        if (entry->alive)
            entry->handler(note);
    }
    // Only the outermost of nested posts compacts, so no index an outer loop still holds is
    // shifted.
    if (--m_postDepth == 0 && m_needsCompaction)
        compact();
}

void NotificationCenter::addObserver(const void* observer, const QString& name, Handler handler) {
    // Subscriptions are not merged: the same observer subscribing twice to a name is called twice
    // per post.
    m_entries[name].push_back(std::make_shared<Entry>(Entry{observer, std::move(handler)}));
    ++m_subscriptionGeneration;
}

void NotificationCenter::removeObserver(const void* observer) {
    for (auto& list : m_entries) {
        for (auto& entry : list) {
            if (entry->observer == observer && entry->alive) {
                entry->alive = false;
                m_needsCompaction = true;
            }
        }
    }
    if (m_postDepth == 0 && m_needsCompaction)
        compact();
}

int NotificationCenter::observationCount(const void* observer) const {
    int n = 0;
    for (const auto& list : m_entries)
        n += int(std::count_if(list.begin(), list.end(),
                               [observer](const auto& e) { return e->alive && e->observer == observer; }));
    return n;
}

void NotificationCenter::compact() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        std::erase_if(*it, [](const auto& e) { return !e->alive; });
        // Names left with no entries are dropped, so a later post of that name returns at the
        // first check.
        if (it->empty())
            it = m_entries.erase(it);
        else
            ++it;
    }
    m_needsCompaction = false;
}
