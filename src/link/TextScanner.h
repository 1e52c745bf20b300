#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Number reading in the manner of a Foundation text scanner, written once for every parser that needs
// it: white space and line breaks before each element are skipped; integers take an optional sign;
// values beyond the type's range are clamped to its limits and flagged as out of range.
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

private:
    std::optional<qint64> scanSigned(qint64 minValue, qint64 maxValue);

    QStringView m_text;
    qsizetype m_pos = 0;
    qint64 m_clamped = 0;
    bool m_outOfRange = false;
};
