#pragma once

#include "GatewayFaults.h"

#include <QString>

#include <optional>

class QCommandLineParser;

// varnel-sim's options for the faults a commissioning check must catch (a stuck relay, a COM port
// without a loopback plug or one that damages a byte, a command left unanswered).
namespace CommissioningFaultOptions {
void add(QCommandLineParser& parser);
// Puts the options given into faults; an error message naming the bad value, or nothing.
std::optional<QString> apply(const QCommandLineParser& parser, GatewayFaults& faults);
} // namespace CommissioningFaultOptions
