#pragma once

#include "CliSupport.h"

#include <QString>

class TrafficObserver;

namespace Subcommands {
// Shares one of the gateway's serial ports as a local serial port until Ctrl-C (exit 0) or until the
// gateway goes (exit 3). Prints the local name as the first line of its output.
int comBridge(const QString& host,
              int comPort,
              const CliSupport::ConnectionOptions& conn,
              const QString& linkPath,
              TrafficObserver* traffic);
} // namespace Subcommands
