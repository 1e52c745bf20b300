/*
 * Reads a QStringView from a moving position. Each scan skips white space, then consumes what it
 * matched or restores its starting position. The decimal scans share scanSigned with their own
 * limits. Number scans leave a clamped value and an out-of-range flag, which int32ValueScanned
 * reads after a nullopt.
 */
#include "TextScanner.h"

#include <limits>

bool TextScanner::isWhitespace(QChar c) {
    // White space and line breaks: space, tab, the line and paragraph separators, and every Unicode
    // space or newline character.
    const char16_t u = c.unicode();
    // Common ASCII and Latin-1 cases skip the Unicode lookup; 0x09 to 0x0D are tab, LF, VT, FF and
    // CR.
    if (u == ' ' || (u >= 0x09 && u <= 0x0D) || u == 0x85 || u == 0xA0)
        return true;
    return c.isSpace();
}

void TextScanner::skipWhitespace() {
    while (m_pos < m_text.size() && isWhitespace(m_text[m_pos]))
        ++m_pos;
}

bool TextScanner::atEndIgnoringWhitespace() {
    skipWhitespace();
    return atEnd();
}

bool TextScanner::scanChar(QChar c) {
    const qsizetype saved = m_pos;
    skipWhitespace();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    m_pos = saved;
    return false;
}

std::optional<qint64> TextScanner::scanSigned(qint64 minValue, qint64 maxValue) {
    const qsizetype saved = m_pos;
    m_outOfRange = false;
    skipWhitespace();
    bool negative = false;
    if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-')) {
        negative = m_text[m_pos] == u'-';
        ++m_pos;
    }
    const qsizetype digitsStart = m_pos;
    // Accumulate in unsigned 64 bits with saturation, so any number of digits is safe.
    quint64 magnitude = 0;
    bool saturated = false;
    while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
        const quint64 digit = m_text[m_pos].unicode() - u'0';
        if (!saturated) {
            // Adding this digit would pass the unsigned 64-bit maximum; later digits are consumed
            // but ignored.
            if (magnitude > (std::numeric_limits<quint64>::max() - digit) / 10)
                saturated = true;
            else
                magnitude = magnitude * 10 + digit;
        }
        ++m_pos;
    }
    if (m_pos == digitsStart) {
        // A sign without digits is put back too, to where the scan began.
        m_pos = saved;
        return std::nullopt;
    }
    // Built without negating minValue, which has no positive counterpart: for qint32, -(minValue +
    // 1) is 2147483647, plus one is 2147483648.
    const quint64 limit = negative ? quint64(-(minValue + 1)) + 1 : quint64(maxValue);
    if (saturated || magnitude > limit) {
        // The position stays after the digits rather than being restored.
        m_outOfRange = true;
        m_clamped = negative ? minValue : maxValue;
        return std::nullopt;
    }
    // For "-2147483648", unsigned 0 - 2147483648 converts to exactly -2147483648.
    m_clamped = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return m_clamped;
}

std::optional<qint32> TextScanner::scanInt32() {
    const auto v = scanSigned(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!v)
        return std::nullopt;
    return qint32(*v);
}

std::optional<qint64> TextScanner::scanInt64() {
    return scanSigned(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

std::optional<quint32> TextScanner::scanHexInt32() {
    const qsizetype saved = m_pos;
    m_outOfRange = false;
    skipWhitespace();
    // "0x" counts as a prefix only when a hex digit follows; otherwise the 0 is the number.
    auto isHex = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    };
    // "0xg" reads the 0 and leaves "xg"; the bound check keeps m_pos + 2 inside the text.
    if (m_pos + 2 < m_text.size() && m_text[m_pos] == u'0' &&
        (m_text[m_pos + 1] == u'x' || m_text[m_pos + 1] == u'X') && isHex(m_text[m_pos + 2]))
        m_pos += 2;
    const qsizetype digitsStart = m_pos;
    quint64 value = 0;
    while (m_pos < m_text.size()) {
        const char16_t u = m_text[m_pos].unicode();
        int d;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        else
            break;
        // Once past 0xFFFFFFFF the value is frozen, so it stays within 64 bits.
        if (value <= 0xFFFFFFFFull)
            value = value * 16 + d;
        ++m_pos;
    }
    if (m_pos == digitsStart) {
        m_pos = saved;
        return std::nullopt;
    }
    if (value > 0xFFFFFFFFull) {
        m_outOfRange = true;
        m_clamped = 0xFFFFFFFF;
        // Unlike the decimal scans, overflow returns the limit rather than nullopt: "100000000"
        // gives 0xFFFFFFFF with the flag set.
        return quint32(0xFFFFFFFF);
    }
    m_clamped = qint64(value);
    return quint32(value);
}

qint32 TextScanner::int32ValueScanned(QStringView text) {
    TextScanner scanner(text);
    if (const auto v = scanner.scanInt32())
        return *v;
    // "99999999999" thus gives 2147483647, and "abc" gives 0.
    return scanner.lastWasOutOfRange() ? qint32(scanner.clampedValue()) : 0;
}
