// varnelctl ir convert / ir batch: the window's IR conversions without a window.
#include "CliSupport.h"
#include "Subcommands.h"

#include "ir/IRCodeEntry.h"
#include "ir/KorbitConversion.h"
#include "link/GatewayCommands.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

using namespace CliSupport;

namespace {

const char* const irUsage = "Usage: varnelctl ir convert CODE --port N\n"
                            "       varnelctl ir batch IN.txt [-o OUT.txt] --port N\n"
                            "\n"
                            "'varnelctl ir convert --help' and 'varnelctl ir batch --help' describe them.\n";

int prepare(QCommandLineParser& parser, const QStringList& args, const QString& name, int positional, int* port) {
    parser.addOption({QStringLiteral("port"), QStringLiteral("IR port of the gateway, from 1."), QStringLiteral("N")});
    if (int rc = parseCommandLine(parser, args, name, positional, positional); rc >= 0)
        return rc;
    if (!parser.isSet(QStringLiteral("port")))
        return usageError(QStringLiteral("--port N is required"), name);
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
    if (int rc = prepare(parser, args, name, 1, &port); rc >= 0)
        return rc;
    const QString code = parser.positionalArguments().constFirst();
    const std::optional<QString> command = IRCodeEntry::commandForFieldText(code, QString::number(port));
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
    if (int rc = prepare(parser, args, name, 1, &port); rc >= 0)
        return rc;
    const QString input = parser.positionalArguments().constFirst();
    QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        output = QFileInfo(input).absoluteDir().filePath(KorbitConversion::defaultOutputFileName(input));
    if (!QFileInfo(input).isFile()) {
        printError(QStringLiteral("cannot read %1: no such file").arg(input));
        return ExitCode::testFailed;
    }

    QElapsedTimer sinceReport;
    sinceReport.start();
    bool reported = false;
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
    if (reported)
        std::fprintf(stderr, "\n");
    if (!result.ok()) {
        printError(result.errorText);
        return result.error == KorbitConversion::Error::SameFile || result.error == KorbitConversion::Error::EmptyPath
                   ? ExitCode::usage
                   : ExitCode::testFailed;
    }
    printLine(QStringLiteral("wrote %1: %2 converted, %3 failed").arg(output).arg(result.converted).arg(result.failed));
    return ExitCode::ok;
}

} // namespace

namespace Subcommands {
int ir(const QStringList& args) {
    return runGroupCommand(args, QStringLiteral("ir"), irUsage,
                           {{QStringLiteral("convert"), convert}, {QStringLiteral("batch"), batch}});
}
} // namespace Subcommands
