#pragma once

#include <QByteArray>

#include <optional>

// Cuts the control port's byte stream into command lines. CR, LF and CR LF end a line. A line
// longer than the limit is reported once, as overlong, and its bytes are dropped up to its end,
// so the outcome is the same however the peer's bytes are split into reads. Empty lines (also the
// end of an overlong line that was already answered) are handed out as they are; the gateway
// ignores them.
class ControlLineReader {
public:
    struct Line {
        QByteArray text; // empty for an overlong line
        bool overlong = false;
    };

    // A line longer than this is not a command. Dropping it up to its end keeps a client that never
    // sends a terminator from making the gateway grow without bound.
    static constexpr qsizetype defaultMaxLineLength = 64 * 1024;

    explicit ControlLineReader(qsizetype maxLineLength = defaultMaxLineLength) : m_maxLineLength(maxLineLength) {}

    void append(const QByteArray& bytes);
    // The next complete line, or nothing until more bytes arrive.
    std::optional<Line> takeLine();

private:
    qsizetype m_maxLineLength;
    QByteArray m_input;
    qsizetype m_scanned = 0; // bytes of m_input known to hold no terminator
    bool m_discarding = false;
};
