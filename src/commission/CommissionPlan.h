#pragma once

#include "CommissionCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A serial setting the user wants a COM port to have: the four values as the gateway writes them.
struct ComSetting {
    int port = 0;
    QStringList values; // baud rate, data bits, parity, stop bits

    friend bool operator==(const ComSetting&, const ComSetting&) = default;
};

// An IR code to send on one IR port.
struct IrEmission {
    int port = 0;
    QString code; // Pronto raw, Global Caché "sendir" or Keene text

    friend bool operator==(const IrEmission&, const IrEmission&) = default;
};

// What one commissioning run checks. The identity, input and serial parameter checks always run; the
// checks that can move equipment (relays) or send on the gateway's ports run only for what is named here.
struct CommissionPlan {
    // The gateway's outputs as the tester offers them: relays 1 to 8, COM ports 1 to 6, IR ports 1 to 8.
    static constexpr int relayCount = 8;
    static constexpr int comPortCount = 6;
    static constexpr int irPortCount = 8;
    // Every byte value a port with this many data bits carries, once, in order: what a loopback must bring
    // back. At fewer than eight data bits the top bits never reach the line, so only the lower values are sent.
    static QByteArray loopbackPattern(int dataBits = 8);
    // The data bits of a port's parameters (baud, data bits, parity, stop bits); 8 when not known.
    static int dataBitsOf(const QStringList& parameters);

    QList<int> relays;
    QList<int> loopbackPorts;
    QList<ComSetting> comSettings;
    QList<IrEmission> irEmissions;
    bool discovery = true;

    // How long one command may wait for its answer.
    int commandTimeoutMs = 3000;
    // How long a loopback may take beyond the time the bytes need on the wire at the port's speed.
    int loopbackTimeoutMs = 3000;
    // How long discovery listens for the gateway.
    int discoveryTimeoutMs = 2000;
    // How long a relay switch may take to answer before its state is read back. Nothing promises an
    // answer to a switch: silence is normal, and only the state read back judges the relay.
    int relaySwitchSettleMs = 200;

    // Every check in the order it runs, none of them run yet.
    QList<CommissionCheck> checks() const;
    // One line for each value that cannot be used (a number outside the gateway's range, a serial value
    // the gateway does not know, an IR code that cannot be converted), naming the value. Empty: ready.
    QStringList problems() const;

    // The "$IREMIT" command for an emission, without its closing carriage return; nothing when the code
    // cannot be converted.
    static std::optional<QString> irCommand(const IrEmission& emission);

    // The longest a loopback of the pattern may take on a port with these parameters (baud, data bits,
    // parity, stop bits): twice the time on the wire, plus baseMs. Unknown parameters count as the
    // slowest the gateway offers.
    static int loopbackTimeLimitMs(const QStringList& parameters, int baseMs);
};

// Reading the plan's values from text, as the command line gives them. Each gives nothing and sets error
// (naming the bad value) when the text does not fit.
namespace CommissionPlanText {
// "1,3,5": whole numbers from min to max, separated by commas; repeats are dropped.
std::optional<QList<int>> numberList(const QString& text, const QString& what, int min, int max, QString* error);
// "3=19200,8,NONE,1": a COM port and four serial values (case does not matter; the gateway's spelling is kept).
std::optional<ComSetting> comSetting(const QString& text, QString* error);
// "2=0000 006D ...": an IR port and a code that converts.
std::optional<IrEmission> irEmission(const QString& text, QString* error);
// The four values as the gateway writes them, or nothing when one is not a value it knows; error names it.
std::optional<QStringList> serialValues(const QStringList& values, QString* error);
} // namespace CommissionPlanText
