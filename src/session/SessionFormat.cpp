#include "SessionFormat.h"

#include "link/HexCode.h"
#include "link/HexEscapes.h"

#include <QtAlgorithms>

#include <array>
#include <cstring>

// SSE2 is part of every x86-64 processor; other processors take the word-wise search.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VARNEL_ESCAPE_SSE2 1
#else
#define VARNEL_ESCAPE_SSE2 0
#endif

namespace {

constexpr qint64 msPerDay = 86'400'000;
// The widest offsets any time zone uses are -12:00 and +14:00.
constexpr qint32 maxOffsetSeconds = 14 * 3600;

constexpr std::array<QByteArrayView, 9> channelNames = {"control", "COM1", "COM2",      "COM3",   "COM4",
                                                        "COM5",    "COM6", "discovery", "session"};
constexpr std::array<QByteArrayView, 6> kindNames = {"header", "sent", "received", "state", "warning", "found"};

// Calendar arithmetic on the proleptic Gregorian calendar, after H. Hinnant's days_from_civil and
// civil_from_days: no time zone database and no allocation, so a timestamp costs a few divisions.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void civilFromDays(qint64 z, qint64* y, unsigned* m, unsigned* d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = qint64(yoe) + era * 400 + (*m <= 2);
}

bool isLeapYear(qint64 y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned daysInMonth(qint64 y, unsigned m) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

char* putDigits(char* p, qint64 value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

// Reads exactly width decimal digits.
bool readDigits(QByteArrayView text, qsizetype at, int width, int* out) {
    int v = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *out = v;
    return true;
}

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

QByteArrayView nextField(QByteArrayView& rest) {
    const qsizetype space = rest.indexOf(' ');
    const QByteArrayView field = space < 0 ? rest : rest.first(space);
    rest = space < 0 ? QByteArrayView() : rest.sliced(space + 1);
    return field;
}

// The names of an enumeration's values, which count from 0: a value outside them has no name.
template <size_t N> QByteArrayView nameOf(const std::array<QByteArrayView, N>& names, int value) {
    return value >= 0 && size_t(value) < N ? names[size_t(value)] : QByteArrayView();
}

template <typename T, size_t N>
std::optional<T> valueNamed(const std::array<QByteArrayView, N>& names, QByteArrayView name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return T(int(i));
    return std::nullopt;
}

QString shown(QByteArrayView bytes) {
    // Quoted in an error message: never more than a few characters, and never a control byte.
    QByteArray out;
    SessionFormat::appendEscaped(out, bytes.first(qMin<qsizetype>(bytes.size(), 24)));
    return QString::fromLatin1(out) + (bytes.size() > 24 ? QStringLiteral("…") : QString());
}

} // namespace

namespace SessionFormat {

QByteArrayView channelName(SessionChannel channel) {
    return nameOf(channelNames, int(channel));
}

std::optional<SessionChannel> channelFromName(QByteArrayView name) {
    return valueNamed<SessionChannel>(channelNames, name);
}

QByteArrayView kindName(SessionEventKind kind) {
    return nameOf(kindNames, int(kind));
}

std::optional<SessionEventKind> kindFromName(QByteArrayView name) {
    return valueNamed<SessionEventKind>(kindNames, name);
}

bool kindFitsChannel(SessionEventKind kind, SessionChannel channel) {
    switch (kind) {
    case SessionEventKind::Header:
        return channel == SessionChannel::Session;
    case SessionEventKind::Found:
        return channel == SessionChannel::Discovery;
    case SessionEventKind::State:
        return true;
    case SessionEventKind::Sent:
    case SessionEventKind::Received:
    case SessionEventKind::Warning:
        return channel != SessionChannel::Session;
    }
    return false;
}

void appendTimestamp(QByteArray& out, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds) {
    const qsizetype start = out.size();
    out.resize(start + timestampLength);
    writeTimestamp(out.data() + start, msecsSinceEpoch, utcOffsetSeconds);
}

void writeTimestamp(char* p, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds) {
    const qint64 local = msecsSinceEpoch + qint64(utcOffsetSeconds) * 1000;
    const qint64 days = floorDiv(local, msPerDay);
    qint64 msOfDay = local - days * msPerDay;
    qint64 year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days, &year, &month, &day);
    // Four digits whatever the clock says, so the line keeps its shape.
    year = ((year % 10000) + 10000) % 10000;

    p = putDigits(p, year, 4);
    *p++ = '-';
    p = putDigits(p, month, 2);
    *p++ = '-';
    p = putDigits(p, day, 2);
    *p++ = 'T';
    p = putDigits(p, msOfDay / 3'600'000, 2);
    msOfDay %= 3'600'000;
    *p++ = ':';
    p = putDigits(p, msOfDay / 60'000, 2);
    msOfDay %= 60'000;
    *p++ = ':';
    p = putDigits(p, msOfDay / 1000, 2);
    *p++ = '.';
    p = putDigits(p, msOfDay % 1000, 3);
    const qint32 offsetMinutes = (utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds) / 60;
    *p++ = utcOffsetSeconds < 0 ? '-' : '+';
    p = putDigits(p, offsetMinutes / 60 % 100, 2);
    *p++ = ':';
    putDigits(p, offsetMinutes % 60, 2);
}

std::optional<Timestamp> parseTimestamp(QByteArrayView text) {
    if (text.size() != timestampLength)
        return std::nullopt;
    static constexpr std::array<std::pair<qsizetype, char>, 7> marks = {
        {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}, {26, ':'}}};
    for (const auto& [at, c] : marks)
        if (text[at] != c)
            return std::nullopt;
    const char sign = text[23];
    if (sign != '+' && sign != '-')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0, offH = 0, offM = 0;
    if (!readDigits(text, 0, 4, &year) || !readDigits(text, 5, 2, &month) || !readDigits(text, 8, 2, &day) ||
        !readDigits(text, 11, 2, &hour) || !readDigits(text, 14, 2, &minute) || !readDigits(text, 17, 2, &second) ||
        !readDigits(text, 20, 3, &ms) || !readDigits(text, 24, 2, &offH) || !readDigits(text, 27, 2, &offM))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || unsigned(day) > daysInMonth(year, unsigned(month)) || hour > 23 ||
        minute > 59 || second > 59 || offM > 59)
        return std::nullopt;
    const qint32 offset = (sign == '-' ? -1 : 1) * (offH * 3600 + offM * 60);
    if (offset > maxOffsetSeconds || offset < -maxOffsetSeconds)
        return std::nullopt;
    const qint64 local = daysFromCivil(year, unsigned(month), unsigned(day)) * msPerDay +
                         ((hour * 60 + minute) * 60 + second) * qint64(1000) + ms;
    return Timestamp{local - qint64(offset) * 1000, offset};
}

namespace {

using Escape = HexEscapes::WrittenByte;

// Every byte in its written form: itself, or \xHH.
constexpr const std::array<Escape, 256>& escapeTable() {
    return HexEscapes::printable;
}

#if !VARNEL_ESCAPE_SSE2
// Which of a word's eight bytes (in memory order) holds the lowest flag bit 0x80.
qsizetype firstFlaggedByte(quint64 flags) {
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        return qsizetype(qCountTrailingZeroBits(flags) / 8);
    else
        return qsizetype(qCountLeadingZeroBits(flags) / 8);
}

// Whether any of a word's eight bytes is below ' ', above '~', or a backslash: each such byte is flagged
// with 0x80. A borrow or carry can flag a plain byte too, but only one of higher significance than a
// true hit, so in memory order (little-endian) the first flag is the first such byte; a false one
// elsewhere only sends a plain byte through the table.
quint64 specialFlags(const char* in) {
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    quint64 word;
    std::memcpy(&word, in, 8);
    const quint64 below = (word - ones * 0x20) & ~word & highs;
    const quint64 above = ((word + ones) | word) & highs;
    const quint64 slash = word ^ (ones * 0x5C);
    const quint64 backslash = (slash - ones) & ~slash & highs;
    return below | above | backslash;
}
#endif

#if VARNEL_ESCAPE_SSE2
// Which of the sixteen bytes need an escape, one bit each in memory order.
quint32 escapeMaskOf16(__m128i v) {
    // As signed bytes, everything below ' ' is a control byte or one from 0x80 up.
    const __m128i special =
        _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(' ')),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\x7F')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    return quint32(_mm_movemask_epi8(special));
}

// The upper-case hex digit of each byte's value, which is 0 to 15.
__m128i hexDigits(__m128i nibbles) {
    const __m128i letter = _mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9));
    return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')),
                        _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
}

// All sixteen bytes escaped: 64 characters at out, \xHH for each byte in turn.
void writeSixteenEscapes(char* out, __m128i v) {
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i high = hexDigits(_mm_and_si128(_mm_srli_epi16(v, 4), low));
    const __m128i lowDigits = hexDigits(_mm_and_si128(v, low));
    // Each byte's two digits side by side, then "\x" before each pair (x86 stores the low byte first).
    const __m128i firstPairs = _mm_unpacklo_epi8(high, lowDigits);
    const __m128i lastPairs = _mm_unpackhi_epi8(high, lowDigits);
    const __m128i backslashX = _mm_set1_epi16(short('\\' | ('x' << 8)));
    auto* const o = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(backslashX, firstPairs));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(backslashX, firstPairs));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(backslashX, lastPairs));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(backslashX, lastPairs));
}
#else
// How many of the sixteen bytes at in can be written as they are before one that needs an escape (16
// when none does). It may say fewer than there are, never more.
qsizetype plainBytesOf16(const char* in) {
    if (const quint64 flags = specialFlags(in))
        return firstFlaggedByte(flags);
    if (const quint64 flags = specialFlags(in + 8))
        return 8 + firstFlaggedByte(flags);
    return 16;
}
#endif

// Writes one byte in its written form from the table, without a branch on its value: four characters
// are always stored, and the output moves on by the form's length.
char* writeFromTable(char* p, const Escape& e) {
    std::memcpy(p, e.text, 4);
    return p + e.length;
}

bool isPlain(char c) {
    return escapeTable()[static_cast<unsigned char>(c)].length == 1;
}

// Writes the byte at in and those after it that need an escape too; stops at a plain byte or at end.
char* writeEscapeRun(char* p, const char*& in, const char* end) {
    do
        p = writeFromTable(p, escapeTable()[static_cast<unsigned char>(*in++)]);
    while (in < end && !isPlain(*in));
    return p;
}

} // namespace

char* writeEscaped(char* p, QByteArrayView bytes) {
    // Every COM chunk and reply line passes through here while recording, so this is written for speed:
    // the bytes are taken sixteen at a time, and the output, which has room for four characters a byte,
    // is written in whole blocks, with what is not kept written over.
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
#if VARNEL_ESCAPE_SSE2
    while (end - in >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const quint32 mask = escapeMaskOf16(v);
        if (mask == 0) {
            // Text: copied as it is.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            p += 16;
            in += 16;
        } else if (mask == 0xFFFF) {
            // Binary data: every byte escaped at once.
            writeSixteenEscapes(p, v);
            p += 64;
            in += 16;
        } else if (qPopulationCount(mask) > 4) {
            // Binary data with plain bytes among it: each byte takes its escape or itself, without a
            // branch on the value.
            alignas(16) char escapes[64];
            writeSixteenEscapes(escapes, v);
            for (int i = 0; i < 16; ++i) {
                const quint32 escaped = (mask >> i) & 1;
                quint32 word;
                std::memcpy(&word, escapes + 4 * i, 4);
                word = escaped ? word : quint32(static_cast<unsigned char>(in[i]));
                std::memcpy(p, &word, 4);
                p += 1 + 3 * escaped;
            }
            in += 16;
        } else {
            // Text with a line end or a few other bytes to escape: the plain stretch before the first of
            // them, then the run of escapes; the next block begins after it.
            const auto plain = qsizetype(qCountTrailingZeroBits(mask));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            p += plain;
            in += plain;
            p = writeEscapeRun(p, in, end);
        }
    }
#else
    while (end - in >= 16) {
        const qsizetype plain = plainBytesOf16(in);
        std::memcpy(p, in, 16);
        p += plain;
        in += plain;
        if (plain < 16)
            p = writeEscapeRun(p, in, end);
    }
#endif
    // The last few bytes one at a time.
    while (in < end)
        p = writeFromTable(p, escapeTable()[static_cast<unsigned char>(*in++)]);
    return p;
}

void appendEscaped(QByteArray& out, QByteArrayView bytes, bool escapeSpace) {
    const qsizetype start = out.size();
    // Room for the worst case, then cut back: one pass, no reallocation per byte.
    out.resize(start + bytes.size() * 4);
    char* const begin = out.data();
    char* p = begin + start;
    if (!escapeSpace) {
        p = writeEscaped(p, bytes);
    } else {
        // Header values: short, and the space is escaped too.
        static constexpr Escape space{{'\\', 'x', '2', '0'}, 4};
        for (const char c : bytes)
            p = writeFromTable(p, c == ' ' ? space : escapeTable()[static_cast<unsigned char>(c)]);
    }
    out.resize(p - begin);
}

namespace {
// firstColumn: where the text starts in its line, so a message points at the column an editor shows.
std::optional<QByteArray> unescapeAt(QByteArrayView text, qsizetype firstColumn, QString* error) {
    bool escapes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < ' ' || c > '~') {
            setError(error, QStringLiteral("byte 0x%1 at column %2 is not printable ASCII")
                                .arg(uint(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0'))
                                .arg(firstColumn + i));
            return std::nullopt;
        }
        if (c == '\\') {
            if (i + 3 >= text.size() || text[i + 1] != 'x' || !isUpperHex(text[i + 2]) || !isUpperHex(text[i + 3])) {
                setError(
                    error,
                    QStringLiteral("the backslash at column %1 does not start a \\xHH escape").arg(firstColumn + i));
                return std::nullopt;
            }
            escapes = true;
            i += 3;
        }
    }
    if (!escapes)
        return text.toByteArray();
    // Checked above to hold nothing but printable ASCII and whole escapes, which the codec turns back into
    // exactly the bytes they stand for.
    return KVHexCode::dataWithHexCodesAllowUppercaseX(QString::fromLatin1(text), false);
}
} // namespace

std::optional<QByteArray> unescape(QByteArrayView text, QString* error) {
    return unescapeAt(text, 1, error);
}

QByteArray headerPayload(const SessionHeader& header) {
    QByteArray out = "format=" + QByteArray::number(formatVersion);
    const auto field = [&out](const char* key, const QString& value) {
        out += ' ';
        out += key;
        out += '=';
        appendEscaped(out, value.toUtf8(), true);
    };
    field("program", header.program);
    field("version", header.version);
    field("gateway", header.gateway);
    return out;
}

std::optional<SessionHeader> parseHeaderPayload(QByteArrayView payload, QString* error) {
    SessionHeader header;
    std::optional<QByteArray> format;
    bool program = false, version = false, gateway = false;
    QByteArrayView rest = payload;
    while (!rest.isEmpty()) {
        const QByteArrayView field = nextField(rest);
        const qsizetype eq = field.indexOf('=');
        if (eq <= 0) {
            setError(error, QStringLiteral("header field '%1' is not NAME=VALUE").arg(shown(field)));
            return std::nullopt;
        }
        const QByteArrayView key = field.first(eq);
        QString why;
        const std::optional<QByteArray> value = unescape(field.sliced(eq + 1), &why);
        if (!value) {
            setError(error, QStringLiteral("header field %1: %2").arg(shown(key), why));
            return std::nullopt;
        }
        const auto take = [&](bool* seen, QString* into) {
            if (*seen)
                return false;
            *seen = true;
            if (into)
                *into = QString::fromUtf8(*value);
            return true;
        };
        bool fresh = true;
        if (key == "format") {
            fresh = !format;
            format = value;
        } else if (key == "program") {
            fresh = take(&program, &header.program);
        } else if (key == "version") {
            fresh = take(&version, &header.version);
        } else if (key == "gateway") {
            fresh = take(&gateway, &header.gateway);
        }
        // Other names are left for later versions of the format to add.
        if (!fresh) {
            setError(error, QStringLiteral("header field %1 appears twice").arg(shown(key)));
            return std::nullopt;
        }
    }
    if (!format || !program || !version || !gateway) {
        setError(error, QStringLiteral("the header lacks format, program, version or gateway"));
        return std::nullopt;
    }
    if (*format != QByteArray::number(formatVersion)) {
        setError(error, QStringLiteral("recorded in format %1, which this version cannot read").arg(shown(*format)));
        return std::nullopt;
    }
    return header;
}

QByteArray formatLine(const SessionEvent& event) {
    QByteArray out;
    appendTimestamp(out, event.msecsSinceEpoch, event.utcOffsetSeconds);
    out += ' ';
    out += channelName(event.channel);
    out += ' ';
    out += kindName(event.kind);
    out += ' ';
    if (event.kind == SessionEventKind::Header && event.header)
        out += headerPayload(*event.header);
    else
        appendEscaped(out, event.payload);
    out += '\n';
    return out;
}

std::optional<SessionEvent> parseLine(QByteArrayView line, QString* error) {
    SessionEvent event;
    if (line.size() < timestampLength + 1 || line[timestampLength] != ' ') {
        setError(error, QStringLiteral("does not begin with a time such as 2025-03-02T14:05:09.120+01:00"));
        return std::nullopt;
    }
    const std::optional<Timestamp> time = parseTimestamp(line.first(timestampLength));
    if (!time) {
        setError(error, QStringLiteral("'%1' is not a valid time").arg(shown(line.first(timestampLength))));
        return std::nullopt;
    }
    event.msecsSinceEpoch = time->msecsSinceEpoch;
    event.utcOffsetSeconds = time->utcOffsetSeconds;

    QByteArrayView rest = line.sliced(timestampLength + 1);
    const QByteArrayView channelText = nextField(rest);
    const std::optional<SessionChannel> channel = channelFromName(channelText);
    if (!channel) {
        setError(error, QStringLiteral("unknown channel '%1'").arg(shown(channelText)));
        return std::nullopt;
    }
    const QByteArrayView kindText = nextField(rest);
    const std::optional<SessionEventKind> kind = kindFromName(kindText);
    if (!kind) {
        setError(error, QStringLiteral("unknown event '%1'").arg(shown(kindText)));
        return std::nullopt;
    }
    if (!kindFitsChannel(*kind, *channel)) {
        setError(error, QStringLiteral("a %1 event cannot happen on %2")
                            .arg(QString::fromLatin1(kindText), QString::fromLatin1(channelText)));
        return std::nullopt;
    }
    event.channel = *channel;
    event.kind = *kind;

    QString why;
    if (*kind == SessionEventKind::Header) {
        std::optional<SessionHeader> header = parseHeaderPayload(rest, &why);
        if (!header) {
            setError(error, why);
            return std::nullopt;
        }
        event.header = std::move(header);
        event.payload = rest.toByteArray();
        return event;
    }
    std::optional<QByteArray> payload = unescapeAt(rest, line.size() - rest.size() + 1, &why);
    if (!payload) {
        setError(error, why);
        return std::nullopt;
    }
    event.payload = std::move(*payload);
    return event;
}

} // namespace SessionFormat
