/*
 * Registers the command-line options for the commissioning faults on a QCommandLineParser and,
 * once the arguments are parsed, copies their values into a GatewayFaults. Call add before the
 * parser processes the arguments, and apply afterwards. apply stops at the first bad value and
 * returns its message, so faults may already hold the values of the options checked before it. The
 * numbered options share one range check. The command option is trimmed and must be a single word.
 */
#include "CommissioningFaultOptions.h"

#include <QCommandLineParser>

namespace CommissioningFaultOptions {

namespace {
const QString stuckRelay = QStringLiteral("stuck-relay");
const QString noLoopback = QStringLiteral("no-loopback");
const QString corruptCom = QStringLiteral("corrupt-com");
const QString noAnswer = QStringLiteral("no-answer");
const QString silentRelaySwitch = QStringLiteral("silent-relay-switch");

// Every value of a repeatable option, each a number from 1 to max.
std::optional<QString> numbers(const QCommandLineParser& parser, const QString& name, int max, QList<int>& into) {
    for (const QString& value : parser.values(name)) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < 1 || n > max)
            return QStringLiteral("--%1 takes a number from 1 to %2, not '%3'").arg(name).arg(max).arg(value);
        into << n;
    }
    return std::nullopt;
}
} // namespace

void add(QCommandLineParser& parser) {
    parser.addOptions({
        {stuckRelay, QStringLiteral("Fault: relay N ignores $RC and $RO (repeatable)."), QStringLiteral("N")},
        {noLoopback, QStringLiteral("Fault: COM N has no loopback plug; nothing comes back (repeatable)."),
         QStringLiteral("N")},
        {corruptCom, QStringLiteral("Fault: COM N echoes every byte 0x55 as 0x54 (repeatable)."), QStringLiteral("N")},
        {noAnswer,
         QStringLiteral("Fault: COMMAND (e.g. '$TRIGGER'; '*' for all) is read but never answered (repeatable)."),
         QStringLiteral("COMMAND")},
        {silentRelaySwitch, QStringLiteral("Fault: $RC and $RO switch the relay but answer nothing.")},
    });
}

std::optional<QString> apply(const QCommandLineParser& parser, GatewayFaults& faults) {
    // Relays beyond the gateway's count simply never match a command.
    if (auto error = numbers(parser, stuckRelay, 64, faults.stuckRelays))
        return error;
    // COM port numbers are capped at 6 here, the same limit the option help states.
    if (auto error = numbers(parser, noLoopback, 6, faults.unpluggedComPorts))
        return error;
    if (auto error = numbers(parser, corruptCom, 6, faults.corruptingComPorts))
        return error;
    for (const QString& command : parser.values(noAnswer)) {
        // A blank value, or one with an inner space such as "$RC 1", is rejected. Surrounding
        // spaces are dropped before storing, so " $TRIGGER " is stored as "$TRIGGER".
        if (command.trimmed().isEmpty() || command.trimmed().contains(u' '))
            return QStringLiteral("--%1 takes one command word such as '$TRIGGER', not '%2'").arg(noAnswer, command);
        faults.unansweredCommands << command.trimmed();
    }
    // This only ever sets the flag. When the option is absent, a flag already true in faults stays
    // true.
    if (parser.isSet(silentRelaySwitch))
        faults.silentRelaySwitch = true;
    return std::nullopt;
}

} // namespace CommissioningFaultOptions
