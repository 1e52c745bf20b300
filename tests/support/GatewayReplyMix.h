#pragma once

#include "events/EventNames.h"

#include <QByteArray>
#include <QLatin1StringView>

#include <array>

// What the reply-routing benchmarks feed the control connection: a mix of the replies a gateway sends,
// and every event a reply line can raise.
inline const std::array<QByteArray, 10> gatewayReplyMix = {
    QByteArray("RELAY 1 IS OPEN\r\n"),
    QByteArray("INPUTSTATUS 0101000011110000\r\n"),
    QByteArray("COM 1 IS SET TO : 9600,8,NONE,1\r\n"),
    QByteArray("IP : 192.168.1.20\r\n"),
    QByteArray("SN : 255.255.255.0\r\n"),
    QByteArray("GW : 192.168.1.1\r\n"),
    QByteArray("VARNEL-C VERSION 1.144\r\n"),
    QByteArray("OK\r\n"),
    QByteArray("RELAY 2 IS CLOSED\r\n"),
    QByteArray("IR EMIT DONE ON PORT 3\r\n"),
};

inline constexpr std::array<QLatin1StringView, 7> replyLineEvents = {
    EventNames::didReceiveRelayStatus, EventNames::didReceiveInputStatus,   EventNames::didReceiveCOMParameters,
    EventNames::didReceiveIPAddress,   EventNames::didReceiveSubnetAddress, EventNames::didReceiveGatewayAddress,
    EventNames::didReceiveData};
