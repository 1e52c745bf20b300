#include "KorbitConversion.h"

#include "KVFileReader.h"
#include "KVIRConvert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace KorbitConversion {

namespace {

const QString GlobalCacheKeyword = QStringLiteral("sendir");
// Every batch command asks for the target form the gateway's emit command.
constexpr qint32 EmitTarget = 4;
// Output is handed to the file in blocks of about this size.
constexpr qsizetype WriteBlock = 64 * 1024;
// Input consumed between two progress reports.
constexpr quint64 ProgressStep = 256 * 1024;

QString tr(const char* text) {
    return QCoreApplication::translate("KorbitConversion", text);
}

Result failure(Error error, const QString& text) {
    Result result;
    result.error = error;
    result.errorText = text;
    return result;
}

#ifdef Q_OS_UNIX
bool sameFileIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Both open files are the same file on disk (the check that cannot be fooled by a path changing
// between the path test and the opening).
bool sameOpenFile(int fdA, int fdB) {
    struct stat a;
    struct stat b;
    if (fdA < 0 || fdB < 0 || ::fstat(fdA, &a) != 0 || ::fstat(fdB, &b) != 0)
        return false;
    return sameFileIdentity(a, b);
}
#endif

} // namespace

namespace {

// A converted line as its parts: the label is the first labelLength characters of the input line.
struct LineParts {
    qsizetype labelLength = 0;
    QString command;
};

std::optional<LineParts> convertParts(const QString& trimmedLine, const QString& portText) {
    const qsizetype at = trimmedLine.indexOf(GlobalCacheKeyword);
    if (at < 0)
        return std::nullopt;
    const QString code = at == 0 ? trimmedLine : trimmedLine.sliced(at);
    const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
    const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
    return LineParts{at, KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, EmitTarget, portText)};
}

void appendUtf8(QByteArray& out, QStringEncoder& encoder, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + encoder.requiredSpace(text.size()));
    char* const end = encoder.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
}

} // namespace

std::optional<Line> convertLine(const QString& trimmedLine, const QString& portText) {
    const auto parts = convertParts(trimmedLine, portText);
    if (!parts)
        return std::nullopt;
    Line line;
    line.converted = !parts->command.isEmpty();
    line.text = trimmedLine.first(parts->labelLength) + parts->command;
    return line;
}

QString defaultOutputFileName(const QString& inputPath) {
    QString name = QFileInfo(inputPath).fileName();
    // A leading dot marks a hidden file rather than an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return QStringLiteral("Varnel-C-") + name + QStringLiteral(".txt");
}

bool isSameFile(const QString& pathA, const QString& pathB) {
    if (pathA.isEmpty() || pathB.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat a;
    struct stat b;
    const QByteArray nativeA = QFile::encodeName(pathA);
    const QByteArray nativeB = QFile::encodeName(pathB);
    if (::stat(nativeA.constData(), &a) == 0 && ::stat(nativeB.constData(), &b) == 0)
        return sameFileIdentity(a, b);
#endif
    const QString canonicalA = QFileInfo(pathA).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(pathB).canonicalFilePath();
}

Result
convertFile(const QString& inputPath, const QString& outputPath, const QString& portText, const Progress& progress) {
    if (inputPath.isEmpty() || outputPath.isEmpty())
        return failure(Error::EmptyPath, tr("No input or output file was given."));
    const QString sameFileText = tr("The output file must not be the input file: %1").arg(outputPath);
    if (isSameFile(inputPath, outputPath))
        return failure(Error::SameFile, sameFileText);

    const std::unique_ptr<KVFileReader> reader = KVFileReader::initWithFilePath(inputPath);

    // Opened without truncating, so that the output can be compared with the input as open files
    // before anything in it is destroyed.
    QFile output(outputPath);
    if (QFileInfo(outputPath).isDir() || !output.open(QIODevice::WriteOnly | QIODevice::Append))
        return failure(Error::CannotOpenOutput,
                       tr("Cannot write the output file %1: %2").arg(outputPath, output.errorString()));
#ifdef Q_OS_UNIX
    if (reader && sameOpenFile(reader->fileHandle()->handle(), output.handle()))
        return failure(Error::SameFile, sameFileText);
#endif
    if (!output.resize(0))
        return failure(Error::CannotOpenOutput,
                       tr("Cannot empty the output file %1: %2").arg(outputPath, output.errorString()));
    if (!reader)
        return failure(Error::CannotReadInput, tr("Cannot read the input file %1.").arg(inputPath));

    Result result;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray pending;
    pending.reserve(WriteBlock + 1024);
    bool writeFailed = false;
    bool cancelled = false;
    auto flush = [&]() {
        if (!pending.isEmpty() && output.write(pending) != pending.size())
            writeFailed = true;
        pending.clear();
    };
    quint64 lastReport = 0;
    const quint64 total = reader->totalFileLength();

    reader->enumerateLinesUsingBlock([&](const QString& trimmedLine, bool& stop) {
        if (const auto parts = convertParts(trimmedLine, portText)) {
            appendUtf8(pending, encoder, QStringView(trimmedLine).first(parts->labelLength));
            appendUtf8(pending, encoder, parts->command);
            pending.append('\n');
            ++(parts->command.isEmpty() ? result.failed : result.converted);
            if (pending.size() >= WriteBlock)
                flush();
        }
        if (writeFailed) {
            stop = true;
            return;
        }
        const quint64 offset = reader->currentOffset();
        if (progress && offset - lastReport >= ProgressStep) {
            lastReport = offset;
            if (!progress(offset, total)) {
                cancelled = true;
                stop = true;
            }
        }
    });
    flush();
    if (!writeFailed && !output.flush())
        writeFailed = true;
    output.close();

    if (writeFailed) {
        Result failed = failure(Error::WriteFailed,
                                tr("Writing the output file %1 failed: %2").arg(outputPath, output.errorString()));
        failed.converted = result.converted;
        failed.failed = result.failed;
        return failed;
    }
    if (cancelled) {
        result.error = Error::Cancelled;
        result.errorText = tr("The conversion was cancelled.");
        return result;
    }
    if (progress)
        progress(reader->currentOffset(), total);
    return result;
}

} // namespace KorbitConversion
