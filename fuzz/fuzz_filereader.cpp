// The chunked line reader and the Korbit file conversion over arbitrary file bytes.
#include "ir/KVFileReader.h"
#include "ir/KorbitConversion.h"
#include "link/ReplyClassifier.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = workDir().filePath(QStringLiteral("input.txt"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }

    // With the usual settings the lines read are the file's lines, each with its line feed, in order,
    // up to the first one that is not valid UTF-8; decoding drops a byte-order mark at a line's start.
    qint64 invalidLine = 0; // counted from 1; 0: every line is UTF-8
    {
        QByteArray expected;
        qint64 lineNumber = 0;
        for (qsizetype start = 0; start < bytes.size();) {
            const qsizetype feed = bytes.indexOf('\n', start);
            const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
            ++lineNumber;
            const std::optional<QString> line = ReplyClassifier::decodeUtf8(bytes.sliced(start, end - start));
            if (!line) {
                invalidLine = lineNumber;
                break;
            }
            expected += line->toUtf8();
            start = end;
        }
        auto reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        QByteArray joined;
        while (const auto line = reader->readLine())
            joined += line->toUtf8();
        require(joined == expected);
    }

    // Whatever the chunk size and delimiter, the raw lines are the file's bytes, each once and in order,
    // and a line holds a one-byte delimiter only at its end.
    if (size > 2) {
        const qint32 chunkSize = qint32(data[0] % 16) - 1;
        const QString delimiter = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), data[1] % 3);
        auto reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        reader->setChunkSize(chunkSize);
        reader->setLineDelimiter(delimiter);
        const QByteArray delimiterBytes = delimiter.toUtf8();
        QByteArray joined;
        while (const auto view = reader->readLineView()) {
            require(!view->isEmpty());
            if (delimiterBytes.size() == 1)
                require(view->indexOf(delimiterBytes[0]) == -1 || view->indexOf(delimiterBytes[0]) == view->size() - 1);
            joined += *view;
        }
        require(joined == bytes);

        // A length measured at opening that the file no longer has: when the file is shorter the walk
        // ends at its end; when it is longer the walk ends within a chunk past that length.
        const quint64 measured = quint64(size) + (data[2] % 2 ? data[2] % 7 : 0) - (data[2] % 2 ? 0 : data[2] % size);
        reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        reader->setChunkSize(chunkSize);
        reader->setLineDelimiter(delimiter);
        reader->setTotalFileLength(measured);
        joined.clear();
        while (const auto view = reader->readLineView())
            joined += *view;
        require(bytes.startsWith(joined));
        require(quint64(joined.size()) >= std::min(measured, quint64(size)));
        require(quint64(joined.size()) < measured + quint64(std::max(chunkSize, 1)));

        // The trimmed-line walk ends as well.
        reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        reader->setChunkSize(chunkSize);
        reader->setLineDelimiter(delimiter);
        qint64 lines = 0;
        reader->enumerateLinesUsingBlock([&](const QString&, bool&) { ++lines; });
        require(lines <= qint64(size));
    }

    const QString output = workDir().filePath(QStringLiteral("output.txt"));
    const KorbitConversion::Result result = KorbitConversion::convertFile(input, output, QStringLiteral("1"));
    // A line that is not UTF-8 ends the walk, and the conversion says so, naming that line.
    if (invalidLine > 0)
        require(result.error == KorbitConversion::Error::InvalidText && result.stoppedAtLine == invalidLine);
    else
        require(result.ok());
    return 0;
}
