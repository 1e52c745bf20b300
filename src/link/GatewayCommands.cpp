/*
 * Builds the gateway's control-port command texts, each without its terminator. terminated() and
 * withoutTerminator() add or strip the escape text, so a command never ends up terminated twice.
 * Commands made of a keyword and a number share one helper, which puts a single space between the
 * two. relaySet only picks between the close and open commands.
 */
#include "GatewayCommands.h"

namespace GatewayCommands {

namespace {
QString withNumber(QLatin1StringView keyword, int number) {
    // For example, withNumber("$RC", 3) gives "$RC 3".
    return QString(keyword) + u' ' + QString::number(number);
}
} // namespace

QString terminated(const QString& command) {
    // Calling it twice gives the same text as calling it once.
    return command.endsWith(terminator) ? command : command + terminator;
}

QString withoutTerminator(const QString& command) {
    return command.endsWith(terminator) ? command.chopped(terminator.size()) : command;
}

QString version() {
    return QStringLiteral("$VERSION");
}

QString ipConfiguration() {
    return QStringLiteral("$IPCONFIG");
}

QString useDhcp() {
    return QStringLiteral("$ETH_MODE 1");
}

QString setStaticAddress(const QString& address, const QString& subnetMask, const QString& gateway) {
    return QStringLiteral("$SETIP %1 %2 %3").arg(address, subnetMask, gateway);
}

QString relayClose(int relay) {
    return withNumber(QLatin1StringView("$RC"), relay);
}

QString relayOpen(int relay) {
    return withNumber(QLatin1StringView("$RO"), relay);
}

QString relayStatus(int relay) {
    return withNumber(QLatin1StringView("$RELAYSTATUS"), relay);
}

QString relaySet(int relay, bool closed) {
    return closed ? relayClose(relay) : relayOpen(relay);
}

QString inputStatus() {
    return QStringLiteral("$TRIGGER");
}

QString comStatus(int port) {
    return withNumber(QLatin1StringView("$COMSTATUS"), port);
}

QString comSet(int port, const QStringList& parameters) {
    // For example, port 2 with {"9600", "8", "N", "1"} gives "$COM_SET 2 9600,8,N,1"; an empty
    // list leaves a trailing space.
    return withNumber(QLatin1StringView("$COM_SET"), port) + u' ' + parameters.join(u',');
}

QString irEmit(const QString& port, const QString& numbers) {
    // The keyword constant already ends in a space, so the port follows it directly.
    return QString(QLatin1StringView(irEmitKeyword)) + port + u' ' + numbers;
}

} // namespace GatewayCommands
