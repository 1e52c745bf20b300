/*
 * Bridges one gateway COM port to a local serial port until the process is told to stop or a
 * connection drops. comBridge first opens the control connection and asks for the port's status,
 * then opens the port's serial data channel and starts a SerialBridge seeded with the reported
 * line parameters. Bytes flow channel→bridge→local program and back. A program's line setting is
 * posted to the gateway as a set command, and parameters the gateway later reports are pushed into
 * the bridge. An event loop then runs until a termination request (exit ok) or a closed connection
 * (connection error).
 */
#include "BridgeCommand.h"

#include "GatewayConnection.h"
#include "SerialChannel.h"
#include "link/GatewayCommands.h"
#include "link/ReplyClassifier.h"
#include "platform/TerminationWatch.h"
#include "serial/SerialBridge.h"
#include "serial/SerialChannels.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// How long the status exchange waits for a reply carrying COM parameters; if none comes in time,
// the bridge starts without gateway parameters.
constexpr int parameterAnswerWaitMs = 2000;
// How often the run looks whether the gateway is still there.
constexpr int connectionCheckMs = 100;

// What happens on the bridge goes to stderr, so stdout holds nothing but the local name.
void note(const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Yields the parameters of the first didReceiveCOMParameters event in the reply, or nullopt when
// the reply carries no such event.
std::optional<QStringList> reportedParameters(const GatewayReply& reply) {
    for (const auto& [name, value] : reply.events) {
        if (name == u"didReceiveCOMParameters")
            return ReplyClassifier::comParameters(value);
    }
    return std::nullopt;
}

} // namespace

namespace Subcommands {

int comBridge(const QString& host,
              int comPort,
              const CliSupport::ConnectionOptions& conn,
              const QString& linkOption,
              TrafficObserver* traffic) {
    using namespace CliSupport;
    if (!SerialBridge::isAvailable()) {
        printError(QStringLiteral("local serial ports are not available on this system"));
        return ExitCode::testFailed;
    }
    // An explicit --link path wins; otherwise a default name is built from host and port, and an
    // empty result is treated as a usage error.
    const QString linkPath = linkOption.isEmpty() ? SerialBridge::defaultLinkPath(host, comPort) : linkOption;
    if (linkPath.isEmpty())
        return usageError(QStringLiteral("'%1' is not an IP address, so it gives no local name; choose one with "
                                         "--link PATH")
                              .arg(host),
                          QStringLiteral("com"));

    GatewayConnection gw(host, quint16(conn.port), traffic);
    if (!gw.open(conn.connectTimeoutMs)) {
        printError(gw.error());
        return ExitCode::connection;
    }
    // The local port starts with the gateway's present setting, so only a program's change is sent.
    std::optional<QStringList> parameters;
    // The predicate ends the exchange as soon as a reply carries parameters; the loop below keeps
    // the first parameters found among the replies.
    const QList<GatewayReply> replies =
        gw.exchange(GatewayCommands::terminated(GatewayCommands::comStatus(comPort)), parameterAnswerWaitMs,
                    [](const GatewayReply& r) { return reportedParameters(r).has_value(); });
    for (const GatewayReply& r : replies) {
        if (!parameters)
            parameters = reportedParameters(r);
    }
    // The data channel's TCP port is derived from the COM number and the control port, so a
    // non-default --port moves both.
    SerialChannel channel(host, SerialChannels::tcpPort(comPort, quint16(conn.port)), comPort, traffic);
    if (!channel.open(conn.connectTimeoutMs)) {
        printError(channel.error());
        return ExitCode::connection;
    }

    SerialBridge bridge(comPort);
    if (parameters)
        bridge.setGatewayParameters(*parameters);
    // Both connections are open at this point, so the bridge starts with the gateway marked
    // reachable.
    bridge.setGatewayReachable(true);
    if (!bridge.start(linkPath)) {
        printError(bridge.error());
        return ExitCode::testFailed;
    }
    // Only the link path goes to stdout, so a script can capture it; everything else goes through
    // note() to stderr.
    printLine(bridge.linkPath());
    note(QStringLiteral("COM %1 of %2 is the local serial port %3 (%4), set to %5; Ctrl-C stops")
             .arg(comPort)
             .arg(gw.endpoint(), bridge.linkPath(), bridge.deviceName(), bridge.gatewayParameters().join(u',')));

    channel.handleBytes([&bridge](const QByteArray& bytes) { bridge.deliverFromGateway(bytes); });
    QObject::connect(&bridge, &SerialBridge::bytesForGateway, &bridge,
                     [&channel](const QByteArray& bytes) { channel.sendBytes(bytes); });
    QObject::connect(&bridge, &SerialBridge::parametersChosen, &bridge, [&gw, comPort](const QStringList& chosen) {
        note(QStringLiteral("COM %1: the program set the line; asking the gateway for %2")
                 .arg(comPort)
                 .arg(chosen.join(u',')));
        gw.post(GatewayCommands::terminated(GatewayCommands::comSet(comPort, chosen)));
    });
    QObject::connect(&bridge, &SerialBridge::settingRefused, &bridge, [comPort](const QString& setting) {
        note(QStringLiteral("COM %1: %2 is not offered by the gateway; not sent").arg(comPort).arg(setting));
    });
    // inUse remembers the last state reported, so stateChanged signals that leave the in-use state
    // unchanged print nothing.
    bool inUse = bridge.isInUse();
    QObject::connect(&bridge, &SerialBridge::stateChanged, &bridge, [&bridge, &inUse, comPort] {
        if (bridge.isInUse() == inUse)
            return;
        inUse = bridge.isInUse();
        note(inUse ? QStringLiteral("COM %1: opened by a program").arg(comPort)
                   : QStringLiteral("COM %1: closed by the program (%2 bytes to the gateway, %3 from it)")
                         .arg(comPort)
                         .arg(bridge.bytesToGateway())
                         .arg(bridge.bytesFromGateway()));
    });
    // Any later parameter report on the control connection, solicited or not, is printed and
    // becomes the bridge's gateway setting.
    gw.handleLines([&bridge, comPort](const GatewayReply& reply) {
        if (const std::optional<QStringList> reported = reportedParameters(reply)) {
            note(QStringLiteral("COM %1: the gateway reports %2").arg(comPort).arg(reported->join(u',')));
            bridge.setGatewayParameters(*reported);
        }
    });

    QEventLoop loop;
    bool stopped = false;
    // stopped tells a requested stop apart from the connection check's quit once the loop returns.
    TerminationWatch termination([&] {
        stopped = true;
        loop.quit();
    });
    QTimer check;
    // Checked every connectionCheckMs (100 ms); either connection closing ends the bridge.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (channel.isClosed() || gw.isClosed())
            loop.quit();
    });
    check.start(connectionCheckMs);
    loop.exec();
    if (stopped)
        return ExitCode::ok;
    // Reaching here means the loop ended through the connection check, not a termination request.
    printError(QStringLiteral("lost the connection to %1; the local serial port %2 is closed")
                   .arg(gw.endpoint(), bridge.linkPath()));
    return ExitCode::connection;
}

} // namespace Subcommands
