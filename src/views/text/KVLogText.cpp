#include "KVLogText.h"

#include "link/HexCode.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks start small so a short log costs little, and stop growing at a size that keeps a new block
// cheap to allocate and lets the oldest bytes go a block at a time.
constexpr qsizetype smallestBlock = 16 * 1024;
constexpr qsizetype largestBlock = 1024 * 1024;
// Index entries dropped from the front are removed in one go once they are this many and at least half.
constexpr size_t compactAfter = 4096;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether needle stands at position i of haystack, ASCII letters compared without case.
bool matchesFoldedAt(QByteArrayView haystack, QByteArrayView needle, qsizetype i) {
    for (qsizetype k = 0; k < needle.size(); ++k) {
        if (foldAscii(haystack[i + k]) != foldAscii(needle[k]))
            return false;
    }
    return true;
}

// The first (last) position at or after (before) `from` where needle starts; -1 for none.
qsizetype indexOfFolded(QByteArrayView haystack, QByteArrayView needle, qsizetype from) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= haystack.size() - needle.size(); ++i) {
        if (matchesFoldedAt(haystack, needle, i))
            return i;
    }
    return -1;
}

qsizetype lastIndexOfFolded(QByteArrayView haystack, QByteArrayView needle, qsizetype from) {
    for (qsizetype i = std::min(from, haystack.size() - needle.size()); i >= 0; --i) {
        if (matchesFoldedAt(haystack, needle, i))
            return i;
    }
    return -1;
}

// Length of the well-formed UTF-8 sequence at bytes[at], or 0 when none starts there.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = at + 2; i < at + length; ++i) {
        if (!isUtf8Continuation(bytes[i]))
            return 0;
    }
    return length;
}

// The characters of the bytes, and where each one starts (one entry more: the end). A byte that starts
// no well-formed sequence is a U+FFFD of its own, so every character maps back to exactly its bytes.
QString decodeWithOffsets(QByteArrayView bytes, KVLogText::Encoding encoding, std::vector<qsizetype>& starts) {
    QString text;
    text.reserve(bytes.size());
    starts.clear();
    starts.reserve(size_t(bytes.size()) + 1);
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = encoding == KVLogText::Encoding::Utf8 ? utf8SequenceLength(bytes, at) : 1;
        if (length == 0)
            text += QChar::ReplacementCharacter;
        else if (encoding == KVLogText::Encoding::Utf8)
            text += QString::fromUtf8(bytes.sliced(at, length));
        else
            text += QChar(static_cast<unsigned char>(bytes[at]));
        // One start for each UTF-16 unit the character took (two for one beyond the BMP).
        starts.resize(size_t(text.size()), at);
        at += std::max<qsizetype>(length, 1);
    }
    starts.push_back(bytes.size());
    return text;
}

} // namespace

KVLogText::KVLogText(Encoding encoding, qsizetype longestLine)
    : m_encoding(encoding), m_longestLine(std::max<qsizetype>(longestLine, 4)) {
    m_lineStarts.push_back(0);
}

KVLogText::~KVLogText() = default;

void KVLogText::setLineLimit(qint64 lines) {
    m_lineLimit = std::max<qint64>(lines, 1);
    dropToLimit();
}

void KVLogText::clear() {
    const qint64 nextLine = endLine();
    m_blocks.clear();
    std::vector<qint64>().swap(m_lineStarts);
    m_lineStarts.push_back(m_endOffset);
    m_deadStarts = 0;
    m_firstLine = nextLine;
    m_droppedLines = 0;
    m_openLineFollowsCR = false;
    m_endedLines.clear();
}

void KVLogText::append(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        if (*p == '\n' && m_openLineFollowsCR) {
            // The LF completes the CR LF of the line before, wherever the chunks were cut: it belongs to
            // that line, and the open line starts after it. Writing the CR left room for it.
            write(p, 1);
            m_lineStarts.back() = m_endOffset;
            m_openLineFollowsCR = false;
            ++p;
        } else if (isLineEnd(*p)) {
            reserve(*p == '\r' ? 2 : 1);
            write(p, 1);
            startLine(m_endOffset);
            m_openLineFollowsCR = *p == '\r';
            ++p;
        } else {
            const char* runEnd = std::find_if(p, end, isLineEnd);
            appendRun(p, runEnd - p);
            m_openLineFollowsCR = false;
            p = runEnd;
        }
    }
    dropToLimit();
}

bool KVLogText::endOpenLine() {
    m_openLineFollowsCR = false;
    if (m_lineStarts.back() == m_endOffset)
        return false;
    m_endedLines.push_back(endLine() - 1);
    startLine(m_endOffset);
    dropToLimit();
    return true;
}

void KVLogText::appendRun(const char* bytes, qsizetype n) {
    while (n > 0) {
        const qint64 open = m_lineStarts.back();
        const qint64 length = m_endOffset - open;
        if (length >= m_longestLine) {
            qint64 cut = m_endOffset;
            if (m_encoding == Encoding::Utf8 && isUtf8Continuation(*bytes)) {
                // Cut before the character that is still open, so every line decodes on its own.
                const Block& block = m_blocks.back();
                for (qint64 at = m_endOffset - 1; at > open && at >= m_endOffset - 3; --at) {
                    if (!isUtf8Continuation(block.data[at - block.offset])) {
                        cut = at;
                        break;
                    }
                }
            }
            startLine(cut);
            continue;
        }
        const qsizetype take = std::min<qsizetype>(n, m_longestLine - length);
        reserve(take);
        write(bytes, take);
        bytes += take;
        n -= take;
    }
}

void KVLogText::startLine(qint64 offset) {
    m_lineStarts.push_back(offset);
}

void KVLogText::reserve(qsizetype n) {
    if (!m_blocks.empty() && m_blocks.back().capacity - m_blocks.back().size >= n)
        return;
    const qint64 open = m_lineStarts.back();
    const qsizetype openLength = qsizetype(m_endOffset - open);
    const qint64 kept = m_endOffset - startOffset();
    Block block;
    block.capacity = std::max<qsizetype>(std::clamp<qint64>(kept, smallestBlock, largestBlock),
                                         std::max(openLength + n, 4 * (m_longestLine + 2)));
    block.data = std::make_unique<char[]>(size_t(block.capacity));
    block.offset = open;
    if (openLength > 0) {
        Block& last = m_blocks.back();
        std::memcpy(block.data.get(), last.data.get() + (open - last.offset), size_t(openLength));
        last.size -= openLength;
        block.size = openLength;
        if (last.size == 0)
            m_blocks.pop_back();
    }
    m_blocks.push_back(std::move(block));
}

void KVLogText::write(const char* bytes, qsizetype n) {
    Block& block = m_blocks.back();
    std::memcpy(block.data.get() + block.size, bytes, size_t(n));
    block.size += n;
    m_endOffset += n;
}

void KVLogText::dropToLimit() {
    const bool openLineEmpty = m_lineStarts.back() == m_endOffset;
    const qint64 counted = lineCount() - (openLineEmpty ? 1 : 0);
    if (counted <= m_lineLimit)
        return;
    const qint64 drop = counted - m_lineLimit;
    m_deadStarts += size_t(drop);
    m_firstLine += drop;
    m_droppedLines += drop;
    const qint64 start = startOffset();
    while (m_blocks.size() > 1 && m_blocks[1].offset <= start)
        m_blocks.pop_front();
    m_endedLines.erase(m_endedLines.begin(), std::lower_bound(m_endedLines.begin(), m_endedLines.end(), m_firstLine));
    compactIndex();
}

void KVLogText::compactIndex() {
    if (m_deadStarts < compactAfter || m_deadStarts * 2 < m_lineStarts.size())
        return;
    m_lineStarts.erase(m_lineStarts.begin(), m_lineStarts.begin() + qsizetype(m_deadStarts));
    m_deadStarts = 0;
}

const KVLogText::Block& KVLogText::blockAt(qint64 offset) const {
    auto it = std::upper_bound(m_blocks.begin(), m_blocks.end(), offset,
                               [](qint64 value, const Block& block) { return value < block.offset; });
    return it == m_blocks.begin() ? *it : *(it - 1);
}

qint64 KVLogText::lineAt(qint64 offset) const {
    const auto first = m_lineStarts.begin() + qsizetype(m_deadStarts);
    const auto it = std::upper_bound(first, m_lineStarts.end(), offset);
    return it == first ? m_firstLine : m_firstLine + qint64(it - first) - 1;
}

QByteArrayView KVLogText::lineBytes(qint64 line) const {
    const qint64 start = lineStart(line);
    const qint64 end = lineEnd(line);
    if (end == start)
        return {};
    const Block& block = blockAt(start);
    return QByteArrayView(block.data.get() + (start - block.offset), end - start);
}

qsizetype KVLogText::lineEndLength(qint64 line) const {
    const QByteArrayView bytes = lineBytes(line);
    if (bytes.endsWith("\r\n"))
        return 2;
    return !bytes.isEmpty() && isLineEnd(bytes.back()) ? 1 : 0;
}

bool KVLogText::continuesOnNextLine(qint64 line) const {
    return line + 1 < endLine() && lineEndLength(line) == 0 &&
           !std::binary_search(m_endedLines.begin(), m_endedLines.end(), line);
}

QString KVLogText::lineText(qint64 line) const {
    const QByteArrayView bytes = lineBytes(line).chopped(lineEndLength(line));
    return m_encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

qsizetype KVLogText::keptBytes(qint64 from, qint64 to) const {
    return qsizetype(std::max<qint64>(0, std::min(to, m_endOffset) - std::max(from, startOffset())));
}

template <typename Piece> void KVLogText::forEachPiece(qint64 from, qint64 to, Piece piece) const {
    from = std::max(from, startOffset());
    to = std::min(to, m_endOffset);
    if (from >= to)
        return;
    auto it = m_blocks.begin() + (&blockAt(from) - &m_blocks.front());
    for (qint64 at = from; at < to; ++it) {
        const qint64 blockEnd = std::min(it->offset + it->size, to);
        piece(QByteArrayView(it->data.get() + (at - it->offset), blockEnd - at));
        at = blockEnd;
    }
}

QByteArray KVLogText::bytes(qint64 from, qint64 to) const {
    QByteArray result;
    result.reserve(keptBytes(from, to));
    forEachPiece(from, to, [&result](QByteArrayView piece) { result.append(piece); });
    return result;
}

QString KVLogText::text(qint64 from, qint64 to) const {
    QString result;
    // A UTF-8 text never holds more characters than bytes; blocks always end between two characters.
    result.reserve(keptBytes(from, to));
    forEachPiece(from, to, [this, &result](QByteArrayView piece) {
        if (m_encoding == Encoding::Utf8)
            result.append(QString::fromUtf8(piece));
        else
            result.append(QLatin1StringView(piece));
    });
    return result;
}

QString KVLogText::hexText(qint64 from, qint64 to) const {
    QString result;
    result.reserve(4 * keptBytes(from, to));
    forEachPiece(from, to, [&result](QByteArrayView piece) {
        HexByteString::appendEscapedHex(result, QByteArray::fromRawData(piece.data(), piece.size()));
    });
    return result;
}

std::optional<KVLogText::Range>
KVLogText::find(const QString& needle, qint64 offset, Direction direction, Qt::CaseSensitivity sensitivity) const {
    if (needle.isEmpty())
        return std::nullopt;
    QByteArray encoded;
    if (m_encoding == Encoding::Latin1) {
        if (std::any_of(needle.begin(), needle.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return std::nullopt; // no byte shows as this character
        encoded = needle.toLatin1();
    } else {
        encoded = needle.toUtf8();
    }
    offset = std::clamp(offset, startOffset(), m_endOffset);
    const qint64 startLine = lineAt(offset);
    if (direction == Direction::Forward) {
        for (qint64 line = startLine; line < endLine(); ++line) {
            if (auto match = findInLine(line, needle, encoded, offset, direction, sensitivity))
                return match;
        }
    } else {
        for (qint64 line = startLine; line >= m_firstLine; --line) {
            if (auto match = findInLine(line, needle, encoded, offset, direction, sensitivity))
                return match;
        }
    }
    return std::nullopt;
}

qint64 KVLogText::reachEnd(qint64 line, qsizetype extra, bool acrossLineEnds) const {
    qint64 end = lineEnd(line) - (acrossLineEnds ? 0 : lineEndLength(line));
    if (!acrossLineEnds && !continuesOnNextLine(line))
        return end;
    // Cut lines end without a line end, so the next one's bytes follow on directly.
    for (qint64 next = line + 1; extra > 0 && next < endLine(); ++next) {
        const qint64 nextEnd = lineEnd(next) - (acrossLineEnds ? 0 : lineEndLength(next));
        const qint64 take = std::min<qint64>(extra, nextEnd - end);
        end += take;
        extra -= qsizetype(take);
        if (!acrossLineEnds && !continuesOnNextLine(next))
            break;
    }
    return end;
}

std::optional<KVLogText::Range> KVLogText::findInLine(qint64 line,
                                                      const QString& needle,
                                                      QByteArrayView encodedNeedle,
                                                      qint64 offset,
                                                      Direction direction,
                                                      Qt::CaseSensitivity sensitivity) const {
    const QByteArrayView own = lineBytes(line).chopped(lineEndLength(line));
    const qint64 base = lineStart(line);
    const bool forward = direction == Direction::Forward;
    // Forward: matches starting at or after `from`; backward: matches starting before it. Either way a
    // match starts in this line and may run on into the rest of a long run.
    const qsizetype from = qsizetype(std::clamp<qint64>(offset - base, 0, own.size()));
    if (own.isEmpty() || (!forward && from == 0))
        return std::nullopt;
    const bool byBytes = sensitivity == Qt::CaseSensitive || isAscii(needle);
    // Folding the case of a character beyond ASCII may change its length in bytes; four a character covers
    // the longest.
    const qsizetype reach = byBytes ? encodedNeedle.size() - 1 : 4 * needle.size();
    QByteArray joined;
    QByteArrayView bytes = own;
    const qint64 end = reachEnd(line, reach, false);
    if (end > base + own.size()) {
        joined = this->bytes(base, end);
        bytes = joined;
    }

    if (byBytes) {
        // A byte search is exact here: in UTF-8 an encoded character can only match at a character start,
        // and an ASCII needle only ever matches ASCII letters, whatever their case.
        qsizetype at;
        if (sensitivity == Qt::CaseSensitive)
            at = forward ? bytes.indexOf(encodedNeedle, from) : bytes.lastIndexOf(encodedNeedle, from - 1);
        else
            at =
                forward ? indexOfFolded(bytes, encodedNeedle, from) : lastIndexOfFolded(bytes, encodedNeedle, from - 1);
        if (at < 0 || at >= own.size())
            return std::nullopt;
        return Range{base + at, base + at + encodedNeedle.size()};
    }

    // Letters beyond ASCII compared without case: on the characters, each knowing its bytes (bytes that
    // are not UTF-8 included), so the match found is exactly the bytes that show it.
    std::vector<qsizetype> starts;
    const QString text = decodeWithOffsets(bytes, m_encoding, starts);
    const qsizetype fromChar = std::lower_bound(starts.begin(), starts.end(), from) - starts.begin();
    const qsizetype at =
        forward ? text.indexOf(needle, fromChar, sensitivity) : text.lastIndexOf(needle, fromChar - 1, sensitivity);
    if (at < 0 || starts[size_t(at)] >= own.size())
        return std::nullopt;
    return Range{base + starts[size_t(at)], base + starts[size_t(at + needle.size())]};
}

std::optional<KVLogText::Range> KVLogText::findBytes(QByteArrayView needle, qint64 offset, Direction direction) const {
    if (needle.isEmpty())
        return std::nullopt;
    offset = std::clamp(offset, startOffset(), m_endOffset);
    const bool forward = direction == Direction::Forward;
    // Line by line, each with as many bytes after it as a match starting in it can take.
    for (qint64 line = lineAt(offset); line >= m_firstLine && line < endLine(); line += forward ? 1 : -1) {
        const qint64 base = lineStart(line);
        const qsizetype own = qsizetype(lineEnd(line) - base);
        const qsizetype from = qsizetype(std::clamp<qint64>(offset - base, 0, own));
        if (own == 0 || (!forward && from == 0))
            continue;
        const QByteArray bytes = this->bytes(base, reachEnd(line, needle.size() - 1, true));
        const qsizetype at = forward ? bytes.indexOf(needle, from) : bytes.lastIndexOf(needle, from - 1);
        if (at >= 0 && at < own)
            return Range{base + at, base + at + needle.size()};
    }
    return std::nullopt;
}

qint64 KVLogText::memoryUsed() const {
    qint64 used = qint64(m_lineStarts.capacity() * sizeof(qint64));
    for (const Block& block : m_blocks)
        used += block.capacity;
    return used;
}
