// Received bytes appended to a log text in arbitrary chunks.
//
// The first bytes choose the encoding, the longest line, a line limit and where the chunks are cut; the
// rest is the received stream. The text built chunk by chunk must equal the text built from one append
// (same lines, same line ends, same bytes), and each must hold exactly the bytes received: lines that
// join up to the stream, no line end inside a line, no line longer than the longest line, a copy in HEX
// that spells every byte, and a find that only returns what it was asked for.
#include "views/text/KVLogText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& bytes) {
    std::fprintf(stderr, "%s\n stream: %s\n", what, bytes.left(256).toHex(' ').constData());
    std::abort();
}

// The kept text, line by line, as the views read it.
void checkLines(const KVLogText& text, const QByteArray& stream, qsizetype longestLine) {
    const QByteArray kept = text.bytes(text.startOffset(), text.endOffset());
    if (!stream.endsWith(kept) || kept.size() != text.endOffset() - text.startOffset())
        fail("kept bytes are not the end of the stream", stream);
    if (text.lineStart(text.firstLine()) != text.startOffset() || text.endOffset() != stream.size())
        fail("offsets do not count the stream", stream);
    QByteArray joined;
    for (qint64 line = text.firstLine(); line < text.endLine(); ++line) {
        const QByteArray bytes = text.lineBytes(line).toByteArray();
        if (bytes.size() != text.lineEnd(line) - text.lineStart(line))
            fail("line bytes differ from its offsets", stream);
        const qsizetype endLength = text.lineEndLength(line);
        const QByteArray body = bytes.first(bytes.size() - endLength);
        const QByteArray end = bytes.sliced(bytes.size() - endLength);
        if (body.contains('\r') || body.contains('\n'))
            fail("a line end inside a line", stream);
        if (end != "" && end != "\r" && end != "\n" && end != "\r\n")
            fail("a line ends with something that is no line end", stream);
        if (body.size() > longestLine)
            fail("a line longer than the longest line", stream);
        if (end.isEmpty() && line + 1 < text.endLine() && body.size() < longestLine - 3)
            fail("a line cut short without a line end", stream);
        if (line + 1 < text.endLine() && end == "\r" && stream.size() > text.lineEnd(line) &&
            stream[text.lineEnd(line)] == '\n')
            fail("a CR LF split over two lines", stream);
        if (text.lineAt(text.lineStart(line)) != line && !bytes.isEmpty())
            fail("lineAt does not find the line's first byte", stream);
        joined += bytes;
    }
    if (joined != kept)
        fail("lines do not join up to the kept bytes", stream);

    const QString hex = text.hexText(text.startOffset(), text.endOffset());
    if (hex.size() != 4 * kept.size())
        fail("HEX text is not four characters a byte", stream);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString expected = QStringLiteral("\\x%1").arg(uint(uchar(kept[i])), 2, 16, QChar(u'0')).toUpper();
        if (hex.mid(4 * i, 4).toUpper() != expected)
            fail("HEX text does not spell a byte", stream);
    }
    if (text.encoding() == KVLogText::Encoding::Latin1 && text.text() != QString::fromLatin1(kept))
        fail("Latin-1 text is not one character a byte", stream);
}

bool sameLines(const KVLogText& a, const KVLogText& b) {
    if (a.firstLine() != b.firstLine() || a.endLine() != b.endLine() || a.startOffset() != b.startOffset() ||
        a.endOffset() != b.endOffset())
        return false;
    for (qint64 line = a.firstLine(); line < a.endLine(); ++line) {
        if (a.lineStart(line) != b.lineStart(line) || a.lineEndLength(line) != b.lineEndLength(line) ||
            a.lineText(line) != b.lineText(line))
            return false;
    }
    return true;
}

// A match must be the needle, case aside for ASCII letters, inside one line.
void checkFind(const KVLogText& text, const QByteArray& stream, const QByteArray& needleBytes) {
    const QString needle = text.encoding() == KVLogText::Encoding::Utf8 ? QString::fromUtf8(needleBytes)
                                                                        : QString::fromLatin1(needleBytes);
    if (needle.isEmpty())
        return;
    const auto found = text.find(needle, text.startOffset(), KVLogText::Direction::Forward, Qt::CaseInsensitive);
    if (!found)
        return;
    if (found->from < text.startOffset() || found->to > text.endOffset() || found->from >= found->to)
        fail("find returns a range outside the text", stream);
    if (text.lineAt(found->from) != text.lineAt(found->to - 1))
        fail("find returns a match across a line end", stream);
    if (text.text(found->from, found->to).compare(needle, Qt::CaseInsensitive) != 0)
        fail("find returns something that is not the needle", stream);
    const auto back = text.find(needle, found->to, KVLogText::Direction::Backward, Qt::CaseInsensitive);
    if (!back || back->from < found->from)
        fail("find backward from a match's end misses it", stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const uint8_t flags = data[0];
    const auto encoding = (flags & 1) ? KVLogText::Encoding::Latin1 : KVLogText::Encoding::Utf8;
    const qsizetype longestLine = 4 + data[1] % 61;
    const qint64 lineLimit = (flags & 2) ? 1 + data[2] % 16 : KVLogText::defaultLineLimit;
    uint32_t cuts = data[3] | 1u; // chunk lengths come from a small generator seeded here
    const QByteArray stream(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4));

    KVLogText whole(encoding, longestLine);
    whole.setLineLimit(lineLimit);
    whole.append(stream);

    KVLogText chunked(encoding, longestLine);
    chunked.setLineLimit(lineLimit);
    for (qsizetype at = 0; at < stream.size();) {
        cuts ^= cuts << 13;
        cuts ^= cuts >> 17;
        cuts ^= cuts << 5;
        // Mostly short chunks, so CR and LF land at chunk edges often.
        const qsizetype length = std::min<qsizetype>(1 + cuts % ((flags & 4) ? 3 : 40), stream.size() - at);
        chunked.append(QByteArrayView(stream).sliced(at, length));
        at += length;
    }

    if (!sameLines(whole, chunked))
        fail("chunks give other lines than one append", stream);
    if (whole.lineCount() > lineLimit + 1)
        fail("more lines kept than the limit", stream);
    checkLines(whole, stream, longestLine);
    if (!stream.isEmpty()) {
        const qsizetype from = qsizetype(data[2]) % stream.size();
        checkFind(whole, stream, stream.sliced(from, std::min<qsizetype>(1 + data[1] % 5, stream.size() - from)));
    }

    // After a clear the next bytes start a new line, and line numbers go on.
    const qint64 nextLine = chunked.endLine();
    chunked.clear();
    if (!chunked.isEmpty() || chunked.firstLine() != nextLine)
        fail("clear leaves text or renumbers lines", stream);
    chunked.append(stream);
    if (chunked.bytes(chunked.startOffset(), chunked.endOffset()) !=
        whole.bytes(whole.startOffset(), whole.endOffset()))
        fail("text after a clear differs from the same bytes appended fresh", stream);
    return 0;
}
