#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// Serial settings of one COM port, held as the texts the gateway writes them in (and the tester's
// parameter pop-ups show, parity in capitals): baud rate "9600", data bits "8", parity "NONE", stop bits "1".
struct ComParameters {
    QString baudRate = QStringLiteral("9600");
    QString dataBits = QStringLiteral("8");
    QString parity = QStringLiteral("NONE");
    QString stopBits = QStringLiteral("1");

    friend bool operator==(const ComParameters&, const ComParameters&) = default;
};

// Everything a simulated gateway knows about itself. Plain value: the command table reads one and
// gives back the next.
struct GatewayState {
    static constexpr int comPortCount = 6;
    static constexpr int inputCount = 16;

    // Identity, as discovery reports it and "$IPCONFIG" shows it.
    QString productID = QStringLiteral("1.144");
    QString macAddress = QStringLiteral("02:00:7f:00:00:01");
    QString ipAddress = QStringLiteral("127.0.0.1");
    QString subnetMask = QStringLiteral("255.0.0.0");
    QString gatewayAddress = QStringLiteral("127.0.0.254");
    QString version = QStringLiteral("2.1.4");

    bool dhcp = false;
    // true = closed (energised); relay n is relays[n - 1].
    QList<bool> relays = QList<bool>(8, false);
    // '1' or '0' per input, input 1 first.
    QString inputs = QString(inputCount, u'0');
    int irPortCount = 8;
    std::array<ComParameters, comPortCount> comPorts{};

    friend bool operator==(const GatewayState&, const GatewayState&) = default;

    // The discovery reply for this identity: kind 02, total length, then TLVs 1 (product ID), 2 (MAC),
    // 3 (IP address), 4 (subnet mask). Empty when a field cannot be written as bytes.
    QByteArray discoveryReply() const;

    // Text to bytes for the identity fields; nullopt for text that is not of the form.
    static std::optional<QByteArray> parseDottedDecimal(const QString& text, int minParts, int maxParts);
    static std::optional<QByteArray> parseMacAddress(const QString& text);
    // Four-byte dotted address, written back in plain form ("010.1.1.1" gives "10.1.1.1").
    static std::optional<QString> normalisedIPv4(const QString& text);
    // A MAC derived from an IPv4 address, locally administered, so instances on 127.0.0.2, 127.0.0.3, ...
    // differ without being told.
    static QString macForAddress(const QString& ipv4);
    // Sixteen '0'/'1' characters, nothing else.
    static bool isValidInputText(const QString& text);
};
