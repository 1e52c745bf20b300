/*
 * Reads an IR library from raw bytes. read() splits them into numbered, trimmed lines and picks
 * the format from the first line that is neither empty nor a '#' comment. It then hands the lines
 * to the Flipper, LIRC or code-list reader, each of which appends IrSignal entries to the Library.
 * A signal keeps only the first problem found for it, with that problem's line, and unusable
 * signals still appear in the list. The LIRC reader gathers a remote's parameters and codes and
 * builds durations through IrDurationBuilder only at "end remote". readFile() adds folder, open,
 * size and read checks before read().
 */
#include "IrLibraryReader.h"

#include "IrDurationBuilder.h"
#include "IrPronto.h"
#include "IrProtocolEncoder.h"
#include "KVIRConvert.h"
#include "SendirEmit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <vector>

using KorbitConversion::Message;

namespace {

struct Line {
    qint64 number;       // from 1
    QByteArrayView text; // without the line end and white space at both ends
};

// Compares bytes directly, so only these six ASCII bytes count as white space, whatever the
// encoding.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Narrows the view without copying; a piece of white space alone becomes empty.
QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}

std::vector<Line> splitLines(QByteArrayView bytes) {
    std::vector<Line> lines;
    qint64 number = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines.push_back({number++, trimmed(bytes.sliced(start, end - start))});
        start = end + 1;
    }
    return lines;
}

// The text of a line piece, or nullopt when its bytes are not UTF-8.
std::optional<QString> decoded(QByteArrayView v) {
    // A new decoder for each piece, so nothing carries over from an earlier line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(v);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Text for a message argument: the piece as far as it is readable, shortened so that one long bad line
// does not fill the window.
QString shown(QByteArrayView v) {
    // Counted in bytes: a 41-byte piece shows as its first 40 bytes and "…".
    constexpr qsizetype limit = 40;
    QString text = QString::fromUtf8(v.first(std::min(v.size(), limit)));
    if (v.size() > limit)
        text += QStringLiteral("…");
    return text;
}

// Splits at white space.
std::vector<QByteArrayView> tokens(QByteArrayView v) {
    // Runs of white space of any length separate tokens and never produce an empty token; an empty
    // or all-space view gives none.
    std::vector<QByteArrayView> out;
    qsizetype i = 0;
    while (i < v.size()) {
        while (i < v.size() && isSpace(v[i]))
            ++i;
        const qsizetype start = i;
        while (i < v.size() && !isSpace(v[i]))
            ++i;
        if (i > start)
            out.push_back(v.sliced(start, i - start));
    }
    return out;
}

// 99 for a non-digit is above every base used here, so callers reject it by comparing with the
// base or with 15.
int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// A whole token as an unsigned number: decimal, or hexadecimal with 0x when allowHex; nullopt for
// anything else or a value beyond 64 bits.
std::optional<quint64> number(QByteArrayView t, bool allowHex) {
    int base = 10;
    // The prefix needs at least one character after it, so "0x" alone stays base 10 and fails at
    // 'x'.
    if (allowHex && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t = t.sliced(2);
    }
    if (t.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (char c : t) {
        const int d = digitValue(c);
        // Checked before multiplying: value*base+d fits exactly when value <= (max-d)/base with
        // integer division, so 18446744073709551615 is accepted and 18446744073709551616 is not.
        if (d >= base || value > (~quint64(0) - quint64(d)) / quint64(base))
            return std::nullopt;
        value = value * quint64(base) + quint64(d);
    }
    return value;
}

// Appends the white-space-separated decimal durations of v; false at the first token that is not one
// (a duration beyond 32 bits included), with *bad set to it.
bool appendDurations(QByteArrayView v, QList<quint32>& out, QByteArrayView* bad) {
    // Durations appended before a bad token stay in out; the caller decides what to do with them.
    const char* p = v.data();
    const char* const end = p + v.size();
    while (p < end) {
        while (p < end && isSpace(*p))
            ++p;
        if (p == end)
            break;
        const char* start = p;
        quint64 value = 0;
        // The loop stops once value passes 32 bits, so it cannot overflow 64 bits however many
        // digits follow; the check below then rejects the token.
        while (p < end && *p >= '0' && *p <= '9' && value <= 0xFFFFFFFFu) {
            value = value * 10 + quint64(*p - '0');
            ++p;
        }
        // A token is bad when a non-digit follows or replaces its digits ("-5", "12,") or when it
        // went past 32 bits; the rest of it is skipped so *bad holds the whole token.
        if ((p < end && !isSpace(*p)) || value > 0xFFFFFFFFu) {
            while (p < end && !isSpace(*p))
                ++p;
            *bad = QByteArrayView(start, p - start);
            return false;
        }
        out.append(quint32(value));
    }
    return true;
}

void setProblem(IrSignal& s, qint64 line, const QString& wording, const QStringList& arguments = {}) {
    if (!s.usable())
        return; // the first reason found is the one shown
    s.problem = Message{wording, arguments};
    // problemLine is set together with the wording, so both always describe the same problem.
    s.problemLine = line;
}

const QString notDurationWording = QStringLiteral("'%1' is not a duration in microseconds");

// ---- Flipper ".ir" ----------------------------------------------------------------------------------

struct FlipperField {
    // 0 means the key was not seen; real line numbers start at 1.
    qint64 line = 0;
    QByteArrayView value;
    bool present() const { return line > 0; }
};

// The fields of one signal as read, kept until the next 'name' line or the end of the file, when
// finishFlipper checks them together.
struct FlipperEntry {
    IrSignal signal;
    FlipperField type, frequency, protocol, address, command, data;
};

// Four (or fewer) little-endian hexadecimal bytes, "04 00 00 00" -> 4.
std::optional<quint64> littleEndianBytes(QByteArrayView v) {
    // Each token holds one or two hexadecimal digits and token i lands at bits 8*i, so "01 02"
    // gives 0x0201 = 513; up to eight tokens are accepted, filling 64 bits.
    const std::vector<QByteArrayView> bytes = tokens(v);
    if (bytes.empty() || bytes.size() > 8)
        return std::nullopt;
    quint64 value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const QByteArrayView b = bytes[i];
        if (b.size() > 2)
            return std::nullopt;
        quint64 byte = 0;
        for (char c : b) {
            // digitValue() is above 15 for any character that is not a hexadecimal digit.
            if (digitValue(c) > 15)
                return std::nullopt;
            byte = byte * 16 + quint64(digitValue(c));
        }
        value |= byte << (8 * i);
    }
    return value;
}

// Checks a finished entry against its type, fills kind, carrier and durations, and appends it to
// out whether usable or not. Problems point at the field's own line where there is one, otherwise
// at the 'name' line held in s.line.
void finishFlipper(FlipperEntry& e, QList<IrSignal>& out) {
    IrSignal& s = e.signal;
    if (!e.type.present()) {
        setProblem(s, s.line, QStringLiteral("the entry has no type"));
    } else if (e.type.value == "raw") {
        s.kind = IrSignal::Kind::Raw;
        if (!e.frequency.present()) {
            setProblem(s, s.line, QStringLiteral("the entry has no %1"), {QStringLiteral("frequency")});
        } else {
            const std::optional<quint64> f = number(e.frequency.value, false);
            // The carrier must fit a positive qint32, so 0 and anything above 2147483647 are
            // refused.
            if (!f || *f == 0 || *f > 0x7FFFFFFF)
                setProblem(s, e.frequency.line, QStringLiteral("'%1' is not a carrier frequency in Hz"),
                           {shown(e.frequency.value)});
            else
                s.carrier = qint32(*f);
        }
        // The durations were already appended line by line in readFlipper; here only the lack of
        // any data line is caught.
        if (!e.data.present())
            setProblem(s, s.line, QStringLiteral("the entry has no %1"), {QStringLiteral("data")});
        // IrPronto's check runs only on a signal without an earlier problem, against the carrier
        // just read.
        if (s.usable())
            if (const std::optional<Message> problem = IrPronto::durationsProblem(s.durations, s.carrier))
                setProblem(s, e.data.line, problem->wording, problem->arguments);
    } else if (e.type.value == "parsed") {
        s.kind = IrSignal::Kind::Parsed;
        // All three fields are checked, but only the first missing one is reported, in the order
        // protocol, address, command.
        const FlipperField* fields[] = {&e.protocol, &e.address, &e.command};
        const char* names[] = {"protocol", "address", "command"};
        for (int i = 0; i < 3; ++i)
            if (!fields[i]->present())
                setProblem(s, s.line, QStringLiteral("the entry has no %1"), {QLatin1StringView(names[i])});
        if (s.usable()) {
            s.protocol = QString::fromUtf8(e.protocol.value);
            const std::optional<quint64> address = littleEndianBytes(e.address.value);
            const std::optional<quint64> command = littleEndianBytes(e.command.value);
            const QString bytesWording = QStringLiteral("'%1' is not a value in little-endian hexadecimal bytes");
            if (!address)
                setProblem(s, e.address.line, bytesWording, {shown(e.address.value)});
            if (!command)
                setProblem(s, e.command.line, bytesWording, {shown(e.command.value)});
            if (address && command) {
                s.address = *address;
                s.command = *command;
                s.hasAddress = true;
                // An empty problem wording means the encoder produced durations and a carrier.
                IrProtocolEncoder::Frame frame = IrProtocolEncoder::encode(s.protocol, s.address, s.command);
                if (!frame.problem.wording.isEmpty()) {
                    // An unknown protocol name points the problem at the protocol line; any other
                    // encoding problem points at the address line.
                    const bool aboutProtocol = !IrProtocolEncoder::protocolNames().contains(s.protocol);
                    setProblem(s, aboutProtocol ? e.protocol.line : e.address.line, frame.problem.wording,
                               frame.problem.arguments);
                } else {
                    s.durations = std::move(frame.durations);
                    s.carrier = frame.carrier;
                }
            }
        }
    } else {
        setProblem(s, e.type.line, QStringLiteral("the type '%1' is neither raw nor parsed"), {shown(e.type.value)});
    }
    // A failed raw signal drops the durations gathered from its data lines, so a raw signal keeps
    // durations only when usable.
    if (!s.usable() && s.kind == IrSignal::Kind::Raw)
        s.durations.clear();
    out.append(std::move(s));
}

// Reads "key: value" lines from `from` on; each 'name' line closes the entry before it and opens a
// new one, and the last entry is closed after the loop. Keys match exactly, case included; an
// unknown key with a colon is ignored, a later line with the same key replaces the field, and a
// line without a colon is reported on the current entry.
void readFlipper(const std::vector<Line>& lines, size_t from, IrLibraryReader::Library& library) {
    std::optional<FlipperEntry> entry;
    for (size_t i = from; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.text.isEmpty() || line.text.front() == '#')
            continue;
        const qsizetype colon = line.text.indexOf(':');
        // Without a colon the whole line is the key and the value is empty.
        const QByteArrayView key = colon < 0 ? line.text : trimmed(line.text.first(colon));
        const QByteArrayView value = colon < 0 ? QByteArrayView() : trimmed(line.text.sliced(colon + 1));
        if (key == "name") {
            if (entry)
                finishFlipper(*entry, library.entries);
            entry.emplace();
            entry->signal.line = line.number;
            const std::optional<QString> name = decoded(value);
            // A name that is not UTF-8 is still shown as far as fromUtf8 can read it, and the
            // signal is marked with a problem.
            entry->signal.name = name.value_or(QString::fromUtf8(value));
            if (!name)
                setProblem(entry->signal, line.number, QStringLiteral("the line is not UTF-8 text"));
            continue;
        }
        if (!entry)
            continue; // the header's other fields, before the first signal
        FlipperField* field = nullptr;
        if (key == "type")
            field = &entry->type;
        else if (key == "frequency")
            field = &entry->frequency;
        else if (key == "protocol")
            field = &entry->protocol;
        else if (key == "address")
            field = &entry->address;
        else if (key == "command")
            field = &entry->command;
        if (key == "data") {
            // Long captures may be written over several data lines; they follow on.
            if (!entry->data.present())
                entry->data = {line.number, value};
            QByteArrayView bad;
            // Once the signal has a problem no more data is parsed, so the first bad token stays
            // the one reported.
            if (entry->signal.usable() && !appendDurations(value, entry->signal.durations, &bad))
                setProblem(entry->signal, line.number, notDurationWording, {shown(bad)});
        } else if (field) {
            *field = {line.number, value};
        } else if (colon < 0) {
            setProblem(entry->signal, line.number, QStringLiteral("'%1' is not a field of the form 'key: value'"),
                       {shown(line.text)});
        }
    }
    // A file with a header and no 'name' line gives no entries.
    if (entry)
        finishFlipper(*entry, library.entries);
}

// ---- LIRC lircd.conf ----------------------------------------------------------------------------------

struct LircPair {
    // A pulse and space pair; both 0 counts as absent, the same as a pair the remote does not
    // give.
    quint64 pulse = 0;
    quint64 space = 0;
    bool present() const { return pulse != 0 || space != 0; }
};

// One code of a remote: value is used when space-encoded, durations when raw; a problem here
// applies to this code only.
struct LircCode {
    qint64 line = 0;
    QString name;
    quint64 value = 0;
    QList<quint32> durations; // raw codes
    Message problem;
    qint64 problemLine = 0;
};

// Everything read between 'begin remote' and 'end remote'. Signals are built from it only at the
// end, so parameters written after the codes block still apply.
struct LircRemote {
    qint64 line = 0;
    QString name;
    QStringList flags;
    qint64 flagsLine = 0;
    quint64 bits = 0, preDataBits = 0, postDataBits = 0;
    quint64 preData = 0, postData = 0;
    LircPair header, one, zero, pre, post;
    quint64 plead = 0, ptrail = 0, gap = 0;
    quint64 frequency = 38000; // LIRC's carrier when the remote names none
    // Set by a raw_codes block or by the RAW_CODES flag.
    bool raw = false;
    std::vector<LircCode> codes;
    Message problem; // a parameter that could not be read: every code of the remote shows it
    qint64 problemLine = 0;
};

// Keeps the first remote-level problem, like setProblem does for a signal; the result is always
// false.
bool setLircProblem(LircRemote& r, qint64 line, const QString& wording, const QStringList& arguments) {
    if (r.problem.wording.isEmpty()) {
        r.problem = Message{wording, arguments};
        r.problemLine = line;
    }
    return false;
}

// One remote parameter line: its name and values.
void readLircParameter(LircRemote& r, const Line& line, const std::vector<QByteArrayView>& t) {
    // t is never empty here, since readLirc skips lines without tokens.
    const QByteArrayView key = t[0];
    if (key == "name") {
        // A missing name leaves it empty; a long one is shortened by shown().
        r.name = t.size() > 1 ? shown(t[1]) : QString();
        return;
    }
    if (key == "flags") {
        r.flagsLine = line.number;
        // Flags may come as one token "SPACE_ENC|CONST_LENGTH" or spread over tokens with spaces
        // round '|'; a lone "|" yields nothing, and each flag is upper-cased for comparison.
        for (size_t i = 1; i < t.size(); ++i)
            for (const QString& flag : QString::fromUtf8(t[i]).split(QLatin1Char('|'), Qt::SkipEmptyParts))
                r.flags << flag.trimmed().toUpper();
        return;
    }
    struct Single {
        const char* key;
        quint64* value;
    };
    // Each table pairs a parameter name with the field it fills; the first matching row handles
    // the line.
    const Single singles[] = {{"bits", &r.bits},
                              {"pre_data_bits", &r.preDataBits},
                              {"post_data_bits", &r.postDataBits},
                              {"pre_data", &r.preData},
                              {"post_data", &r.postData},
                              {"plead", &r.plead},
                              {"ptrail", &r.ptrail},
                              {"gap", &r.gap},
                              {"frequency", &r.frequency}};
    struct Pair {
        const char* key;
        LircPair* value;
    };
    const Pair pairs[] = {
        {"header", &r.header}, {"one", &r.one}, {"zero", &r.zero}, {"pre", &r.pre}, {"post", &r.post}};
    const QString badNumber = QStringLiteral("'%1' is not a number");
    for (const Single& s : singles) {
        if (key != s.key)
            continue;
        // "gap" may carry a second value for repeats; the first is the one a single frame needs.
        const std::optional<quint64> v = t.size() > 1 ? number(t[1], true) : std::nullopt;
        // A parameter without a value or with a bad one records a remote problem and leaves the
        // field at its default.
        if (!v) {
            setLircProblem(r, line.number, badNumber, {t.size() > 1 ? shown(t[1]) : QString()});
            return;
        }
        *s.value = *v;
        return;
    }
    for (const Pair& p : pairs) {
        if (key != p.key)
            continue;
        const std::optional<quint64> pulse = t.size() > 1 ? number(t[1], true) : std::nullopt;
        const std::optional<quint64> space = t.size() > 2 ? number(t[2], true) : std::nullopt;
        // Both values are needed; the message shows the bad value, or the key itself when a value
        // is missing.
        if (!pulse || !space) {
            setLircProblem(r, line.number, badNumber,
                           {shown(t.size() > 1 && !pulse ? t[1]
                                  : t.size() > 2         ? t[2]
                                                         : key)});
            return;
        }
        *p.value = {*pulse, *space};
        return;
    }
    // Other parameters (eps, aeps, toggle_bit_mask, repeat, min_repeat, duty_cycle, ...) shape how
    // LIRC receives or repeats a code, not the one frame sent here.
}

// The LIRC encodings other than space encoding; a remote in one of them is refused.
const char* const otherEncodings[] = {"RC5",     "SHIFT_ENC", "RC6",    "RCMM", "SPACE_FIRST", "GOLDSTAR",
                                      "GRUNDIG", "BO",        "SERIAL", "XMP",  "MCE"};

// Turns a finished remote into signals: one per code, or a single unusable entry when it has no
// codes. Each code takes its own problem first, then the remote's, then a refused encoding (not
// for raw codes), then a missing carrier, so the most specific reason is shown.
void emitLircRemote(LircRemote& r, QList<IrSignal>& out) {
    QString refusedEncoding;
    // When several flags name other encodings, the last one found is reported.
    for (const QString& flag : r.flags)
        for (const char* other : otherEncodings)
            if (flag == QLatin1StringView(other))
                refusedEncoding = flag;
    // RAW_CODES as a flag makes the remote raw even without a raw_codes block.
    if (r.flags.contains(QStringLiteral("RAW_CODES")))
        r.raw = true;
    const bool reverse = r.flags.contains(QStringLiteral("REVERSE"));
    const bool constLength = r.flags.contains(QStringLiteral("CONST_LENGTH"));
    const QString refusedWording =
        QStringLiteral("the remote '%1' uses the LIRC encoding %2; only space-encoded remotes and raw codes are read");

    if (r.codes.empty()) {
        // A remote without codes still shows, so that a refused or empty remote is not silently lost.
        IrSignal s;
        s.name = r.name;
        s.line = r.line;
        s.kind = IrSignal::Kind::Encoded;
        // Every signal from the remote carries the remote's name as protocol.
        s.protocol = r.name;
        if (!refusedEncoding.isEmpty())
            setProblem(s, r.flagsLine, refusedWording, {r.name, refusedEncoding});
        else
            setProblem(s, r.line, QStringLiteral("the remote '%1' has no codes"), {r.name});
        out.append(std::move(s));
        return;
    }
    for (LircCode& c : r.codes) {
        IrSignal s;
        s.name = c.name;
        s.line = c.line;
        s.protocol = r.name;
        s.kind = r.raw ? IrSignal::Kind::Raw : IrSignal::Kind::Encoded;
        if (!c.problem.wording.isEmpty())
            setProblem(s, c.problemLine, c.problem.wording, c.problem.arguments);
        if (!r.problem.wording.isEmpty())
            setProblem(s, r.problemLine, r.problem.wording, r.problem.arguments);
        if (!r.raw && !refusedEncoding.isEmpty())
            setProblem(s, r.flagsLine, refusedWording, {r.name, refusedEncoding});
        if (r.frequency == 0 || r.frequency > 0x7FFFFFFF)
            setProblem(s, r.line, QStringLiteral("the remote '%1' has no carrier frequency"), {r.name});
        if (!s.usable()) {
            out.append(std::move(s));
            continue;
        }
        s.carrier = qint32(r.frequency);
        IrDurationBuilder b;
        if (r.raw) {
            // An odd count ends with a pulse: 9000 4500 560 with gap 40000 becomes 9000 4500 560
            // 40000; an even count or gap 0 stays as read, and a gap above 32 bits is cut to
            // 0xFFFFFFFF.
            s.durations = std::move(c.durations);
            // A raw code ends with a pulse; the remote's gap is the silence before it may be sent again.
            if (s.durations.size() % 2 == 1 && r.gap > 0)
                s.durations.append(quint32(std::min<quint64>(r.gap, 0xFFFFFFFFu)));
        } else {
            // Space encoding needs both bit timings; a header, pre, post, plead or ptrail left at
            // zero is simply not sent, since IrDurationBuilder drops zero lengths.
            if (!r.one.present() || !r.zero.present()) {
                setProblem(s, r.line, QStringLiteral("the remote '%1' gives no one and zero timings"), {r.name});
                out.append(std::move(s));
                continue;
            }
            // Each part is read from a quint64, so a count above 64 is refused before sendBits
            // shifts by it.
            if (r.bits > 64 || r.preDataBits > 64 || r.postDataBits > 64) {
                setProblem(s, r.line, QStringLiteral("the remote '%1' has more than 64 bits in one part"), {r.name});
                out.append(std::move(s));
                continue;
            }
            s.address = r.preData;
            s.command = c.value;
            s.hasAddress = true;
            // Sends count bits, most significant first unless REVERSE, each as the pulse and space
            // of one or zero: count 3 and value 0b110 go 1, 1, 0, or reversed 0, 1, 1.
            const auto sendBits = [&](quint64 value, quint64 count) {
                for (quint64 i = 0; i < count; ++i) {
                    const quint64 bit = reverse ? i : count - 1 - i;
                    const LircPair& p = (value >> bit) & 1 ? r.one : r.zero;
                    b.mark(p.pulse);
                    b.space(p.space);
                }
            };
            // The frame follows LIRC's order: header, plead, pre_data, pre, the code's bits, post,
            // post_data, ptrail, gap. Zero parts vanish and neighbours of one kind join, so a
            // missing header leaves plead as the first mark.
            b.mark(r.header.pulse);
            b.space(r.header.space);
            b.mark(r.plead);
            sendBits(r.preData, r.preDataBits);
            b.mark(r.pre.pulse);
            b.space(r.pre.space);
            sendBits(c.value, r.bits);
            b.mark(r.post.pulse);
            b.space(r.post.space);
            sendBits(r.postData, r.postDataBits);
            // b.total() includes ptrail from here on: with CONST_LENGTH, gap 108000 and 67500
            // microseconds so far, the closing space is 40500; a frame already as long as the gap
            // gets the whole gap added.
            b.mark(r.ptrail);
            // With CONST_LENGTH the gap is the whole frame's length; otherwise the silence after it.
            b.space(constLength && r.gap > b.total() ? r.gap - b.total() : r.gap);
            // fits() turns false when a joined duration passes 32 bits; the clipped durations are
            // still taken, but the signal now has a problem and loses them below.
            if (!b.fits())
                setProblem(s, c.line, QStringLiteral("the code '%1' is longer than this tool can send"), {c.name});
            s.durations = b.take();
        }
        // Raw and encoded codes both pass IrPronto's duration check, reported at the code's line.
        if (s.usable())
            if (const std::optional<Message> problem = IrPronto::durationsProblem(s.durations, s.carrier))
                setProblem(s, c.line, problem->wording, problem->arguments);
        if (!s.usable())
            s.durations.clear();
        out.append(std::move(s));
    }
}

// A state machine over tokenized lines: outside a remote, among its parameters, in a codes block,
// in a raw_codes block. 'begin' and 'end' count only with a following word, and an 'end' naming
// another block is read as an ordinary line of the current state, so 'end remote' inside a codes
// block becomes a code named "end".
void readLirc(const std::vector<Line>& lines, IrLibraryReader::Library& library) {
    enum class State { Outside, Remote, Codes, RawCodes } state = State::Outside;
    std::optional<LircRemote> remote;
    for (const Line& line : lines) {
        QByteArrayView text = line.text;
        // A '#' anywhere starts a comment, so a value holding '#' is cut there.
        if (const qsizetype hash = text.indexOf('#'); hash >= 0)
            text = trimmed(text.first(hash));
        const std::vector<QByteArrayView> t = tokens(text);
        if (t.empty())
            continue;
        const bool begin = t[0] == "begin" && t.size() > 1;
        const bool end = t[0] == "end" && t.size() > 1;
        switch (state) {
        case State::Outside:
            // Inside a remote, 'begin remote' is read as an unknown parameter and ignored, so a
            // new remote starts only after 'end remote'.
            if (begin && t[1] == "remote") {
                remote.emplace();
                remote->line = line.number;
                state = State::Remote;
            }
            break; // "include" and anything else outside a remote is not read
        case State::Remote:
            if (begin && t[1] == "codes") {
                state = State::Codes;
            } else if (begin && t[1] == "raw_codes") {
                remote->raw = true;
                state = State::RawCodes;
            } else if (end && t[1] == "remote") {
                // The remote is turned into signals as soon as it ends, so entries keep the file's
                // order.
                emitLircRemote(*remote, library.entries);
                remote.reset();
                state = State::Outside;
            } else {
                readLircParameter(*remote, line, t);
            }
            break;
        case State::Codes:
            if (end && t[1] == "codes") {
                state = State::Remote;
            } else {
                LircCode c;
                c.line = line.number;
                // The first token names the code; a code without a usable value still appears,
                // with a problem.
                c.name = shown(t[0]);
                // Further values are the alternatives of a code that toggles; the first is sent.
                const std::optional<quint64> v = t.size() > 1 ? number(t[1], true) : std::nullopt;
                if (!v) {
                    c.problem = {QStringLiteral("'%1' is not a number"), {t.size() > 1 ? shown(t[1]) : QString()}};
                    c.problemLine = line.number;
                }
                c.value = v.value_or(0);
                remote->codes.push_back(std::move(c));
            }
            break;
        case State::RawCodes:
            if (end && t[1] == "raw_codes") {
                state = State::Remote;
            } else if (t[0] == "name") {
                LircCode c;
                c.line = line.number;
                c.name = t.size() > 1 ? shown(t[1]) : QString();
                remote->codes.push_back(std::move(c));
            } else if (remote->codes.empty()) {
                // Durations with no code to hold them become a problem of the whole remote, shown
                // on every code.
                setLircProblem(*remote, line.number, QStringLiteral("durations before the first 'name' line"), {});
            } else {
                LircCode& c = remote->codes.back();
                QByteArrayView bad;
                // After a bad token the rest of that code's durations are not read, so the first
                // bad token is the one reported.
                if (c.problem.wording.isEmpty() && !appendDurations(text, c.durations, &bad)) {
                    c.problem = {notDurationWording, {shown(bad)}};
                    c.problemLine = line.number;
                }
            }
            break;
        }
    }
    if (remote)
        emitLircRemote(*remote, library.entries); // a file cut short still gives the codes it holds
}

// ---- learned-IR files and named Pronto lists --------------------------------------------------------------

void readCodeList(const std::vector<Line>& lines, IrLibraryReader::Library& library) {
    // Each readable line is either a labelled Global Caché "sendir" code or a "name: 0000 …"
    // Pronto raw code; lines that match neither are passed over without a problem.
    for (const Line& line : lines) {
        if (line.text.isEmpty() || line.text.front() == '#')
            continue;
        const std::optional<QString> text = decoded(line.text);
        if (!text)
            continue; // a heading or note that is not text names no code
        IrSignal s;
        s.line = line.number;
        // "sendir" may stand anywhere in the line; what comes before it, less one trailing colon,
        // is the name, so "Power: sendir…" is named "Power".
        const qsizetype sendir = text->indexOf(QLatin1StringView("sendir"));
        if (sendir >= 0) {
            QString label = text->first(sendir).trimmed();
            if (label.endsWith(QLatin1Char(':')))
                label.chop(1);
            s.name = label.trimmed();
            s.kind = IrSignal::Kind::Sendir;
            s.code = text->sliced(sendir);
            // A trial conversion decides whether the code is usable; only then are durations and
            // carrier taken from its Pronto form.
            if (SendirEmit::generalCommand(s.code, QStringLiteral("1")).isEmpty())
                setProblem(s, line.number, QStringLiteral("the Global Caché code cannot be converted"));
            else
                s.durations = IrPronto::durationsOfPronto(KVIRConvert::convertGlobalCache(s.code, 1), &s.carrier);
        } else {
            const qsizetype colon = text->indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            const QString code = text->sliced(colon + 1).trimmed();
            // Only Pronto raw codes, which begin with 0000, are taken; other "key: value" lines
            // give no entry.
            if (!code.startsWith(QLatin1StringView("0000")))
                continue;
            s.name = text->first(colon).trimmed();
            s.kind = IrSignal::Kind::Pronto;
            s.code = code;
            // As with sendir, a code the conversion refuses stays in the list with a problem and
            // no durations.
            if (KVIRConvert::convertProntoRaw(code, QStringLiteral("1"), 1).isEmpty())
                setProblem(s, line.number, QStringLiteral("the code is not a Pronto raw code the conversion accepts"));
            else
                s.durations = IrPronto::durationsOfPronto(code, &s.carrier);
        }
        library.entries.append(std::move(s));
    }
}

} // namespace

namespace IrLibraryReader {

Library read(QByteArrayView bytes) {
    Library library;
    const std::vector<Line> lines = splitLines(bytes);
    size_t first = 0;
    while (first < lines.size() && (lines[first].text.isEmpty() || lines[first].text.front() == '#'))
        ++first;
    const QByteArrayView head = first < lines.size() ? lines[first].text : QByteArrayView();
    const std::vector<QByteArrayView> headTokens = tokens(head);
    if (head.startsWith("Filetype:")) {
        library.format = Format::Flipper;
        // sliced(9) drops the nine bytes of "Filetype:".
        const QByteArrayView type = trimmed(head.sliced(9));
        if (type != "IR signals file" && type != "IR library file") {
            library.problem = {QStringLiteral("the Flipper file type '%1' holds no IR signals"), {shown(type)}};
            return library;
        }
        size_t from = first + 1;
        while (from < lines.size() && (lines[from].text.isEmpty() || lines[from].text.front() == '#'))
            ++from;
        // A Version line is optional; when it is the next line that is neither blank nor a
        // comment, it must be exactly "1".
        if (from < lines.size() && lines[from].text.startsWith("Version:")) {
            const QByteArrayView version = trimmed(lines[from].text.sliced(8));
            if (version != "1") {
                library.problem = {QStringLiteral("the Flipper IR file version %1 is not supported (version 1 is)"),
                                   {shown(version)}};
                return library;
            }
        }
        // Reading starts right after the Filetype line, so the Version line passes through
        // readFlipper as a header field before the first 'name' and is ignored.
        readFlipper(lines, first + 1, library);
    } else if (headTokens.size() >= 2 && headTokens[0] == "begin" && headTokens[1] == "remote") {
        library.format = Format::Lirc;
        // LIRC reading starts at the first line; anything before 'begin remote' is outside a
        // remote and skipped.
        readLirc(lines, library);
    } else {
        library.format = Format::CodeList;
        readCodeList(lines, library);
        // A code list that yields no entry means no format matched, so the format goes back to
        // None with a general message.
        if (library.entries.isEmpty()) {
            library.format = Format::None;
            library.problem = {QStringLiteral("the file is not a Flipper .ir file, a LIRC lircd.conf file, a "
                                              "learned-IR file or a list of named Pronto codes"),
                               {}};
            return library;
        }
    }
    // A Flipper or LIRC file whose header was accepted but which gives no signal gets its own
    // message.
    if (library.entries.isEmpty())
        library.problem = {QStringLiteral("the file holds no IR signals"), {}};
    return library;
}

// Checks folder, open, size and read in that order and reports the first that fails; only a fully
// read file of at most maximumFileSize bytes reaches read().
Library readFile(const QString& path) {
    Library library;
    const QFileInfo info(path);
    QFile file(path);
    if (info.isDir()) {
        library.problem = {QStringLiteral("cannot read %1: it is a folder"), {path}};
    } else if (!file.open(QIODevice::ReadOnly)) {
        library.problem = {QStringLiteral("cannot read %1: %2"), {path, file.errorString()}};
    } else if (file.size() > maximumFileSize) {
        // The limit is shown in whole megabytes, rounded down.
        library.problem = {QStringLiteral("cannot read %1: it is larger than %2 MB"),
                           {path, QString::number(maximumFileSize / (1024 * 1024))}};
    } else {
        const QByteArray bytes = file.readAll();
        // A read error after opening is caught here, so a partly read file is not parsed.
        if (file.error() != QFileDevice::NoError)
            library.problem = {QStringLiteral("cannot read %1: %2"), {path, file.errorString()}};
        else
            return read(bytes);
    }
    return library;
}

} // namespace IrLibraryReader
