#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// What one control-port reply line announces. Pure: no events, no sockets.
struct ReplyClassification {
    bool relayStatus = false;   // holds "RELAY"
    bool inputStatus = false;   // holds "INPUTSTATUS "
    bool comParameters = false; // holds " IS SET TO : "
    std::optional<QString> ipAddress;
    std::optional<QString> subnetAddress;
    std::optional<QString> gatewayAddress;
    std::optional<QString> networkMode; // "DHCP" or "STATIC" after "MODE : "
};

namespace ReplyClassifier {
// Whether a reply line came to its end (CR LF). A piece that the link delivered because it stopped waiting
// for the end (a quiet second, or the longest line it waits for) is shown but announces nothing: the rest
// of it may still be on its way, and "IP : 192.168.1.2" can be the start of "IP : 192.168.1.20".
bool isWholeLine(QByteArrayView line);
bool isWholeLine(QStringView line);
ReplyClassification classify(const QString& line);
// Strips the marker everywhere, then spaces, CR and LF; tabs stay.
QString addressValue(const QString& line, const QString& marker);
// The sixteen input characters of an input status line (LF, CR and every "INPUTSTATUS " removed), or
// nullopt when not exactly sixteen remain. Character i-1 is input i; '1' means active.
std::optional<QString> inputStates(const QString& line);
// The four serial parameters (baud, data bits, parity, stop bits) of a COM parameter line: LF and CR
// removed, the first 18 characters skipped, the rest split at commas; nullopt unless exactly four pieces.
// Pieces are not trimmed.
std::optional<QStringList> comParameters(const QString& line);
// Strict UTF-8 decoding: nullopt for bytes that are not valid UTF-8.
std::optional<QString> decodeUtf8(const QByteArray& bytes);
} // namespace ReplyClassifier
