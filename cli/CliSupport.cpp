/*
 * Gives every subcommand the same console plumbing: UTF-8 output on stdout and stderr (errors
 * carry the program's prefix), command-line parsing with its own --help and a check on the number
 * of positional arguments, the shared --port and --connect-timeout options, dispatch of grouped
 * commands, and integer and millisecond option reading. The parsing functions return -1 to go on,
 * or an exit code to return at once, so callers chain them with "rc >= 0". Text from writeOut
 * stays in the stdio buffer until flushOut, which printOut and every tick of waitUntil call.
 */
#include "CliSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace CliSupport {

// Flushing right after writing makes the text visible before any blocking wait that follows.
void printOut(const QString& text) {
    writeOut(text);
    flushOut();
}

void writeOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Raw UTF-8 bytes go through C stdio rather than a Qt stream, so they share the one buffer
    // that flushOut empties.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void flushOut() {
    std::fflush(stdout);
}

void printLine(const QString& text) {
    printOut(text + u'\n');
}

void printError(const QString& text) {
    // Errors are flushed at once, so they are not held back behind buffered stdout output.
    const QByteArray bytes = QStringLiteral("varnelctl: %1\n").arg(text).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int usageError(const QString& text, const QString& subcommand) {
    printError(QStringLiteral("%1 (see 'varnelctl %2 --help')").arg(text, subcommand).trimmed());
    return ExitCode::usage;
}

int printHelp(const QCommandLineParser& parser, const QString& subcommand) {
    QString text = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    // Qt's help text names the program by its path; only its first occurrence is replaced by the
    // program name and subcommand. An empty path, or one not found in the text, leaves the help
    // unchanged.
    const qsizetype at = text.indexOf(program);
    if (!program.isEmpty() && at >= 0)
        text.replace(at, program.size(), QStringLiteral("varnelctl ") + subcommand);
    printOut(text);
    return ExitCode::ok;
}

int parseCommandLine(QCommandLineParser& parser,
                     const QStringList& args,
                     const QString& subcommand,
                     int minPositional,
                     int maxPositional) {
    // Not addHelpOption(): it adds --help-all, for Qt's own options, which a console tool does not take.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    // A parse error, such as an unknown option or an option missing its value, becomes a usage
    // error carrying Qt's own message.
    if (!parser.parse(args))
        return usageError(parser.errorText(), subcommand);
    if (parser.isSet(QStringLiteral("help")))
        return printHelp(parser, subcommand);
    const qsizetype n = parser.positionalArguments().size();
    if (n < minPositional)
        return usageError(QStringLiteral("missing arguments"), subcommand);
    // A negative maxPositional means no upper limit; a command that takes no arguments gets its
    // own message.
    if (maxPositional >= 0 && n > maxPositional)
        return usageError(maxPositional == 0 ? QStringLiteral("%1 takes no arguments").arg(subcommand)
                                             : QStringLiteral("too many arguments"),
                          subcommand);
    return -1;
}

void addConnectionOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("port"), QStringLiteral("Control port (default 7500)."), QStringLiteral("PORT")});
    parser.addOption({QStringLiteral("connect-timeout"),
                      QStringLiteral("Give up connecting after MS milliseconds (default 3000; 0: as long as the "
                                     "system keeps trying)."),
                      QStringLiteral("MS")});
}

int parseArguments(QCommandLineParser& parser,
                   const QStringList& args,
                   const QString& name,
                   int minPositional,
                   int maxPositional,
                   ConnectionOptions* conn) {
    // Makes "-port 80" mean the same as "--port 80", so single-dash words are read as long options
    // and not as bundles of one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (int rc = parseCommandLine(parser, args, name, minPositional, maxPositional); rc >= 0)
        return rc;
    if (conn) {
        if (parser.isSet(QStringLiteral("port")) &&
            !readInteger(parser.value(QStringLiteral("port")), 1, 65535 - 6, &conn->port))
            return usageError(QStringLiteral("--port takes a TCP port number"), name);
        if (!readMilliseconds(parser, QStringLiteral("connect-timeout"), &conn->connectTimeoutMs))
            return ExitCode::usage;
    }
    return -1;
}

int runGroupCommand(const QStringList& args,
                    const QString& group,
                    const char* usage,
                    const std::map<QString, Command>& commands) {
    // With no command word the usage text is printed and exit 2 follows; an explicit --help or -h
    // prints the same text with exit 0.
    if (args.size() < 2 || args.at(1) == QLatin1StringView("--help") || args.at(1) == QLatin1StringView("-h")) {
        printOut(QString::fromLatin1(usage));
        return args.size() < 2 ? ExitCode::usage : ExitCode::ok;
    }
    QStringList rest = args;
    const QString name = rest.takeAt(1);
    const auto it = commands.find(name);
    if (it == commands.end())
        return usageError(QStringLiteral("unknown %1 command '%2'").arg(group, name), group);
    // The chosen command sees the program, group and command name as its first argument, so its
    // own help and messages show the full command.
    rest[0] = QStringLiteral("varnelctl %1 %2").arg(group, name);
    return it->second(rest);
}

bool readInteger(const QString& text, int min, int max, int* out) {
    bool ok = false;
    // toInt fails on empty or non-numeric text and on values outside int; on any failure *out is
    // left untouched, so callers keep their defaults.
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

bool readMilliseconds(const QCommandLineParser& parser, const QString& name, int* out) {
    if (!parser.isSet(name))
        return true;
    // Accepts 0 to 86,400,000 (one day in milliseconds); an option that is not set leaves *out as
    // it was and counts as success.
    if (readInteger(parser.value(name), 0, 24 * 3600 * 1000, out))
        return true;
    printError(QStringLiteral("--%1 takes a number of milliseconds, not '%2'").arg(name, parser.value(name)));
    return false;
}

qsizetype commandPosition(const QStringList& args) {
    // Scanning starts after the program name. Example: {"prog", "--log", "f", "check"} gives 3; a
    // trailing "--log" with no file makes i jump past the end, which std::min brings back to
    // args.size().
    qsizetype i = 1;
    while (i < args.size()) {
        const QString& arg = args.at(i);
        if (arg == QLatin1StringView("--log"))
            i += 2;
        else if (arg.startsWith(QLatin1StringView("--log=")))
            i += 1;
        else
            break;
    }
    return std::min(i, args.size());
}

// done() is tested once before the loop, so a condition that already holds returns without running
// it; otherwise every 5 ms tick flushes stdout and then quits when done() holds or the deadline
// has passed.
void waitUntil(int ms, const std::function<bool()>& done) {
    QDeadlineTimer deadline(ms);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        flushOut();
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    if (done())
        return;
    tick.start();
    loop.exec();
}

} // namespace CliSupport
