// varnelctl: the tester's checks from a terminal, for scripts and for installers without a desktop.
#include "CliSupport.h"
#include "Subcommands.h"

#include "platform/StandardStreams.h"
#include "session/SessionRecorder.h"

#include <QCoreApplication>

#include <functional>
#include <map>
#include <optional>

namespace {
// Printed whole to standard output for help, -h and --help, and again after the "no command given"
// error. It is turned into a QString with fromLatin1, so each byte becomes one character and any
// non-ASCII byte would not be read as UTF-8.
const char* const usageText =
    "Usage: varnelctl [--log FILE] <command> [options]\n"
    "Tests a Varnel-C gateway from a terminal: the checks of the desktop tester, for scripts.\n"
    "\n"
    "Commands:\n"
    "  discover [--timeout MS] [--json]            find gateways on the local network\n"
    "  send HOST COMMAND... [--wait MS] [--json]   send control commands, print the replies\n"
    "  relay HOST N open|close|status              drive a relay and print its status\n"
    "  inputs HOST                                 print the sixteen inputs\n"
    "  ip HOST                                     print address, mask and gateway\n"
    "  com HOST N [--set B,D,P,S] [--send TEXT] [--hex] [--listen MS]\n"
    "                                              serial port parameters and data\n"
    "  com HOST N --bridge [--link PATH]           share a serial port as a local serial port\n"
    "  ir convert CODE --port N                    print the emit command for an IR code\n"
    "  ir batch IN.txt [-o OUT.txt] --port N       convert a file of learned IR codes\n"
    "  ir import FILE... --port N [-o OUT] [--json]\n"
    "                                              emit commands for Flipper, LIRC and Pronto files\n"
    "  ir show FILE NAME                           one signal's durations and Pronto code\n"
    "  check HOST [--relays 1,3] [--com-loopback 2,5] [--com-set 3=19200,8,NONE,1] [--ir PORT=CODE]\n"
    "        [--report FILE.pdf|.html|.json] [--installer NAME --site NAME]\n"
    "                                              commissioning check of every function, with a report\n"
    "  log show FILE [--channel CH] [--hex]        print a session recording\n"
    "  library list FILE [--json]                  print a command library as a tree\n"
    "  library send HOST FILE NAME [--delay MS] [--stop-on-mismatch]\n"
    "                                              send a library entry or group, check the answers\n"
    "  library import-csv IN.csv OUT.json          make a library from a CSV table\n"
    "  library export-csv IN.json OUT.csv          write a library as a CSV table\n"
    "\n"
    "Options:\n"
    "  --log FILE                                  record the command's whole exchange with the gateway\n"
    "                                              (every byte both ways, with times) in FILE; 'varnelctl\n"
    "                                              log show FILE' reads it. A FILE that cannot be created\n"
    "                                              is a usage error (exit code 2); a recording that stops\n"
    "                                              because a write failed makes the exit code 1\n"
    "  -h, --help                                  print this text\n"
    "  --version                                   print the version\n"
    "\n"
    "'varnelctl <command> --help' describes a command.\n"
    "Exit codes: 0 success, 1 the test failed or nothing was found, 2 usage error, 3 connection error.\n";

// Takes "--log FILE" or "--log=FILE" out of the arguments, wherever it stands before a "--".
// Returns false (after reporting it) when the option has no file.
bool takeLogOption(QStringList& args, std::optional<QString>* path) {
    // Starts at 1 to skip the program name. It stops at "--", so a "--log" after it stays an
    // argument of the subcommand. i only advances past arguments it keeps, because each removal
    // slides the next argument into place.
    for (qsizetype i = 1; i < args.size() && args.at(i) != QLatin1StringView("--");) {
        const QString arg = args.at(i);
        // The following argument is taken as the file even when it looks like an option, so "--log
        // --json" records to a file named "--json". takeAt(i + 1) runs before removeAt(i), so i
        // still points at "--log" when that is removed.
        if (arg == QLatin1StringView("--log") && i + 1 < args.size()) {
            *path = args.takeAt(i + 1);
        } else if (arg.startsWith(QLatin1StringView("--log=")) || arg == QLatin1StringView("--log")) {
            *path = arg.mid(6);
        } else {
            ++i;
            continue;
        }
        args.removeAt(i);
        // Each occurrence is checked and removed, and a later one overwrites *path, so with two
        // --log options the last one wins.
        if (path->value().isEmpty()) {
            CliSupport::printError(QStringLiteral("--log needs a file name (see 'varnelctl --help')"));
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    StandardStreams::useBinaryMode();
    // The application object must exist before QCoreApplication::arguments() is read below.
    const std::unique_ptr<QCoreApplication> app = Subcommands::makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnelctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    QStringList args = QCoreApplication::arguments();
    std::optional<QString> logPath;
    // The option is removed before the command is looked for, so "varnelctl --log f discover"
    // finds "discover" at index 1.
    if (!takeLogOption(args, &logPath))
        return ExitCode::usage;
    // Only the program name is left, for example when the only argument was "--log FILE".
    if (args.size() < 2) {
        CliSupport::printError(QStringLiteral("no command given"));
        CliSupport::printOut(QString::fromLatin1(usageText));
        return ExitCode::usage;
    }
    const QString command = args.at(1);
    if (command == QLatin1StringView("--help") || command == QLatin1StringView("-h") ||
        command == QLatin1StringView("help")) {
        CliSupport::printOut(QString::fromLatin1(usageText));
        return ExitCode::ok;
    }
    if (command == QLatin1StringView("--version")) {
        CliSupport::printLine(QStringLiteral("varnelctl " VARNEL_VERSION));
        return ExitCode::ok;
    }
    // The commands that make no connection have no traffic to report.
    const auto offline = [](int (*command)(const QStringList&)) {
        return [command](const QStringList& arguments, TrafficObserver*) { return command(arguments); };
    };
    // Looked up by exact, case-sensitive name. Help and version were handled above, so they never
    // reach this map.
    static const std::map<QString, std::function<int(const QStringList&, TrafficObserver*)>> commands{
        {QStringLiteral("discover"), Subcommands::discover},
        {QStringLiteral("send"), Subcommands::send},
        {QStringLiteral("relay"), Subcommands::relay},
        {QStringLiteral("inputs"), Subcommands::inputs},
        {QStringLiteral("ip"), Subcommands::ip},
        {QStringLiteral("com"), Subcommands::com},
        {QStringLiteral("ir"), offline(Subcommands::ir)},
        {QStringLiteral("check"), Subcommands::check},
        {QStringLiteral("log"), offline(Subcommands::log)},
        {QStringLiteral("library"), Subcommands::library}};
    const auto it = commands.find(command);
    if (it == commands.end()) {
        CliSupport::printError(QStringLiteral("unknown command '%1' (see 'varnelctl --help')").arg(command));
        return ExitCode::usage;
    }
    // The subcommand's parser sees "varnelctl <command>" as its program name.
    args.removeAt(1);
    // For "varnelctl discover --json", args becomes ["varnelctl discover", "--json"].
    args[0] = QStringLiteral("varnelctl ") + command;
    if (!logPath)
        return it->second(args, nullptr);

    SessionRecorder recorder;
    // Started before the subcommand runs, so a file that cannot be created returns exit code 2
    // before any connection is made.
    if (!recorder.start(*logPath, QStringLiteral("varnelctl"), QCoreApplication::applicationVersion(), QString(),
                        false)) {
        // Like a file argument that names no usable file: nothing has been tried with the gateway yet.
        CliSupport::printError(QStringLiteral("cannot record to %1: %2").arg(*logPath, recorder.errorString()));
        return ExitCode::usage;
    }
    // Every connection the command makes reports to the recorder.
    int rc = it->second(args, &recorder);
    // errorString is read only after stop.
    recorder.stop();
    // A script that asked for a recording must not take a lost one for success.
    if (!recorder.errorString().isEmpty()) {
        CliSupport::printError(QStringLiteral("recording to %1 stopped: %2").arg(*logPath, recorder.errorString()));
        // Only a success is turned into a failure. A nonzero code such as 3 for a connection error
        // is kept as it was.
        if (rc == ExitCode::ok)
            rc = ExitCode::testFailed;
    }
    return rc;
}
