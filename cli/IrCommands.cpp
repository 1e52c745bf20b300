// varnelctl ir convert / batch / import / show: the window's IR conversions without a window.
#include "CliSupport.h"
#include "Subcommands.h"

#include "ir/IRCodeEntry.h"
#include "ir/IrEmitFile.h"
#include "ir/IrLibraryReader.h"
#include "ir/IrPronto.h"
#include "ir/KorbitConversion.h"
#include "link/GatewayCommands.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace CliSupport;

namespace {

// Usage text for the ir group, handed to runGroupCommand in Subcommands::ir.
const char* const irUsage = "Usage: varnelctl ir convert CODE --port N\n"
                            "       varnelctl ir batch IN.txt [-o OUT.txt] --port N\n"
                            "       varnelctl ir import FILE... --port N [--output OUT] [--json]\n"
                            "       varnelctl ir show FILE NAME\n"
                            "\n"
                            "'varnelctl ir <command> --help' describes each.\n";

// Shared setup for the subcommands that need an IR port. It adds --port, parses the command line,
// and requires a port given as an integer within 1 to 999. It returns -1 with *port set when the
// caller should go on, and otherwise the exit code to return. import passes -1 as the maximum for
// its FILE... list.
int prepare(QCommandLineParser& parser,
            const QStringList& args,
            const QString& name,
            int minPositional,
            int maxPositional,
            int* port) {
    parser.addOption({QStringLiteral("port"), QStringLiteral("IR port of the gateway, from 1."), QStringLiteral("N")});
    if (int rc = parseCommandLine(parser, args, name, minPositional, maxPositional); rc >= 0)
        return rc;
    if (!parser.isSet(QStringLiteral("port")))
        return usageError(QStringLiteral("--port N is required"), name);
    // A value such as "0" or "x" fails here, and the message quotes it back.
    if (!readInteger(parser.value(QStringLiteral("port")), 1, 999, port))
        return usageError(
            QStringLiteral("--port takes an IR port number from 1, not '%1'").arg(parser.value(QStringLiteral("port"))),
            name);
    return -1;
}

int convert(const QStringList& args) {
    const QString name = QStringLiteral("ir convert");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print the gateway's emit command for an IR code in Pronto raw (0000 ...), Global Cache "
                       "(sendir,...) or Keene (K ...) form, exactly as the window would send it, without the "
                       "terminating \\x0D."));
    parser.addPositionalArgument(QStringLiteral("CODE"), QStringLiteral("The IR code (quote it)."));
    int port = 0;
    if (int rc = prepare(parser, args, name, 1, 1, &port); rc >= 0)
        return rc;
    const QString code = parser.positionalArguments().constFirst();
    const std::optional<QString> command = IRCodeEntry::commandForFieldText(code, QString::number(port));
    // A result that is only the terminator means nothing was converted, so it is treated like no
    // result. The cleaned code then decides whether the message reports an empty code or an
    // unrecognised one.
    if (!command || *command == GatewayCommands::terminator) {
        printError(IRCodeEntry::cleanedCode(code).isEmpty()
                       ? QStringLiteral("the IR code is empty")
                       : QStringLiteral("the IR code is not a convertible Pronto raw, Global Cache or Keene code"));
        return ExitCode::testFailed;
    }
    printLine(GatewayCommands::withoutTerminator(*command));
    return ExitCode::ok;
}

int batch(const QStringList& args) {
    const QString name = QStringLiteral("ir batch");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Convert every Global Cache (sendir) line of a learned-IR file into an emit command for "
                       "the given IR port. The output defaults to Varnel-C-<name>.txt beside the input; the "
                       "input file is never overwritten."));
    parser.addPositionalArgument(QStringLiteral("IN.txt"), QStringLiteral("The learned-IR file."));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Where to write the converted file."),
                      QStringLiteral("OUT.txt")});
    int port = 0;
    if (int rc = prepare(parser, args, name, 1, 1, &port); rc >= 0)
        return rc;
    const QString input = parser.positionalArguments().constFirst();
    QString output = parser.value(QStringLiteral("output"));
    // The default file name comes from KorbitConversion and is placed in the input's own
    // directory, whatever the current directory is.
    if (output.isEmpty())
        output = QFileInfo(input).absoluteDir().filePath(KorbitConversion::defaultOutputFileName(input));
    // This is checked after the output path is chosen but before any conversion, so a missing
    // input writes nothing.
    if (!QFileInfo(input).isFile()) {
        printError(QStringLiteral("cannot read %1: no such file").arg(input));
        return ExitCode::testFailed;
    }

    QElapsedTimer sinceReport;
    sinceReport.start();
    bool reported = false;
    // Reports are throttled to one per 500 ms after the last report, counted from the start, so a
    // quick conversion prints nothing. For example, done 30 of total 120 gives 30*100/120 = 25,
    // and "\r" rewrites the same line as "converting in.txt:  25%".
    const auto progress = [&](quint64 done, quint64 total) {
        // Only large files take long enough for progress to be worth showing.
        if (total > 0 && sinceReport.elapsed() >= 500) {
            std::fprintf(stderr, "\rconverting %s: %3d%%", qPrintable(QFileInfo(input).fileName()),
                         int(done * 100 / total));
            std::fflush(stderr);
            reported = true;
            sinceReport.restart();
        }
        return true;
    };
    const KorbitConversion::Result result =
        KorbitConversion::convertFile(input, output, QString::number(port), progress);
    // The progress line has no newline of its own, so one is added before any further output.
    if (reported)
        std::fprintf(stderr, "\n");
    if (!result.ok()) {
        printError(result.errorText);
        // Same-file and empty-path errors come from the arguments, so they give the usage exit
        // code. Every other failure counts as a failed test.
        return result.error == KorbitConversion::Error::SameFile || result.error == KorbitConversion::Error::EmptyPath
                   ? ExitCode::usage
                   : ExitCode::testFailed;
    }
    printLine(QStringLiteral("wrote %1: %2 converted, %3 failed").arg(output).arg(result.converted).arg(result.failed));
    return ExitCode::ok;
}

// For example, 255 becomes "0xFF" and 0 becomes "0x0".
QString hexValue(quint64 value) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// Builds one object per signal for --json. Missing values are JSON null rather than left out, so
// every object has the same keys whether or not the signal is usable.
QJsonObject jsonOf(const IrSignal& signal, const QString& file, const QString& emitText) {
    QJsonObject o;
    o.insert(QStringLiteral("name"), signal.name);
    o.insert(QStringLiteral("file"), file);
    o.insert(QStringLiteral("line"), signal.line);
    o.insert(QStringLiteral("kind"), irSignalKindName(signal.kind));
    o.insert(QStringLiteral("protocol"), signal.protocol.isEmpty() ? QJsonValue() : QJsonValue(signal.protocol));
    // Hexadecimal text: LIRC codes may use all 64 bits, more than a JSON number holds exactly.
    o.insert(QStringLiteral("address"), signal.hasAddress ? QJsonValue(hexValue(signal.address)) : QJsonValue());
    // The command is given only when an address is present, as in show's text output.
    o.insert(QStringLiteral("command"), signal.hasAddress ? QJsonValue(hexValue(signal.command)) : QJsonValue());
    // Carrier and pair count are filled in only for usable signals. For the others, "error" holds
    // the reason.
    o.insert(QStringLiteral("carrier"), signal.usable() ? QJsonValue(signal.carrier) : QJsonValue());
    o.insert(QStringLiteral("pairs"), signal.usable() ? QJsonValue(signal.pairs()) : QJsonValue());
    o.insert(QStringLiteral("emit"), emitText.isEmpty() ? QJsonValue() : QJsonValue(emitText));
    o.insert(QStringLiteral("error"), signal.usable() ? QJsonValue() : QJsonValue(signal.errorText()));
    return o;
}

int importFiles(const QStringList& args) {
    const QString name = QStringLiteral("ir import");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Read IR library files (Flipper .ir, LIRC lircd.conf, learned-IR sendir files, lists of named Pronto "
        "codes) and print one 'name: $IREMIT ...' line per signal for the given IR port. Signals that cannot "
        "be used are named on stderr and make the exit code 1, after every usable one is written; a file "
        "that cannot be read makes it 2."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("IR library files."),
                                 QStringLiteral("FILE..."));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Write the lines (or the JSON) to OUT instead of the terminal."),
                      QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("Print a JSON array with each signal's name, file, line, kind, protocol, "
                                     "address, command, carrier, pairs, emit command and error.")});
    int port = 0;
    if (int rc = prepare(parser, args, name, 1, -1, &port); rc >= 0)
        return rc;
    const QStringList files = parser.positionalArguments();
    const QString output = parser.value(QStringLiteral("output"));
    // Refuses before reading anything when --output names one of the inputs, so no input file can
    // be replaced by the result.
    for (const QString& file : files)
        if (!output.isEmpty() && KorbitConversion::isSameFile(file, output))
            return usageError(QStringLiteral("the output %1 is one of the files to read").arg(output), name);

    const QString portText = QString::number(port);
    const bool json = parser.isSet(QStringLiteral("json"));
    // The exit code only moves upward. An unconvertible signal sets testFailed only while nothing
    // else has failed. An unreadable file sets usage, and a later bad signal does not lower it.
    int rc = ExitCode::ok;
    QString text;
    QJsonArray array;
    for (const QString& file : files) {
        const IrLibraryReader::Library library = IrLibraryReader::readFile(file);
        if (!library.ok()) {
            const QString reason = library.problem.text();
            // Reader messages that start with "cannot read" already name the file. Any other
            // message gets the file name put in front.
            printError(reason.startsWith(QLatin1StringView("cannot read"))
                           ? reason
                           : QStringLiteral("%1: %2").arg(file, reason));
            rc = ExitCode::usage;
            // An unreadable file is skipped, and the remaining files are still processed.
            continue;
        }
        for (const IrSignal& signal : library.entries) {
            const QString emitText = IrPronto::emitCommand(signal, portText);
            // An empty emit command means the signal cannot be sent. The reason is the signal's
            // own error, or a generic per-line message when the signal parsed but IrPronto could
            // not convert it.
            if (emitText.isEmpty()) {
                const QString reason = signal.usable()
                                           ? QStringLiteral("line %1: the code cannot be converted").arg(signal.line)
                                           : signal.errorText();
                printError(QStringLiteral("%1: '%2' is not usable: %3").arg(file, signal.name, reason));
                if (rc == ExitCode::ok)
                    rc = ExitCode::testFailed;
            } else if (!json) {
                text += signal.name + QStringLiteral(": ") + emitText + QLatin1Char('\n');
            }
            // In JSON mode, unusable signals are still listed, with a null emit and their error,
            // as well as being named on stderr.
            if (json)
                array.append(jsonOf(signal, file, emitText));
        }
    }
    // The JSON replaces text, which stayed empty in JSON mode because text lines are only added
    // when json is false.
    if (json)
        text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    if (output.isEmpty()) {
        printOut(text);
        return rc;
    }
    // QSaveFile writes to a temporary file and replaces OUT only on commit, so a failed write
    // leaves any existing OUT as it was.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(output, out.errorString()));
        // A write failure returns usage even if some signals had already failed.
        return ExitCode::usage;
    }
    return rc;
}

int show(const QStringList& args) {
    const QString name = QStringLiteral("ir show");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print one signal of an IR library file: its durations in microseconds and its Pronto raw "
                       "code. The first signal of that name is shown."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The IR library file."));
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The signal's name."));
    if (int rc = parseCommandLine(parser, args, name, 2, 2); rc >= 0)
        return rc;
    const QString file = parser.positionalArguments().at(0);
    const QString wanted = parser.positionalArguments().at(1);
    const IrLibraryReader::Library library = IrLibraryReader::readFile(file);
    if (!library.ok()) {
        const QString reason = library.problem.text();
        printError(reason.startsWith(QLatin1StringView("cannot read")) ? reason
                                                                       : QStringLiteral("%1: %2").arg(file, reason));
        return ExitCode::usage;
    }
    // The name must match exactly, including case. Only the first match is shown, and later
    // signals with the same name are ignored.
    const auto found = std::find_if(library.entries.cbegin(), library.entries.cend(),
                                    [&](const IrSignal& s) { return s.name == wanted; });
    if (found == library.entries.cend()) {
        printError(QStringLiteral("%1 has no signal named '%2'").arg(file, wanted));
        return ExitCode::testFailed;
    }
    const IrSignal& signal = *found;
    QString text = QStringLiteral("name: %1\nline: %2\nkind: %3\n")
                       .arg(signal.name)
                       .arg(signal.line)
                       .arg(irSignalKindName(signal.kind));
    if (!signal.protocol.isEmpty())
        text += QStringLiteral("protocol: %1\n").arg(signal.protocol);
    if (signal.hasAddress)
        text += QStringLiteral("address: %1\ncommand: %2\n").arg(hexValue(signal.address), hexValue(signal.command));
    // For an unusable signal, the fields gathered so far still go to stdout before the reason goes
    // to stderr.
    if (!signal.usable()) {
        printOut(text);
        printError(QStringLiteral("'%1' is not usable: %2").arg(signal.name, signal.errorText()));
        return ExitCode::testFailed;
    }
    QStringList durations;
    durations.reserve(signal.durations.size());
    for (quint32 d : signal.durations)
        durations << QString::number(d);
    // The durations are joined with single spaces, for example "9000 4500 560". The Pronto code is
    // built from the same signal.
    text += QStringLiteral("carrier: %1 Hz\npairs: %2\nlength: %3 us\ndurations: %4\npronto: %5\n")
                .arg(signal.carrier)
                .arg(signal.pairs())
                .arg(signal.lengthMicroseconds())
                .arg(durations.join(QLatin1Char(' ')), IrPronto::prontoCode(signal));
    printOut(text);
    return ExitCode::ok;
}

} // namespace

namespace Subcommands {
// Maps each subcommand word to its handler above. runGroupCommand also receives irUsage.
int ir(const QStringList& args) {
    return runGroupCommand(args, QStringLiteral("ir"), irUsage,
                           {{QStringLiteral("convert"), convert},
                            {QStringLiteral("batch"), batch},
                            {QStringLiteral("import"), importFiles},
                            {QStringLiteral("show"), show}});
}
} // namespace Subcommands
