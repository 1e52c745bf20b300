#include "SendirEmit.h"

#include "KVIRConvert.h"
#include "detail/SendirFields.h"
#include "link/GatewayCommands.h"

#include <QVarLengthArray>

#include <cstring>
#include <limits>

namespace SendirEmit {

namespace {

using detail::maxWord;
using detail::putDuration;
using detail::readNumber;

// Word 2 of a Pronto code is this constant divided by the carrier frequency in Hz, and back.
constexpr quint32 ProntoClock = 4145146;
// The emit command is the gateway's target form of a code.
constexpr qint32 EmitTarget = 4;
// The ID's comma is sought from here on, past the keyword and the connector address.
constexpr qsizetype IdSearchStart = 12;

// The numbers of a code in the plain form, as the emit command needs them.
struct Code {
    quint32 frequencyWord = 0;
    quint32 repeat = 0;
    quint32 oncePairs = 0;
    quint32 repeatPairs = 0;
};

// Durations of the usual code fit on the stack.
using Durations = QVarLengthArray<quint16, 160>;

// A number of the plain form: for bytes, read eight at a time.
inline bool readPlainNumber(const char* s, qsizetype n, qsizetype& pos, quint32& value) {
    return detail::readNumberFast(s, n, pos, value);
}
inline bool readPlainNumber(const char16_t* s, qsizetype n, qsizetype& pos, quint32& value) {
    return readNumber(s, n, pos, value);
}

// A plain number followed by its comma.
template <typename Char> inline bool readField(const Char* s, qsizetype n, qsizetype& pos, quint32& value) {
    if (!readPlainNumber(s, n, pos, value) || pos >= n || s[pos] != Char(','))
        return false;
    ++pos;
    return true;
}

// Reads the fields before the durations of a code in the plain form; pos ends on the first duration.
template <typename Char> bool parseHeader(const Char* s, qsizetype n, Code& code, qsizetype& pos) {
    if (n <= IdSearchStart || n > std::numeric_limits<qint32>::max())
        return false;
    // With exactly two commas before the search start, the comma found there is the third of the text,
    // so the repeat field counted by commas from the start is the field after the frequency.
    int commas = 0;
    for (qsizetype i = 0; i < IdSearchStart; ++i)
        commas += s[i] == Char(',');
    if (commas != 2)
        return false;
    pos = IdSearchStart;
    while (pos < n && s[pos] != Char(','))
        ++pos;
    if (pos == n)
        return false;
    ++pos;

    quint32 frequency = 0;
    quint32 offset = 0;
    if (!readField(s, n, pos, frequency) || !readField(s, n, pos, code.repeat) || !readField(s, n, pos, offset))
        return false;
    if (frequency == 0)
        return false;
    code.frequencyWord = ProntoClock / frequency;
    if (code.frequencyWord == 0 || code.frequencyWord > maxWord)
        return false;
    code.oncePairs = offset < 2 ? 0 : (offset - 1) / 2;
    return code.oncePairs <= maxWord;
}

// The repeat-pair count from the number of durations; false when the general route would refuse it.
bool setRepeatPairs(Code& code, qsizetype durations) {
    const qint64 repeatPairs = qint64(durations / 2) - qint64(code.oncePairs);
    if (repeatPairs < 0 || repeatPairs > qint64(maxWord))
        return false;
    code.repeatPairs = quint32(repeatPairs);
    return true;
}

// Reads a code in the plain form; false for anything else.
template <typename Char> bool parse(const Char* s, qsizetype n, Code& code, Durations& durations) {
    qsizetype pos = 0;
    if (!parseHeader(s, n, code, pos))
        return false;
    while (true) {
        quint32 duration = 0;
        if (!readNumber(s, n, pos, duration) || duration > maxWord)
            return false;
        durations.append(quint16(duration));
        if (pos == n)
            break;
        if (s[pos] != Char(','))
            return false;
        ++pos;
    }
    return setRepeatPairs(code, durations.size());
}

// The most the command can take besides the port text: its head, five characters per duration, and room
// for the widest store past the end.
qsizetype commandBound(qsizetype durations) {
    return GatewayCommands::irEmitHeadBound + durations * 5 + 16;
}

template <typename Char, typename PortChar>
Char* writeHead(Char* out, const Code& code, const PortChar* port, qsizetype portSize) {
    return GatewayCommands::writeIrEmitHead(out, port, portSize, ProntoClock / code.frequencyWord, code.repeat,
                                            code.repeatPairs != 0 ? code.oncePairs + 1 : 1);
}

template <typename Char, typename PortChar>
Char* writeCommand(Char* out, const Code& code, const Durations& durations, const PortChar* port, qsizetype portSize) {
    out = writeHead(out, code, port, portSize);
    for (const quint16 duration : durations)
        out = putDuration(out, duration);
    return out;
}

// Label, command and (with lineFeed) a line feed for a code of bytes; with a cache, durations are
// taken from it where they can be.
bool appendBytes(QByteArray& out,
                 QByteArrayView label,
                 QByteArrayView code,
                 QByteArrayView port,
                 detail::DurationTable* cache,
                 bool lineFeed) {
    const char* const s = code.data();
    const qsizetype n = code.size();
    Code parsed;
    qsizetype pos = 0;
    if (!parseHeader(s, n, parsed, pos))
        return false;

    const qsizetype start = out.size();
    const qsizetype headRoom = GatewayCommands::irEmitHeadBound + port.size();
    const qsizetype mostDurations = (n - pos + 1) / 2;
    out.resize(start + label.size() + headRoom + commandBound(mostDurations) + 1);
    char* const lineBegin = out.data() + start;
    if (!label.isEmpty())
        std::memcpy(lineBegin, label.data(), size_t(label.size()));
    char* const begin = lineBegin + label.size();

    // The head's length depends on the number of durations only through the repeat start, which is
    // the once-pair count + 1 or 1. When both take one digit the head goes first with the former and
    // that digit is set once the durations are counted; otherwise the durations are written after room
    // for the longest head and moved up to it.
    const bool headFirst = parsed.oncePairs + 1 < 0x10;
    char* headEnd = nullptr;
    char* durationsBegin = begin + headRoom;
    if (headFirst) {
        parsed.repeatPairs = 1;
        headEnd = writeHead(begin, parsed, port.data(), port.size());
        durationsBegin = headEnd;
    }
    char* end = durationsBegin;
    qsizetype count = 0;
    const bool read = detail::writeDurations(s, n, pos, cache, end, count);
    if (!read || !setRepeatPairs(parsed, count)) {
        out.truncate(start);
        return false;
    }
    if (headFirst) {
        headEnd[-1] = HexNumber::digits[parsed.repeatPairs != 0 ? parsed.oncePairs + 1 : 1];
    } else {
        headEnd = writeHead(begin, parsed, port.data(), port.size());
        std::memmove(headEnd, durationsBegin, size_t(end - durationsBegin));
        end = headEnd + (end - durationsBegin);
    }
    if (lineFeed)
        *end++ = '\n';
    out.truncate(end - out.constData());
    return true;
}

} // namespace

DurationCache::DurationCache() : m_table(std::make_unique<detail::DurationTable>()) {}
DurationCache::~DurationCache() = default;

bool appendCommand(QString& out, QStringView code, QStringView port) {
    Code parsed;
    Durations durations;
    if (!parse(reinterpret_cast<const char16_t*>(code.data()), code.size(), parsed, durations))
        return false;
    const qsizetype start = out.size();
    out.resize(start + port.size() + commandBound(durations.size()));
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    const char16_t* const end =
        writeCommand(begin, parsed, durations, reinterpret_cast<const char16_t*>(port.data()), port.size());
    out.truncate(start + (end - begin));
    return true;
}

bool appendCommand(QByteArray& out, QByteArrayView code, QByteArrayView port) {
    return appendBytes(out, QByteArrayView(), code, port, nullptr, false);
}

bool appendCommandLine(
    QByteArray& out, QByteArrayView label, QByteArrayView code, QByteArrayView port, DurationCache& cache) {
    return appendBytes(out, label, code, port, cache.m_table.get(), true);
}

QString generalCommand(const QString& code, const QString& port) {
    const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
    const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
    return KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, EmitTarget, port);
}

} // namespace SendirEmit
