// varnelctl log show: a session recording, readable in a terminal.
#include "CliSupport.h"
#include "Subcommands.h"

#include "link/HexCode.h"
#include "session/SessionFormat.h"
#include "session/SessionLog.h"

#include <QCommandLineParser>
#include <QStringDecoder>

#include <optional>

using namespace CliSupport;

namespace {

// Usage text for the group, which has show as its only subcommand.
const char* const logUsage = "Usage: varnelctl log show FILE [--channel CHANNEL] [--hex]\n"
                             "\n"
                             "'varnelctl log show --help' describes it.\n";

// Bytes as text a terminal shows safely: printable characters as they are, everything else (control
// bytes, bytes that are not UTF-8, invisible or direction-changing characters) and the backslash as
// \xHH, so nothing in a recording can move the cursor or pass for something it is not.
QString readableText(const QByteArray& bytes) {
    // The whole payload is decoded at once. If any byte is not valid UTF-8, the whole payload
    // falls back to SessionFormat's escaping instead of being escaped character by character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        QByteArray escaped;
        SessionFormat::appendEscaped(escaped, bytes);
        return QString::fromLatin1(escaped);
    }
    QString out;
    out.reserve(text.size());
    // Walks code points rather than UTF-16 units. A surrogate pair is joined into one char32_t and
    // moves i by 2. A high surrogate at the very end is taken on its own.
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : char32_t(text.at(i).unicode());
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        // In ASCII, only 0x20 to 0x7E minus the backslash pass, so tab, newline and DEL are
        // escaped. Above ASCII, QChar::isPrint decides. A rejected character is re-encoded as
        // UTF-8, so one that takes three bytes comes out as three \xHH groups.
        const bool plain = c < 0x80 ? (c >= 0x20 && c < 0x7F && c != u'\\') : QChar::isPrint(c);
        if (plain)
            out += QStringView(text).sliced(i, units);
        else
            HexByteString::appendEscapedHex(out, QStringView(text).sliced(i, units).toUtf8());
        i += units;
    }
    return out;
}

// Pads to width columns. A longer name is not cut, so it shifts the rest of its line.
QString paddedName(QByteArrayView name, int width) {
    return QString::fromLatin1(name).leftJustified(width);
}

// Buffers the formatted lines, writes them out at 64 KiB and on flush or destruction, and drops
// events outside the chosen channel.
class Printer {
public:
    Printer(std::optional<SessionChannel> only, bool hex) : m_only(only), m_hex(hex) {}
    ~Printer() { flush(); }

    void print(const SessionEvent& e) {
        const QDateTime time = e.time();
        if (e.kind == SessionEventKind::Header) {
            // A blank line separates one recording's header from whatever was printed before it,
            // but is not added at the very top.
            if (m_printedAny)
                m_out += u'\n';
            m_out += QStringLiteral("== %1 %2  %3 %4  gateway %5\n")
                         .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), offsetText(e.utcOffsetSeconds),
                              readableText(e.header->program.toUtf8()), readableText(e.header->version.toUtf8()),
                              e.header->gateway.isEmpty() ? QStringLiteral("(none yet)")
                                                          : readableText(e.header->gateway.toUtf8()));
            // Records the header's date, so the first event of the same day gets no date line of
            // its own.
            m_lastDate = time.date();
        } else {
            // Events on the Session channel are always shown, whichever channel was chosen.
            if (m_only && e.channel != *m_only && e.channel != SessionChannel::Session)
                return;
            // m_lastDate starts as a null QDate, so an event before any header always prints a
            // date line, and so does each change of day.
            if (time.date() != m_lastDate) {
                m_out += QStringLiteral("-- %1 --\n").arg(time.toString(QStringLiteral("yyyy-MM-dd")));
                m_lastDate = time.date();
            }
            const bool data = e.kind == SessionEventKind::Sent || e.kind == SessionEventKind::Received;
            m_out += time.toString(QStringLiteral("HH:mm:ss.zzz"));
            m_out += QStringLiteral("  ");
            m_out += paddedName(SessionFormat::channelName(e.channel), 9);
            m_out += QStringLiteral("  ");
            m_out += paddedName(SessionFormat::kindName(e.kind), 8);
            m_out += QStringLiteral("  ");
            // --hex applies only to Sent and Received payloads. Other events always go through
            // readableText.
            m_out += data && m_hex ? HexByteString::escapedHexString(e.payload) : readableText(e.payload);
            m_out += u'\n';
        }
        m_printedAny = true;
        if (m_out.size() >= 64 * 1024)
            flush();
    }

    // std::exchange hands the text to printOut and leaves the buffer empty in the same step.
    void flush() {
        if (!m_out.isEmpty())
            printOut(std::exchange(m_out, QString()));
    }

private:
    // The sign is taken first and the absolute value split into hours and minutes. For example,
    // -19800 seconds gives 330 minutes and then "-05:30", and 3600 gives "+01:00".
    static QString offsetText(qint32 seconds) {
        const qint32 minutes = (seconds < 0 ? -seconds : seconds) / 60;
        return QStringLiteral("%1%2:%3")
            .arg(QChar(seconds < 0 ? u'-' : u'+'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }

    std::optional<SessionChannel> m_only;
    bool m_hex;
    bool m_printedAny = false;
    QDate m_lastDate;
    QString m_out;
};

int show(const QStringList& args) {
    const QString name = QStringLiteral("log show");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Print a session recording (made with the window's Record Session… or with --log) one event "
                       "a line: time, channel, event and its bytes. Bytes that are not printable text, and the "
                       "backslash, are shown as \\xHH.\n"
                       "Exit code 1 when the file is not a whole recording; everything before the first line "
                       "that cannot be read is printed first."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The recording."));
    parser.addOption({QStringLiteral("channel"),
                      QStringLiteral("Only this channel: control, COM1 to COM6 or discovery (headers are always "
                                     "shown)."),
                      QStringLiteral("CHANNEL")});
    parser.addOption({QStringLiteral("hex"), QStringLiteral("Show the bytes sent and received as \\xHH each.")});
    if (int rc = parseCommandLine(parser, args, name, 1, 1); rc >= 0)
        return rc;
    std::optional<SessionChannel> only;
    if (parser.isSet(QStringLiteral("channel"))) {
        const QString wanted = parser.value(QStringLiteral("channel"));
        // Compares CHANNEL, ignoring case, against the name of each value from Control to
        // Discovery, so those values must be numbered without gaps.
        for (int c = int(SessionChannel::Control); c <= int(SessionChannel::Discovery); ++c)
            if (wanted.compare(QString::fromLatin1(SessionFormat::channelName(SessionChannel(c))),
                               Qt::CaseInsensitive) == 0)
                only = SessionChannel(c);
        if (!only)
            return usageError(
                QStringLiteral("--channel takes control, COM1 to COM6 or discovery, not '%1'").arg(wanted), name);
    }
    const QString path = parser.positionalArguments().constFirst();
    Printer printer(only, parser.isSet(QStringLiteral("hex")));
    const SessionLog::ReadResult result =
        SessionLog::readFile(path, [&printer](const SessionEvent& e) { printer.print(e); });
    // Flushes the buffered lines before any error message, so the events come out before the
    // error.
    printer.flush();
    // A negative errorLine is reported as a failure to read the file itself, with no line number.
    // Otherwise, a result that is not ok names the line that failed.
    if (result.errorLine < 0) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, result.error));
        return ExitCode::testFailed;
    }
    if (!result.ok()) {
        printError(QStringLiteral("%1: line %2: %3").arg(path).arg(result.errorLine).arg(result.error));
        return ExitCode::testFailed;
    }
    return ExitCode::ok;
}

} // namespace

namespace Subcommands {
int log(const QStringList& args) {
    return runGroupCommand(args, QStringLiteral("log"), logUsage, {{QStringLiteral("show"), show}});
}
} // namespace Subcommands
