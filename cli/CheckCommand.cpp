// The commissioning check from a terminal: every function of a gateway in one run, with a report.
#include "CliSupport.h"
#include "Subcommands.h"

#include "commission/CommissionReport.h"
#include "commission/CommissionRunner.h"
#include "commission/CommissionSocketTransport.h"
#include "commission/CommissionTexts.h"
#include "platform/HeadlessGui.h"
#include "platform/TerminationWatch.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>

using namespace CliSupport;

namespace {

// The command word: makeApplication matches it against the arguments, and every usage error of
// this command is reported under it.
const QString name = QStringLiteral("check");
// The exit status of a run the user interrupted, as shells report SIGINT.
constexpr int interrupted = 130;

// What the report's file name asks for, looked up before any application exists; args start at the command.
bool asksForPdf(const QStringList& args) {
    // Index 0 is the command word, so scanning starts at 1. Both "--report FILE" and
    // "--report=FILE" are recognised, with single-dash forms too, since parseArguments reads
    // single-dash words as long options. Example: {"check", "host", "--report", "out.pdf"} finds
    // "out.pdf" at i = 2 and returns true.
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString value;
        const QString& arg = args.at(i);
        // The i + 1 bound keeps a trailing "--report" with no value from reading past the end;
        // value then stays empty and is passed on as it is.
        if ((arg == u"--report" || arg == u"-report") && i + 1 < args.size())
            value = args.at(i + 1);
        else if (arg.startsWith(QLatin1StringView("--report=")) || arg.startsWith(QLatin1StringView("-report=")))
            value = arg.mid(arg.indexOf(u'=') + 1);
        if (CommissionReport::formatForPath(value) == CommissionReport::Format::Pdf)
            return true;
    }
    return false;
}

// Pads to a fixed column so the check lines of the output line up; leftJustified does not cut by
// default, so a longer text is kept whole and pushes the next column right.
QString padded(const QString& text, int width) {
    return text.leftJustified(width, u' ');
}

// Options of the run; returns -1 to go on, or the exit code (a usage error names the bad value).
int readPlan(const QCommandLineParser& parser, CommissionPlan& plan) {
    // Each parse helper writes its message into error, and fail() turns what error holds at that
    // moment into a usage error, so every branch must fill error before calling it.
    QString error;
    const auto fail = [&error] { return usageError(error, name); };
    // Relays and loopback ports are tested only when named; an absent option leaves the plan's
    // default. Numbers run from 1 to the plan's relay or COM port count.
    if (parser.isSet(QStringLiteral("relays"))) {
        const auto relays = CommissionPlanText::numberList(
            parser.value(QStringLiteral("relays")), QStringLiteral("relay"), 1, CommissionPlan::relayCount, &error);
        if (!relays)
            return fail();
        plan.relays = *relays;
    }
    if (parser.isSet(QStringLiteral("com-loopback"))) {
        const auto ports =
            CommissionPlanText::numberList(parser.value(QStringLiteral("com-loopback")), QStringLiteral("COM port"), 1,
                                           CommissionPlan::comPortCount, &error);
        if (!ports)
            return fail();
        plan.loopbackPorts = *ports;
    }
    // --com-set and --ir may be repeated; each value is parsed and appended in order, and the
    // first bad one stops the run with its own message.
    for (const QString& value : parser.values(QStringLiteral("com-set"))) {
        const auto setting = CommissionPlanText::comSetting(value, &error);
        if (!setting)
            return fail();
        plan.comSettings << *setting;
    }
    for (const QString& value : parser.values(QStringLiteral("ir"))) {
        const auto emission = CommissionPlanText::irEmission(value, &error);
        if (!emission)
            return fail();
        plan.irEmissions << *emission;
    }
    plan.discovery = !parser.isSet(QStringLiteral("no-discovery"));
    // readMilliseconds prints its own message, so a bad timeout returns the usage code directly
    // instead of going through fail(); unset options keep the plan's defaults.
    if (!readMilliseconds(parser, QStringLiteral("timeout"), &plan.commandTimeoutMs) ||
        !readMilliseconds(parser, QStringLiteral("loopback-timeout"), &plan.loopbackTimeoutMs) ||
        !readMilliseconds(parser, QStringLiteral("discovery-timeout"), &plan.discoveryTimeoutMs))
        return ExitCode::usage;
    // Options that each parsed alone are then checked as a whole plan; only the first problem
    // found is reported.
    if (const QStringList problems = plan.problems(); !problems.isEmpty()) {
        error = problems.constFirst();
        return fail();
    }
    // -1 means go on, the same convention as parseArguments, so the caller tests "rc >= 0" in both
    // cases.
    return -1;
}

} // namespace

namespace Subcommands {

// Runs before any Qt application exists, so the arguments are rebuilt from argv here. Only "check"
// with a PDF report gets a QGuiApplication; every other run gets a plain QCoreApplication.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // commandPosition skips the global --log options, so value(0) is the command word;
    // QStringList::value returns an empty string when there is none, which never equals name.
    const QStringList command = args.mid(commandPosition(args));
    // An environment that already sets QT_QPA_PLATFORM keeps its choice; only an unset or empty
    // one is replaced by the headless platform.
    if (command.value(0) == name && asksForPdf(command)) {
        // The PDF writer needs fonts, which come with a GUI application; it never opens a window, so it
        // does not need a display either (and must not fail for want of one).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", HeadlessGui::platformName());
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Parses the options into a plan, connects, runs the checks inside an event loop printing each one
// as it finishes, then prints the overall line, picks the exit code and writes the report if one
// was asked for.
int check(const QStringList& args, TrafficObserver* traffic) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Check every function of a gateway in one run and print one line per check.\n"
        "Always checked: version, IP configuration, discovery identity (MAC and product ID), inputs and the\n"
        "serial parameters of COM 1 to 6. Relays, loopbacks, serial settings and IR codes are checked only when\n"
        "named: they move equipment or send on the gateway's ports. A relay is left as it was found.\n"
        "Exit codes: 0 every check passed, 1 a check failed, 2 usage error, 3 the gateway cannot be reached or\n"
        "went away before every check had run,\n"
        "130 interrupted (Ctrl-C; a relay being switched is put back first)."));
    parser.addPositionalArgument(QStringLiteral("HOST"), QStringLiteral("Gateway address."));
    parser.addOptions({
        {QStringLiteral("relays"), QStringLiteral("Relays to close, open and leave as found, e.g. 1,3 (1 to 8)."),
         QStringLiteral("N,N...")},
        {QStringLiteral("com-loopback"),
         QStringLiteral("COM ports with a loopback plug fitted, e.g. 2,5: all 256 byte values must come back."),
         QStringLiteral("N,N...")},
        {QStringLiteral("com-set"),
         QStringLiteral("Set a COM port and read it back, e.g. 3=19200,8,NONE,1 (repeatable)."),
         QStringLiteral("N=B,D,P,S")},
        {QStringLiteral("ir"),
         QStringLiteral("Send an IR code (Pronto raw, sendir or Keene) on an IR port, e.g. '2=0000 006D ...' "
                        "(repeatable); the gateway cannot confirm emission."),
         QStringLiteral("PORT=CODE")},
        {QStringLiteral("report"), QStringLiteral("Write a report: .pdf, .html or .json."), QStringLiteral("FILE")},
        {QStringLiteral("installer"), QStringLiteral("Installer's name for the report."), QStringLiteral("NAME")},
        {QStringLiteral("site"), QStringLiteral("Site name for the report."), QStringLiteral("NAME")},
        {QStringLiteral("notes"), QStringLiteral("Notes for the report."), QStringLiteral("TEXT")},
        {QStringLiteral("no-discovery"), QStringLiteral("Do not look for the gateway's discovery identity.")},
        {QStringLiteral("timeout"), QStringLiteral("How long each command may wait for its answer (default 3000)."),
         QStringLiteral("MS")},
        {QStringLiteral("loopback-timeout"),
         QStringLiteral("Time a loopback may take beyond the bytes' time on the wire (default 3000)."),
         QStringLiteral("MS")},
        {QStringLiteral("discovery-timeout"), QStringLiteral("How long discovery listens (default 2000)."),
         QStringLiteral("MS")},
    });
    addConnectionOptions(parser);
    ConnectionOptions conn;
    // Exactly one positional argument, the host; rc >= 0 means help was printed or a usage error
    // reported.
    if (int rc = parseArguments(parser, args, name, 1, 1, &conn); rc >= 0)
        return rc;
    CommissionPlan plan;
    if (int rc = readPlan(parser, plan); rc >= 0)
        return rc;
    const QString reportPath = parser.value(QStringLiteral("report"));
    // A report name without a known extension is refused before any connection is made, so no
    // check runs for nothing.
    if (parser.isSet(QStringLiteral("report")) && !CommissionReport::formatForPath(reportPath))
        return usageError(QStringLiteral("report '%1' must end in .pdf, .html or .json").arg(reportPath), name);
    // A PDF needs the fonts of a QGuiApplication; if makeApplication did not create one for this
    // run, it stops here instead of after the checks.
    if (CommissionReport::formatForPath(reportPath) == CommissionReport::Format::Pdf &&
        !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return usageError(QStringLiteral("a PDF report cannot be written from here"), name);

    // conn.port has passed parseArguments' range check, which keeps it within 16 bits, so the cast
    // keeps its value.
    CommissionSocketTransport transport(parser.positionalArguments().constFirst(), quint16(conn.port));
    transport.setTrafficObserver(traffic);
    std::optional<QString> connectError;
    bool opened = false;
    // open reports through the callback; waitUntil turns the event loop until the callback has
    // run, whether it connected or not.
    transport.open(conn.connectTimeoutMs, [&](bool connected, const QString& error) {
        opened = true;
        if (!connected)
            connectError = error;
    });
    // The socket itself gives up after the connect timeout.
    waitUntil(noDeadline, [&opened] { return opened; });
    // opened stays false only if waitUntil's own one-day limit runs out; without an error text
    // from the callback a generic message naming the endpoint is printed.
    if (!opened || connectError) {
        printError(connectError.value_or(QStringLiteral("cannot connect to %1").arg(transport.endpoint(conn.port))));
        return ExitCode::connection;
    }

    CommissionRunner runner(&transport, plan);
    bool interruptedByUser = false;
    // Each finished check is printed at once: title in 20 columns, result in 14, then the notes;
    // trimmed() drops the padding left at the end when the notes are empty.
    QObject::connect(&runner, &CommissionRunner::checkFinished, &runner, [&runner](int index) {
        const CommissionCheck& check = runner.checks().at(index);
        printLine(QStringLiteral("%1 %2 %3")
                      .arg(padded(CommissionTexts::title(check, {}), 20),
                           padded(CommissionTexts::resultName(check.result, {}), 14),
                           CommissionTexts::notesText(check, {}))
                      .trimmed());
    });
    QEventLoop loop;
    // Queued, so finished reaches quit() only once the loop is running; a quit() called before
    // exec() would not end the loop that starts afterwards.
    QObject::connect(&runner, &CommissionRunner::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    {
        // Ctrl-C during a run cancels it, so a relay being switched is put back before the program ends.
        const TerminationWatch watch([&runner, &interruptedByUser] {
            // The flag is set before cancelling, so the exit code shows the interruption whatever
            // the cancelled checks report.
            interruptedByUser = true;
            runner.cancel();
        });
        // Started inside the watch's scope, so Ctrl-C cancels exactly while the run goes on. If
        // start() already finished the run, isRunning() is false and exec() is skipped.
        runner.start();
        if (runner.isRunning())
            loop.exec();
    }

    const CommissionSummary summary = CommissionSummary::of(runner.checks());
    printLine(QStringLiteral("%1 (%2)").arg(
        CommissionTexts::text({}, CommissionTexts::overallResult).arg(CommissionTexts::verdict(summary, {})),
        CommissionTexts::countsText(summary, {})));
    // Order of precedence: interrupted (130), then checks left out (3), then a failed check (1).
    // Example: one failure plus two checks not run exits 3.
    int status = ExitCode::ok;
    if (interruptedByUser) {
        status = interrupted;
    } else if (summary.notRun > 0) {
        // Nothing but the gateway going away (closed, or silent) leaves checks out here: whatever the
        // checks before it said, the run could not reach the gateway to the end.
        status = ExitCode::connection;
    } else if (summary.verdict() == CommissionSummary::Verdict::Failed) {
        status = ExitCode::testFailed;
    }

    // The report is written whatever the status, including after Ctrl-C or a lost gateway, with
    // the checks as they stand.
    if (!reportPath.isEmpty()) {
        CommissionReport report;
        report.date = QDateTime::currentDateTime();
        report.installer = parser.value(QStringLiteral("installer"));
        report.site = parser.value(QStringLiteral("site"));
        report.notes = parser.value(QStringLiteral("notes"));
        report.identity = runner.identity();
        report.checks = runner.checks();
        QString error;
        // A report that cannot be written turns an otherwise passing run into exit 1, but never
        // replaces a status that is already non-zero, such as 3 or 130.
        if (report.save(reportPath, {}, &error)) {
            printLine(QStringLiteral("report written to %1").arg(reportPath));
        } else {
            printError(QStringLiteral("cannot write the report: %1").arg(error));
            if (status == ExitCode::ok)
                status = ExitCode::testFailed;
        }
    }
    return status;
}

} // namespace Subcommands
