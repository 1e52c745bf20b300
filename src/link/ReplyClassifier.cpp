/*
 * Pure helpers over one reply line. decodeUtf8 turns the bytes into text, isWholeLine checks for
 * CR LF, and classify reports markers and the address and mode values behind them. inputStates and
 * comParameters pick out fields.
 */
#include "ReplyClassifier.h"

#include "NetworkValidation.h"

#include <QStringDecoder>

namespace ReplyClassifier {

QString addressValue(const QString& line, const QString& marker) {
    QString value = line;
    // Text before or after the marker stays in the value, minus its spaces, and so takes part in
    // the address test in classify.
    value.remove(marker);
    value.removeIf([](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
    return value;
}

bool isWholeLine(QByteArrayView line) {
    return line.endsWith("\r\n");
}

bool isWholeLine(QStringView line) {
    return line.endsWith(u"\r\n");
}

ReplyClassification classify(const QString& line) {
    static const QString ipMarker = QStringLiteral("IP : ");
    static const QString snMarker = QStringLiteral("SN : ");
    static const QString gwMarker = QStringLiteral("GW : ");
    static const QString modeMarker = QStringLiteral("MODE : ");
    ReplyClassification r;
    r.relayStatus = line.contains(QStringView(u"RELAY"));
    r.inputStatus = line.contains(QStringView(u"INPUTSTATUS "));
    // The four remaining markers all hold a colon; most lines have none, and one scan for it spares
    // them four searches.
    if (!line.contains(u':'))
        return r;
    r.comParameters = line.contains(QStringView(u" IS SET TO : "));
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
    // "MODE : STATIC" answers $IPCONFIG; "ETH_MODE : DHCP" confirms a change, and says the same.
    if (const qsizetype at = line.indexOf(modeMarker); at >= 0) {
        // The value is everything after the first marker, trimmed, so "MODE : STATIC\r\n" gives
        // STATIC, while any further text rules the line out.
        const QStringView value = QStringView(line).sliced(at + modeMarker.size()).trimmed();
        if (value == u"DHCP" || value == u"STATIC")
            r.networkMode = value.toString();
    }
    return r;
}

std::optional<QString> inputStates(const QString& line) {
    QString states = line;
    states.remove(u'\n');
    states.remove(u'\r');
    states.remove(QStringLiteral("INPUTSTATUS "));
    // Every "INPUTSTATUS " goes, not only a leading one; any other leftover text changes the count
    // and gives nullopt.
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
    // In "COM 1 IS SET TO : 9600,8,NONE,1" the first 18 characters are exactly the prefix, leaving
    // four pieces.
    const QStringList pieces = text.mid(18).split(u',');
    if (pieces.size() != 4)
        return std::nullopt;
    return pieces;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    // Pure ASCII, the usual reply, is valid UTF-8 as it stands and reads byte for byte.
    unsigned char high = 0;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c);
    // Bytes below 0x80 map to the same characters under Latin-1 as under UTF-8.
    if (high < 0x80)
        return QString::fromLatin1(bytes);

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace ReplyClassifier
