/*
 * Runs the discover subcommand. It parses the options, then lets a KVVarnelFindManager listen for
 * gateway answers for a fixed time. It prints what was collected either as a JSON array or as an
 * aligned text table, and returns an exit code that says whether anything answered. The finder's
 * gateway list and its sightings are both read by the same row index, so the two lambdas below
 * assume the lists line up row for row.
 */
#include "CliSupport.h"
#include "Subcommands.h"

#include "discovery/KVVarnelFindManager.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace CliSupport;

namespace Subcommands {

int discover(const QStringList& args, TrafficObserver* traffic) {
    const QString name = QStringLiteral("discover");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Send the discovery probe once on every network interface and list every gateway that "
                       "answers, with the interfaces it was heard on and a note when its address is on none of "
                       "this computer's networks.\n"
                       "Exit code 0 when at least one gateway was found, 1 when none was."));
    parser.addOption({QStringLiteral("timeout"), QStringLiteral("How long to listen for answers (default 2000)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the gateways as JSON.")});
    // A non-negative result is an exit code to return at once, such as after help or a usage
    // error. A negative result means carry on. The 0, 0 admits no positional arguments.
    if (int rc = parseCommandLine(parser, args, name, 0, 0); rc >= 0)
        return rc;
    // This default holds when --timeout is absent. If readMilliseconds rejects the given text, the
    // command ends with the usage exit code.
    int timeoutMs = 2000;
    if (!readMilliseconds(parser, QStringLiteral("timeout"), &timeoutMs))
        return ExitCode::usage;

    KVVarnelFindManager finder;
    finder.setTrafficObserver(traffic);
    finder.startVarnelDiscovery();
    // The condition never becomes true, so this waits out the full timeout and collects answers
    // for the whole period instead of stopping at the first one.
    waitUntil(timeoutMs, [] { return false; });
    finder.stopVarnelDiscovery();
    const QList<KVVarnelC>& found = finder.varnelCSet();

    // Why a gateway that answers may still not be reachable: its address is on no network of this computer.
    const auto hint = [&finder](int row) {
        // A gateway on a local network gets an empty string, so its JSON "hint" is "" and its
        // table Note is blank.
        if (!finder.isOutsideLocalSubnets(row))
            return QString();
        const KVVarnelC& g = finder.varnelCSet().at(row);
        // The hint's %1 receives the gateway's address combined with a prefix built from its own
        // subnet mask.
        return QString::fromLatin1(KVVarnelFindManager::notOnLocalNetworkHint)
            .arg(LocalInterfaces::addressWithPrefix(g.ipAddress(), g.subnetAddress()));
    };
    const auto interfaces = [&finder](int row) { return finder.sightings().at(row).interfaceNames; };

    // JSON is printed even when nothing was found, as an empty array, and the check further down
    // still reports the failure.
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray list;
        for (int row = 0; row < found.size(); ++row) {
            const KVVarnelC& g = found.at(row);
            list.append(QJsonObject{{QStringLiteral("ip"), g.ipAddress()},
                                    {QStringLiteral("mask"), g.subnetAddress()},
                                    {QStringLiteral("mac"), g.macAddress()},
                                    {QStringLiteral("product"), g.productID()},
                                    {QStringLiteral("interfaces"), QJsonArray::fromStringList(interfaces(row))},
                                    {QStringLiteral("onLocalNetwork"), !finder.isOutsideLocalSubnets(row)},
                                    {QStringLiteral("hint"), hint(row)}});
        }
        printOut(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
    } else if (!found.isEmpty()) {
        const QString interfaceTitle = QStringLiteral("Interface");
        qsizetype interfaceWidth = interfaceTitle.size();
        // The column is as wide as the longest comma-joined interface list or the title, whichever
        // is longer. For example, "eth0,wlan0" (10 characters) beats "Interface" (9).
        for (int row = 0; row < found.size(); ++row)
            interfaceWidth = qMax(interfaceWidth, interfaces(row).join(u',').size());
        const auto line = [interfaceWidth](const QString& ip, const QString& mask, const QString& mac,
                                           const QString& interface, const QString& note) {
            QString text = QStringLiteral("%1  %2  %3  %4  %5")
                               .arg(ip, -15)
                               .arg(mask, -15)
                               .arg(mac, -17)
                               .arg(interface, -int(interfaceWidth))
                               .arg(note);
            // Padding left by an empty note is trimmed, so no printed line ends in spaces.
            while (text.endsWith(u' '))
                text.chop(1);
            return text;
        };
        printLine(line(QStringLiteral("IP address"), QStringLiteral("Subnet mask"), QStringLiteral("MAC address"),
                       interfaceTitle, QStringLiteral("Note")));
        for (int row = 0; row < found.size(); ++row) {
            const KVVarnelC& g = found.at(row);
            printLine(line(g.ipAddress(), g.subnetAddress(), g.macAddress(), interfaces(row).join(u','), hint(row)));
        }
    }
    // This check runs for both output forms, so an empty JSON array still ends with testFailed and
    // an error on stderr.
    if (found.isEmpty()) {
        printError(QStringLiteral("no gateway answered within %1 ms").arg(timeoutMs));
        return ExitCode::testFailed;
    }
    return ExitCode::ok;
}

} // namespace Subcommands
