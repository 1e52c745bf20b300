#include "KVFileReader.h"

#include "link/ReplyClassifier.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Bytes fetched from the file per refill of the read-ahead window.
constexpr qsizetype WindowSize = 64 * 1024;
} // namespace

namespace ByteSearch {

Range rangeOfData(QByteArrayView data, QByteArrayView sequence) {
    Range range;
    range.length = sequence.size();
    if (sequence.isEmpty())
        return range;
    range.location = data.indexOf(sequence);
    return range;
}

} // namespace ByteSearch

std::unique_ptr<KVFileReader> KVFileReader::initWithFilePath(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir())
        return nullptr;
    std::unique_ptr<KVFileReader> reader(new KVFileReader);
    reader->m_fileHandle.setFileName(path);
    if (!reader->m_fileHandle.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    reader->setLineDelimiter(QStringLiteral("\n"));
    reader->m_currentOffset = 0;
    reader->m_chunkSize = 10;
    const qint64 size = reader->m_fileHandle.size();
    reader->m_totalFileLength = size > 0 ? quint64(size) : 0;
    return reader;
}

KVFileReader::~KVFileReader() {
    m_fileHandle.close();
    m_currentOffset = 0;
}

void KVFileReader::setLineDelimiter(const QString& delimiter) {
    m_lineDelimiter = delimiter;
    m_delimiterBytes = delimiter.toUtf8();
}

QByteArrayView KVFileReader::window(quint64 offset, qsizetype minBytes, quint64 maxBytes) {
    const quint64 wanted = std::min<quint64>(quint64(minBytes), maxBytes);
    const quint64 windowEnd = m_windowStart + quint64(m_window.size());
    if (offset >= m_windowStart && offset < windowEnd && windowEnd - offset >= wanted)
        return QByteArrayView(m_window).sliced(qsizetype(offset - m_windowStart));
    // The window never holds more than this line may still take, nor (whatever the chunk size) much more
    // than the file held when it was opened.
    const quint64 remaining = m_totalFileLength > offset ? m_totalFileLength - offset : 0;
    quint64 size = std::min<quint64>(maxBytes, std::max<quint64>(wanted, quint64(WindowSize)));
    size = std::min<quint64>(size, remaining + quint64(WindowSize));
    m_window.resize(qsizetype(std::max<quint64>(size, 1)));
    m_windowStart = offset;
    qint64 got = -1;
    if (offset <= quint64(std::numeric_limits<qint64>::max()) && m_fileHandle.seek(qint64(offset)))
        got = m_fileHandle.read(m_window.data(), m_window.size());
    m_window.resize(got > 0 ? got : 0);
    return QByteArrayView(m_window);
}

std::optional<QByteArrayView> KVFileReader::readLineView() {
    if (m_currentOffset >= m_totalFileLength)
        return std::nullopt;
    // Bytes of a longer line gathered so far live in m_line; a line found whole in one piece is
    // handed out as that piece.
    bool gathering = false;
    if (m_line.capacity() > WindowSize)
        m_line = QByteArray();
    else
        m_line.resize(0);
    const qsizetype chunk = std::max<qint32>(m_chunkSize, 1);
    const QByteArrayView delimiter(m_delimiterBytes);
    // Reads of whole chunks stop once they reach the length measured at opening; a file that has grown
    // since then gives at most the rest of the chunk that crosses that length.
    const quint64 lineStart = m_currentOffset;
    const quint64 remaining = m_totalFileLength - lineStart;
    const quint64 partial = remaining % quint64(chunk);
    const quint64 pad = partial == 0 ? 0 : quint64(chunk) - partial;
    const quint64 readLimit = std::numeric_limits<quint64>::max() - lineStart - remaining < pad
                                  ? std::numeric_limits<quint64>::max()
                                  : m_totalFileLength + pad;
    while (m_currentOffset < m_totalFileLength) {
        QByteArrayView piece;
        qsizetype found = ByteSearch::Range::NotFound;
        if (delimiter.size() == 1) {
            // A one-byte delimiter always lies within one chunk, so the chunks can be searched as one
            // run: everything the window holds from here.
            piece = window(m_currentOffset, 1, readLimit - m_currentOffset);
            piece.truncate(qsizetype(std::min<quint64>(quint64(piece.size()), readLimit - m_currentOffset)));
            if (const void* hit = std::memchr(piece.data(), delimiter[0], size_t(piece.size())))
                found = static_cast<const char*>(hit) - piece.data();
        } else {
            piece = window(m_currentOffset, chunk, readLimit - m_currentOffset);
            piece.truncate(std::min(piece.size(), chunk));
            found = ByteSearch::rangeOfData(piece, delimiter).location;
        }
        // The file is shorter than it was when opened: what has been read is the last line.
        if (piece.isEmpty())
            break;
        if (found != ByteSearch::Range::NotFound)
            piece.truncate(found + delimiter.size());
        m_currentOffset += quint64(piece.size());
        if (found != ByteSearch::Range::NotFound && !gathering)
            return piece;
        m_line.append(piece);
        gathering = true;
        if (found != ByteSearch::Range::NotFound)
            break;
    }
    if (m_line.isEmpty())
        return std::nullopt;
    return QByteArrayView(m_line);
}

std::optional<QString> KVFileReader::readLine() {
    const auto bytes = readLineView();
    if (!bytes)
        return std::nullopt;
    return ReplyClassifier::decodeUtf8(bytes->toByteArray());
}

std::optional<QString> KVFileReader::readTrimmedLine() {
    auto line = readLine();
    if (!line)
        return std::nullopt;
    return line->trimmed();
}

void KVFileReader::enumerateLinesUsingBlock(const LineBlock& block) {
    bool stop = false;
    while (!stop) {
        const auto line = readTrimmedLine();
        if (!line)
            return;
        block(*line, stop);
    }
}
