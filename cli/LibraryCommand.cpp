// varnelctl library: list, send, and convert the command library the window keeps.
#include "CliSupport.h"
#include "Subcommands.h"

#include "commission/CommissionSocketTransport.h"
#include "library/LibraryCsv.h"
#include "library/LibraryFile.h"
#include "library/LibraryRunner.h"
#include "library/LibraryTransport.h"
#include "link/GatewayCommands.h"

#include <QCommandLineParser>
#include <QSet>

using namespace CliSupport;

namespace {

// The usage text that runGroupCommand is given for the group. Its four forms match the four
// entries of the table in Subcommands::library, so adding a subcommand needs a line here and an
// entry there.
const char* const libraryUsage =
    "Usage: varnelctl library list FILE [--json]\n"
    "       varnelctl library send HOST FILE NAME|GROUP [--delay MS] [--stop-on-mismatch]\n"
    "       varnelctl library import-csv IN.csv OUT.json\n"
    "       varnelctl library export-csv IN.json OUT.csv\n"
    "\n"
    "'varnelctl library <command> --help' describes each.\n";

// The library's own connections: the control port and the COM ports its entries use.
class SocketLibraryTransport : public LibraryTransport {
public:
    // The handler slots are, in order: control line, serial data, serial port status, and two left
    // empty. Each lambda captures this, so the handlers must be cleared before this object goes
    // away.
    explicit SocketLibraryTransport(CommissionSocketTransport& gateway) : m_gateway(gateway) {
        // Control lines and serial bytes from the gateway are passed on to the LibraryTransport
        // base through reportControlLine and reportSerialData. The boolean that comes with a
        // control line is ignored.
        m_gateway.setHandlers({[this](const QString& line, bool) { reportControlLine(line.toUtf8()); },
                               [this](int com, const QByteArray& bytes) { reportSerialData(com, bytes); },
                               [this](int com, bool open, const QString&) {
                                   // A port counts as answered whether it opened or failed. A
                                   // refusal therefore ends the wait in openSerialPorts, but only
                                   // a successful open lets sendSerial write to the port.
                                   if (open)
                                       m_openPorts.insert(com);
                                   m_answeredPorts.insert(com);
                               },
                               {},
                               {}});
    }
    // Puts empty handlers back, so the gateway never calls lambdas that point into a destroyed
    // transport. In sendEntries the gateway is declared before the transport, so it is still alive
    // when this runs.
    ~SocketLibraryTransport() override { m_gateway.setHandlers({}); }

    // Opens every port; waits until each has answered or the time is up.
    void openSerialPorts(const QSet<int>& ports, int timeoutMs) {
        // Every open request goes out before the wait starts, so one timeout bounds the whole set
        // rather than one per port. With an empty set, contains() is already true and the wait
        // returns at once.
        for (const int com : ports)
            m_gateway.openSerial(com);
        // A port that never answers within the time stays out of m_openPorts, so sendSerial later
        // refuses entries for it.
        waitUntil(timeoutMs, [this, &ports] { return m_answeredPorts.contains(ports); });
    }

    bool isConnected() const override { return m_gateway.isConnected(); }
    void sendCommand(const QString& command) override {
        // The transport ends each command with its carriage return itself.
        m_gateway.sendCommand(GatewayCommands::withoutTerminator(command), 0);
    }
    // Returns false without writing when the port never reported open, which tells the caller that
    // the entry was not sent.
    bool sendSerial(int com, const QString& text) override {
        if (!m_openPorts.contains(com))
            return false;
        m_gateway.sendSerial(com, LibrarySendPlan::bytes(text));
        return true;
    }

private:
    // A reference to the gateway, so the gateway must outlive this transport.
    CommissionSocketTransport& m_gateway;
    QSet<int> m_openPorts;
    QSet<int> m_answeredPorts;
};

// A damaged or newer file: the message the window shows too, and exit 2.
std::optional<CommandLibrary> readLibrary(const QString& path) {
    // The library is moved out of the result rather than copied, because the result is thrown
    // away.
    LibraryFile::ReadResult read = LibraryFile::read(path);
    if (!read.library)
        printError(read.error.text());
    return std::move(read.library);
}

// Builds the text that printTree prints after an entry's name. For example, a serial entry on port
// 3 with text "PWR ON" and no COM parameters gives COM3 "PWR ON". When it has parameters, a space
// and their text come after the port number. An expectation of "OK" within 500 ms adds: , expect
// "OK" within 500 ms.
QString describe(const LibraryNode& node) {
    const LibraryAction& action = node.action;
    QString text;
    switch (action.kind) {
    case LibraryAction::Kind::Control:
        text = QStringLiteral("control \"%1\"").arg(action.text);
        break;
    case LibraryAction::Kind::Ir:
        text = QStringLiteral("IR port %1 \"%2\"").arg(action.port).arg(action.text);
        break;
    case LibraryAction::Kind::Serial:
        text = QStringLiteral("COM%1%2 \"%3\"")
                   .arg(action.port)
                   .arg(action.comParameters ? u' ' + LibraryFile::comParametersText(*action.comParameters) : QString())
                   .arg(action.text);
        break;
    case LibraryAction::Kind::Relay:
        text =
            QStringLiteral("relay %1 %2").arg(action.relay).arg(LibraryFile::relayOperationName(action.relayOperation));
        break;
    }
    if (node.expect)
        text += QStringLiteral(", expect \"%1\" within %2 ms").arg(node.expect->text).arg(node.expect->timeoutMs);
    return text;
}

// Walks the tree depth first. A group prints as its name and a slash, and its children are
// indented two more spaces. For example, group Projector holding Power on prints "Projector/" and
// then "  Power on  control ...".
void printTree(const QList<LibraryNode>& items, const QString& indent) {
    for (const LibraryNode& node : items) {
        if (node.isGroup()) {
            printLine(indent + node.name + u'/');
            printTree(node.children, indent + QStringLiteral("  "));
        } else {
            writeOut(indent + node.name + QStringLiteral("  ") + describe(node) + u'\n');
        }
    }
}

int list(const QStringList& args) {
    const QString name = QStringLiteral("library list");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Print a command library as a tree, or as JSON."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The library file (JSON)."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the library as its JSON document.")});
    // parseCommandLine returns a non-negative exit code when the command must end now (help or a
    // bad command line). A negative value means carry on. This file wants exactly one positional
    // argument.
    if (int rc = parseCommandLine(parser, args, name, 1, 1); rc >= 0)
        return rc;
    const auto library = readLibrary(parser.positionalArguments().constFirst());
    if (!library)
        return ExitCode::usage;
    // --json prints the library as LibraryFile::serialize produces it again, not the bytes of the
    // file as read.
    if (parser.isSet(QStringLiteral("json")))
        printOut(QString::fromUtf8(LibraryFile::serialize(*library)));
    else
        printTree(library->items(), QString());
    // Flushes explicitly before returning, so the output is written before the exit code goes back
    // to the caller.
    flushOut();
    return ExitCode::ok;
}

int sendEntries(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("library send");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Send an entry of a command library, or every entry of a group in order, and check each "
                       "expected answer. Prints one line per entry: its name, when it was sent, and the result "
                       "(matched, no match, no answer, sent or not sent) with what came back.\n"
                       "Exit 1 when an expected answer was not met or an entry could not be sent."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The library file (JSON)."));
    parser.addPositionalArgument(QStringLiteral("NAME"),
                                 QStringLiteral("An entry or group by its path, e.g. 'Projector/Power on'."),
                                 QStringLiteral("NAME|GROUP"));
    parser.addOption(
        {QStringLiteral("delay"),
         QStringLiteral("Pause after each entry of a group (default %1).").arg(LibraryRunner::defaultDelayMs),
         QStringLiteral("MS")});
    parser.addOption(
        {QStringLiteral("stop-on-mismatch"), QStringLiteral("Stop at the first expected answer not met.")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // parseArguments also fills conn from the connection options that addConnectionOptions
    // registered. HOST, FILE and NAME are all required.
    if (int rc = parseArguments(parser, args, name, 3, 3, &conn); rc >= 0)
        return rc;
    LibraryRunner::Options options;
    // An invalid --delay value ends the command with the usage exit code before the file is read.
    if (!readMilliseconds(parser, QStringLiteral("delay"), &options.delayMs))
        return ExitCode::usage;
    options.stopOnMismatch = parser.isSet(QStringLiteral("stop-on-mismatch"));
    const QStringList positional = parser.positionalArguments();
    const auto library = readLibrary(positional.at(1));
    if (!library)
        return ExitCode::usage;
    // NAME is matched as a path such as 'Projector/Power on'. A single entry and a whole group
    // both go through entriesUnder.
    const auto path = library->find(positional.at(2));
    if (!path)
        return usageError(QStringLiteral("%1 has no entry or group '%2'").arg(positional.at(1), positional.at(2)),
                          name);
    const QList<LibraryNode> entries = library->entriesUnder(*path);
    // names must have the same length and order as entries, because the entryFinished handler
    // looks up names.at(index) with the runner's index into entries.
    const QStringList names = library->entryPathNamesUnder(*path);
    // A group with no entries is a test failure (exit 1), not a usage error.
    if (entries.isEmpty()) {
        printError(QStringLiteral("the group '%1' holds no entries").arg(positional.at(2)));
        return ExitCode::testFailed;
    }

    CommissionSocketTransport gateway(positional.at(0), quint16(conn.port));
    gateway.setTrafficObserver(traffic);
    bool opened = false;
    bool done = false;
    QString error;
    // The open result arrives through the callback. The wait has no deadline of its own and relies
    // on open's connect timeout to call back in every case.
    gateway.open(conn.connectTimeoutMs, [&](bool connected, const QString& why) {
        opened = connected;
        error = why;
        done = true;
    });
    waitUntil(noDeadline, [&done] { return done; });
    if (!opened) {
        printError(error);
        return ExitCode::connection;
    }
    // The transport is created only after the connection is up. It is declared after gateway so
    // that it is destroyed first, and its destructor clears the handlers while the gateway still
    // exists.
    SocketLibraryTransport transport(gateway);
    // Only serial entries need a COM port opened. Control, IR and relay entries go over the
    // control connection.
    QSet<int> ports;
    for (const LibraryNode& entry : entries)
        if (entry.action.kind == LibraryAction::Kind::Serial)
            ports.insert(entry.action.port);
    // The wait is at least 1 ms, so a connect timeout of 0 or a negative value still gives
    // openSerialPorts a bounded wait (0 becomes 1).
    transport.openSerialPorts(ports, std::max(conn.connectTimeoutMs, 1));

    LibraryRunner runner(&transport);
    bool finished = false;
    // Prints each entry's summary line as soon as it finishes, not after the whole run.
    QObject::connect(&runner, &LibraryRunner::entryFinished,
                     [&](int index) { printLine(runner.summaryLine(index, names.at(index))); });
    QObject::connect(&runner, &LibraryRunner::finished, [&finished] { finished = true; });
    runner.start(entries, options);
    waitUntil(noDeadline, [&finished] { return finished; });

    // A lost connection is checked before the results, so a dropped link gives the connection exit
    // code even when some results also failed.
    if (runner.ending() == LibraryRunner::Ending::NotConnected || !gateway.isConnected()) {
        printError(QStringLiteral("%1: the connection was lost").arg(gateway.endpoint(quint16(conn.port))));
        return ExitCode::connection;
    }
    // NotSent is checked on its own next to isFailure, so an entry that could not be sent fails
    // the run (exit 1) either way.
    for (const LibraryResult& result : runner.results())
        if (result.isFailure() || result.outcome == LibraryResult::Outcome::NotSent)
            return ExitCode::testFailed;
    return ExitCode::ok;
}

// An unreadable or invalid table gives the usage exit code. A failure to write OUT.json gives exit
// 1. The entry count comes from the imported library, not from the file written.
int importCsv(const QStringList& args) {
    const QString name = QStringLiteral("library import-csv");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Make a library file from a CSV table with the header group,name,kind,port,text,expect "
                       "(note and timeout may follow)."));
    parser.addPositionalArgument(QStringLiteral("IN.csv"), QStringLiteral("The table."));
    parser.addPositionalArgument(QStringLiteral("OUT.json"), QStringLiteral("The library file to write."));
    if (int rc = parseCommandLine(parser, args, name, 2, 2); rc >= 0)
        return rc;
    const QStringList positional = parser.positionalArguments();
    const LibraryCsv::ImportResult imported = LibraryCsv::read(positional.at(0));
    if (!imported.library) {
        printError(imported.error.text());
        return ExitCode::usage;
    }
    // save returns an empty message on success and the text to print otherwise.
    if (const LibraryMessage error = LibraryFile::save(*imported.library, positional.at(1)); !error.isEmpty()) {
        printError(error.text());
        return ExitCode::testFailed;
    }
    printLine(QStringLiteral("wrote %1: %2 entries").arg(positional.at(1)).arg(imported.library->entryCount()));
    return ExitCode::ok;
}

// The mirror of importCsv: a library that cannot be read gives the usage exit code, and a failure
// to write the table gives exit 1.
int exportCsv(const QStringList& args) {
    const QString name = QStringLiteral("library export-csv");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Write a library's entries as a CSV table, one row each."));
    parser.addPositionalArgument(QStringLiteral("IN.json"), QStringLiteral("The library file."));
    parser.addPositionalArgument(QStringLiteral("OUT.csv"), QStringLiteral("The table to write."));
    if (int rc = parseCommandLine(parser, args, name, 2, 2); rc >= 0)
        return rc;
    const QStringList positional = parser.positionalArguments();
    const auto library = readLibrary(positional.at(0));
    if (!library)
        return ExitCode::usage;
    if (const LibraryMessage error = LibraryCsv::write(*library, positional.at(1)); !error.isEmpty()) {
        printError(error.text());
        return ExitCode::testFailed;
    }
    printLine(QStringLiteral("wrote %1: %2 entries").arg(positional.at(1)).arg(library->entryCount()));
    return ExitCode::ok;
}

} // namespace

namespace Subcommands {
// Only send talks to a gateway, so only its lambda captures the traffic observer. The other
// subcommands are passed in directly.
int library(const QStringList& args, TrafficObserver* traffic) {
    return runGroupCommand(
        args, QStringLiteral("library"), libraryUsage,
        {{QStringLiteral("list"), list},
         {QStringLiteral("send"), [traffic](const QStringList& a) { return sendEntries(a, traffic); }},
         {QStringLiteral("import-csv"), importCsv},
         {QStringLiteral("export-csv"), exportCsv}});
}
} // namespace Subcommands
