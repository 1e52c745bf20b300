#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Received text held once, as the bytes that arrived, with the start of every line.
//
// CR LF, a lone CR and a lone LF each end a line, wherever the chunks were cut: a CR at the end of one
// chunk and an LF at the start of the next are one line end. A run longer than longestLine bytes without
// a line end is cut into lines of at most that length (at a character boundary for UTF-8) so that no line
// is ever too long to lay out; these cuts are not in the bytes, so copied text never shows them.
//
// Offsets count every byte appended since construction and lines are numbered from the first one ever
// begun, so both stay valid while the oldest lines are dropped and after a clear.
// There is always at least one line: the last one is still open (often empty, after a line end).
class KVLogText {
public:
    enum class Encoding { Utf8, Latin1 };
    enum class Direction { Forward, Backward };
    struct Range {
        qint64 from = 0;
        qint64 to = 0;
        bool operator==(const Range&) const = default;
    };

    static constexpr qsizetype defaultLongestLine = 4096;
    static constexpr qint64 defaultLineLimit = 1'000'000;

    explicit KVLogText(Encoding encoding = Encoding::Utf8, qsizetype longestLine = defaultLongestLine);
    ~KVLogText();
    KVLogText(const KVLogText&) = delete;
    KVLogText& operator=(const KVLogText&) = delete;

    Encoding encoding() const { return m_encoding; }
    void append(QByteArrayView bytes);
    // Drops everything; what is appended afterwards starts a new line.
    void clear();
    // Ends the open line where it stands, as a line end would, without adding a byte: what is appended
    // next starts a line of its own (a CR now and an LF then are not one line end). Like the cut of an
    // overlong line, the break is not in the bytes. False when the open line was empty already.
    bool endOpenLine();

    // Lines kept, the open last line counted only when it holds something; the oldest go first.
    qint64 lineLimit() const { return m_lineLimit; }
    void setLineLimit(qint64 lines);
    // Lines dropped by the limit since construction or the last clear.
    qint64 droppedLines() const { return m_droppedLines; }

    qint64 firstLine() const { return m_firstLine; }
    qint64 endLine() const { return m_firstLine + qint64(m_lineStarts.size() - m_deadStarts); }
    qint64 lineCount() const { return endLine() - m_firstLine; }
    qint64 startOffset() const { return lineStart(m_firstLine); }
    qint64 endOffset() const { return m_endOffset; }
    bool isEmpty() const { return startOffset() == m_endOffset; }

    // line must be in [firstLine(), endLine()).
    qint64 lineStart(qint64 line) const { return m_lineStarts[m_deadStarts + size_t(line - m_firstLine)]; }
    // One past the line's last byte, its line end included.
    qint64 lineEnd(qint64 line) const { return line + 1 < endLine() ? lineStart(line + 1) : m_endOffset; }
    // The line holding the byte at offset; offsets outside the kept bytes give the first or last line.
    qint64 lineAt(qint64 offset) const;
    // The line's bytes, line end included; valid until the next change.
    QByteArrayView lineBytes(qint64 line) const;
    // 0, 1 or 2: the CR, LF or CR LF that ends the line.
    qsizetype lineEndLength(qint64 line) const;
    // The line's characters without its line end.
    QString lineText(qint64 line) const;
    // Whether the line was cut for length: the run of bytes goes on in the next line, with no line end
    // between them (a line ended by endOpenLine does not go on).
    bool continuesOnNextLine(qint64 line) const;

    // Offsets are clamped to the kept bytes.
    QByteArray bytes(qint64 from, qint64 to) const;
    // The characters of the bytes: UTF-8, or one character per byte (Latin-1).
    QString text(qint64 from, qint64 to) const;
    QString text() const { return text(startOffset(), m_endOffset); }
    // "\xHH" for every byte, nothing between.
    QString hexText(qint64 from, qint64 to) const;

    // The nearest match of needle within one line: Forward, the first starting at or after offset;
    // Backward, the last starting before offset. Matches never span a line end, but do span the cuts of a
    // long run, which are not in the bytes.
    std::optional<Range>
    find(const QString& needle, qint64 offset, Direction direction, Qt::CaseSensitivity sensitivity) const;
    // The nearest occurrence of exactly these bytes, line ends and all, in the same sense as find.
    std::optional<Range> findBytes(QByteArrayView needle, qint64 offset, Direction direction) const;

    // Bytes held for the text and its line index.
    qint64 memoryUsed() const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        qsizetype capacity = 0;
        qsizetype size = 0;
        qint64 offset = 0; // offset of data[0]
    };

    const Block& blockAt(qint64 offset) const;
    qsizetype keptBytes(qint64 from, qint64 to) const;
    // Calls piece with every run of kept bytes in [from, to), a block at a time.
    template <typename Piece> void forEachPiece(qint64 from, qint64 to, Piece piece) const;
    // Room for n more bytes in the last block; a full block hands the open line to a new one, so a
    // line's bytes always lie in one block.
    void reserve(qsizetype n);
    void write(const char* bytes, qsizetype n);
    void startLine(qint64 offset);
    void appendRun(const char* bytes, qsizetype n);
    void dropToLimit();
    void compactIndex();
    // One past the last byte a match starting in this line may take: up to `extra` bytes beyond the line,
    // over the cuts of its run only, or over anything with acrossLineEnds.
    qint64 reachEnd(qint64 line, qsizetype extra, bool acrossLineEnds) const;
    std::optional<Range> findInLine(qint64 line,
                                    const QString& needle,
                                    QByteArrayView encodedNeedle,
                                    qint64 offset,
                                    Direction direction,
                                    Qt::CaseSensitivity sensitivity) const;

    Encoding m_encoding;
    qsizetype m_longestLine;
    qint64 m_lineLimit = defaultLineLimit;
    qint64 m_droppedLines = 0;
    std::deque<Block> m_blocks;
    std::vector<qint64> m_lineStarts;
    size_t m_deadStarts = 0; // entries of m_lineStarts before the first kept line
    qint64 m_firstLine = 0;
    qint64 m_endOffset = 0;
    bool m_openLineFollowsCR = false; // the last byte was a CR that ended a line
    std::vector<qint64> m_endedLines; // lines ended by endOpenLine, oldest first
};
