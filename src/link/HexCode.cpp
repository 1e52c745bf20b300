/*
 * Converts between text and bytes. dataWithHexCodesAllowUppercaseX reads text in which a
 * backslash, an x and two upper-case hex digits stand for one byte, and a doubled backslash for
 * one backslash; all other text goes out as UTF-8. The HexByteString functions go the other way,
 * writing each byte as the escape or printable text that HexEscapes gives for it.
 */
#include "HexCode.h"
#include "HexEscapes.h"

namespace {

bool isUpperHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F');
}

// Only valid for a unit that isUpperHexDigit accepted; lower-case digits never reach it.
int upperHexValue(QChar c) {
    const char16_t u = c.unicode();
    return u <= '9' ? u - '0' : u - 'A' + 10;
}

void appendUtf8(QByteArray& out, const QChar* units, qsizetype count) {
    out += QStringView(units, count).toUtf8();
}

} // namespace

namespace KVHexCode {

QByteArray dataWithHexCodesAllowUppercaseX(const QString& text, bool allowUppercaseX) {
    // Backslash follows a "\", Escape follows "\x", and FirstDigit follows one hex digit. A
    // sequence that breaks off reopens its whole pending run, from the backslash on, as plain
    // text.
    enum class State { Plain, Backslash, Escape, FirstDigit };
    QByteArray out;
    out.reserve(text.size());
    State state = State::Plain;
    // The pending text is always the run text[pendingStart, i]; only its start needs remembering.
    qsizetype pendingStart = 0;
    const QChar* units = text.constData();
    const qsizetype n = text.size();

    // Plain units are flushed in runs rather than one by one; a run that splits a surrogate pair still
    // encodes the pair as one character, so a character outside the BMP goes out as its UTF-8 form.
    qsizetype plainStart = -1;
    auto flushPlain = [&](qsizetype end) {
        if (plainStart >= 0) {
            appendUtf8(out, units + plainStart, end - plainStart);
            plainStart = -1;
        }
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = units[i];
        switch (state) {
        case State::Plain:
            if (c == u'\\') {
                flushPlain(i);
                pendingStart = i;
                state = State::Backslash;
            } else if (plainStart < 0) {
                plainStart = i;
            }
            break;
        case State::Backslash:
            if (c == u'x' || (allowUppercaseX && c == u'X')) {
                state = State::Escape;
            } else if (c == u'\\') {
                out += '\\';
                state = State::Plain;
            } else {
                // The unit that broke off the escape joins that plain run as well.
                plainStart = pendingStart;
                state = State::Plain;
            }
            break;
        case State::Escape:
            if (isUpperHexDigit(c)) {
                state = State::FirstDigit;
            } else {
                plainStart = pendingStart;
                state = State::Plain;
            }
            break;
        case State::FirstDigit:
            if (isUpperHexDigit(c)) {
                // For example, "\x0D" gives 0 * 16 + 13 = 13.
                out += char(upperHexValue(units[i - 1]) * 16 + upperHexValue(c));
            } else {
                plainStart = pendingStart;
            }
            state = State::Plain;
            break;
        }
    }
    // Text ending mid-escape, such as a trailing "\x4", goes out as plain text.
    if (state != State::Plain)
        plainStart = pendingStart;
    flushPlain(n);
    return out;
}

} // namespace KVHexCode

namespace HexByteString {

void appendEscapedHex(QString& out, const QByteArray& bytes) {
    const qsizetype start = out.size();
    // Grows the string by four characters per byte, after what out already held, and fills them in
    // place through a raw pointer.
    out.resize(start + bytes.size() * 4);
    QChar* p = out.data() + start;
    for (const char b : bytes) {
        for (const char c : HexEscapes::escapedByte(b).text)
            *p++ = QLatin1Char(c);
    }
}

QString escapedHexString(const QByteArray& bytes) {
    QString out;
    appendEscapedHex(out, bytes);
    return out;
}

QString printableHexString(const QByteArray& bytes) {
    QString out;
    // One character per byte is only a starting size; each written length comes from
    // written.length.
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const HexEscapes::WrittenByte& written = HexEscapes::printableByte(b);
        out.append(QLatin1StringView(written.text, qsizetype(written.length)));
    }
    return out;
}

} // namespace HexByteString
