#pragma once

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
};

namespace ReplyClassifier {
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
