#include "IdentityLookup.h"

#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

IdentityLookup::IdentityLookup(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(std::nullopt); });
}

IdentityLookup::~IdentityLookup() {
    stop();
}

std::optional<KVVarnelC> IdentityLookup::recordFor(const QString& host, const QList<KVVarnelC>& records) {
    const QString wanted = host.trimmed();
    for (const KVVarnelC& record : records) {
        if (record.ipAddress() == wanted)
            return record;
    }
    return std::nullopt;
}

void IdentityLookup::start(const QString& host, const QList<KVVarnelC>& known, int timeoutMs, Done done) {
    stop();
    m_host = host;
    m_done = std::move(done);
    if (const std::optional<KVVarnelC> found = recordFor(host, known)) {
        // Reported on the next turn, like an answer from the network.
        QTimer::singleShot(0, this, [this, record = *found, generation = m_generation] {
            if (generation == m_generation)
                finish(record);
        });
        return;
    }
    m_search = std::make_unique<KVVarnelFindManager>();
    NotificationCenter::defaultCenter().addObserver(this, EventNames::didFindVarnelC, [this](const Notification&) {
        // Other searches announce their finds the same way; only this search's set counts.
        if (m_search) {
            if (const std::optional<KVVarnelC> found = recordFor(m_host, m_search->varnelCSet()))
                finish(found);
        }
    });
    m_deadline.start(timeoutMs);
    m_search->startVarnelDiscovery();
}

void IdentityLookup::stop() {
    ++m_generation;
    m_deadline.stop();
    NotificationCenter::defaultCenter().removeObserver(this);
    // The event being handled may come from this search's socket, which is still reading: the search
    // closes its sockets once that is over.
    if (m_search)
        m_search.release()->deleteLater();
    m_done = nullptr;
}

void IdentityLookup::finish(const std::optional<KVVarnelC>& gateway) {
    Done done = std::move(m_done);
    stop();
    if (done)
        done(gateway);
}
