#include "KorbitConversion.h"

#include "KVFileReader.h"
#include "KVIRConvert.h"
#include "SendirEmit.h"
#include "detail/AsciiBytes.h"
#include "link/ReplyClassifier.h"
#include "platform/FileIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cstring>
#include <string_view>

namespace KorbitConversion {

namespace {

const QString GlobalCacheKeyword = QStringLiteral("sendir");
// Output is handed to the file in blocks of about this size.
constexpr qsizetype WriteBlock = 64 * 1024;
// Input consumed between two progress reports.
constexpr quint64 ProgressStep = 256 * 1024;

void setError(Result& result, Error error, const char* wording, const QStringList& arguments) {
    result.error = error;
    result.errorMessage = {QString::fromUtf8(wording), arguments};
    result.errorText = result.errorMessage.text();
}

Result failure(Error error, const char* wording, const QStringList& arguments = {}) {
    Result result;
    setError(result, error, wording, arguments);
    return result;
}

} // namespace

namespace {

// Where "sendir" first occurs in bytes, or -1. The library's search sets up a general matcher for
// every call, which costs more than the short lines of a Korbit file take to scan.
qsizetype indexOfSendir(QByteArrayView bytes) {
    const size_t at = std::string_view(bytes.data(), size_t(bytes.size())).find("sendir");
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

bool isAscii(QStringView text) {
    char16_t high = 0;
    for (const QChar c : text)
        high |= c.unicode();
    return high < 0x80;
}

// The white space that trimming a decoded line removes, as far as ASCII goes.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView trimmedAscii(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isAsciiSpace(bytes[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

void appendUtf8(QByteArray& out, QStringEncoder& encoder, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + encoder.requiredSpace(text.size()));
    char* const end = encoder.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
}

// The port text as the direct conversion of ASCII lines writes it; empty when the port text is not
// ASCII, and every line then goes through the decoded path.
struct AsciiPort {
    bool usable = false;
    QByteArray bytes;
};

// The output line for one trimmed line of text, appended to out as UTF-8 with its line feed; false
// (and nothing appended) for a line without "sendir". converted tells whether a command was made.
bool appendLine(
    QByteArray& out, QStringEncoder& encoder, const QString& trimmedLine, const QString& portText, bool& converted) {
    const qsizetype at = trimmedLine.indexOf(GlobalCacheKeyword);
    if (at < 0)
        return false;
    appendUtf8(out, encoder, QStringView(trimmedLine).first(at));
    const QString code = at == 0 ? trimmedLine : trimmedLine.sliced(at);
    const QString command = SendirEmit::generalCommand(code, portText);
    appendUtf8(out, encoder, command);
    out.append('\n');
    converted = !command.isEmpty();
    return true;
}

// The same for a trimmed line of ASCII bytes: the label and a plain code need no decoding at all.
bool appendAsciiLine(QByteArray& out,
                     QStringEncoder& encoder,
                     QByteArrayView trimmedLine,
                     const AsciiPort& port,
                     SendirEmit::DurationCache& cache,
                     const QString& portText,
                     bool& converted) {
    const qsizetype at = indexOfSendir(trimmedLine);
    if (at < 0)
        return false;
    const QByteArrayView label = trimmedLine.first(at);
    const QByteArrayView code = trimmedLine.sliced(at);
    converted = true;
    if (port.usable && SendirEmit::appendCommandLine(out, label, code, port.bytes, cache))
        return true;
    out.append(label);
    const QString command = SendirEmit::generalCommand(QString::fromLatin1(code), portText);
    appendUtf8(out, encoder, command);
    converted = !command.isEmpty();
    out.append('\n');
    return true;
}

} // namespace

QString Message::text(const QString& otherWording) const {
    // One pass, so that an argument holding "%2" stays as it is.
    QString out;
    out.reserve(otherWording.size());
    for (qsizetype i = 0; i < otherWording.size(); ++i) {
        const QChar c = otherWording.at(i);
        if (c == u'%' && i + 1 < otherWording.size() && otherWording.at(i + 1).isDigit()) {
            const int n = otherWording.at(i + 1).digitValue();
            if (n >= 1 && n <= arguments.size()) {
                out += arguments.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::optional<Line> convertLine(const QString& trimmedLine, const QString& portText) {
    const qsizetype at = trimmedLine.indexOf(GlobalCacheKeyword);
    if (at < 0)
        return std::nullopt;
    const QStringView code = QStringView(trimmedLine).sliced(at);
    Line line;
    line.text.reserve(trimmedLine.size() + portText.size() + 32);
    line.text.append(QStringView(trimmedLine).first(at));
    line.converted = true;
    if (!SendirEmit::appendCommand(line.text, code, portText)) {
        const QString command = SendirEmit::generalCommand(code.toString(), portText);
        line.text.append(command);
        line.converted = !command.isEmpty();
    }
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
    return FileIdentity::isSameFile(pathA, pathB);
}

Result
convertFile(const QString& inputPath, const QString& outputPath, const QString& portText, const Progress& progress) {
    if (inputPath.isEmpty() || outputPath.isEmpty())
        return failure(Error::EmptyPath, "No input or output file was given.");
    const char* const sameFileWording = "The output file must not be the input file: %1";
    if (isSameFile(inputPath, outputPath))
        return failure(Error::SameFile, sameFileWording, {outputPath});

    const std::unique_ptr<KVFileReader> reader = KVFileReader::initWithFilePath(inputPath);

    // Opened without truncating, so that the output can be compared with the input as open files
    // before anything in it is destroyed.
    QFile output(outputPath);
    if (QFileInfo(outputPath).isDir() || !output.open(QIODevice::WriteOnly | QIODevice::Append))
        return failure(Error::CannotOpenOutput, "Cannot write the output file %1: %2",
                       {outputPath, output.errorString()});
    if (reader && FileIdentity::isSameOpenFile(*reader->fileHandle(), output))
        return failure(Error::SameFile, sameFileWording, {outputPath});
    if (!output.resize(0))
        return failure(Error::CannotOpenOutput, "Cannot empty the output file %1: %2",
                       {outputPath, output.errorString()});
    if (!reader)
        return failure(Error::CannotReadInput, "Cannot read the input file %1.", {inputPath});

    Result result;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray pending;
    pending.reserve(WriteBlock + 1024);
    bool writeFailed = false;
    bool cancelled = false;
    // Lines taken from the reader so far; when one is not UTF-8 text, its number is this plus one.
    qint64 linesRead = 0;
    bool invalidText = false;
    auto flush = [&]() {
        if (!pending.isEmpty() && output.write(pending) != pending.size())
            writeFailed = true;
        // Emptied without giving up its memory, so that the next block is not grown again from nothing.
        pending.resize(0);
    };
    quint64 lastReport = 0;
    const quint64 total = reader->totalFileLength();

    SendirEmit::DurationCache durationCache;
    AsciiPort asciiPort;
    asciiPort.usable = isAscii(QStringView(portText));
    if (asciiPort.usable)
        asciiPort.bytes = portText.toLatin1();

    // The walk of enumerateLinesUsingBlock, with ASCII lines (nearly all of a Korbit file) taken as
    // the bytes the reader cut, which is what decoding and trimming them would give character for
    // character. Any other line is decoded as the reader does it, and one that is not UTF-8 ends the
    // walk.
    while (true) {
        const std::optional<QByteArrayView> bytes = reader->readLineView();
        if (!bytes)
            break;
        ++linesRead;
        bool made = false;
        bool converted = false;
        if (AsciiBytes::isAscii(*bytes)) {
            made =
                appendAsciiLine(pending, encoder, trimmedAscii(*bytes), asciiPort, durationCache, portText, converted);
        } else {
            const std::optional<QString> line = ReplyClassifier::decodeUtf8(bytes->toByteArray());
            if (!line) {
                invalidText = true;
                break;
            }
            made = appendLine(pending, encoder, line->trimmed(), portText, converted);
        }
        if (made) {
            ++(converted ? result.converted : result.failed);
            if (pending.size() >= WriteBlock)
                flush();
        }
        if (writeFailed)
            break;
        const quint64 offset = reader->currentOffset();
        if (progress && offset - lastReport >= ProgressStep) {
            lastReport = offset;
            if (!progress(offset, total)) {
                cancelled = true;
                break;
            }
        }
    }
    flush();
    if (!writeFailed && !output.flush())
        writeFailed = true;
    output.close();

    if (writeFailed) {
        setError(result, Error::WriteFailed, "Writing the output file %1 failed: %2",
                 {outputPath, output.errorString()});
        return result;
    }
    if (cancelled) {
        setError(result, Error::Cancelled, "The conversion was cancelled.", {});
        return result;
    }
    if (invalidText) {
        // The reader's walk ends at such a line as at the end of the file; the user must learn that the
        // rest of the file was not converted.
        result.stoppedAtLine = linesRead;
        setError(result, Error::InvalidText,
                 "Reading stopped at line %1, which is not UTF-8 text. Lines converted: %2. Lines that could not "
                 "be converted: %3. The lines before it are saved to %4",
                 {QString::number(linesRead), QString::number(result.converted), QString::number(result.failed),
                  outputPath});
        return result;
    }
    if (progress)
        progress(reader->currentOffset(), total);
    return result;
}

} // namespace KorbitConversion
