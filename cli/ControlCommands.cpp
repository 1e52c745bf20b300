// The subcommands that talk to a gateway's control port: send, relay, inputs, ip, com.
#include "BridgeCommand.h"
#include "CliSupport.h"
#include "GatewayConnection.h"
#include "SerialChannel.h"
#include "Subcommands.h"

#include "link/GatewayCommands.h"
#include "link/ReplyClassifier.h"
#include "link/SerialParameters.h"
#include "serial/SerialChannels.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace CliSupport;

namespace {

// A quiet time that ends an open-ended answer (send, ip), while defaultAnswerWaitMs is how long to
// wait for one expected answer (relay, inputs, COM parameters).
constexpr int defaultWaitMs = 500;
constexpr int defaultAnswerWaitMs = 2000;

// An event is a pair of short name and value; matching is on the name only.
bool hasEvent(const GatewayReply& r, QLatin1StringView shortName) {
    for (const auto& e : r.events)
        if (e.first == shortName)
            return true;
    return false;
}

// Returns the value of the first matching event over all the replies, in order, or an empty string
// when none carries it.
QString eventValue(const QList<GatewayReply>& replies, QLatin1StringView shortName) {
    for (const GatewayReply& r : replies)
        for (const auto& e : r.events)
            if (e.first == shortName)
                return e.second;
    return QString();
}

// A line that was not valid UTF-8 is printed with a marker in front, so the user knows its text
// may be garbled.
QString replyText(const GatewayReply& r) {
    return r.validUtf8 ? r.line : QStringLiteral("(not UTF-8) ") + r.line;
}

void printReplies(const QList<GatewayReply>& replies) {
    for (const GatewayReply& r : replies)
        printLine(replyText(r));
}

// The JSON report of `send`, written piece by piece as the replies arrive, laid out as QJsonDocument's
// indented form of {"exchanges": [{"command", "replies": [...]}...], "host", "port"} would be.
class StreamedJsonReport {
public:
    // Calls must come as begin, then for each command beginExchange, any number of addReply and
    // endExchange, then end once. The two counters decide where commas and line feeds go, so the
    // stream matches QJsonDocument's indented layout with its four-space steps, with keys in the
    // order exchanges, host, port.
    void begin() { writeOut(QStringLiteral("{\n    \"exchanges\": [\n")); }
    void beginExchange(const QString& command) {
        // m_exchanges++ > 0 puts a comma and line feed before every exchange but the first; each
        // exchange starts its reply count anew.
        writeOut(QStringLiteral("%1        {\n            \"command\": %2,\n            \"replies\": [\n")
                     .arg(m_exchanges++ > 0 ? QStringLiteral(",\n") : QString(), jsonString(command)));
        m_replies = 0;
    }
    void addReply(const GatewayReply& reply) {
        // Each reply is serialized alone by QJsonDocument and then indented by 16 more spaces on
        // every following line, to sit at its depth inside "replies".
        QString text = QString::fromUtf8(QJsonDocument(reply.toJson()).toJson(QJsonDocument::Indented));
        text.chop(1); // its own final line feed
        text.replace(u'\n', QStringLiteral("\n                "));
        writeOut((m_replies++ > 0 ? QStringLiteral(",\n                ") : QStringLiteral("                ")) + text);
    }
    // After replies a line feed ends the last one; an exchange with none closes its array straight
    // after the opening line.
    void endExchange() { writeOut(QStringLiteral("%1            ]\n        }").arg(m_replies > 0 ? "\n" : "")); }
    void end(const QString& host, int port) {
        // The line feed ends the last exchange only when there was one. Example: no exchanges
        // gives "[" on one line and "    ]," on the next.
        writeOut(QStringLiteral("%1    ],\n    \"host\": %2,\n    \"port\": %3\n}\n")
                     .arg(m_exchanges > 0 ? "\n" : "", jsonString(host))
                     .arg(port));
    }

private:
    // Wrapping the text in a one-element array and cutting off the two brackets gives
    // QJsonDocument's own quoting and escaping. Example: a"b becomes ["a\"b"], then "a\"b".
    static QString jsonString(const QString& text) {
        const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.sliced(1, array.size() - 2));
    }
    int m_exchanges = 0;
    qint64 m_replies = 0;
};

// Sends one command and waits for the first line that satisfies want, at most waitMs after the last line.
// Prints every line received. Returns that line, or nullopt.
std::optional<GatewayReply>
ask(GatewayConnection& gw, const QString& command, int waitMs, const std::function<bool(const GatewayReply&)>& want) {
    // The whole reply list is printed, and then searched again, since it holds every line received
    // and not only the wanted one.
    const QList<GatewayReply> replies = gw.exchange(GatewayCommands::terminated(command), waitMs, want);
    printReplies(replies);
    for (const GatewayReply& r : replies)
        if (want(r))
            return r;
    return std::nullopt;
}

// -1 to go on, as with parseArguments; otherwise the connection error is printed and exit 3
// returned.
int connectOrFail(GatewayConnection& gw, const ConnectionOptions& conn) {
    if (gw.open(conn.connectTimeoutMs))
        return -1;
    printError(gw.error());
    return ExitCode::connection;
}

int lostConnection(const GatewayConnection& gw) {
    // Only a closed connection that has an error message counts as lost (exit 3); otherwise -1
    // lets the caller judge the replies it has.
    if (!gw.isConnected() && !gw.error().isEmpty()) {
        printError(gw.error());
        return ExitCode::connection;
    }
    return -1;
}

} // namespace

namespace Subcommands {

int send(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("send");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Send commands to a gateway's control port and print every reply line.\n"
                       "Commands use byte escapes such as \\x0D; a missing final \\x0D is added.\n"
                       "Each command's replies are collected until the gateway has been quiet for --wait."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One or more commands, e.g. '$VERSION'."),
                                 QStringLiteral("COMMAND..."));
    parser.addOption(
        {QStringLiteral("wait"), QStringLiteral("Quiet time that ends a reply (default 500)."), QStringLiteral("MS")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the replies and their events as JSON.")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // At least two positional arguments, the host and one command, with no upper limit.
    if (int rc = parseArguments(parser, args, name, 2, -1, &conn); rc >= 0)
        return rc;
    int waitMs = defaultWaitMs;
    if (!readMilliseconds(parser, QStringLiteral("wait"), &waitMs))
        return ExitCode::usage;
    const bool json = parser.isSet(QStringLiteral("json"));
    QStringList positional = parser.positionalArguments();
    // The first positional argument is the host; the remaining ones are the commands, sent one
    // after another in order.
    const QString host = positional.takeFirst();

    GatewayConnection gw(host, quint16(conn.port), traffic);
    if (int rc = connectOrFail(gw, conn); rc >= 0)
        return rc;
    // Every line is printed as it arrives and then forgotten, so a gateway that never stops talking costs
    // no more memory than its longest line.
    StreamedJsonReport report;
    if (json)
        report.begin();
    int status = ExitCode::ok;
    // Counts reply lines that arrived without a line end, to warn about them once all output is
    // done.
    qint64 unterminated = 0;
    for (const QString& raw : positional) {
        const QString command = GatewayCommands::terminated(raw);
        if (json)
            report.beginExchange(command);
        // No predicate, so nothing ends the wait early; the callback prints each line or adds it
        // to the JSON as it arrives instead of keeping the list.
        gw.exchange(command, waitMs, {}, [&](const GatewayReply& r) {
            unterminated += r.lineEnd ? 0 : 1;
            if (json)
                report.addReply(r);
            else
                writeOut(replyText(r) + u'\n');
        });
        if (json)
            report.endExchange();
        // A lost connection stops the remaining commands with exit 3, but end() still runs, so
        // JSON output stays one complete document.
        if (const int rc = lostConnection(gw); rc >= 0) {
            status = rc;
            break;
        }
    }
    if (json)
        report.end(host, conn.port);
    // writeOut only buffered the lines, so stdout is flushed before the warning goes to stderr.
    flushOut();
    // Printed as they came, but a script should know that these lines are not whole replies.
    if (unterminated > 0)
        printError(QStringLiteral("%1: %2 reply line(s) ended without CR LF").arg(gw.endpoint()).arg(unterminated));
    return status;
}

int relay(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("relay");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Open or close a relay, or ask its status, and print the "
                                                    "gateway's relay status line."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("Relay number, from 1."));
    parser.addPositionalArgument(QStringLiteral("ACTION"), QStringLiteral("open, close or status."));
    parser.addOption({QStringLiteral("wait"), QStringLiteral("How long to wait for the answer (default 2000)."),
                      QStringLiteral("MS")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // Exactly three positional arguments: host, relay number and action.
    if (int rc = parseArguments(parser, args, name, 3, 3, &conn); rc >= 0)
        return rc;
    int waitMs = defaultAnswerWaitMs;
    if (!readMilliseconds(parser, QStringLiteral("wait"), &waitMs))
        return ExitCode::usage;
    const QStringList pos = parser.positionalArguments();
    int relayNumber = 0;
    // Accepts relay numbers 1 to 999 here, without checking them against any relay count.
    if (!readInteger(pos[1], 1, 999, &relayNumber))
        return usageError(QStringLiteral("relay number must be a whole number from 1, not '%1'").arg(pos[1]), name);
    using RelayCommand = QString (*)(int);
    // Maps each action word to the function that builds its command; the word is lowercased first,
    // so "CLOSE" finds close, while the error still quotes what was typed.
    static const QHash<QString, RelayCommand> commands{{QStringLiteral("open"), &GatewayCommands::relayOpen},
                                                       {QStringLiteral("close"), &GatewayCommands::relayClose},
                                                       {QStringLiteral("status"), &GatewayCommands::relayStatus}};
    const QString action = pos[2].toLower();
    if (!commands.contains(action))
        return usageError(QStringLiteral("action must be open, close or status, not '%1'").arg(pos[2]), name);

    GatewayConnection gw(pos[0], quint16(conn.port), traffic);
    if (int rc = connectOrFail(gw, conn); rc >= 0)
        return rc;
    // Every received line is printed by ask, so the relay status line itself reaches stdout; the
    // wait is for the line that carries the relay status event.
    const auto answer = ask(gw, commands.value(action)(relayNumber), waitMs, [](const GatewayReply& r) {
        return hasEvent(r, QLatin1StringView("didReceiveRelayStatus"));
    });
    // Checked before the missing answer, so a dropped link exits 3 rather than 1.
    if (int rc = lostConnection(gw); rc >= 0)
        return rc;
    if (!answer) {
        printError(QStringLiteral("%1 sent no relay status for relay %2").arg(gw.endpoint()).arg(relayNumber));
        return ExitCode::testFailed;
    }
    return ExitCode::ok;
}

int inputs(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("inputs");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ask the gateway for the state of its sixteen inputs."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addOption({QStringLiteral("wait"), QStringLiteral("How long to wait for the answer (default 2000)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the inputs as JSON.")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // Exactly one positional argument, the host.
    if (int rc = parseArguments(parser, args, name, 1, 1, &conn); rc >= 0)
        return rc;
    int waitMs = defaultAnswerWaitMs;
    if (!readMilliseconds(parser, QStringLiteral("wait"), &waitMs))
        return ExitCode::usage;
    const bool json = parser.isSet(QStringLiteral("json"));

    GatewayConnection gw(parser.positionalArguments().constFirst(), quint16(conn.port), traffic);
    if (int rc = connectOrFail(gw, conn); rc >= 0)
        return rc;
    // The lines are kept, not printed; they are printed only when no readable input status is
    // found, and then only in text mode.
    const QList<GatewayReply> replies =
        gw.exchange(GatewayCommands::terminated(GatewayCommands::inputStatus()), waitMs,
                    [](const GatewayReply& r) { return hasEvent(r, QLatin1StringView("didReceiveInputStatus")); });
    if (int rc = lostConnection(gw); rc >= 0)
        return rc;
    const QString line = eventValue(replies, QLatin1StringView("didReceiveInputStatus"));
    // The code below reads sixteen characters, position i standing for input i + 1 and '1' marking
    // it active. Example: "1000000000000001" prints "active: 1 16".
    const std::optional<QString> states = ReplyClassifier::inputStates(line);
    if (!states) {
        if (!json)
            printReplies(replies);
        // An empty line means no input status event came at all; a non-empty one means it came but
        // could not be read as sixteen inputs.
        printError(line.isEmpty()
                       ? QStringLiteral("%1 sent no input status").arg(gw.endpoint())
                       : QStringLiteral("%1 sent an input status without sixteen inputs").arg(gw.endpoint()));
        return ExitCode::testFailed;
    }
    if (json) {
        QJsonArray active;
        for (int i = 0; i < 16; ++i)
            active.append(states->at(i) == u'1');
        printOut(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("inputs"), *states}, {QStringLiteral("active"), active}})
                .toJson(QJsonDocument::Indented)));
    } else {
        printLine(QStringLiteral("inputs 1-16: %1").arg(*states));
        QStringList active;
        for (int i = 0; i < 16; ++i)
            if (states->at(i) == u'1')
                active << QString::number(i + 1);
        printLine(QStringLiteral("active: %1").arg(active.isEmpty() ? QStringLiteral("none") : active.join(u' ')));
    }
    return ExitCode::ok;
}

int ip(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("ip");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Print the gateway's IP address, subnet mask and gateway."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addOption({QStringLiteral("wait"), QStringLiteral("Quiet time that ends the answer (default 500)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the settings as JSON.")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    if (int rc = parseArguments(parser, args, name, 1, 1, &conn); rc >= 0)
        return rc;
    int waitMs = defaultWaitMs;
    if (!readMilliseconds(parser, QStringLiteral("wait"), &waitMs))
        return ExitCode::usage;

    GatewayConnection gw(parser.positionalArguments().constFirst(), quint16(conn.port), traffic);
    if (int rc = connectOrFail(gw, conn); rc >= 0)
        return rc;
    // all collects every line the predicate sees, so the predicate turns true only once address,
    // mask and gateway have each appeared, possibly on separate lines.
    QList<GatewayReply> all;
    const QList<GatewayReply> replies = gw.exchange(
        GatewayCommands::terminated(GatewayCommands::ipConfiguration()), waitMs, [&all](const GatewayReply& r) {
            all.append(r);
            return !eventValue(all, QLatin1StringView("didReceiveIPAddress")).isEmpty() &&
                   !eventValue(all, QLatin1StringView("didReceiveSubnetAddress")).isEmpty() &&
                   !eventValue(all, QLatin1StringView("didReceiveGatewayAddress")).isEmpty();
        });
    if (int rc = lostConnection(gw); rc >= 0)
        return rc;
    const QString address = eventValue(replies, QLatin1StringView("didReceiveIPAddress"));
    const QString mask = eventValue(replies, QLatin1StringView("didReceiveSubnetAddress"));
    const QString gateway = eventValue(replies, QLatin1StringView("didReceiveGatewayAddress"));
    // Missing values show as "-" in text or as empty strings in JSON, and the run still exits 1
    // below.
    if (parser.isSet(QStringLiteral("json"))) {
        printOut(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("address"), address},
                                                             {QStringLiteral("mask"), mask},
                                                             {QStringLiteral("gateway"), gateway}})
                                       .toJson(QJsonDocument::Indented)));
    } else {
        printLine(QStringLiteral("address  %1").arg(address.isEmpty() ? QStringLiteral("-") : address));
        printLine(QStringLiteral("mask     %1").arg(mask.isEmpty() ? QStringLiteral("-") : mask));
        printLine(QStringLiteral("gateway  %1").arg(gateway.isEmpty() ? QStringLiteral("-") : gateway));
    }
    if (address.isEmpty() || mask.isEmpty() || gateway.isEmpty()) {
        printError(QStringLiteral("%1 did not report a valid address, mask and gateway").arg(gw.endpoint()));
        return ExitCode::testFailed;
    }
    return ExitCode::ok;
}

int com(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("com");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Read or set a serial port's parameters, or send text through it and print what comes back.\n"
                       "Without --set or --send, prints the port's parameters. With --bridge, shares the port as a "
                       "local serial port that any serial program can open, until Ctrl-C."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("Serial port, 1 to 6."));
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("Set the parameters, e.g. 9600,8,NONE,1 (baud: %1; data bits: %2; parity: %3; "
                                     "stop bits: %4).")
                          .arg(SerialParameters::baudRates().join(u' '), SerialParameters::dataBits().join(u' '),
                               SerialParameters::parities().join(u' '), SerialParameters::stopBits().join(u' ')),
                      QStringLiteral("BAUD,DATA,PARITY,STOP")});
    parser.addOption({QStringLiteral("send"),
                      QStringLiteral("Send TEXT (byte escapes such as \\x0D allowed) through the serial port."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("hex"), QStringLiteral("Print received data as escaped hex bytes.")});
    parser.addOption({QStringLiteral("listen"),
                      QStringLiteral("How long to print what the serial port receives (default 1000)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("wait"),
                      QStringLiteral("How long to wait for the parameter answer (default 2000)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("bridge"),
                      QStringLiteral("Share the port as a local serial port: prints its name first, then runs "
                                     "until Ctrl-C (exit 3 when the gateway goes).")});
    parser.addOption({QStringLiteral("link"),
                      QStringLiteral("With --bridge: the local name to use instead of "
                                     "$XDG_RUNTIME_DIR/varnel-c/HOST/COMn."),
                      QStringLiteral("PATH")});
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // Exactly two positional arguments: host and serial port number.
    if (int rc = parseArguments(parser, args, name, 2, 2, &conn); rc >= 0)
        return rc;
    const QStringList pos = parser.positionalArguments();
    int port = 0;
    if (!readInteger(pos[1], 1, 6, &port))
        return usageError(QStringLiteral("serial port must be 1 to 6, not '%1'").arg(pos[1]), name);
    // --bridge hands the whole run to comBridge; every option of the ordinary read, set and send
    // path is refused alongside it.
    if (parser.isSet(QStringLiteral("bridge"))) {
        for (const char* other : {"set", "send", "hex", "listen", "wait"}) {
            if (parser.isSet(QLatin1StringView(other)))
                return usageError(QStringLiteral("--bridge cannot be combined with --%1").arg(QLatin1StringView(other)),
                                  name);
        }
        return comBridge(pos[0], port, conn, parser.value(QStringLiteral("link")), traffic);
    }
    if (parser.isSet(QStringLiteral("link")))
        return usageError(QStringLiteral("--link only goes with --bridge"), name);
    int listenMs = 1000;
    int waitMs = defaultAnswerWaitMs;
    if (!readMilliseconds(parser, QStringLiteral("listen"), &listenMs) ||
        !readMilliseconds(parser, QStringLiteral("wait"), &waitMs))
        return ExitCode::usage;
    QStringList setValues;
    if (parser.isSet(QStringLiteral("set"))) {
        // Exactly four non-empty fields are required: "9600,8,NONE,1" passes, "9600,,NONE,1" fails
        // on its empty field. The values are not checked against the lists here; the read-back
        // below compares them.
        setValues = parser.value(QStringLiteral("set")).split(u',');
        if (setValues.size() != 4 || setValues.contains(QString()))
            return usageError(QStringLiteral("--set takes four values: BAUD,DATA,PARITY,STOP"), name);
    }
    const bool sending = parser.isSet(QStringLiteral("send"));

    GatewayConnection gw(pos[0], quint16(conn.port), traffic);
    if (int rc = connectOrFail(gw, conn); rc >= 0)
        return rc;

    // Parameters are read unless only --send was given; with --set, the answer to the set command
    // serves as the read-back.
    if (!sending || !setValues.isEmpty()) {
        const QString command =
            setValues.isEmpty() ? GatewayCommands::comStatus(port) : GatewayCommands::comSet(port, setValues);
        const QList<GatewayReply> replies =
            gw.exchange(GatewayCommands::terminated(command), waitMs, [](const GatewayReply& r) {
                return hasEvent(r, QLatin1StringView("didReceiveCOMParameters"));
            });
        if (int rc = lostConnection(gw); rc >= 0)
            return rc;
        const QString line = eventValue(replies, QLatin1StringView("didReceiveCOMParameters"));
        const std::optional<QStringList> params = ReplyClassifier::comParameters(line);
        if (!params) {
            printReplies(replies);
            printError(QStringLiteral("%1 sent no parameters for COM %2").arg(gw.endpoint()).arg(port));
            return ExitCode::testFailed;
        }
        printLine(QStringLiteral("COM %1: baud %2, data bits %3, parity %4, stop bits %5")
                      .arg(port)
                      .arg(params->at(0), params->at(1), params->at(2), params->at(3)));
        // Compares the reported fields with the given ones as plain strings, field by field.
        // Example: set to 9600,8,NONE,1 but reported as 19200,8,NONE,1 exits 1.
        if (!setValues.isEmpty() && *params != setValues) {
            printError(QStringLiteral("COM %1 reports %2 after being set to %3")
                           .arg(port)
                           .arg(params->join(u','), setValues.join(u',')));
            return ExitCode::testFailed;
        }
    }

    if (sending) {
        // The text goes over a separate connection to the serial port's own TCP port, derived from
        // the port number and the control port.
        SerialChannel channel(pos[0], SerialChannels::tcpPort(port, quint16(conn.port)), port, traffic);
        if (!channel.open(conn.connectTimeoutMs)) {
            printError(channel.error());
            return ExitCode::connection;
        }
        channel.send(parser.value(QStringLiteral("send")));
        const bool hex = parser.isSet(QStringLiteral("hex"));
        channel.listen(listenMs,
                       [hex](const QString& ascii, const QString& escaped) { printOut(hex ? escaped : ascii); });
        // A line feed ends the output when it would otherwise stop mid-line, and always in hex
        // mode.
        if (hex || !channel.lastReceivedEndedWithNewline())
            printOut(QStringLiteral("\n"));
    }
    return ExitCode::ok;
}

} // namespace Subcommands
