#include "ReplyClassifier.h"

#include "NetworkValidation.h"

#include <QStringDecoder>

namespace ReplyClassifier {

QString addressValue(const QString& line, const QString& marker) {
    QString value = line;
    value.remove(marker);
    value.remove(u' ');
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

ReplyClassification classify(const QString& line) {
    static const QString ipMarker = QStringLiteral("IP : ");
    static const QString snMarker = QStringLiteral("SN : ");
    static const QString gwMarker = QStringLiteral("GW : ");
    ReplyClassification r;
    r.relayStatus = line.contains(QLatin1StringView("RELAY"));
    r.inputStatus = line.contains(QLatin1StringView("INPUTSTATUS "));
    r.comParameters = line.contains(QLatin1StringView(" IS SET TO : "));
    if (line.contains(ipMarker)) {
        QString v = addressValue(line, ipMarker);
        if (NetworkValidation::isValidIPAddress(v))
            r.ipAddress = std::move(v);
    }
    if (line.contains(snMarker)) {
        QString v = addressValue(line, snMarker);
        if (NetworkValidation::isValidSubnetAddress(v))
            r.subnetAddress = std::move(v);
    }
    if (line.contains(gwMarker)) {
        QString v = addressValue(line, gwMarker);
        if (NetworkValidation::isValidIPAddress(v))
            r.gatewayAddress = std::move(v);
    }
    return r;
}

std::optional<QString> inputStates(const QString& line) {
    QString states = line;
    states.remove(u'\n');
    states.remove(u'\r');
    states.remove(QStringLiteral("INPUTSTATUS "));
    if (states.size() != 16)
        return std::nullopt;
    return states;
}

std::optional<QStringList> comParameters(const QString& line) {
    QString text = line;
    text.remove(u'\n');
    text.remove(u'\r');
    if (text.size() < 19)
        return std::nullopt;
    const QStringList pieces = text.mid(18).split(u',');
    if (pieces.size() != 4)
        return std::nullopt;
    return pieces;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace ReplyClassifier
