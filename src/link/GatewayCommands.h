#pragma once

#include "HexNumber.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <string_view>

// The gateway's control-port commands, as the panel, the commissioning check and varnelctl send them. Every
// command text is built here and nowhere else: adding a command is one function here and one row in its
// table test. A command comes without its terminator; terminated() adds the escape text the control
// connection turns into the carriage return that ends every command line.
namespace GatewayCommands {

// "\x0D": the escape text, not the byte, because every command travels as text through the byte-escape codec.
inline constexpr QLatin1StringView terminator{"\\x0D"};

// The command with the terminator after it; a command that already ends with it is left as it is.
QString terminated(const QString& command);
// The command without its terminator, when it ends with one.
QString withoutTerminator(const QString& command);

// "$VERSION": the firmware version.
QString version();
// "$IPCONFIG": address, subnet mask, default gateway and addressing mode.
QString ipConfiguration();
// "$ETH_MODE 1": take the address from a DHCP server.
QString useDhcp();
// "$SETIP <address> <mask> <gateway>": a static address.
QString setStaticAddress(const QString& address, const QString& subnetMask, const QString& gateway);

// "$RC n", "$RO n", "$RELAYSTATUS n": relays count from 1.
QString relayClose(int relay);
QString relayOpen(int relay);
QString relayStatus(int relay);
// The switch command that puts the relay in the given state.
QString relaySet(int relay, bool closed);

// "$TRIGGER": the sixteen inputs' states.
QString inputStatus();

// "$COMSTATUS n": the serial parameters of a port (from 1).
QString comStatus(int port);
// "$COM_SET n <baud>,<data bits>,<parity>,<stop bits>", the values as SerialParameters lists them.
QString comSet(int port, const QStringList& parameters);

// "$IREMIT <port> <carrier>,<repeat>,<repeat start>,<durations...>", numbers after the port in upper-case
// hex. The IR conversions write the command straight into their output (writeIrEmitHead), as it is the
// batch conversion's hottest path.
inline constexpr char irEmitKeyword[] = "$IREMIT ";
// The emit command from its port and the number fields already written out.
QString irEmit(const QString& port, const QString& numbers);
// The most characters writeIrEmitHead writes besides the port: keyword, space, three numbers and their
// commas.
inline constexpr qsizetype irEmitHeadBound = 8 + 1 + 3 * 9;
// The emit command up to its durations, "$IREMIT <port> <carrier>,<repeat>,<repeat start>", written at out
// for the IR conversions, which write the durations after it as ",<hex>" fields; returns where it ends.
// The carrier is frequencyHz rounded to whole kHz.
template <typename Char, typename PortChar>
Char* writeIrEmitHead(
    Char* out, const PortChar* port, qsizetype portSize, quint32 frequencyHz, quint32 repeat, quint32 repeatStart) {
    for (const char c : std::string_view(irEmitKeyword))
        *out++ = Char(c);
    for (qsizetype i = 0; i < portSize; ++i)
        *out++ = Char(port[i]);
    *out++ = Char(' ');
    out = HexNumber::put(out, (frequencyHz + 500) / 1000 * 1000, 2, ' ');
    *out++ = Char(',');
    out = HexNumber::put(out, repeat, 1, '0');
    *out++ = Char(',');
    return HexNumber::put(out, repeatStart, 1, '0');
}

} // namespace GatewayCommands
