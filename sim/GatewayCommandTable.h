#pragma once

#include "GatewayState.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringList>

// The gateway's answer to one control-port command line.
struct GatewayResponse {
    QStringList lines;  // reply lines, without their CR LF
    GatewayState state; // the gateway after the command
};

// The control-port command set as the gateway speaks it. Pure: text and state in, reply lines and the next
// state out; no sockets, no clock.
namespace GatewayCommandTable {

// Every reply text the gateway writes. The tester recognises lines by the markers in them ("RELAY",
// "INPUTSTATUS ", " IS SET TO : ", "IP : ", "SN : ", "GW : "), so each marker-bearing value stands on a
// line of its own, and no other line carries a marker by accident.
namespace Reply {
inline constexpr QLatin1StringView version{"VERSION : %1"};
inline constexpr QLatin1StringView networkMode{"MODE : %1"};
inline constexpr QLatin1StringView ipAddress{"IP : %1"};
inline constexpr QLatin1StringView subnetMask{"SN : %1"};
inline constexpr QLatin1StringView gatewayAddress{"GW : %1"};
inline constexpr QLatin1StringView macAddress{"MAC : %1"};
inline constexpr QLatin1StringView dhcp{"DHCP"};
inline constexpr QLatin1StringView staticAddress{"STATIC"};
inline constexpr QLatin1StringView ethMode{"ETH_MODE : %1"};
// Not "SETIP : OK": that holds "IP : ", and the tester would read an address from it.
inline constexpr QLatin1StringView setIpDone{"SETIP DONE"};
inline constexpr QLatin1StringView relayState{"RELAY %1 : %2"};
inline constexpr QLatin1StringView relayClosed{"CLOSED"};
inline constexpr QLatin1StringView relayOpen{"OPEN"};
inline constexpr QLatin1StringView inputStatus{"INPUTSTATUS %1"};
// The tester reads the values from the 19th character on; "COM n IS SET TO : " is those 18 characters.
inline constexpr QLatin1StringView comParameters{"COM %1 IS SET TO : %2,%3,%4,%5"};
inline constexpr QLatin1StringView irEmitted{"IREMIT %1 : OK"};
inline constexpr QLatin1StringView unknownCommand{"ERROR : UNKNOWN COMMAND"};
inline constexpr QLatin1StringView invalidParameter{"ERROR : INVALID PARAMETER"};
inline constexpr QLatin1StringView invalidIrCode{"ERROR : INVALID IR CODE"};
} // namespace Reply

// Serial parameter values the gateway accepts (in any case), written as it writes them back; the tester's
// parameter pop-ups carry these titles.
const QStringList& baudRates();
const QStringList& dataBits();
const QStringList& parities();
const QStringList& stopBits();

// One command line, without its terminator. Blank lines give no reply and change nothing.
GatewayResponse respond(const GatewayState& state, const QByteArray& line);

} // namespace GatewayCommandTable
