#include "ControlLineReader.h"

void ControlLineReader::append(const QByteArray& bytes) {
    m_input += bytes;
}

std::optional<ControlLineReader::Line> ControlLineReader::takeLine() {
    qsizetype end = m_scanned;
    while (end < m_input.size() && m_input.at(end) != '\r' && m_input.at(end) != '\n')
        ++end;
    if (end == m_input.size()) {
        if (m_discarding) {
            m_input.clear();
            m_scanned = 0;
            return std::nullopt;
        }
        m_scanned = end;
        if (m_input.size() <= m_maxLineLength)
            return std::nullopt;
        // Still no end in sight: answer now rather than hold on to an unbounded line.
        m_discarding = true;
        m_input.clear();
        m_scanned = 0;
        return Line{{}, true};
    }
    // A CR LF pair is one terminator; an LF that arrives later on its own makes an empty line.
    const qsizetype terminatorLength =
        m_input.at(end) == '\r' && end + 1 < m_input.size() && m_input.at(end + 1) == '\n' ? 2 : 1;
    Line line;
    if (m_discarding)
        m_discarding = false; // the tail of a line already answered comes out as an empty line
    else if (end > m_maxLineLength)
        line.overlong = true;
    else
        line.text = m_input.left(end);
    m_input.remove(0, end + terminatorLength);
    m_scanned = 0;
    return line;
}
