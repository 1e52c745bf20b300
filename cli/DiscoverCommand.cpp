#include "CliSupport.h"
#include "Subcommands.h"

namespace Subcommands {
int discover(const QStringList&) {
    CliSupport::printError(QStringLiteral("discover: not available yet"));
    return ExitCode::usage;
}
int ir(const QStringList&) {
    CliSupport::printError(QStringLiteral("ir: not available yet"));
    return ExitCode::usage;
}
} // namespace Subcommands
