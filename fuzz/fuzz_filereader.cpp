// The chunked line reader and the Korbit file conversion over arbitrary file bytes.
#include "ir/KVFileReader.h"
#include "ir/KorbitConversion.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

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

    // With the usual settings the lines read are the file's bytes, in order, up to the first line that
    // is not valid UTF-8.
    {
        auto reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        QByteArray joined;
        while (const auto line = reader->readLine())
            joined += line->toUtf8();
        require(bytes.startsWith(joined));
    }

    // Other chunk sizes and delimiters must end as well.
    if (size > 2) {
        auto reader = KVFileReader::initWithFilePath(input);
        require(reader != nullptr);
        reader->setChunkSize(qint32(data[0] % 16) - 1);
        reader->setLineDelimiter(QString::fromLatin1(reinterpret_cast<const char*>(data + 1), data[1] % 3));
        qint64 lines = 0;
        reader->enumerateLinesUsingBlock([&](const QString&, bool&) { ++lines; });
        require(lines <= qint64(size));
    }

    const QString output = workDir().filePath(QStringLiteral("output.txt"));
    const KorbitConversion::Result result = KorbitConversion::convertFile(input, output, QStringLiteral("1"));
    require(result.ok());
    return 0;
}
