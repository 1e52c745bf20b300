/*
 * Parses one control-port command line and computes the gateway's reply lines and its next state,
 * without side effects. respond first checks that the line is printable ASCII, then splits off the
 * keyword at the first space and dispatches on it. Small helpers validate numeric and list
 * arguments and format the status lines. Every branch starts from a copy of the incoming state, so
 * a rejected command returns that state unchanged along with an error line. The serial parameter
 * lists are those of SerialParameters, so the accepted values and the tester's choices come from
 * one place.
 */
#include "GatewayCommandTable.h"

#include "link/NetworkValidation.h"
#include "link/SerialParameters.h"
#include "link/TextScanner.h"

#include <optional>

namespace GatewayCommandTable {

// The values the tester's pop-ups offer are the gateway's own; one list serves both.
const QStringList& baudRates() {
    return SerialParameters::baudRates();
}

const QStringList& dataBits() {
    return SerialParameters::dataBits();
}

const QStringList& parities() {
    return SerialParameters::parities();
}

const QStringList& stopBits() {
    return SerialParameters::stopBits();
}

namespace {

// Turns a Reply constant into a QString so that arg() can fill its placeholders.
QString text(QLatin1StringView form) {
    return QString(form);
}

// Commands are plain ASCII; a line with anything else cannot be a command.
std::optional<QString> asciiLine(const QByteArray& line) {
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        // Tab is the only control character allowed. Bytes at 0x80 and above are rejected as well,
        // so fromLatin1 below only ever sees ASCII.
        if (u != '\t' && (u < 0x20 || u > 0x7E))
            return std::nullopt;
    }
    return QString::fromLatin1(line);
}

// A single decimal argument and nothing after it.
std::optional<qint32> singleNumber(const QString& args) {
    TextScanner scanner(args);
    const std::optional<qint32> value = scanner.scanInt32();
    // Trailing whitespace after the number is accepted. Anything else after it, as in "3 4" or
    // "3x", makes the argument invalid.
    if (!value || !scanner.atEndIgnoringWhitespace())
        return std::nullopt;
    return value;
}

bool noArguments(const QString& args) {
    return args.trimmed().isEmpty();
}

// The match ignores case and surrounding spaces but returns the allowed entry, not the input. The
// state and the replies therefore always carry the list's own spelling.
std::optional<QString> canonicalValue(const QStringList& allowed, const QString& value) {
    for (const QString& candidate : allowed) {
        if (candidate.compare(value.trimmed(), Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return std::nullopt;
}

QString comLine(const GatewayState& state, int com) {
    // com is 1-based. Callers check it with isComNumber before calling.
    const ComParameters& p = state.comPorts[com - 1];
    return text(Reply::comParameters).arg(com).arg(p.baudRate, p.dataBits, p.parity, p.stopBits);
}

QString relayLine(const GatewayState& state, int relay) {
    return text(Reply::relayState)
        .arg(QString::number(relay), text(state.relays[relay - 1] ? Reply::relayClosed : Reply::relayOpen));
}

bool isRelayNumber(const GatewayState& state, std::optional<qint32> n) {
    // The upper bound is the size of the state's relay list, so it can differ from one gateway
    // state to another, unlike the fixed COM count.
    return n && *n >= 1 && *n <= state.relays.size();
}

bool isComNumber(std::optional<qint32> n) {
    return n && *n >= 1 && *n <= GatewayState::comPortCount;
}

// "$IREMIT <port> <carrier>,<repeat>,<repeat start>[,<duration>...]", numbers after the port in hex.
bool isValidIrEmit(const GatewayState& state, const QString& args, qint32& port) {
    TextScanner scanner(args);
    const std::optional<qint32> portNumber = scanner.scanInt32();
    if (!portNumber || *portNumber < 1 || *portNumber > state.irPortCount)
        return false;
    // Whitespace must follow the port number directly, so a port glued to the first comma field is
    // rejected.
    if (scanner.atEnd() || !TextScanner::isWhitespace(args.at(scanner.position())))
        return false;
    // Fields after the port are carrier, repeat and repeat start, followed by zero or more
    // durations.
    const QStringList fields = args.mid(scanner.position()).split(u',');
    if (fields.size() < 3)
        return false;
    QList<quint32> values;
    for (const QString& field : fields) {
        TextScanner fieldScanner(field);
        const std::optional<quint32> value = fieldScanner.scanHexInt32();
        // Each field must be one hex number that fits the scanner's range, with only whitespace
        // after it.
        if (!value || fieldScanner.lastWasOutOfRange() || !fieldScanner.atEndIgnoringWhitespace())
            return false;
        values.append(*value);
    }
    // With four durations (two burst pairs), durations / 2 + 1 is 3, so repeat start may be 1, 2
    // or 3. With no durations, only 1 passes.
    const quint32 carrierHz = values[0];
    const quint32 repeatStart = values[2];
    const qsizetype durations = values.size() - 3;
    // No carrier cannot be emitted; the repeat must start at a burst pair the code has (or just after
    // the last one, which repeats nothing); a duration is one Pronto word.
    if (carrierHz == 0 || repeatStart < 1 || repeatStart > durations / 2 + 1)
        return false;
    for (qsizetype i = 3; i < values.size(); ++i) {
        // Each duration must fit in 16 bits.
        if (values[i] > 0xFFFF)
            return false;
    }
    // port is written only on success. On rejection the caller's value stays as it was.
    port = *portNumber;
    return true;
}

std::optional<GatewayState> appliedSetIp(const GatewayState& state, const QString& args) {
    // simplified() collapses runs of whitespace. Exactly three fields must remain: address, mask
    // and gateway.
    const QStringList parts = args.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<QString> ip = GatewayState::normalisedIPv4(parts[0]);
    const std::optional<QString> gateway = GatewayState::normalisedIPv4(parts[2]);
    if (!ip || !gateway || !NetworkValidation::isValidSubnetAddress(parts[1]))
        return std::nullopt;
    // The mask may be written loosely ("255.255.255.000"); the gateway keeps its plain form.
    const qint64 maskValue = NetworkValidation::getIPFromString(parts[1]);
    const QString mask = QStringLiteral("%1.%2.%3.%4")
                             .arg((maskValue >> 24) & 0xFF)
                             .arg((maskValue >> 16) & 0xFF)
                             .arg((maskValue >> 8) & 0xFF)
                             .arg(maskValue & 0xFF);
    GatewayState next = state;
    next.ipAddress = *ip;
    next.subnetMask = mask;
    next.gatewayAddress = *gateway;
    // Setting the addresses by hand takes the gateway out of DHCP mode.
    next.dhcp = false;
    return next;
}

} // namespace

GatewayResponse respond(const GatewayState& state, const QByteArray& rawLine) {
    // The response starts as a copy of the input state. Branches that reject a command never touch
    // it.
    GatewayResponse response{{}, state};
    const std::optional<QString> decoded = asciiLine(rawLine);
    if (!decoded) {
        // A line with a non-ASCII byte gets the unknown-command error, even if it is otherwise
        // blank.
        response.lines << text(Reply::unknownCommand);
        return response;
    }
    const QString line = decoded->trimmed();
    // Blank lines return no reply lines and the state unchanged.
    if (line.isEmpty())
        return response;

    // Only the first space splits, and the keyword match below is case-sensitive, so "$version"
    // ends in the unknown-command branch.
    const qsizetype space = line.indexOf(u' ');
    const QString keyword = space < 0 ? line : line.left(space);
    const QString args = space < 0 ? QString() : line.mid(space + 1);
    QStringList& out = response.lines;
    GatewayState& next = response.state;

    // Argument-less commands given an argument, such as "$VERSION 1", fail this condition and
    // every later one, so they get the unknown-command error.
    if (keyword == u"$VERSION" && noArguments(args)) {
        out << text(Reply::version).arg(state.version);
    } else if (keyword == u"$IPCONFIG" && noArguments(args)) {
        // Five lines, each carrying one marker, in the order mode, address, mask, gateway, MAC.
        out << text(Reply::networkMode).arg(text(state.dhcp ? Reply::dhcp : Reply::staticAddress))
            << text(Reply::ipAddress).arg(state.ipAddress) << text(Reply::subnetMask).arg(state.subnetMask)
            << text(Reply::gatewayAddress).arg(state.gatewayAddress) << text(Reply::macAddress).arg(state.macAddress);
    } else if (keyword == u"$ETH_MODE") {
        const std::optional<qint32> mode = singleNumber(args);
        // 1 selects DHCP and 0 selects a static address. Any other value, or extra text, gives the
        // invalid-parameter error and keeps the mode.
        if (mode && (*mode == 0 || *mode == 1)) {
            next.dhcp = *mode == 1;
            out << text(Reply::ethMode).arg(text(next.dhcp ? Reply::dhcp : Reply::staticAddress));
        } else {
            out << text(Reply::invalidParameter);
        }
    } else if (keyword == u"$SETIP") {
        if (const std::optional<GatewayState> applied = appliedSetIp(state, args)) {
            next = *applied;
            out << text(Reply::setIpDone);
        } else {
            out << text(Reply::invalidParameter);
        }
    } else if (keyword == u"$RC" || keyword == u"$RO" || keyword == u"$RELAYSTATUS") {
        const std::optional<qint32> relay = singleNumber(args);
        if (!isRelayNumber(state, relay)) {
            out << text(Reply::invalidParameter);
        } else {
            // $RC sets the relay to closed (true) and $RO to open. The reply is built from next,
            // so it shows the new state. $RELAYSTATUS only reads.
            if (keyword != u"$RELAYSTATUS")
                next.relays[*relay - 1] = keyword == u"$RC";
            out << relayLine(next, *relay);
        }
    } else if (keyword == u"$TRIGGER" && noArguments(args)) {
        out << text(Reply::inputStatus).arg(state.inputs);
    } else if (keyword == u"$COMSTATUS") {
        const std::optional<qint32> com = singleNumber(args);
        if (isComNumber(com))
            out << comLine(state, *com);
        else
            out << text(Reply::invalidParameter);
    } else if (keyword == u"$COM_SET") {
        TextScanner scanner(args);
        const std::optional<qint32> com = scanner.scanInt32();
        // The text after the port number must split on commas into exactly four values. The first
        // value keeps its leading space, which canonicalValue trims.
        const QStringList values = args.mid(scanner.position()).split(u',');
        std::optional<ComParameters> parameters;
        if (isComNumber(com) && values.size() == 4) {
            const auto baud = canonicalValue(baudRates(), values[0]);
            const auto bits = canonicalValue(dataBits(), values[1]);
            const auto parity = canonicalValue(parities(), values[2]);
            const auto stop = canonicalValue(stopBits(), values[3]);
            if (baud && bits && parity && stop)
                parameters = ComParameters{*baud, *bits, *parity, *stop};
        }
        if (parameters) {
            // parameters is only set after isComNumber passed, so dereferencing com here is valid.
            next.comPorts[*com - 1] = *parameters;
            out << comLine(next, *com);
        } else {
            out << text(Reply::invalidParameter);
        }
    } else if (keyword == u"$IREMIT") {
        qint32 port = 0;
        // An IR emit is only checked and acknowledged. It leaves the state unchanged.
        if (isValidIrEmit(state, args, port))
            out << text(Reply::irEmitted).arg(port);
        else
            out << text(Reply::invalidIrCode);
    } else {
        out << text(Reply::unknownCommand);
    }
    return response;
}

} // namespace GatewayCommandTable
