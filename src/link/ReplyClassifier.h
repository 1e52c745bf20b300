#pragma once

#include <QString>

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
// Strict UTF-8 decoding: nullopt for bytes that are not valid UTF-8.
std::optional<QString> decodeUtf8(const QByteArray& bytes);
} // namespace ReplyClassifier
