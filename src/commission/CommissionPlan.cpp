/*
 * Builds the ordered list of checks a plan calls for, checks the plan's values, and reads those
 * values from command-line text. checks() and problems() read the same lists. Both problems() and
 * the IR reader use irCommand to test that a code converts, and the text readers share the number
 * and "PORT=..." parsing below. The loopback helpers derive the byte pattern and a time limit from
 * a port's four serial parameters.
 */
#include "CommissionPlan.h"

#include "ir/IRCodeEntry.h"
#include "link/GatewayCommands.h"
#include "link/SerialParameters.h"

#include <algorithm>
#include <limits>

namespace {

// A check of the given kind and target, with every other field at its default: result Pending, and
// no notes or traffic.
CommissionCheck pending(CheckKind kind, int target = 0) {
    CommissionCheck check;
    check.kind = kind;
    check.target = target;
    return check;
}

// For example, outOfRange("relay", 9, 1, 8) gives "relay 9 is outside 1 to 8".
QString outOfRange(const QString& what, int value, int min, int max) {
    return QStringLiteral("%1 %2 is outside %3 to %4").arg(what).arg(value).arg(min).arg(max);
}

// A whole number written plainly (digits, an optional sign); nothing for anything else.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // Trimmed and read in base 10, so " 3" gives 3, but "0x3", "3a" and an empty piece all give
    // nothing.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// "N=REST": a port number from 1 to max, and the text after the first '='.
std::optional<std::pair<int, QString>>
portAssignment(const QString& text, const QString& what, int max, const QString& form, QString* error) {
    // Splits at the first '=', so "2=A=B" gives port 2 and "A=B". The right side is left for the
    // caller to check.
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) {
        *error = QStringLiteral("'%1' is not %2").arg(text, form);
        return std::nullopt;
    }
    const std::optional<int> port = wholeNumber(text.left(eq));
    if (!port) {
        *error = QStringLiteral("%1 number '%2' is not a whole number").arg(what, text.left(eq));
        return std::nullopt;
    }
    if (*port < 1 || *port > max) {
        *error = outOfRange(what, *port, 1, max);
        return std::nullopt;
    }
    return std::make_pair(*port, text.mid(eq + 1));
}

QString unconvertible(const IrEmission& emission) {
    return QStringLiteral("the IR code for port %1 cannot be converted: '%2'").arg(emission.port).arg(emission.code);
}

} // namespace

QByteArray CommissionPlan::loopbackPattern(int dataBits) {
    // The clamp keeps the shift between 5 and 8, so the pattern has 32 to 256 bytes. For example,
    // 7 data bits gives the 128 values 0 to 127, in order.
    const int count = 1 << std::clamp(dataBits, 5, 8);
    QByteArray pattern(count, '\0');
    for (int i = 0; i < count; ++i)
        pattern[i] = static_cast<char>(i);
    return pattern;
}

int CommissionPlan::dataBitsOf(const QStringList& parameters) {
    // A list shorter than two gives an empty value, which reads as 0 and so falls back to 8, as
    // does any value outside 5 to 8.
    const int dataBits = parameters.value(1).toInt();
    return dataBits >= 5 && dataBits <= 8 ? dataBits : 8;
}

QList<CommissionCheck> CommissionPlan::checks() const {
    // The four gateway-wide checks come first, then the groups in CheckKind order. ComParameters
    // covers every port from 1 to comPortCount whatever the plan names. Within a group the plan's
    // list order is kept, and a repeated entry gives a repeated check.
    QList<CommissionCheck> list{pending(CheckKind::Version), pending(CheckKind::IpConfiguration),
                                pending(CheckKind::DiscoveryIdentity), pending(CheckKind::Inputs)};
    for (int port = 1; port <= comPortCount; ++port)
        list << pending(CheckKind::ComParameters, port);
    for (const ComSetting& setting : comSettings)
        list << pending(CheckKind::ComSetting, setting.port);
    for (int port : loopbackPorts)
        list << pending(CheckKind::ComLoopback, port);
    for (int relay : relays)
        list << pending(CheckKind::Relay, relay);
    for (const IrEmission& emission : irEmissions)
        list << pending(CheckKind::IrEmit, emission.port);
    return list;
}

QStringList CommissionPlan::problems() const {
    QStringList found;
    // Nothing stops at the first problem; every bad value adds its own line.
    for (int relay : relays) {
        if (relay < 1 || relay > relayCount)
            found << outOfRange(QStringLiteral("relay"), relay, 1, relayCount);
    }
    for (int port : loopbackPorts) {
        if (port < 1 || port > comPortCount)
            found << outOfRange(QStringLiteral("COM port"), port, 1, comPortCount);
    }
    // A port is recorded even when it is out of range, but only an in-range port is tested for a
    // repeat. A setting's values are checked whatever its port, so one setting can give two lines.
    QList<int> setPorts;
    for (const ComSetting& setting : comSettings) {
        if (setting.port < 1 || setting.port > comPortCount)
            found << outOfRange(QStringLiteral("COM port"), setting.port, 1, comPortCount);
        else if (setPorts.contains(setting.port))
            found << QStringLiteral("COM port %1 is given two settings").arg(setting.port);
        setPorts << setting.port;
        QString error;
        if (!CommissionPlanText::serialValues(setting.values, &error))
            found << QStringLiteral("COM port %1: %2").arg(setting.port).arg(error);
    }
    // For an out-of-range port the else skips the conversion test, so that emission gives one line
    // only.
    for (const IrEmission& emission : irEmissions) {
        if (emission.port < 1 || emission.port > irPortCount)
            found << outOfRange(QStringLiteral("IR port"), emission.port, 1, irPortCount);
        else if (!irCommand(emission))
            found << unconvertible(emission);
    }
    if (commandTimeoutMs <= 0 || loopbackTimeoutMs <= 0 || discoveryTimeoutMs <= 0)
        found << QStringLiteral("every time limit must be above 0 ms");
    return found;
}

std::optional<QString> CommissionPlan::irCommand(const IrEmission& emission) {
    // The port goes to the converter as text, and the converter's closing terminator is removed
    // below.
    const std::optional<QString> command =
        IRCodeEntry::commandForFieldText(emission.code, QString::number(emission.port));
    // A code that does not convert gives the terminator alone.
    if (!command || *command == GatewayCommands::terminator)
        return std::nullopt;
    return GatewayCommands::withoutTerminator(*command);
}

int CommissionPlan::loopbackTimeLimitMs(const QStringList& parameters, int baseMs) {
    // An unknown or non-positive baud rate is replaced by the first rate the gateway offers.
    const int slowestBaud = SerialParameters::baudRates().constFirst().toInt();
    int baud = parameters.value(0).toInt();
    if (baud <= 0)
        baud = slowestBaud;
    const int dataBits = dataBitsOf(parameters);
    // Anything other than "NONE" counts as one parity bit, and any stop value other than "1"
    // counts as two.
    const int parityBits = parameters.value(2) == QLatin1StringView("NONE") ? 0 : 1;
    const int stopBits = parameters.value(3) == QLatin1StringView("1") ? 1 : 2;
    // The 1 is the start bit. For example, 8 data bits, no parity and 1 stop bit make 10 bits per
    // byte.
    const qint64 bitsPerByte = 1 + dataBits + parityBits + stopBits;
    // A division that rounds up, done in qint64 so the product cannot overflow. For example, at
    // 9600,8,NONE,1: 256 bytes × 10 bits × 1000 = 2560000, and divided by 9600 this rounds up to
    // 267 ms.
    const qint64 wireMs = (loopbackPattern(dataBits).size() * bitsPerByte * 1000 + baud - 1) / baud;
    // The wire time is doubled and added to the base, so at 9600 baud with a base of 3000 the
    // limit is 3534 ms. The clamp stops a large baseMs from wrapping past int.
    return static_cast<int>(qMin<qint64>(baseMs + 2 * wireMs, std::numeric_limits<int>::max()));
}

namespace CommissionPlanText {

std::optional<QList<int>> numberList(const QString& text, const QString& what, int min, int max, QString* error) {
    QList<int> numbers;
    // Empty text splits into one empty piece, which is not a whole number, so "" is an error and
    // never an empty list.
    for (const QString& piece : text.split(u',')) {
        const std::optional<int> number = wholeNumber(piece);
        if (!number) {
            *error = QStringLiteral("'%1' is not a %2 number").arg(piece.trimmed(), what);
            return std::nullopt;
        }
        if (*number < min || *number > max) {
            *error = outOfRange(what, *number, min, max);
            return std::nullopt;
        }
        // Only the first occurrence is kept, in the order given, so "3,1,3" gives 3 then 1.
        if (!numbers.contains(*number))
            numbers << *number;
    }
    return numbers;
}

std::optional<QStringList> serialValues(const QStringList& values, QString* error) {
    if (values.size() != 4) {
        *error = QStringLiteral("'%1' is not four serial values BAUD,DATA,PARITY,STOP").arg(values.join(u','));
        return std::nullopt;
    }
    // known and names line up by index with the four positions: baud rate, data bits, parity, stop
    // bits.
    const QStringList* known[] = {&SerialParameters::baudRates(), &SerialParameters::dataBits(),
                                  &SerialParameters::parities(), &SerialParameters::stopBits()};
    const QString names[] = {QStringLiteral("baud rate"), QStringLiteral("data bits value"), QStringLiteral("parity"),
                             QStringLiteral("stop bits value")};
    QStringList canonical;
    for (int i = 0; i < 4; ++i) {
        const QString value = values.at(i).trimmed();
        // The compare ignores case, and the list's own spelling is the one kept, so a value typed
        // in lower case is stored as the gateway writes it.
        const auto match = std::find_if(known[i]->begin(), known[i]->end(), [&value](const QString& candidate) {
            return candidate.compare(value, Qt::CaseInsensitive) == 0;
        });
        if (match == known[i]->end()) {
            *error = QStringLiteral("'%1' is not a %2 (%3)").arg(values.at(i), names[i], known[i]->join(u' '));
            return std::nullopt;
        }
        canonical << *match;
    }
    return canonical;
}

std::optional<ComSetting> comSetting(const QString& text, QString* error) {
    const auto parts = portAssignment(text, QStringLiteral("COM port"), CommissionPlan::comPortCount,
                                      QStringLiteral("PORT=BAUD,DATA,PARITY,STOP"), error);
    if (!parts)
        return std::nullopt;
    // Every comma splits, so a wrong number of values is reported by serialValues, with the whole
    // text joined back together.
    const std::optional<QStringList> values = serialValues(parts->second.split(u','), error);
    if (!values)
        return std::nullopt;
    return ComSetting{parts->first, *values};
}

std::optional<IrEmission> irEmission(const QString& text, QString* error) {
    const auto parts = portAssignment(text, QStringLiteral("IR port"), CommissionPlan::irPortCount,
                                      QStringLiteral("PORT=CODE"), error);
    if (!parts)
        return std::nullopt;
    const IrEmission emission{parts->first, parts->second};
    // The code must already convert when the text is read, so an emission read here never fails
    // the conversion test later in problems().
    if (!CommissionPlan::irCommand(emission)) {
        *error = unconvertible(emission);
        return std::nullopt;
    }
    return emission;
}

} // namespace CommissionPlanText
