#pragma once

#include <QStringList>

#include <memory>

class QCoreApplication;
class TrafficObserver;

// Each subcommand takes its own arguments (the first being "varnelctl <name>") and returns the exit code.
// Those that talk to a gateway report their traffic to traffic (the --log recording), which may be nullptr.
namespace Subcommands {
int discover(const QStringList& args, TrafficObserver* traffic);
int send(const QStringList& args, TrafficObserver* traffic);
int relay(const QStringList& args, TrafficObserver* traffic);
int inputs(const QStringList& args, TrafficObserver* traffic);
int ip(const QStringList& args, TrafficObserver* traffic);
int com(const QStringList& args, TrafficObserver* traffic);
int ir(const QStringList& args);
int check(const QStringList& args, TrafficObserver* traffic);
int log(const QStringList& args);
int library(const QStringList& args, TrafficObserver* traffic);
// The application object the command line needs: a GUI one (offscreen unless told otherwise) only when a
// PDF report is asked for, since the PDF writer needs fonts; a console one otherwise.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);
} // namespace Subcommands
