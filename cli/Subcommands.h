#pragma once

#include <QStringList>

#include <memory>

class QCoreApplication;

// Each subcommand takes its own arguments (the first being "varnelctl <name>") and returns the exit code.
namespace Subcommands {
int discover(const QStringList& args);
int send(const QStringList& args);
int relay(const QStringList& args);
int inputs(const QStringList& args);
int ip(const QStringList& args);
int com(const QStringList& args);
int ir(const QStringList& args);
int check(const QStringList& args);
int log(const QStringList& args);
int library(const QStringList& args);
// The application object the command line needs: a GUI one (offscreen unless told otherwise) only when a
// PDF report is asked for, since the PDF writer needs fonts; a console one otherwise.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);
} // namespace Subcommands
