#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QCommandLineParser;

// Exit codes shared by every subcommand.
namespace ExitCode {
inline constexpr int ok = 0;
inline constexpr int testFailed = 1; // the gateway answered but the test failed, or nothing was found
inline constexpr int usage = 2;
inline constexpr int connection = 3;
} // namespace ExitCode

namespace CliSupport {

// Options every subcommand that connects shares.
struct ConnectionOptions {
    int port = 7500;
    int connectTimeoutMs = 3000;
};
// Adds --port and --connect-timeout.
void addConnectionOptions(QCommandLineParser& parser);
// Parses the arguments (and, when conn is given, the connection options); returns -1 to go on, or the exit
// code to return at once (help or usage error).
int parseArguments(QCommandLineParser& parser,
                   const QStringList& args,
                   const QString& name,
                   int minPositional,
                   int maxPositional,
                   ConnectionOptions* conn);

void printOut(const QString& text); // stdout, text as given
// stdout without flushing at once, for output that comes in many small pieces; flushed by flushOut(),
// the next printOut() and every turn of waitUntil().
void writeOut(const QString& text);
void flushOut();
void printLine(const QString& text);  // stdout, with a line feed
void printError(const QString& text); // stderr: "varnelctl: <text>"
int usageError(const QString& text, const QString& subcommand);
// Adds --help, parses args and checks the number of positional arguments (maxPositional < 0: no limit).
// Returns -1 to go on, or the exit code to return at once (help printed, or a usage error reported).
int parseCommandLine(QCommandLineParser& parser,
                     const QStringList& args,
                     const QString& subcommand,
                     int minPositional,
                     int maxPositional);
// Prints the parser's help with the subcommand's name in place of the program path.
int printHelp(const QCommandLineParser& parser, const QString& subcommand);

// Reads a non-negative integer option; prints a usage error and returns false when it is not one.
bool readMilliseconds(const QCommandLineParser& parser, const QString& name, int* out);
bool readInteger(const QString& text, int min, int max, int* out);

// Runs "varnelctl <group> <name> ..." with the group's command of that name, which sees
// "varnelctl <group> <name>" as its program name. Without a name, or with --help, prints usage.
using Command = std::function<int(const QStringList&)>;
int runGroupCommand(const QStringList& args,
                    const QString& group,
                    const char* usage,
                    const std::map<QString, Command>& commands);

// Where the command word stands in the program's arguments: after the global options ("--log FILE",
// "--log=FILE") that may come before it, as the usage text shows. args.size() when there is none.
qsizetype commandPosition(const QStringList& args);

// Runs the event loop for at most ms milliseconds, or until done() turns true (checked on a short tick).
void waitUntil(int ms, const std::function<bool()>& done);
// For waitUntil: no deadline of its own, done() decides.
inline constexpr int noDeadline = 24 * 3600 * 1000;
} // namespace CliSupport
