#pragma once

#include <QLatin1StringView>

// The event catalogue: every event name and user-info key used between the network objects and the
// controllers. Objects and user-info values are texts unless noted.
namespace EventNames {

// Object: "Connected" or "Disconnected".
inline constexpr QLatin1StringView connectionStatusDidChange{"com.kelvora.connectionStatusDidChange"};
// No object; user info: title, message.
inline constexpr QLatin1StringView showWarningMessage{"com.kelvora.showWarningMessage"};
// Object: the whole reply line, with its CR LF.
inline constexpr QLatin1StringView didReceiveRelayStatus{"com.kelvora.didReceiveRelayStatus"};
inline constexpr QLatin1StringView didReceiveInputStatus{"com.kelvora.didReceiveInputStatus"};
inline constexpr QLatin1StringView didReceiveCOMParameters{"com.kelvora.didReceiveCOMParameters"};
// Object: the bare address value taken from the reply line.
inline constexpr QLatin1StringView didReceiveIPAddress{"com.kelvora.didReceiveIPAddress"};
inline constexpr QLatin1StringView didReceiveSubnetAddress{"com.kelvora.didReceiveSubnetAddress"};
inline constexpr QLatin1StringView didReceiveGatewayAddress{"com.kelvora.didReceiveGatewayAddress"};
// Object: "DHCP" or "STATIC", the gateway's addressing as a "MODE : " reply line reports it.
inline constexpr QLatin1StringView didReceiveNetworkMode{"com.kelvora.didReceiveNetworkMode"};
// Object: the whole reply line; posted for every line, after the marker events.
inline constexpr QLatin1StringView didReceiveData{"com.kelvora.didReceiveData"};
// Object: a reply line whose bytes are not UTF-8, each byte that cannot be read shown as U+FFFD. Posted in
// place of every other line event, so nothing reads a marker or a value from it; only the received log
// shows it, so that a reply the gateway garbled is seen rather than missed.
inline constexpr QLatin1StringView didReceiveUndecodableData{"com.kelvora.didReceiveUndecodableData"};
// No object; user info: ASCII, byteStr, comPort (qint32, 1 to 6).
inline constexpr QLatin1StringView didReceiveCOMData{"com.kelvora.didReceiveCOMData"};
// No object, no user info: a discovery reply was accepted and its record is in the found set.
inline constexpr QLatin1StringView didFindVarnelC{"com.kelvora.didFindVarnelC"};

} // namespace EventNames

namespace EventKeys {
inline constexpr QLatin1StringView title{"title"};
inline constexpr QLatin1StringView message{"message"};
// A warning's optional further keys: what happened, in a sentence (text), and the address a lost
// connection was to, so the sheet can offer to connect again (text).
inline constexpr QLatin1StringView detail{"detail"};
inline constexpr QLatin1StringView host{"host"};
inline constexpr QLatin1StringView ascii{"ASCII"};
inline constexpr QLatin1StringView byteStr{"byteStr"};
inline constexpr QLatin1StringView comPort{"comPort"};
} // namespace EventKeys

namespace ConnectionStatus {
inline constexpr QLatin1StringView connected{"Connected"};
inline constexpr QLatin1StringView disconnected{"Disconnected"};
} // namespace ConnectionStatus
