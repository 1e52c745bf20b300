/*
 * Turns the bytes of a KVLogText into the text assistive technology reads, and maps positions in
 * it to byte offsets and back. Text form shows each line without its line end, control characters
 * as pictures; Hex form shows four characters per byte, line end included. A '\n' separates lines
 * unless the line continues on the next. update() keeps a list of start positions from
 * m_indexFirst on, dropping gone lines and adding new ones, and every public query calls it first.
 * Positions given out are counted from the first kept line's start, so they shift as old lines go.
 */
#include "KVLogShownText.h"

#include <algorithm>

namespace {

// Beyond Latin-1 control pictures stop at DEL; a C1 control shows as the picture of a substitute.
constexpr char16_t firstPicture = 0x2400;
constexpr char16_t deletePicture = 0x2421;
constexpr char16_t substitutePicture = 0x2426;

} // namespace

bool KVLogShownText::hasPicture(char16_t c) {
    // Tab keeps its own form so it still lays out as a tab; other C0 controls, DEL and C1 get
    // pictures.
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}

QChar KVLogShownText::controlPicture(char16_t c) {
    // Example: 0x1B becomes firstPicture + 0x1B.
    if (c < 0x20)
        return QChar(char16_t(firstPicture + c));
    return QChar(c == 0x7F ? deletePicture : substitutePicture);
}

QString KVLogShownText::withControlPictures(QString text) {
    // Each replacement is one UTF-16 unit for one, so lengths and positions stay the same.
    for (QChar& c : text) {
        if (hasPicture(c.unicode()))
            c = controlPicture(c.unicode());
    }
    return text;
}

qsizetype KVLogShownText::utf16Length(QByteArrayView utf8) {
    qsizetype length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Only lead bytes are counted: bytes C3 A9 E2 82 AC F0 9F 98 80 give 1 + 1 + 2 = 4 units.
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1; // four-byte characters are surrogate pairs
    }
    return length;
}

KVLogText::Range KVLogShownText::shownRange(const KVLogText& text, qint64 line, Form form) {
    const qint64 end = text.lineEnd(line);
    // Hex shows the line-end bytes as "\xHH" too; Text leaves them out.
    return {text.lineStart(line), form == Form::Hex ? end : end - text.lineEndLength(line)};
}

QString KVLogShownText::lineText(const KVLogText& text, qint64 line, Form form, bool pictures) {
    if (form == Form::Hex)
        return text.hexText(text.lineStart(line), text.lineEnd(line));
    return pictures ? withControlPictures(text.lineText(line)) : text.lineText(line);
}

qsizetype KVLogShownText::characterAt(const KVLogText& text, qint64 line, Form form, qint64 offset) {
    const KVLogText::Range shown = shownRange(text, line, form);
    // An offset inside the line end in Text form clamps to the end of the characters shown.
    const qsizetype bytes = qsizetype(std::clamp(offset, shown.from, shown.to) - shown.from);
    if (form == Form::Hex)
        return 4 * bytes;
    if (text.encoding() == KVLogText::Encoding::Latin1)
        return bytes;
    return utf16Length(text.lineBytes(line).first(bytes));
}

qint64 KVLogShownText::offsetOfCharacter(const KVLogText& text, qint64 line, Form form, qsizetype character) {
    const KVLogText::Range shown = shownRange(text, line, form);
    character = std::max<qsizetype>(character, 0);
    qint64 offset;
    if (form == Form::Hex) {
        // Positions 0 and 1 give byte 0, positions 2 to 5 give byte 1: past the middle of a "\xHH"
        // goes to the next byte.
        offset = shown.from + (character + 2) / 4; // the nearer edge of a "\xHH"
    } else if (text.encoding() == KVLogText::Encoding::Latin1) {
        offset = shown.from + character;
    } else {
        // Counted on the bytes, as characterAt counts, so the two always agree.
        const QByteArrayView bytes = text.lineBytes(line).first(qsizetype(shown.to - shown.from));
        qsizetype units = 0;
        qsizetype at = 0;
        for (; at < bytes.size(); ++at) {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            if ((byte & 0xC0) == 0x80)
                continue;
            // Breaks at the first lead byte once the count reaches character: with F0 9F 98 80 41
            // and character 1, units jumps to 2, so the offset becomes 4, after the pair.
            if (units >= character)
                break;
            units += byte >= 0xF0 ? 2 : 1;
        }
        offset = shown.from + at;
    }
    return std::clamp(offset, shown.from, shown.to);
}

KVLogShownText::KVLogShownText(const KVLogText& text, Form form) : m_text(text), m_form(form) {}

void KVLogShownText::reset() {
    // The next update() counts again from the first kept line.
    m_starts.clear();
    m_counted = false;
}

qint64 KVLogShownText::lineLength(qint64 line) const {
    if (m_form == Form::Hex)
        return 4 * (m_text.lineEnd(line) - m_text.lineStart(line));
    const qint64 bytes = m_text.lineEnd(line) - m_text.lineStart(line) - m_text.lineEndLength(line);
    if (m_text.encoding() == KVLogText::Encoding::Latin1)
        return bytes;
    return utf16Length(m_text.lineBytes(line).first(qsizetype(bytes)));
}

qint64 KVLogShownText::separatorAfter(qint64 line) const {
    // The last kept line has no separator, and neither does a line the text marks as continuing on
    // the next.
    return line + 1 < m_text.endLine() && !m_text.continuesOnNextLine(line) ? 1 : 0;
}

void KVLogShownText::update() {
    const qint64 first = m_text.firstLine();
    const qint64 end = m_text.endLine();
    // Starts over when nothing is counted, or when the first kept line lies outside the stored
    // starts, so no stored start is still valid.
    if (!m_counted || first < m_indexFirst || first >= m_indexFirst + qint64(m_starts.size())) {
        // Nothing counted yet, or every line counted is gone: the count begins again at the first line.
        m_starts.assign(1, 0);
        m_indexFirst = first;
        m_counted = true;
        // Counts how often the counting started over.
        ++m_counts;
    }
    // Starts of lines that went are dropped so index 0 stays the first kept line.
    while (m_indexFirst < first) {
        m_starts.pop_front();
        ++m_indexFirst;
    }
    for (qint64 line = m_indexFirst + qint64(m_starts.size()); line + 1 < end; ++line)
        m_starts.push_back(m_starts.back() + lineLength(line - 1) + separatorAfter(line - 1));
}

qint64 KVLogShownText::startOf(qint64 line) const {
    const qint64 indexed = m_indexFirst + qint64(m_starts.size());
    if (line < indexed)
        return m_starts[size_t(line - m_indexFirst)];
    // Lines past the stored starts are summed from the last stored start on each call.
    qint64 start = m_starts.back();
    for (qint64 before = indexed - 1; before < line; ++before)
        start += lineLength(before) + separatorAfter(before);
    return start;
}

qint64 KVLogShownText::lineAtPosition(qint64 absolute) const {
    const qint64 last = m_text.endLine() - 1;
    // Unstored lines are tried from the last backward; otherwise the stored starts are searched,
    // and upper_bound minus one is the last line starting at or before the position.
    for (qint64 line = last; line >= m_indexFirst + qint64(m_starts.size()) - 1 && line > m_text.firstLine(); --line) {
        if (startOf(line) <= absolute)
            return line;
    }
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), absolute);
    return std::max(m_text.firstLine(), m_indexFirst + qint64(it - m_starts.begin()) - 1);
}

qint64 KVLogShownText::length() {
    update();
    const qint64 last = m_text.endLine() - 1;
    // The last line adds no separator, so the length ends at its last character.
    return startOf(last) + lineLength(last) - startOf(m_text.firstLine());
}

qint64 KVLogShownText::origin() {
    update();
    return startOf(m_text.firstLine());
}

qint64 KVLogShownText::positionOf(qint64 offset) {
    update();
    const qint64 line = m_text.lineAt(offset);
    // Relative to the first kept line, plus the characters before the offset within its line.
    return startOf(line) - startOf(m_text.firstLine()) + characterAt(m_text, line, m_form, offset);
}

qint64 KVLogShownText::offsetAt(qint64 position) {
    update();
    // Negative positions count as 0.
    const qint64 absolute = std::max<qint64>(position, 0) + startOf(m_text.firstLine());
    const qint64 line = lineAtPosition(absolute);
    return offsetOfCharacter(m_text, line, m_form, qsizetype(absolute - startOf(line)));
}

QString KVLogShownText::text(qint64 from, qint64 to) {
    update();
    const qint64 base = startOf(m_text.firstLine());
    from = std::max<qint64>(from, 0) + base;
    // Example: kept lines "ab" and "cd" give positions a 0, b 1, '\n' 2, c 3, d 4; text(1, 4)
    // takes "b\n" from the first line and "c" from the second.
    to = std::min(to, length()) + base;
    QString result;
    for (qint64 line = lineAtPosition(from); line < m_text.endLine() && from < to; ++line) {
        const qint64 start = startOf(line);
        // With pictures, so the text read matches the characters painted.
        QString shown = lineText(m_text, line, m_form, true);
        if (separatorAfter(line))
            shown += u'\n';
        const qint64 skip = from - start;
        const qint64 take = std::min<qint64>(to - from, shown.size() - skip);
        result += QStringView(shown).sliced(qsizetype(skip), qsizetype(take));
        from += take;
    }
    return result;
}
