#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Byte search on a buffer, as the line reader uses it to find its delimiter.
namespace ByteSearch {
struct Range {
    static constexpr qsizetype NotFound = -1;
    qsizetype location = NotFound;
    qsizetype length = 0;
};
// First complete occurrence of sequence in data, with the sequence's length; NotFound when there is
// none (an empty sequence is never found).
Range rangeOfData(QByteArrayView data, QByteArrayView sequence);
} // namespace ByteSearch

// Reads a text file line by line without loading it whole: each line is cut from the bytes that follow
// the remembered offset, in chunks of chunkSize bytes, at the first delimiter found within a chunk.
// A line that is not valid UTF-8 ends the walk as the end of the file does. Reads go through a small
// read-ahead window, so memory stays bounded by the longest line plus that window.
class KVFileReader {
public:
    using LineBlock = std::function<void(const QString& line, bool& stop)>;

    // nullptr when the path cannot be opened for reading (missing file, folder, no permission).
    static std::unique_ptr<KVFileReader> initWithFilePath(const QString& path);
    ~KVFileReader();
    KVFileReader(const KVFileReader&) = delete;
    KVFileReader& operator=(const KVFileReader&) = delete;

    // The next line including its delimiter when it has one; nullopt at the end of the file, when the
    // file turns out shorter than measured at opening, or for a line that is not valid UTF-8.
    std::optional<QString> readLine();
    // The bytes readLine() would decode, delimiter included, without a copy where the line lies in the
    // read-ahead window; valid until the next read. nullopt at the end of the file or when the file
    // turns out shorter than measured at opening. For callers that can work on the bytes themselves.
    std::optional<QByteArrayView> readLineView();
    // readLine() with white space and line ends removed from both ends.
    std::optional<QString> readTrimmedLine();
    // Calls block with each trimmed line in order until the lines run out or block sets stop.
    void enumerateLinesUsingBlock(const LineBlock& block);

    QFile* fileHandle() { return &m_fileHandle; }
    QString lineDelimiter() const { return m_lineDelimiter; }
    void setLineDelimiter(const QString& delimiter);
    quint64 currentOffset() const { return m_currentOffset; }
    void setCurrentOffset(quint64 offset) { m_currentOffset = offset; }
    // Below 1 reads as 1.
    qint32 chunkSize() const { return m_chunkSize; }
    void setChunkSize(qint32 size) { m_chunkSize = size; }
    quint64 totalFileLength() const { return m_totalFileLength; }
    void setTotalFileLength(quint64 length) { m_totalFileLength = length; }

private:
    KVFileReader() = default;
    // The bytes of the file from offset on that the window holds, refilled so that at least minBytes
    // (at most maxBytes) are there unless the file ends first; empty at the end of the file.
    QByteArrayView window(quint64 offset, qsizetype minBytes, quint64 maxBytes);

    QFile m_fileHandle;
    QString m_lineDelimiter;
    QByteArray m_delimiterBytes;
    quint64 m_currentOffset = 0;
    qint32 m_chunkSize = 10;
    quint64 m_totalFileLength = 0;

    QByteArray m_window;
    quint64 m_windowStart = 0;
    // A line that spans more than one refill of the window is gathered here.
    QByteArray m_line;
};
