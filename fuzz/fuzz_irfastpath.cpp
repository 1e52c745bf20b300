// The batch conversion's direct "sendir" route against the general one (convertGlobalCache, then
// getRepeatFromGlobalCacheCode, then returnConvertedIRCodeFromRaw): on arbitrary text, on well-formed
// codes with a few characters changed, and through whole files. Any difference aborts.
#include "ir/KVFileReader.h"
#include "ir/KorbitConversion.h"
#include "ir/SendirEmit.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

// Takes bytes from the input one at a time; 0 once they run out.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    quint32 next16() { return quint32(next()) << 8 | next(); }
    bool atEnd() const { return m_pos >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

QString portFor(uint8_t pick) {
    switch (pick % 6) {
    case 0:
        return QStringLiteral("2");
    case 1:
        return QString();
    case 2:
        return QStringLiteral("10");
    case 3:
        return QStringLiteral("\u00E9");
    case 4:
        return QString(QChar(0xD800));
    default:
        return QStringLiteral("1 2");
    }
}

bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A number as the learned codes write it, at times with more digits or larger than the route takes.
quint32 numberFrom(Bytes& in) {
    const uint8_t kind = in.next();
    switch (kind % 8) {
    case 0:
        return in.next();
    case 1:
        return in.next16();
    case 2:
        return quint32(in.next16()) << 16 | in.next16();
    default:
        return in.next16() % 2000;
    }
}

// A well-formed code built from the input, then changed at a few places by characters that the
// readings treat specially. expectDirect: unchanged and in range, so the direct route must take it.
QString wellFormedCode(Bytes& in, bool& expectDirect) {
    const quint32 frequency = in.next() % 4 == 0 ? numberFrom(in) : 30000 + in.next16() % 30000;
    const quint32 repeat = numberFrom(in);
    const quint32 offset = in.next() % 8 == 0 ? numberFrom(in) : 1 + 2 * (in.next() % 4);
    const int count = in.next() % 4 == 0 ? 1 + in.next() : 1 + in.next() % 40;
    QString code = QStringLiteral("sendir,1:1,%1,%2,%3,%4").arg(in.next() % 10).arg(frequency).arg(repeat).arg(offset);
    quint32 largest = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 duration = in.next() % 8 == 0 ? numberFrom(in) : 10 + in.next() % 200;
        largest = std::max(largest, duration);
        code += u',' + QString::number(duration);
    }
    const quint32 once = offset < 2 ? 0 : (offset - 1) / 2;
    expectDirect = frequency >= 64 && frequency <= 4145146 && once <= quint32(count / 2) && largest <= 0xFFFF &&
                   repeat <= 999999999 && offset <= 999999999;

    static const char16_t Specials[] = u" +-0Aa,\t\n\u00E9x9\u00A0";
    const int changes = in.next() % 4;
    for (int i = 0; i < changes && !code.isEmpty(); ++i) {
        const qsizetype at = qsizetype(in.next16()) % (code.size() + 1);
        const QChar c(Specials[in.next() % (std::size(Specials) - 1)]);
        switch (in.next() % 3) {
        case 0:
            code.insert(at, c);
            break;
        case 1:
            if (at < code.size())
                code[at] = c;
            break;
        default:
            if (at < code.size())
                code.remove(at, 1);
            break;
        }
        expectDirect = false;
    }
    return code;
}

// Kept for the whole run, so that entries made for one input are looked up by later ones, with other
// carriers, lengths and ports, as they are along a file.
SendirEmit::DurationCache& sharedCache() {
    static SendirEmit::DurationCache cache;
    return cache;
}

void compareCode(const QString& code, const QString& port, bool expectDirect) {
    const QString general = SendirEmit::generalCommand(code, port);

    QString text = QStringLiteral("label ");
    const bool direct = SendirEmit::appendCommand(text, code, port);
    require(text == QStringLiteral("label ") + (direct ? general : QString()));
    require(!direct || !general.isEmpty());
    require(direct || !expectDirect);

    if (isAscii(code) && isAscii(port)) {
        QByteArray bytes("label ");
        const bool directBytes = SendirEmit::appendCommand(bytes, code.toLatin1(), port.toLatin1());
        require(directBytes == direct);
        require(bytes == "label " + (directBytes ? general.toLatin1() : QByteArray()));

        QByteArray line("out ");
        const bool directLine =
            SendirEmit::appendCommandLine(line, "Key 1: ", code.toLatin1(), port.toLatin1(), sharedCache());
        require(directLine == direct);
        require(line == "out " + (directLine ? "Key 1: " + general.toLatin1() + '\n' : QByteArray()));
    }

    const QString line = (QStringLiteral("Key 1:\t") + code).trimmed();
    const auto converted = KorbitConversion::convertLine(line, port);
    const qsizetype at = line.indexOf(QStringLiteral("sendir"));
    require(converted.has_value() == (at >= 0));
    if (converted) {
        const QString command = SendirEmit::generalCommand(line.sliced(at), port);
        require(converted->text == line.first(at) + command);
        require(converted->converted == !command.isEmpty());
    }
}

void appendUtf8(QByteArray& out, QStringView text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    out += encoder.encode(text);
}

// code with its carrier field (the fourth) replaced, so that a file holds the same durations under
// different carriers.
QString withCarrier(const QString& code, quint32 frequency) {
    QStringList fields = code.split(u',');
    if (fields.size() > 3)
        fields[3] = QString::number(frequency);
    return fields.join(u',');
}

// The whole-file conversion against a walk of the same file through the reader's text lines.
void compareFile(const QByteArray& content, const QString& port) {
    static QTemporaryDir dir;
    require(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    const QString output = dir.filePath(QStringLiteral("out.txt"));
    QFile file(input);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
    file.close();

    // A line that is not UTF-8 ends both walks; the conversion reports it as an error, its lines so far kept.
    const KorbitConversion::Result result = KorbitConversion::convertFile(input, output, port);
    require(result.ok() || (result.error == KorbitConversion::Error::InvalidText && result.stoppedAtLine > 0));

    QByteArray expected;
    qint64 converted = 0;
    qint64 failed = 0;
    auto reader = KVFileReader::initWithFilePath(input);
    require(reader != nullptr);
    reader->enumerateLinesUsingBlock([&](const QString& line, bool&) {
        const qsizetype at = line.indexOf(QStringLiteral("sendir"));
        if (at < 0)
            return;
        const QString command = SendirEmit::generalCommand(line.sliced(at), port);
        appendUtf8(expected, QStringView(line).first(at));
        appendUtf8(expected, command);
        expected += '\n';
        ++(command.isEmpty() ? failed : converted);
    });
    QFile written(output);
    require(written.open(QIODevice::ReadOnly));
    require(written.readAll() == expected);
    require(result.converted == converted && result.failed == failed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    const QString port = portFor(data[1]);
    Bytes in(data + 2, size - 2);

    switch (mode % 4) {
    case 0: {
        // Arbitrary text after the keyword, so that the route's own checks are what stops it.
        const QByteArray rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
        compareCode(QStringLiteral("sendir") + QString::fromUtf8(rest), port, false);
        break;
    }
    case 1: {
        const QByteArray rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
        compareCode(QString::fromUtf8(rest), port, false);
        break;
    }
    case 2: {
        bool expectDirect = false;
        const QString code = wellFormedCode(in, expectDirect);
        compareCode(code, port, expectDirect);
        break;
    }
    default: {
        // A file of well-formed and changed codes, labels, blank lines and raw input bytes.
        QByteArray content;
        QString previous;
        for (int line = 0; line < 8 && !in.atEnd(); ++line) {
            const uint8_t kind = in.next();
            if (kind % 4 == 0) {
                const int length = in.next() % 24;
                for (int i = 0; i < length; ++i)
                    content += char(in.next());
            } else {
                bool expectDirect = false;
                // Now and then the code before it again under another carrier.
                const QString code = kind % 4 == 1 && !previous.isEmpty() ? withCarrier(previous, numberFrom(in))
                                                                          : wellFormedCode(in, expectDirect);
                previous = code;
                content += (kind % 2 ? " Key:\t" : "") + code.toUtf8();
            }
            content += kind % 8 == 3 ? "\r\n" : "\n";
        }
        compareFile(content, port);
        break;
    }
    }
    return 0;
}
