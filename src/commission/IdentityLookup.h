#pragma once

#include "discovery/KVVarnelC.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class KVVarnelFindManager;

// Finds the discovery records of the gateways that answer at one IP address, with a search of its own
// that listens for the whole time given: records kept from earlier searches may belong to a unit that
// has since been replaced or switched off, and two units at one address (two new ones at the factory
// address) are told apart only by listening to the end. Reports once per lookup.
class IdentityLookup : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QList<KVVarnelC>& gateways)>;

    explicit IdentityLookup(QObject* parent = nullptr);
    ~IdentityLookup() override;

    // Starts a lookup (ending any earlier one without a report). done runs on a later turn of the event loop.
    void start(const QString& host, int timeoutMs, Done done);
    void stop();

    // The records among these whose IP address is host's.
    static QList<KVVarnelC> recordsFor(const QString& host, const QList<KVVarnelC>& records);

private:
    void finish();

    QString m_host;
    Done m_done;
    std::unique_ptr<KVVarnelFindManager> m_search;
    QTimer m_deadline;
};
