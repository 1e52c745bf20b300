#pragma once

#include "discovery/KVVarnelC.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class KVVarnelFindManager;

// Finds one gateway's discovery record by its IP address: among the records already known, or else with
// a search of its own that listens for at most the time given. Reports once per lookup.
class IdentityLookup : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<KVVarnelC>& gateway)>;

    explicit IdentityLookup(QObject* parent = nullptr);
    ~IdentityLookup() override;

    // Starts a lookup (ending any earlier one without a report). done runs on a later turn of the event loop.
    void start(const QString& host, const QList<KVVarnelC>& known, int timeoutMs, Done done);
    void stop();

    static std::optional<KVVarnelC> recordFor(const QString& host, const QList<KVVarnelC>& records);

private:
    void finish(const std::optional<KVVarnelC>& gateway);

    QString m_host;
    Done m_done;
    std::unique_ptr<KVVarnelFindManager> m_search;
    QTimer m_deadline;
    quint64 m_generation = 0; // a report meant for an ended lookup is dropped
};
