#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Number reading from a position in a text, written once for every parser that needs it: white space
// and line breaks before each element are skipped; integers take an optional sign; values beyond the
// type's range are clamped to its limits and flagged as out of range.
class TextScanner {
public:
    explicit TextScanner(QStringView text) : m_text(text) {}

    qsizetype position() const { return m_pos; }
    void setPosition(qsizetype pos) { m_pos = pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool atEndIgnoringWhitespace();
    void skipWhitespace();

    // Consumes the character if it comes next (after white space).
    bool scanChar(QChar c);
    // Optional sign and decimal digits. nullopt when there are no digits, or when the value does not fit
    // (the clamped value is then in clampedValue()).
    std::optional<qint32> scanInt32();
    std::optional<qint64> scanInt64();
    // Optional "0x"/"0X" and hex digits (either case); clamps at the unsigned 32-bit limit.
    std::optional<quint32> scanHexInt32();
    qint64 clampedValue() const { return m_clamped; }
    bool lastWasOutOfRange() const { return m_outOfRange; }

    static bool isWhitespace(QChar c);

    // Readings of a whole piece of text from its start, as the IR converters use them (inline: they
    // run once per word of an IR code).
    // Decimal: as scanInt32, with no digits reading as 0 and a value out of range as the clamped limit.
    static qint32 int32Value(QStringView text);
    // Hex: as scanHexInt32; nullopt when there is no hex digit.
    static std::optional<quint32> hexInt32Value(QStringView text);

private:
    static qint32 int32ValueScanned(QStringView text);
    std::optional<qint64> scanSigned(qint64 minValue, qint64 maxValue);

    QStringView m_text;
    qsizetype m_pos = 0;
    qint64 m_clamped = 0;
    bool m_outOfRange = false;
};

inline qint32 TextScanner::int32Value(QStringView text) {
    // A plain run of up to nine digits, the usual field, cannot overflow: read it directly.
    const qsizetype n = text.size();
    if (n > 0 && n <= 9) {
        qint32 value = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned d = unsigned(text[i].unicode()) - u'0';
            if (d > 9)
                return int32ValueScanned(text);
            value = value * 10 + qint32(d);
        }
        return value;
    }
    return int32ValueScanned(text);
}

inline std::optional<quint32> TextScanner::hexInt32Value(QStringView text) {
    // Up to eight hex digits and nothing else, the usual word, cannot overflow: read it directly.
    const qsizetype n = text.size();
    if (n > 0 && n <= 8 && !(n >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))) {
        quint32 value = 0;
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t u = text[i].unicode();
            quint32 d;
            if (u >= '0' && u <= '9')
                d = u - '0';
            else if (u >= 'A' && u <= 'F')
                d = u - 'A' + 10;
            else if (u >= 'a' && u <= 'f')
                d = u - 'a' + 10;
            else
                break;
            value = value * 16 + d;
        }
        if (i == n)
            return value;
    }
    TextScanner scanner(text);
    return scanner.scanHexInt32();
}
