#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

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
// hex. The IR conversions write the numbers straight after this keyword (with its space), as it is the
// batch conversion's hottest path.
inline constexpr char irEmitKeyword[] = "$IREMIT ";
// The emit command from its port and the number fields already written out.
QString irEmit(const QString& port, const QString& numbers);

} // namespace GatewayCommands
