#include "KVIRConvert.h"

#include "link/GatewayCommands.h"
#include "link/HexNumber.h"
#include "link/TextScanner.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Word 2 of a Pronto code is this constant divided by the carrier frequency in Hz, and back.
constexpr qint32 ProntoClock = 4145146;
// The same constant for a frequency in kHz, as Keene codes give it.
constexpr quint32 ProntoClockKHz = 4145;

const QString KeeneMarker = QStringLiteral("2000");
const QString KeeneRepeatMarker = QStringLiteral("2000 00 0000 ");

// Writes value in upper-case hex with at least minDigits characters, padded on the left with pad, into a
// buffer the caller has sized, returning the end of what it wrote. Negative 32-bit values arrive here as
// their two's complement, so they come out in eight digits.
char16_t* putHex(char16_t* out, quint32 value, int minDigits, char16_t pad) {
    return HexNumber::put(out, value, minDigits, char(pad));
}

// putHex appended to a text; lead, when not 0, goes before the number and trail, when not 0, after it.
void appendHex(QString& out, quint32 value, int minDigits, char16_t pad, char16_t lead = 0, char16_t trail = 0) {
    char16_t text[12];
    char16_t* end = text;
    if (lead != 0)
        *end++ = lead;
    end = putHex(end, value, minDigits, pad);
    if (trail != 0)
        *end++ = trail;
    out.append(reinterpret_cast<const QChar*>(text), end - text);
}

void appendWord(QString& out, qint64 value, char16_t lead = 0, char16_t trail = 0) {
    appendHex(out, quint32(value), 4, u'0', lead, trail);
}

char16_t* putText(char16_t* out, std::u16string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// The widest thing putHex writes.
constexpr qsizetype MaxHexDigits = 8;

// Hex reading of a piece of text; -1 when it holds no hex digit. (A plain integer rather than an
// optional keeps the per-word reading in registers.)
qint64 hexValue(QStringView text) {
    const auto value = TextScanner::hexInt32Value(text);
    return value ? qint64(*value) : -1;
}

// Hex reading of the four characters at pos; -1 when they pass the end of the text or hold no hex digit.
qint64 hexWordAt(QStringView text, qsizetype pos) {
    if (pos < 0 || pos + 4 > text.size())
        return -1;
    return hexValue(text.sliced(pos, 4));
}

// Digits of the upper-cased Keene text.
bool isUpperHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F');
}

// Upper-cases and drops every line feed, then every carriage return. Plain ASCII, the usual case, is
// done in one pass; anything else goes through the full Unicode case mapping.
QString cleanedUpper(const QString& code) {
    // One branch-free pass tells whether anything needs changing; a code that is already clean, as
    // the converters' own output is, is returned without a copy.
    const char16_t* units = reinterpret_cast<const char16_t*>(code.constData());
    const qsizetype size = code.size();
    unsigned all = 0;
    unsigned dirty = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned u = units[i];
        all |= u;
        dirty |= unsigned(u - u'a' < 26u) | unsigned(u == u'\n') | unsigned(u == u'\r');
    }
    const bool ascii = all < 0x80;
    const bool clean = dirty == 0;
    if (ascii && clean)
        return code;
    if (!ascii) {
        QString t = code.toUpper();
        t.remove(QChar(u'\n'));
        t.remove(QChar(u'\r'));
        return t;
    }
    QString t;
    t.resize(code.size());
    QChar* out = t.data();
    qsizetype n = 0;
    for (QChar c : code) {
        char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r')
            continue;
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        out[n++] = QChar(u);
    }
    t.truncate(n);
    return t;
}

} // namespace

qint32 KVIRConvert::decimalValue(QStringView text) {
    return TextScanner::int32Value(text);
}

QString KVIRConvert::validProntoRawFormat(const QString& code) {
    if (code.size() <= 19 || !code.startsWith(QLatin1String("0000")))
        return QString();
    QString t = cleanedUpper(code);
    for (qsizetype i = 4; i < t.size(); i += 5) {
        if (t[i] != u' ')
            return QString();
    }
    return t;
}

QString KVIRConvert::validKeeneFormat(const QString& code) {
    QString t = cleanedUpper(code);
    if (t.size() <= 11 || !t.contains(KeeneMarker))
        return QString();
    return t;
}

QString KVIRConvert::getRepeatFromGlobalCacheCode(const QString& code) {
    int commas = 0;
    qsizetype fourth = -1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] != u',')
            continue;
        ++commas;
        if (commas == 4)
            fourth = i;
        else if (commas == 5)
            return code.sliced(fourth + 1, i - fourth - 1);
    }
    return QStringLiteral("1");
}

QString KVIRConvert::getRepeatFromKeeneCode(const QString& code) {
    if (code.size() <= 10)
        return QStringLiteral("1");
    const qsizetype at = code.indexOf(KeeneRepeatMarker);
    if (at < 0)
        return QStringLiteral("1");
    const qint64 number = hexValue(QStringView(code).sliced(at + KeeneRepeatMarker.size()));
    if (number < 0)
        return QStringLiteral("1");
    return QString::number(number + 1);
}

QString KVIRConvert::convertGlobalCache(const QString& code, qint32 repeat) {
    Q_UNUSED(repeat);
    const QStringView text(code);
    const qint32 a = getIndexOf(',', code, 12);
    if (a < 0)
        return QString();
    const qint32 b = getIndexOf(',', code, a + 1);
    if (b < 0)
        return QString();
    const qint32 frequency = decimalValue(text.sliced(a + 1, b - a - 1));
    if (frequency == 0)
        return QString();
    const qint32 c = getIndexOf(',', code, b + 1);
    if (c < 0)
        return QString();
    const qint32 d = getIndexOf(',', code, c + 1);
    if (d < 0)
        return QString();
    const qint32 offset = decimalValue(text.sliced(c + 1, d - c - 1));
    const qint32 once = offset < 2 ? 0 : (offset - 1) / 2;

    // Every field after the offset is a duration, so their number is known before any is written and
    // the whole code can be written in one pass into a buffer of its largest possible size.
    const QStringView durations = text.sliced(d + 1);
    const qint64 count = durations.count(QChar(u',')) + 1;
    QString result;
    result.resize(5 + 3 * (MaxHexDigits + 1) + count * (MaxHexDigits + 1));
    char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
    char16_t* out = begin;
    out = putText(out, u"0000 ");
    out = putHex(out, quint32(ProntoClock / frequency), 4, u'0');
    *out++ = u' ';
    out = putHex(out, quint32(once), 4, u'0');
    *out++ = u' ';
    out = putHex(out, quint32(count / 2 - once), 4, u'0');
    const QChar* const fields = durations.data();
    const qsizetype size = durations.size();
    qsizetype start = 0;
    while (true) {
        *out++ = u' ';
        qsizetype end = start;
        while (end < size && fields[end] != u',')
            ++end;
        out = putHex(out, quint32(decimalValue(durations.sliced(start, end - start))), 4, u'0');
        if (end == size)
            break;
        start = end + 1;
    }
    result.truncate(out - begin);
    return result;
}

QString KVIRConvert::convertKeene(const QString& code, qint32 repeat) {
    Q_UNUSED(repeat);
    QString t = validKeeneFormat(code);
    if (t.isEmpty())
        return QString();
    const qsizetype m = t.lastIndexOf(KeeneMarker);
    quint32 finalWord = 0x2000;
    if (m != t.size() - 4) {
        const qint64 trailer = hexWordAt(t, m + 8);
        if (trailer < 0)
            return QString();
        finalWord = quint32(trailer);
        t.truncate(m + 4);
    }

    // The words sit on a five-character grid from position 2, each four hex digits, the marker being
    // the last of them; a code whose words are off that grid cannot be read as durations.
    const qsizetype length = t.size();
    if (length < 6 || (length - 6) % 5 != 0)
        return QString();
    const qsizetype w = (length - 2) / 5;
    QList<quint32> words;
    words.reserve(w + 1);
    for (qsizetype p = 2; p < length; p += 5) {
        for (qsizetype i = p; i < p + 4; ++i) {
            if (!isUpperHexDigit(t[i]))
                return QString();
        }
        words.append(quint32(hexWordAt(t, p)));
    }

    const quint32 frequencyKHz = (words[0] >> 8) & 0xFF;
    const qint64 once = words[0] & 0xFF;
    if (frequencyKHz == 0 || 2 * once > w)
        return QString();
    const qint64 repeatPairs = (w - 2 * once) / 2;
    const qint64 durationCount = 2 * (once + repeatPairs);
    if (durationCount < 2)
        return QString();
    const quint32 unit = 1000 / frequencyKHz;

    QString result;
    result.reserve(5 * (durationCount + 4));
    result.append(QLatin1String("0000"));
    auto appendSpacedWord = [&result](qint64 value) { appendWord(result, value, u' '); };
    appendSpacedWord(ProntoClockKHz / frequencyKHz);
    appendSpacedWord(once);
    appendSpacedWord(repeatPairs);
    for (qsizetype i = 1; i < durationCount; ++i)
        appendSpacedWord(words[i] / unit);
    appendSpacedWord(finalWord);
    return result;
}

qint32 KVIRConvert::getIndexOf(char c, const QString& text, qint32 fromIndex) {
    if (fromIndex < 0 || fromIndex >= text.size())
        return -1;
    const char16_t wanted = static_cast<unsigned char>(c);
    const QChar* units = text.constData();
    const qsizetype n = std::min<qsizetype>(text.size(), std::numeric_limits<qint32>::max());
    for (qsizetype i = fromIndex; i < n; ++i) {
        if (units[i].unicode() == wanted)
            return qint32(i);
    }
    return -1;
}

QString KVIRConvert::convertProntoRaw(const QString& prontoRaw, const QString& port, qint32 repeat) {
    const QString t = validProntoRawFormat(prontoRaw);
    if (t.isEmpty())
        return QString();
    const qint64 frequencyWord = hexWordAt(t, 5);
    const qint64 oncePairs = hexWordAt(t, 10);
    const qint64 repeatPairs = hexWordAt(t, 15);
    if (frequencyWord <= 0 || oncePairs < 0 || repeatPairs < 0)
        return QString();
    // Words are four characters, so every reading fits in 16 bits and the arithmetic below cannot
    // overflow.
    const qint32 frequencyHz = ProntoClock / qint32(frequencyWord);
    const qint32 repeatStart = repeatPairs != 0 ? qint32(oncePairs) + 1 : 1;

    // Duration words are four characters, so each comes out in at most four digits after its comma.
    const qsizetype words = t.size() >= 21 ? (t.size() - 20 + 4) / 5 : 0;
    QString result;
    result.resize(GatewayCommands::irEmitHeadBound + port.size() + words * 5);
    char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
    char16_t* out =
        GatewayCommands::writeIrEmitHead(begin, reinterpret_cast<const char16_t*>(port.constData()), port.size(),
                                         quint32(frequencyHz), quint32(repeat), quint32(repeatStart));
    for (qsizetype p = 20; p < t.size(); p += 5) {
        const qint64 word = hexWordAt(t, p);
        if (word < 0)
            return QString();
        *out++ = u',';
        out = putHex(out, quint32(word), 2, u'0');
    }
    result.truncate(out - begin);
    return result;
}

QString KVIRConvert::returnConvertedIRCodeFromRaw(const QString& prontoRaw,
                                                  qint32 repeat,
                                                  qint32 targetType,
                                                  const QString& port) {
    switch (targetType) {
    case 4:
        return convertProntoRaw(prontoRaw, port, repeat);
    case 2:
        return prontoRaw;
    default:
        return QStringLiteral("INVALID DATABASE CODE");
    }
}
