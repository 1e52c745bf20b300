/*
 * Runs one timed discovery search per lookup. start ends any earlier search, creates a fresh
 * finder and arms the single-shot deadline. When the deadline fires, finish keeps the records at
 * the host's address, clears everything through stop, and then reports. stop empties m_done, so a
 * stopped lookup never reports.
 */
#include "IdentityLookup.h"

#include "discovery/KVVarnelFindManager.h"

IdentityLookup::IdentityLookup(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &IdentityLookup::finish);
}

IdentityLookup::~IdentityLookup() {
    stop();
}

QList<KVVarnelC> IdentityLookup::recordsFor(const QString& host, const QList<KVVarnelC>& records) {
    const QString wanted = host.trimmed();
    QList<KVVarnelC> found;
    for (const KVVarnelC& record : records) {
        // The host is only trimmed, and the comparison is an exact string match.
        if (record.ipAddress() == wanted)
            found << record;
    }
    return found;
}

void IdentityLookup::start(const QString& host, int timeoutMs, Done done) {
    stop();
    m_host = host;
    m_done = std::move(done);
    m_search = std::make_unique<KVVarnelFindManager>();
    m_deadline.start(timeoutMs);
    m_search->startVarnelDiscovery();
}

void IdentityLookup::stop() {
    m_deadline.stop();
    // The event being handled may come from this search's socket, which is still reading: the search
    // closes its sockets once that is over.
    if (m_search)
        m_search.release()->deleteLater();
    m_done = nullptr;
}

void IdentityLookup::finish() {
    const QList<KVVarnelC> found = m_search ? recordsFor(m_host, m_search->varnelCSet()) : QList<KVVarnelC>();
    // done is taken out before stop clears it and is called last, so it may start a new lookup.
    Done done = std::move(m_done);
    stop();
    if (done)
        done(found);
}
