/*
 * Converts session events to and from their one-line text form. formatLine builds a line from a
 * timestamp written by writeTimestamp, the channel and kind names from the two name tables, and a
 * payload escaped by appendEscaped or, for a header, built by headerPayload. parseLine runs the
 * same path in reverse: it checks the time, channel, kind and payload in that order and stops at
 * the first failure, leaving a message in the optional error string. The name tables must list
 * their names in enumeration order, because a value's name is found by its integer index and a
 * name's value by its position. Messages quote input only through shown, which keeps the excerpt
 * short and escaped.
 */
#include "SessionFormat.h"

#include "link/HexCode.h"
#include "link/HexEscapes.h"

#include <array>
#include <chrono>
#include <cstring>

namespace {

// The widest offsets any time zone uses are -12:00 and +14:00.
constexpr qint32 maxOffsetSeconds = 14 * 3600;

// Indexed by the integer value of SessionChannel, so the order here must follow the enumeration;
// channelName and channelFromName both rely on it.
constexpr std::array<QByteArrayView, 9> channelNames = {"control", "COM1", "COM2",      "COM3",   "COM4",
                                                        "COM5",    "COM6", "discovery", "session"};
// Indexed by the integer value of SessionEventKind in the same way.
constexpr std::array<QByteArrayView, 6> kindNames = {"header", "sent", "received", "state", "warning", "found"};

// Writes value as exactly width decimal digits, right to left, padding with zeros: putDigits(p, 7,
// 2) gives "07". A value with more digits keeps only its lowest width digits, and value must not
// be negative. Returns the position just past the digits, so calls can be chained.
char* putDigits(char* p, qint64 value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

// Reads exactly width decimal digits.
bool readDigits(QByteArrayView text, qsizetype at, int width, int* out) {
    // The caller guarantees that text holds at + width bytes, because nothing is bounds-checked
    // here. *out is left untouched when a non-digit turns up.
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

// Splits off the text up to the first space and moves rest past that space. With no space, the
// whole rest is the field and rest becomes empty. For "a b" the field is "a" and rest is "b"; two
// spaces in a row give an empty field.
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

// Searches by position, so the first matching name wins and its index becomes the value; no match
// gives nothing.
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
    // Reached only for values outside the enumeration, which the switch does not name.
    return false;
}

// Grows out by exactly timestampLength and has writeTimestamp fill the new bytes in place.
void appendTimestamp(QByteArray& out, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds) {
    const qsizetype start = out.size();
    out.resize(start + timestampLength);
    writeTimestamp(out.data() + start, msecsSinceEpoch, utcOffsetSeconds);
}

void writeTimestamp(char* p, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds) {
    using namespace std::chrono;
    // The offset is added before the split into date and time, so the calendar fields are those of
    // local time: 0 ms with an offset of 3600 s becomes 1970-01-01T01:00:00.000+01:00. floor
    // rounds toward the past, so moments before the epoch still land on the right day.
    const sys_time<milliseconds> local{milliseconds(msecsSinceEpoch + qint64(utcOffsetSeconds) * 1000)};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{local - day};
    // Four digits whatever the clock says, so the line keeps its shape.
    const int year = (int(date.year()) % 10000 + 10000) % 10000;

    p = putDigits(p, year, 4);
    *p++ = '-';
    p = putDigits(p, unsigned(date.month()), 2);
    *p++ = '-';
    p = putDigits(p, unsigned(date.day()), 2);
    *p++ = 'T';
    p = putDigits(p, time.hours().count(), 2);
    *p++ = ':';
    p = putDigits(p, time.minutes().count(), 2);
    *p++ = ':';
    p = putDigits(p, time.seconds().count(), 2);
    *p++ = '.';
    p = putDigits(p, time.subseconds().count(), 3);
    // The sign is written on its own, and the hours and minutes come from the absolute value:
    // -5400 s gives 90 minutes, written -01:30. Leftover seconds of the offset are dropped, and
    // the hours wrap at 100 so they stay two digits.
    const qint32 offsetMinutes = (utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds) / 60;
    *p++ = utcOffsetSeconds < 0 ? '-' : '+';
    p = putDigits(p, offsetMinutes / 60 % 100, 2);
    *p++ = ':';
    putDigits(p, offsetMinutes % 60, 2);
}

std::optional<Timestamp> parseTimestamp(QByteArrayView text) {
    // The length check keeps every fixed-position read below inside the text, and it also refuses
    // any shape other than the 29-character one.
    if (text.size() != timestampLength)
        return std::nullopt;
    static constexpr std::array<std::pair<qsizetype, char>, 7> marks = {
        {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}, {26, ':'}}};
    for (const auto& [at, c] : marks)
        if (text[at] != c)
            return std::nullopt;
    // Position 23 holds the offset's sign, between the milliseconds and the offset hours.
    const char sign = text[23];
    if (sign != '+' && sign != '-')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0, offH = 0, offM = 0;
    if (!readDigits(text, 0, 4, &year) || !readDigits(text, 5, 2, &month) || !readDigits(text, 8, 2, &day) ||
        !readDigits(text, 11, 2, &hour) || !readDigits(text, 14, 2, &minute) || !readDigits(text, 17, 2, &second) ||
        !readDigits(text, 20, 3, &ms) || !readDigits(text, 24, 2, &offH) || !readDigits(text, 27, 2, &offM))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // date.ok() rejects month 0, a 31st in a 30-day month, 29 February outside leap years and the
    // like; a second of 60 is refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offM > 59)
        return std::nullopt;
    // Offset hours are read as two digits, so they can reach 99; the range check below narrows the
    // offset to at most 14 hours either way.
    const qint32 offset = (sign == '-' ? -1 : 1) * (offH * 3600 + offM * 60);
    if (offset > maxOffsetSeconds || offset < -maxOffsetSeconds)
        return std::nullopt;
    // The fields give local time, and subtracting the offset turns it into UTC milliseconds:
    // 1970-01-01T01:00:00.000+01:00 gives a local value of 3600000 and an offset of 3600, so the
    // result is 0.
    const qint64 local =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days(date).time_since_epoch()).count() +
        ((hour * 60 + minute) * 60 + second) * qint64(1000) + ms;
    return Timestamp{local - qint64(offset) * 1000, offset};
}

// Nothing here checks bounds: the caller supplies four bytes of room per input byte.
char* writeEscaped(char* p, QByteArrayView bytes) {
    return HexEscapes::writePrintable(p, bytes);
}

void appendEscaped(QByteArray& out, QByteArrayView bytes, bool escapeSpace) {
    const qsizetype start = out.size();
    // Room for the worst case, then cut back: one pass, no reallocation per byte.
    out.resize(start + bytes.size() * 4);
    char* const begin = out.data();
    char* p = begin + start;
    if (!escapeSpace) {
        p = HexEscapes::writePrintable(p, bytes);
    } else {
        // Header values: short, and the space is escaped too.
        for (const char c : bytes) {
            // Each entry's text is copied as four bytes whatever its length, and p moves on only
            // by its length; this relies on the four bytes per input byte reserved above.
            const HexEscapes::WrittenByte& e = c == ' ' ? HexEscapes::escapedByte(c) : HexEscapes::printableByte(c);
            std::memcpy(p, e.text, 4);
            p += e.length;
        }
    }
    // Trims the buffer back to what was actually written, dropping the unused worst-case room.
    out.resize(p - begin);
}

namespace {
// firstColumn: where the text starts in its line, so a message points at the column an editor shows.
std::optional<QByteArray> unescapeAt(QByteArrayView text, qsizetype firstColumn, QString* error) {
    // The whole text is checked before anything is converted, so a message can name the first bad
    // column.
    bool escapes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Anything below the space or above the tilde is refused. Columns count from firstColumn,
        // so the text's first byte is reported as firstColumn itself.
        if (c < ' ' || c > '~') {
            setError(error, QStringLiteral("byte 0x%1 at column %2 is not printable ASCII")
                                .arg(uint(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0'))
                                .arg(firstColumn + i));
            return std::nullopt;
        }
        if (c == '\\') {
            // A backslash needs a lower-case x and two upper-case hex digits after it, and the
            // size check makes sure all three exist before they are read. A lone backslash at the
            // end, \x4 with one digit, and \x4a all fail here.
            if (i + 3 >= text.size() || text[i + 1] != 'x' || !isUpperHex(text[i + 2]) || !isUpperHex(text[i + 3])) {
                setError(
                    error,
                    QStringLiteral("the backslash at column %1 does not start a \\xHH escape").arg(firstColumn + i));
                return std::nullopt;
            }
            escapes = true;
            // Skips the rest of the escape so its digits are not checked again as ordinary bytes.
            i += 3;
        }
    }
    // Text without escapes is its own bytes, so it is copied without going through the codec.
    if (!escapes)
        return text.toByteArray();
    // Checked above to hold nothing but printable ASCII and whole escapes, which the codec turns back into
    // exactly the bytes they stand for.
    return KVHexCode::dataWithHexCodesAllowUppercaseX(QString::fromLatin1(text), false);
}
} // namespace

std::optional<QByteArray> unescape(QByteArrayView text, QString* error) {
    // Column 1, because the text is treated as a line of its own.
    return unescapeAt(text, 1, error);
}

QByteArray headerPayload(const SessionHeader& header) {
    // format comes first as a plain number. The other values are UTF-8 with the space escaped, so
    // a program name that contains a space still ends up as one field.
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
        // An eq of 0 means an empty name and -1 means no '=' at all; both are refused. The value
        // after the first '=' may itself hold '=' and may be empty.
        if (eq <= 0) {
            setError(error, QStringLiteral("header field '%1' is not NAME=VALUE").arg(shown(field)));
            return std::nullopt;
        }
        const QByteArrayView key = field.first(eq);
        QString why;
        // Every value is unescaped before its name is looked at, so even an unknown field must be
        // correctly escaped.
        const std::optional<QByteArray> value = unescape(field.sliced(eq + 1), &why);
        if (!value) {
            setError(error, QStringLiteral("header field %1: %2").arg(shown(key), why));
            return std::nullopt;
        }
        // Marks a field as seen and stores its value, refusing a second occurrence; into may be
        // null for a field that is only counted.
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
    // The version is compared as text, so format=01 is refused even though it names the same
    // number.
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
    // A header event that carries its header structure is written from those fields; any other
    // event, and a header without one, writes its payload escaped.
    if (event.kind == SessionEventKind::Header && event.header)
        out += headerPayload(*event.header);
    else
        appendEscaped(out, event.payload);
    out += '\n';
    return out;
}

std::optional<SessionEvent> parseLine(QByteArrayView line, QString* error) {
    SessionEvent event;
    // The time is 29 characters and must be followed by a space, so a line shorter than 30 bytes
    // cannot be an event.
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
    // A missing field comes back empty from nextField and fails the name lookup, so a line holding
    // only a time and a channel reports an unknown event.
    const QByteArrayView kindText = nextField(rest);
    const std::optional<SessionEventKind> kind = kindFromName(kindText);
    if (!kind) {
        setError(error, QStringLiteral("unknown event '%1'").arg(shown(kindText)));
        return std::nullopt;
    }
    // The raw names can be quoted unescaped here because both have just matched a table entry.
    if (!kindFitsChannel(*kind, *channel)) {
        setError(error, QStringLiteral("a %1 event cannot happen on %2")
                            .arg(QString::fromLatin1(kindText), QString::fromLatin1(channelText)));
        return std::nullopt;
    }
    event.channel = *channel;
    event.kind = *kind;

    QString why;
    // A header keeps both its parsed fields and its raw payload, which stays in escaped form.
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
    // rest runs to the end of the line, so line.size() - rest.size() is the index where the
    // payload starts, and adding 1 makes it a column: after a 29-character time and " COM1 sent ",
    // the payload starts at column 41. With nothing after the kind the payload is empty, whether
    // or not the trailing space is present.
    std::optional<QByteArray> payload = unescapeAt(rest, line.size() - rest.size() + 1, &why);
    if (!payload) {
        setError(error, why);
        return std::nullopt;
    }
    event.payload = std::move(*payload);
    return event;
}

} // namespace SessionFormat
