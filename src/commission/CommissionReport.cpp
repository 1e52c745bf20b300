/*
 * Turns a run's checks, the gateway's identity and the typed site, installer and notes into a
 * report, written as JSON, as a web page or as an A4 PDF. save picks the format from the file's
 * suffix and writes through a QSaveFile. The web page and the PDF are built from the same HTML
 * pieces: the first block, the rows of checks and the sign-off. The helpers that build those
 * pieces make control characters visible, escape HTML, cut long values and add break chances,
 * while the JSON keeps every field whole. The PDF lays out each piece as its own text document and
 * places them by hand in two passes: the first counts the pages so that the second can number each
 * footer.
 */
#include "CommissionReport.h"

#include "link/HexCode.h"

#include <algorithm>
#include <cctype>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace {

using CommissionTexts::Translate;

// What the pages show of a field, so that no cell can outgrow an A4 page: the JSON keeps everything whole.
// Gateway replies and commands: a few lines, each cut short, within a budget of characters per cell.
constexpr qsizetype shownLineLength = 60;
constexpr qsizetype shownLines = 8;
// The per-cell budget is shared by all of a cell's lines, so a few long lines can use it up before
// shownLines is reached.
constexpr qsizetype shownCellCharacters = 360;
// A value in a sentence (an unexpected answer can be 64 KiB), a sentence list, and a gateway's own words.
constexpr qsizetype shownValueLength = 120;
constexpr qsizetype shownDetailsLength = 600;
constexpr qsizetype shownIdentityLength = 80;
// Typed texts: a name, and the notes.
constexpr qsizetype shownNameLength = 200;
constexpr qsizetype shownNotesLength = 3000;
constexpr qsizetype shownNotesLines = 40;
// Bytes shown at each end of serial data in the pages.
constexpr qsizetype shownSerialEnds = 8;
// A value this short without a blank (a MAC or IP address, a version) is never broken across lines.
constexpr qsizetype unbrokenValueLength = 24;

// Keys for the JSON kind field that do not change with the language. The empty string after the
// switch is reached only for a value outside the enum.
const char* kindName(CheckKind kind) {
    switch (kind) {
    case CheckKind::Version:
        return "version";
    case CheckKind::IpConfiguration:
        return "ipConfiguration";
    case CheckKind::DiscoveryIdentity:
        return "discoveryIdentity";
    case CheckKind::Inputs:
        return "inputs";
    case CheckKind::ComParameters:
        return "comParameters";
    case CheckKind::ComSetting:
        return "comSetting";
    case CheckKind::ComLoopback:
        return "comLoopback";
    case CheckKind::Relay:
        return "relay";
    case CheckKind::IrEmit:
        return "irEmit";
    }
    return "";
}

// Pending shares "notRun" with NotRun, as the summary counts them. The key is also the CSS class
// that colours the result in both styles.
const char* resultKey(CheckResult result) {
    switch (result) {
    case CheckResult::Passed:
        return "passed";
    case CheckResult::Failed:
        return "failed";
    case CheckResult::Skipped:
        return "skipped";
    case CheckResult::NotVerifiable:
        return "notVerifiable";
    case CheckResult::Pending:
    case CheckResult::NotRun:
        return "notRun";
    }
    return "";
}

// The same key names the CSS class of the verdict, so .incomplete in the styles must match
// "incomplete" here.
const char* verdictKey(const CommissionSummary& summary) {
    switch (summary.verdict()) {
    case CommissionSummary::Verdict::Failed:
        return "failed";
    case CommissionSummary::Verdict::Incomplete:
        return "incomplete";
    case CommissionSummary::Verdict::Passed:
        break;
    }
    return "passed";
}

// A control character (a reply can carry them) as the tool's byte escape, everything else as it is.
QString visible(const QString& text) {
    // Works per UTF-16 code unit. Each code unit below 0x20, and 0x7F, is replaced by the escape
    // HexByteString gives for that single byte.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += HexByteString::escapedHexString(QByteArray(1, static_cast<char>(c.unicode())));
        else
            out += c;
    }
    return out;
}

// Text for a page: control characters made visible, HTML special characters escaped.
QString escaped(const QString& text) {
    return visible(text).toHtmlEscaped();
}

QString cut(const QString& text, qsizetype length) {
    // Keeps the first length characters and adds an ellipsis, so the result can be length + 1
    // long. For example, cut("abcdef", 4) gives "abcd…".
    return text.size() > length ? text.left(length) + QStringLiteral("…") : text;
}

// Break chances for long runs without a blank (escaped bytes, long replies): after every byte escape
// "\xHH" (never inside one) and after every twelve other characters. Text in, escaped HTML out.
QString breakable(const QString& text) {
    constexpr qsizetype run = 12;
    const QString shown = visible(text);
    QString out;
    out.reserve(shown.size() + shown.size() / run);
    qsizetype sinceBreak = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The i + 3 bound keeps the look-ahead inside the text, so a backslash near the end is
        // treated as an ordinary character.
        const bool escape = shown.at(i) == u'\\' && i + 3 < shown.size() && shown.at(i + 1) == u'x' &&
                            isxdigit(shown.at(i + 2).toLatin1()) && isxdigit(shown.at(i + 3).toLatin1());
        if (escape) {
            out += shown.mid(i, 4).toHtmlEscaped();
            // Jumps over the rest of the four-character escape. The U+200B added after it is a
            // zero-width space: a break chance that shows nothing.
            i += 3;
            out += QChar(0x200B);
            sinceBreak = 0;
            continue;
        }
        const QChar c = shown.at(i);
        out += QString(c).toHtmlEscaped();
        // A blank is already a break chance, so it resets the count. A run of 30 letters with no
        // blank gets a break after the 12th and after the 24th.
        sinceBreak = c.isSpace() ? 0 : sinceBreak + 1;
        if (sinceBreak == run) {
            out += QChar(0x200B);
            sinceBreak = 0;
        }
    }
    return out;
}

// A value in a sentence: a short one with separators (a MAC or IP address, a version) is kept on one line,
// a long one cut and broken.
QString valueHtml(const QString& value) {
    if (value.size() <= unbrokenValueLength && !value.contains(u' ')) {
        const bool separated = std::any_of(value.begin(), value.end(), [](QChar c) { return !c.isLetterOrNumber(); });
        return separated ? QStringLiteral("<span style=\"white-space:nowrap\">%1</span>").arg(escaped(value))
                         : escaped(value);
    }
    return breakable(cut(value, shownValueLength));
}

// A check's notes, each in the chosen language with its values filled in.
QString notesHtml(const CommissionCheck& check, const Translate& translate) {
    QString html;
    // The budget spans all of the check's notes. Each note takes the length of its escaped
    // sentence plus the raw length of each value, capped at 120. The test comes before each note,
    // so the note that overruns is still shown whole, and the notes after it become one ellipsis.
    qsizetype budget = shownDetailsLength;
    for (const CheckNote& note : check.notes) {
        if (budget <= 0) {
            html += QStringLiteral("…");
            break;
        }
        // The sentence is escaped first; its placeholders (%1...) survive escaping and take escaped values.
        QString sentence = escaped(CommissionTexts::text(translate, note.text.toUtf8().constData()));
        QStringList values;
        for (const QString& arg : note.args)
            values << valueHtml(arg);
        for (qsizetype i = 0; i < values.size(); ++i)
            budget -= std::min(note.args.at(i).size(), shownValueLength);
        budget -= sentence.size();
        // Qt's multi-argument arg fills every placeholder in one pass, so a value that itself
        // contains "%1" is not filled again. Values beyond the fifth are not used.
        switch (values.size()) {
        case 0:
            break;
        case 1:
            sentence = sentence.arg(values[0]);
            break;
        case 2:
            sentence = sentence.arg(values[0], values[1]);
            break;
        case 3:
            sentence = sentence.arg(values[0], values[1], values[2]);
            break;
        case 4:
            sentence = sentence.arg(values[0], values[1], values[2], values[3]);
            break;
        default:
            sentence = sentence.arg(values[0], values[1], values[2], values[3], values[4]);
            break;
        }
        // From the second note on, the translated join pattern takes the HTML so far as %1 and the
        // new sentence as %2.
        html = html.isEmpty() ? sentence
                              : CommissionTexts::text(translate, CommissionTexts::notesJoin).arg(html, sentence);
    }
    return html;
}

// Typed text whose line breaks are kept as such.
QString paragraphsHtml(const QString& text) {
    // Cut to 3000 characters before splitting, then to 40 lines, with " …" on the last line kept.
    QStringList lines = cut(text, shownNotesLength).split(u'\n');
    const qsizetype more = lines.size() - shownNotesLines;
    if (more > 0) {
        lines = lines.mid(0, shownNotesLines);
        lines.last() += QStringLiteral(" …");
    }
    for (QString& line : lines) {
        // A CR before each LF is dropped, so text with CR LF line ends shows no stray byte
        // escapes.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Escaping comes after cutting, so an HTML entity is never cut in half.
        line = escaped(line);
    }
    return lines.join(QStringLiteral("<br>"));
}

QString linesCell(const QStringList& lines) {
    QStringList shown;
    qsizetype budget = shownCellCharacters;
    qsizetype i = 0;
    // Stops at 8 lines or when the 360-character budget is spent, and each line is cut to 60 or to
    // what the budget has left. Ten replies of 50 characters: seven use 350, the eighth is cut to
    // 10 plus an ellipsis, and "… +2" follows.
    for (; i < lines.size() && i < shownLines && budget > 0; ++i) {
        const QString line = cut(lines.at(i), std::min(shownLineLength, budget));
        budget -= line.size();
        shown << breakable(line);
    }
    if (i < lines.size())
        shown << QStringLiteral("… +%1").arg(lines.size() - i);
    return shown.join(QStringLiteral("<br>"));
}

// Empty data gives an empty cell; rowCells also checks this before adding one.
QString serialCell(int com, const QByteArray& data, const Translate& translate) {
    if (data.isEmpty())
        return QString();
    const QString count = CommissionTexts::text(translate, CommissionTexts::bytes).arg(data.size());
    // Up to 16 bytes are shown whole. For 256 loopback bytes it shows the escapes of the first 8
    // and the last 8 with " … " between, followed by the byte count.
    const QString bytes = data.size() <= 2 * shownSerialEnds
                              ? HexByteString::escapedHexString(data)
                              : HexByteString::escapedHexString(data.left(shownSerialEnds)) + QStringLiteral(" … ") +
                                    HexByteString::escapedHexString(data.right(shownSerialEnds));
    // breakable escapes the HTML and adds break chances between the byte escapes, so the long run
    // of escapes can wrap in a narrow column.
    return breakable(QStringLiteral("COM %1: %2 (%3)").arg(com).arg(bytes, count));
}

// A fact of the first block: its name, and its value kept on one line when it is short.
QString fact(const QString& name, const QString& value, qsizetype length) {
    // A long typed text wraps at its blanks, or anywhere when a word alone is wider than the cell.
    const QString shown = value.isEmpty()                                                ? QStringLiteral("–")
                          : value.size() <= unbrokenValueLength && !value.contains(u' ') ? valueHtml(value)
                                                                                         : escaped(cut(value, length));
    // An empty value shows as a dash. A short value with no blank goes through valueHtml; anything
    // else is escaped and cut to length, so it wraps at its blanks. The name comes in already
    // escaped.
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(name, shown);
}

// The columns of the checks table and their shares of the width, in percent.
struct Column {
    const char* title;
    int percent;
};
// The shares add up to 100. The order is that of the cells rowCells returns, and indexes 4 and 5
// (commands and replies) take the monospace style in both the page and the PDF.
constexpr Column columns[] = {{"#", 4},
                              {CommissionTexts::check, 14},
                              {CommissionTexts::result, 11},
                              {CommissionTexts::details, 30},
                              {CommissionTexts::commands, 15},
                              {CommissionTexts::replies, 15},
                              {CommissionTexts::duration, 11}};
// std::size counts the array, so adding a column here changes every loop over the columns.
constexpr int columnCount = std::size(columns);

// The cells of one check's row, as HTML.
QStringList rowCells(const CommissionCheck& c, qsizetype number, const Translate& translate) {
    // Serial traffic follows the command and reply lines, with a line break only when there are
    // lines before it.
    QString sent = linesCell(c.commands);
    QString received = linesCell(c.replies);
    if (!c.serialSent.isEmpty())
        sent += (sent.isEmpty() ? QString() : QStringLiteral("<br>")) + serialCell(c.target, c.serialSent, translate);
    if (!c.serialReceived.isEmpty())
        received += (received.isEmpty() ? QString() : QStringLiteral("<br>")) +
                    serialCell(c.target, c.serialReceived, translate);
    // The number is the check's 1-based place in the run. A Pending check shows no duration,
    // because none has been measured.
    return {
        QString::number(number),
        escaped(CommissionTexts::title(c, translate)),
        QStringLiteral("<span class=\"%1\">%2</span>")
            .arg(QString::fromLatin1(resultKey(c.result)), escaped(CommissionTexts::resultName(c.result, translate))),
        notesHtml(c, translate),
        sent,
        received,
        c.isFinished() ? escaped(CommissionTexts::durationText(c.durationMs)) : QString()};
}

// Style of the web page. Printed from a browser, the table's header repeats and no row is split.
const char* const pageStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #222; margin: 2em; max-width: 60em; }
h1 { font-size: 18pt; margin: 0 0 0.3em 0; }
h2 { font-size: 12pt; margin-top: 1.5em; }
p.verdict { font-size: 20pt; font-weight: bold; margin: 0.2em 0; }
p.counts { font-size: 10pt; color: #555; margin: 0 0 1em 0; }
table { border-collapse: collapse; }
table.facts { width: 100%; }
table.facts td.half { vertical-align: top; width: 50%; padding: 0; }
table.fields th { text-align: left; padding: 2px 12px 2px 0; font-weight: normal; color: #555; }
table.fields td { padding: 2px 0; }
table.checks { width: 100%; }
table.checks thead { display: table-header-group; }
table.checks tr { break-inside: avoid; page-break-inside: avoid; }
table.checks th, table.checks td { border: 1px solid #bbb; padding: 3px 5px; text-align: left; vertical-align: top; }
table.checks th { background: #eee; }
td.data { font-family: "DejaVu Sans Mono", monospace; font-size: 8pt; }
table.checks td { overflow-wrap: anywhere; }
.passed { color: #1a7f37; font-weight: bold; }
.failed { color: #c62828; font-weight: bold; }
.skipped, .notRun, .notVerifiable, .incomplete { color: #8a6d00; font-weight: bold; }
table.signoff { width: 100%; margin-top: 1em; break-inside: avoid; page-break-inside: avoid; }
table.signoff td { width: 50%; vertical-align: top; padding: 0 1.5em 0 0; }
table.signoff p { margin: 1.2em 0 0 0; border-bottom: 1px solid #444; padding-bottom: 2px; }
table.signoff p.signature { padding-bottom: 3em; }
p.footer { color: #777; font-size: 8pt; margin-top: 2em; }
)";

// What Qt's rich text (and so the PDF) understands of it.
const char* const printStyle = R"(
body { font-family: "DejaVu Sans"; font-size: 10pt; color: #222222; }
h1 { font-size: 18pt; }
p.verdict { font-size: 20pt; font-weight: bold; }
p.counts { font-size: 10pt; color: #555555; }
p.heading { font-size: 12pt; font-weight: bold; }
table.fields th { text-align: left; font-weight: normal; color: #555555; padding-right: 12px; }
td.data { font-family: "DejaVu Sans Mono"; font-size: 8pt; }
.cell { font-size: 8pt; }
.mono { font-family: "DejaVu Sans Mono"; font-size: 8pt; }
.header { font-size: 8pt; font-weight: bold; }
.passed { color: #1a7f37; font-weight: bold; }
.failed { color: #c62828; font-weight: bold; }
.skipped, .notRun, .notVerifiable, .incomplete { color: #8a6d00; font-weight: bold; }
)";

} // namespace

// toLower makes the match ignore case, so "Report.PDF" gives Pdf. No suffix, or any other suffix,
// gives nothing, which save reports as an error.
std::optional<CommissionReport::Format> CommissionReport::formatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return Format::Pdf;
    if (suffix == u"html" || suffix == u"htm")
        return Format::Html;
    if (suffix == u"json")
        return Format::Json;
    return std::nullopt;
}

QByteArray CommissionReport::toJson(const Translate& translate) const {
    // The same summary the pages use, so the JSON result key always agrees with the printed
    // verdict.
    const CommissionSummary summary = CommissionSummary::of(checks);
    QJsonArray checkList;
    for (const CommissionCheck& check : checks) {
        // The details, commands and replies are written whole, unlike the cut cells of the pages.
        QJsonObject entry{{QStringLiteral("kind"), QString::fromLatin1(kindName(check.kind))},
                          {QStringLiteral("title"), CommissionTexts::title(check, translate)},
                          {QStringLiteral("result"), QString::fromLatin1(resultKey(check.result))},
                          {QStringLiteral("details"), CommissionTexts::notesText(check, translate)},
                          {QStringLiteral("commands"), QJsonArray::fromStringList(check.commands)},
                          {QStringLiteral("replies"), QJsonArray::fromStringList(check.replies)},
                          {QStringLiteral("durationMs"), check.durationMs}};
        // The target is left out for the gateway-wide checks, whose target is 0.
        if (check.target != 0)
            entry.insert(QStringLiteral("target"), check.target);
        // Both serial fields are written when either one has data, so a loopback that got nothing
        // back still shows an empty serialReceived.
        if (!check.serialSent.isEmpty() || !check.serialReceived.isEmpty()) {
            entry.insert(QStringLiteral("serialSent"), HexByteString::escapedHexString(check.serialSent));
            entry.insert(QStringLiteral("serialReceived"), HexByteString::escapedHexString(check.serialReceived));
        }
        checkList.append(entry);
    }
    const QJsonObject gateway{{QStringLiteral("host"), identity.host},
                              {QStringLiteral("version"), identity.version},
                              {QStringLiteral("ipAddress"), identity.ipAddress},
                              {QStringLiteral("subnetMask"), identity.subnetMask},
                              {QStringLiteral("gatewayAddress"), identity.gatewayAddress},
                              {QStringLiteral("macAddress"), identity.macAddress},
                              {QStringLiteral("productID"), identity.productID}};
    const QJsonObject counts{{QStringLiteral("result"), QString::fromLatin1(verdictKey(summary))},
                             {QStringLiteral("passed"), summary.passed},
                             {QStringLiteral("failed"), summary.failed},
                             {QStringLiteral("skipped"), summary.skipped},
                             {QStringLiteral("notVerifiable"), summary.notVerifiable},
                             {QStringLiteral("notRun"), summary.notRun}};
    // The date is written in ISO 8601 form. The notes and the other typed fields are kept whole
    // here.
    const QJsonObject document{{QStringLiteral("report"), QStringLiteral("commissioning")},
                               {QStringLiteral("date"), date.toString(Qt::ISODate)},
                               {QStringLiteral("language"), languageCode},
                               {QStringLiteral("installer"), installer},
                               {QStringLiteral("site"), site},
                               {QStringLiteral("notes"), notes},
                               {QStringLiteral("gateway"), gateway},
                               {QStringLiteral("summary"), counts},
                               {QStringLiteral("checks"), checkList}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

namespace {

// The first block of the sheet: what was checked, where, when and by whom, and the overall result in large
// type; then the installer's notes.
QString firstBlock(const CommissionReport& report, const Translate& translate) {
    namespace Txt = CommissionTexts;
    // Translates a fixed English text and escapes the result for the page.
    const auto t = [&translate](const char* english) { return escaped(Txt::text(translate, english)); };
    const CommissionSummary summary = CommissionSummary::of(report.checks);
    const GatewayIdentity& id = report.identity;
    QString html;
    html += QStringLiteral("<h1>%1</h1>\n").arg(t(Txt::reportTitle));
    // The coloured verdict span goes in after the sentence has been escaped, so its markup stays
    // markup.
    html += QStringLiteral("<p class=\"verdict\">%1</p>\n")
                .arg(t(Txt::overallResult)
                         .arg(QStringLiteral("<span class=\"%1\">%2</span>")
                                  .arg(QString::fromLatin1(verdictKey(summary)),
                                       escaped(Txt::verdict(summary, translate)))));
    html += QStringLiteral("<p class=\"counts\">%1</p>\n").arg(escaped(Txt::countsText(summary, translate)));
    // The same table start opens both halves of the facts block.
    const QString fields = QStringLiteral("<table class=\"fields\" cellpadding=\"2\" cellspacing=\"0\">\n");
    html += QStringLiteral("<table class=\"facts\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr>\n"
                           "<td class=\"half\" width=\"50%\">\n");
    html += fields;
    html += fact(t(Txt::site), report.site, shownNameLength);
    html += fact(t(Txt::installer), report.installer, shownNameLength);
    // The C locale keeps the date's form the same in every language; "t" adds the time zone.
    html +=
        fact(t(Txt::date), QLocale::c().toString(report.date, QStringLiteral("yyyy-MM-dd HH:mm t")), shownNameLength);
    html += QStringLiteral("</table></td>\n<td class=\"half\" width=\"50%\">\n");
    html += fields;
    html += QStringLiteral("<tr><th colspan=\"2\"><b>%1</b></th></tr>\n").arg(t(Txt::gateway));
    // The address the run used, id.host, is shown under the IP address label, not the address the
    // gateway reported.
    html += fact(t(Txt::ipAddress), id.host, shownIdentityLength);
    html += fact(t(Txt::macAddress), id.macAddress, shownIdentityLength);
    html += fact(t(Txt::productId), id.productID, shownIdentityLength);
    html += fact(t(Txt::version), id.version, shownIdentityLength);
    html += fact(t(Txt::subnetMask), id.subnetMask, shownIdentityLength);
    html += fact(t(Txt::gatewayAddress), id.gatewayAddress, shownIdentityLength);
    html += QStringLiteral("</table></td></tr></table>\n");
    // The notes block appears only when the notes hold more than blanks.
    if (!report.notes.trimmed().isEmpty())
        html += QStringLiteral("<p class=\"heading\"><b>%1</b></p>\n<p>%2</p>\n")
                    .arg(t(Txt::notes), paragraphsHtml(report.notes));
    return html;
}

// Two columns to sign in, the installer's and the customer's: name, signature and date.
QString signOffBlock(const Translate& translate, bool forPrint) {
    namespace Txt = CommissionTexts;
    const auto t = [&translate](const char* english) { return escaped(Txt::text(translate, english)); };
    // Qt's rich text applies none of the page style's sign-off rules, so the print form draws its
    // lines with hr and fixed widths (47 + 6 + 47 = 100 percent). The web form uses bottom borders
    // and padding from pageStyle.
    const auto party = [&](const char* who) {
        if (!forPrint)
            return QStringLiteral("<td><b>%1</b><p>%2</p><p class=\"signature\">%3</p><p>%4</p></td>")
                .arg(t(who), t(Txt::name), t(Txt::signature), t(Txt::date));
        return QStringLiteral("<td width=\"47%\"><b>%1</b><br><br>%2<hr><br>%3<br><br><br><hr><br>%4<hr></td>")
            .arg(t(who), t(Txt::name), t(Txt::signature), t(Txt::date));
    };
    const QString table = forPrint ? QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">")
                                   : QStringLiteral("<table class=\"signoff\">");
    const QString heading =
        forPrint ? QStringLiteral("<p class=\"heading\">%1</p>\n") : QStringLiteral("<h2>%1</h2>\n");
    return heading.arg(t(Txt::signOff)) + table + QStringLiteral("<tr>") + party(Txt::installer) +
           (forPrint ? QStringLiteral("<td width=\"6%\"></td>") : QString()) + party(Txt::customer) +
           QStringLiteral("</tr></table>\n");
}

qreal millimetres(const QPdfWriter& writer, qreal mm) {
    // 25.4 mm to the inch; at the 300 dpi set in writePdf, 5 mm is about 59 device units.
    return mm * writer.resolution() / 25.4;
}

} // namespace

QString CommissionReport::toHtml(const Translate& translate) const {
    namespace Txt = CommissionTexts;
    const auto t = [&translate](const char* english) { return escaped(Txt::text(translate, english)); };
    const QString title = t(Txt::reportTitle);
    QString html;
    // The language code is escaped before it goes into the lang attribute.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
                .arg(escaped(languageCode));
    // Nothing in the page may load or run anything: it is read on customers' machines.
    html += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                           "style-src 'unsafe-inline'\">\n");
    // The host is cut to 80 characters for the title, as in the PDF's footer.
    html += QStringLiteral("<title>%1 – %2</title>\n").arg(title, escaped(cut(identity.host, shownIdentityLength)));
    html += QStringLiteral("<style>%1</style>\n").arg(QString::fromLatin1(pageStyle));
    html += QStringLiteral("</head>\n<body>\n");
    html += firstBlock(*this, translate);

    html += QStringLiteral("<h2>%1</h2>\n<table class=\"checks\">\n<thead><tr>").arg(t(Txt::checks));
    for (const Column& column : columns)
        html += QStringLiteral("<th style=\"width:%1%\">%2</th>").arg(column.percent).arg(t(column.title));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const QStringList cells = rowCells(checks.at(i), i + 1, translate);
        html += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < cells.size(); ++c)
            html += (c == 4 || c == 5 ? QStringLiteral("<td class=\"data\">") : QStringLiteral("<td>")) + cells.at(c) +
                    QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    html += signOffBlock(translate, false);
    html += QStringLiteral("<p class=\"footer\">%1</p>\n</body>\n</html>\n").arg(t(Txt::madeWith));
    // A browser breaks long runs by its style; the pages' break chances would only get in the way of a search.
    return html.remove(QChar(0x200B));
}

bool CommissionReport::writePdf(QIODevice* device, const Translate& translate, QString* error) const {
    namespace Txt = CommissionTexts;
    // Only a QGuiApplication gets this far; under a plain QCoreApplication the PDF is refused with
    // an error before anything is written.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        *error = QStringLiteral("a PDF needs the fonts of a graphical application");
        return false;
    }
    QPdfWriter writer(device);
    // All spacing below is in device units of this resolution, converted from millimetres.
    writer.setResolution(300);
    // Margins in millimetres: left 15, top 15, right 15, bottom 12.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                                     QPageLayout::Millimeter));
    writer.setTitle(Txt::text(translate, Txt::reportTitle) + QStringLiteral(" – ") +
                    cut(identity.host, shownIdentityLength));
    writer.setCreator(QStringLiteral("Varnel-C Test Tool"));

    // Every piece is laid out on its own for the page's device, so its height is known before it is placed:
    // a row goes whole onto the page where it fits, after the table's header.
    const qreal width = writer.width();
    const qreal footerHeight = millimetres(writer, 7);
    // The footer band is kept clear: nothing but the footer is placed below bottom.
    const qreal bottom = writer.height() - footerHeight;
    const qreal padding = millimetres(writer, 1.2);
    const qreal gap = millimetres(writer, 5);
    const QString style = QString::fromLatin1(printStyle);
    // Owns every laid-out document until writePdf returns; the rows and the drawing keep raw
    // pointers to them. Moving a unique_ptr when the vector grows does not move the document it
    // points to, so those pointers stay valid.
    std::vector<std::unique_ptr<QTextDocument>> documents;
    const auto layOut = [&](const QString& html, qreal textWidth) {
        auto document = std::make_unique<QTextDocument>();
        // The paint device is set before the HTML, so the layout measures with the PDF's
        // resolution and fonts and the heights match what is painted.
        document->documentLayout()->setPaintDevice(&writer);
        document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        document->setDefaultStyleSheet(style);
        document->setDocumentMargin(0);
        document->setHtml(html);
        document->setTextWidth(textWidth);
        documents.push_back(std::move(document));
        return documents.back().get();
    };
    struct Row {
        QList<QTextDocument*> cells;
        qreal height = 0;
    };
    // Left edge of each column plus a last right edge, so column c runs from columnX[c] to
    // columnX[c + 1]. The first column is 4 percent of the width.
    QList<qreal> columnX{0};
    for (const Column& column : columns)
        columnX << columnX.last() + width * column.percent / 100.0;
    const auto layOutRow = [&](const QStringList& cells, bool header) {
        Row row;
        for (int c = 0; c < columnCount; ++c) {
            const QString cls = header               ? QStringLiteral("header")
                                : (c == 4 || c == 5) ? QStringLiteral("mono")
                                                     : QStringLiteral("cell");
            // Each cell's text width is its column minus padding on both sides, so its layout
            // height is known before it is placed.
            QTextDocument* cell = layOut(QStringLiteral("<span class=\"%1\">%2</span>").arg(cls, cells.value(c)),
                                         columnX[c + 1] - columnX[c] - 2 * padding);
            row.cells << cell;
            // A row is as tall as its tallest cell plus padding above and below, and every cell is
            // drawn from the top.
            row.height = std::max(row.height, cell->size().height() + 2 * padding);
        }
        return row;
    };

    // Everything is laid out before either walk, so the two walks see the same heights.
    QTextDocument* first = layOut(firstBlock(*this, translate), width);
    QTextDocument* heading =
        layOut(QStringLiteral("<p class=\"heading\">%1</p>").arg(escaped(Txt::text(translate, Txt::checks))), width);
    QStringList titles;
    for (const Column& column : columns)
        titles << escaped(Txt::text(translate, column.title));
    const Row header = layOutRow(titles, true);
    QList<Row> rows;
    for (qsizetype i = 0; i < checks.size(); ++i)
        rows << layOutRow(rowCells(checks.at(i), i + 1, translate), false);
    QTextDocument* signOff = layOut(signOffBlock(translate, true), width);

    const QString footerLeft =
        Txt::text(translate, Txt::reportTitle) + QStringLiteral(" – ") + cut(identity.host, shownIdentityLength);
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPointSizeF(8);
    const QPen grid(QColor(0x99, 0x99, 0x99), millimetres(writer, 0.2));

    // The same walk twice: once to count the pages, once to paint them with "Page n of N".
    const auto walk = [&](QPainter* painter, int pageCount) {
        // With no painter the walk only counts pages: draw, footer and the painting in drawRow do
        // nothing, but y and the page number move exactly as when painting.
        int page = 1;
        qreal y = 0;
        const auto draw = [&](QTextDocument* document, qreal x, qreal top) {
            if (!painter)
                return;
            painter->save();
            painter->translate(x, top);
            document->drawContents(painter);
            painter->restore();
        };
        const auto footer = [&] {
            if (!painter)
                return;
            painter->save();
            painter->setFont(footerFont);
            painter->setPen(QColor(0x77, 0x77, 0x77));
            // The footer's band is the lower 60 percent of the reserved height. The left text is
            // elided to 60 percent of the width, so it stays clear of the page number at the
            // right.
            const QRectF band(0, writer.height() - footerHeight * 0.6, width, footerHeight * 0.6);
            painter->drawText(band, Qt::AlignLeft | Qt::AlignBottom,
                              painter->fontMetrics().elidedText(footerLeft, Qt::ElideRight, int(width * 0.6)));
            painter->drawText(band, Qt::AlignRight | Qt::AlignBottom,
                              Txt::text(translate, Txt::pageOf).arg(page).arg(pageCount));
            painter->restore();
        };
        // Paints the footer of the page being left, then starts a new page only when painting;
        // page and y advance in both walks, so the count agrees.
        const auto newPage = [&] {
            footer();
            if (painter)
                writer.newPage();
            ++page;
            y = 0;
        };
        const auto drawRow = [&](const Row& row, bool isHeader) {
            if (painter) {
                if (isHeader)
                    painter->fillRect(QRectF(0, y, width, row.height), QColor(0xee, 0xee, 0xee));
                painter->setPen(grid);
                for (int c = 0; c < columnCount; ++c)
                    painter->drawRect(QRectF(columnX[c], y, columnX[c + 1] - columnX[c], row.height));
                for (int c = 0; c < columnCount; ++c)
                    draw(row.cells[c], columnX[c] + padding, y + padding);
            }
            y += row.height;
        };

        draw(first, 0, y);
        // The first block always starts the first page and is placed whole.
        y += first->size().height() + gap;
        // The heading never stands alone at the foot of a page: it goes with the header and a first row.
        const qreal firstRow = rows.isEmpty() ? 0 : rows.constFirst().height;
        // The heading, the table's header and the first row must fit together, or all three move
        // to the next page.
        if (y + heading->size().height() + header.height + firstRow > bottom)
            newPage();
        draw(heading, 0, y);
        y += heading->size().height() + padding;
        drawRow(header, true);
        for (const Row& row : rows) {
            // A row that does not fit the space left starts a new page, and the header is repeated
            // at its top.
            if (y + row.height > bottom) {
                newPage();
                drawRow(header, true);
            }
            drawRow(row, false);
        }
        y += gap;
        // The sign-off is placed whole, on a new page when the space left is too small.
        if (y + signOff->size().height() > bottom)
            newPage();
        draw(signOff, 0, y);
        // The last page's footer; the page returned is the total the second walk numbers against.
        footer();
        return page;
    };

    // The counting walk passes 0 for the total, which it never shows.
    const int pageCount = walk(nullptr, 0);
    QPainter painter;
    // Nothing is painted until the count is known; if the painter cannot start, nothing is drawn
    // and the error is set.
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("the PDF could not be started");
        return false;
    }
    walk(&painter, pageCount);
    painter.end();
    return true;
}

bool CommissionReport::save(const QString& path, const Translate& translate, QString* error) const {
    const std::optional<Format> format = formatForPath(path);
    if (!format) {
        *error = QStringLiteral("%1: the name must end in .pdf, .html or .json").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit, so any failure
    // leaves an existing file at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    switch (*format) {
    case Format::Json:
        // The result of each write is not checked here; QSaveFile keeps a write error and commit
        // then fails with it.
        file.write(toJson(translate));
        break;
    case Format::Html:
        file.write(toHtml(translate).toUtf8());
        break;
    case Format::Pdf:
        if (!writePdf(&file, translate, error)) {
            // Discards what was written of the PDF; writePdf has already set the error.
            file.cancelWriting();
            return false;
        }
        break;
    }
    if (!file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
