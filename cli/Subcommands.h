#pragma once

#include <QStringList>

// Each subcommand takes its own arguments (the first being "varnelctl <name>") and returns the exit code.
namespace Subcommands {
int discover(const QStringList& args);
int send(const QStringList& args);
int relay(const QStringList& args);
int inputs(const QStringList& args);
int ip(const QStringList& args);
int com(const QStringList& args);
int ir(const QStringList& args);
} // namespace Subcommands
