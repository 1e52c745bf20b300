#pragma once

#include "commission/CommissionRunner.h"
#include "commission/CommissionSocketTransport.h"
#include "commission/CommissionTexts.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// A transport connected to a gateway on host:7500, or nullptr when it cannot be reached.
inline std::unique_ptr<CommissionSocketTransport> connectedTransport(const QString& host) {
    auto transport = std::make_unique<CommissionSocketTransport>(host, quint16(7500));
    bool done = false;
    bool up = false;
    transport->open(10000, [&](bool connected, const QString&) {
        done = true;
        up = connected;
    });
    if (!QTest::qWaitFor([&done] { return done; }, 15000) || !up)
        return nullptr;
    return transport;
}

// Title, result and notes of every check, one line each, for failure messages.
inline QString describe(const QList<CommissionCheck>& checks) {
    QStringList lines;
    for (const CommissionCheck& c : checks)
        lines << QStringLiteral("%1: %2 (%3)")
                     .arg(CommissionTexts::title(c, {}), CommissionTexts::resultName(c.result, {}),
                          CommissionTexts::notesText(c, {}));
    return lines.join(u'\n');
}

// Every check that is not named here passed (or, for an IR code, was sent and cannot be verified; or,
// for the discovery identity, was skipped when discovery is off).
inline bool othersPassed(const QList<CommissionCheck>& checks, const QString& except = {}) {
    for (const CommissionCheck& c : checks) {
        if (CommissionTexts::title(c, {}) == except)
            continue;
        const bool fine = c.result == CheckResult::Passed ||
                          (c.kind == CheckKind::IrEmit && c.result == CheckResult::NotVerifiable) ||
                          (c.kind == CheckKind::DiscoveryIdentity && c.result == CheckResult::Skipped);
        if (!fine)
            return false;
    }
    return true;
}

inline const CommissionCheck* checkTitled(const QList<CommissionCheck>& checks, const QString& title) {
    for (const CommissionCheck& c : checks) {
        if (CommissionTexts::title(c, {}) == title)
            return &c;
    }
    return nullptr;
}
