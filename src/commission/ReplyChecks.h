#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Readings of the gateway's reply lines for the commissioning check. Pure: a line (without or with its
// CR LF) in, a reading out; no sockets, no clock. A line that is not of the form gives nothing.
namespace ReplyChecks {

// A refusal: the line starts (after blanks) with "ERROR".
bool isErrorReply(const QString& line);

// The version text of a "$VERSION" answer: the text after "VERSION :" when the line has it, else the
// whole line trimmed. Nothing for an empty line, an error, or a line carrying the marker of another reply
// form (relay, input, COM parameter or address lines), which cannot be a version.
std::optional<QString> versionText(const QString& line);

// The address settings of an "$IPCONFIG" answer, gathered line by line.
struct IpConfiguration {
    bool addressSeen = false; // a line with "IP : " arrived (valid or not)
    bool maskSeen = false;
    bool gatewaySeen = false;
    std::optional<QString> address; // set only when valid
    std::optional<QString> mask;
    std::optional<QString> gateway;

    bool isComplete() const { return addressSeen && maskSeen && gatewaySeen; }
    bool isValid() const { return address && mask && gateway; }
};
// The reading after one more line.
IpConfiguration withIpConfigurationLine(IpConfiguration reading, const QString& line);

// The sixteen input states of an input status line, each '0' or '1', input 1 first.
std::optional<QString> inputStatus(const QString& line);

// A relay status line: "RELAY", the relay number, and CLOSED or OPEN.
struct RelayStatus {
    std::optional<int> relay; // the number after "RELAY", when the line has one
    bool closed = false;
};
// Nothing for a line without "RELAY" or with neither or both of CLOSED and OPEN.
std::optional<RelayStatus> relayStatus(const QString& line);
// A status of the given relay: a relay status line whose number, if it names one, is this relay.
std::optional<bool> relayClosed(const QString& line, int relay);

// The four serial parameters (baud rate, data bits, parity, stop bits) of a COM parameter line for the
// given port: the line holds " IS SET TO : ", names this port before it ("COM n"), and its values (from the
// 19th character on, as the panel reads them) are four values the gateway knows.
std::optional<QStringList> comParameters(const QString& line, int port);
// The port a COM parameter line speaks of (the number just before the marker; 0 when it names none),
// whatever its values; nothing for a line without the marker.
std::optional<int> comLinePort(const QString& line);

// How the bytes read back from a loopback compare with those sent.
struct LoopbackComparison {
    enum class Verdict {
        Intact,    // every byte came back, in order
        Short,     // what came back so far matches, but some bytes are missing
        Corrupted, // a byte came back changed
        Extra,     // every byte came back, followed by bytes that were never sent
    };
    Verdict verdict = Verdict::Short;
    qsizetype position = 0; // Corrupted: index of the first changed byte
    quint8 expected = 0;
    quint8 received = 0;
};
LoopbackComparison compareLoopback(const QByteArray& sent, const QByteArray& received);

} // namespace ReplyChecks
