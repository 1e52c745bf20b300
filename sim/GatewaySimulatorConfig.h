#pragma once

#include "GatewayFaults.h"
#include "GatewayState.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// How a simulated gateway is set up. The defaults make a gateway on 127.0.0.1 with the standard ports
// that answers discovery on the loopback interface and echoes its serial ports.
struct GatewaySimulatorConfig {
    QHostAddress bindAddress{QHostAddress::LocalHost};
    // Control port; the serial ports COM1..COM6 are the next six. 0: every port ephemeral (see
    // GatewaySimulator::controlPort() and serialPort() for the ones chosen).
    quint16 basePort = 7500;

    bool discoveryEnabled = true;
    // Interface whose multicast group the responder joins and sends on; empty: the loopback interface.
    QString multicastInterface;
    // 0 keeps replies on this host; the kernel still loops them back to local listeners.
    int multicastTtl = 0;

    // Serial ports send back what they receive, like a loopback plug.
    bool serialEcho = true;
    // When not empty, sent to every serial client each periodicIntervalMs.
    QByteArray periodicText;
    int periodicIntervalMs = 1000;

    // Steady streams, as from busy serial devices and a chatty gateway (0: off). Each serial port sends
    // its clients this many bytes of text a second, paced every few milliseconds (11,520 is what 115,200
    // baud carries with 8N1 framing).
    int serialStreamBytesPerSecond = 0;
    // The control port sends every client this many bytes a second of status reply lines (relay, input,
    // serial and network status, in turn) that nobody asked for.
    int replyStreamBytesPerSecond = 0;

    GatewayState state;
    GatewayFaults faults;

    // A gateway on the given IPv4 address whose identity matches it: its IP address, a gateway address
    // in the same /24 and a MAC derived from the address.
    static GatewaySimulatorConfig forAddress(const QString& address) {
        GatewaySimulatorConfig config;
        config.bindAddress = QHostAddress(address);
        config.state.ipAddress = address;
        config.state.macAddress = GatewayState::macForAddress(address);
        const qsizetype lastDot = address.lastIndexOf(u'.');
        const QString gateway = address.left(lastDot + 1) + QStringLiteral("254");
        config.state.gatewayAddress = gateway == address ? address.left(lastDot + 1) + QStringLiteral("1") : gateway;
        return config;
    }
};
