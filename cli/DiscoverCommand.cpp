#include "CliSupport.h"
#include "Subcommands.h"

#include "discovery/KVVarnelFindManager.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace CliSupport;

namespace Subcommands {

int discover(const QStringList& args) {
    const QString name = QStringLiteral("discover");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Send the discovery probe once and list every gateway that answers.\n"
                       "Exit code 0 when at least one gateway was found, 1 when none was."));
    parser.addOption({QStringLiteral("timeout"), QStringLiteral("How long to listen for answers (default 2000)."),
                      QStringLiteral("MS")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print the gateways as JSON.")});
    if (int rc = parseCommandLine(parser, args, name, 0, 0); rc >= 0)
        return rc;
    int timeoutMs = 2000;
    if (!readMilliseconds(parser, QStringLiteral("timeout"), &timeoutMs))
        return ExitCode::usage;

    KVVarnelFindManager finder;
    finder.startVarnelDiscovery();
    waitUntil(timeoutMs, [] { return false; });
    finder.stopVarnelDiscovery();
    const QList<KVVarnelC>& found = finder.varnelCSet();

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray list;
        for (const KVVarnelC& g : found)
            list.append(QJsonObject{{QStringLiteral("ip"), g.ipAddress()},
                                    {QStringLiteral("mask"), g.subnetAddress()},
                                    {QStringLiteral("mac"), g.macAddress()},
                                    {QStringLiteral("product"), g.productID()}});
        printOut(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
    } else if (!found.isEmpty()) {
        printLine(QStringLiteral("%1  %2  %3")
                      .arg(QStringLiteral("IP address"), -15)
                      .arg(QStringLiteral("Subnet mask"), -15)
                      .arg(QStringLiteral("MAC address")));
        for (const KVVarnelC& g : found)
            printLine(
                QStringLiteral("%1  %2  %3").arg(g.ipAddress(), -15).arg(g.subnetAddress(), -15).arg(g.macAddress()));
    }
    if (found.isEmpty()) {
        printError(QStringLiteral("no gateway answered within %1 ms").arg(timeoutMs));
        return ExitCode::testFailed;
    }
    return ExitCode::ok;
}

} // namespace Subcommands
