#include "CommissionReport.h"

#include "link/HexCode.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

using CommissionTexts::Translate;

// Long lines are cut in the pages (the JSON keeps them whole), so one flooding reply cannot bury the rest.
constexpr qsizetype shownLineLength = 300;
constexpr qsizetype shownLines = 40;
// Bytes shown at each end of serial data in the pages.
constexpr qsizetype shownSerialEnds = 8;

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

const char* verdictKey(const CommissionSummary& summary) {
    return summary.failed > 0 ? "failed" : summary.notRun > 0 ? "incomplete" : "passed";
}

// Text for a page: HTML special characters escaped, and control characters (which a reply can carry)
// shown as the tool's byte escapes instead of being passed on raw.
QString escaped(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            visible += HexByteString::escapedHexString(QByteArray(1, static_cast<char>(c.unicode())));
        else
            visible += c;
    }
    return visible.toHtmlEscaped();
}

// Typed text whose line breaks are kept as such.
QString escapedParagraphs(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = escaped(line);
    }
    return lines.join(QStringLiteral("<br>"));
}

QString shortened(const QString& line) {
    return line.size() > shownLineLength ? line.left(shownLineLength) + QStringLiteral("…") : line;
}

// Long runs without a blank (escaped bytes, addresses) get invisible break chances for the PDF, whose
// table cells could otherwise only grow past the page or split words anywhere.
QString breakable(const QString& text, bool forPrint) {
    constexpr qsizetype run = 12;
    if (!forPrint)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / run);
    qsizetype sinceBlank = 0;
    for (const QChar c : text) {
        out += c;
        sinceBlank = c.isSpace() ? 0 : sinceBlank + 1;
        if (sinceBlank == run) {
            out += QChar(0x200B);
            sinceBlank = 0;
        }
    }
    return out;
}

QString linesCell(const QStringList& lines, bool forPrint) {
    QStringList shown;
    for (qsizetype i = 0; i < lines.size() && i < shownLines; ++i)
        shown << escaped(breakable(shortened(lines.at(i)), forPrint));
    if (lines.size() > shownLines)
        shown << QStringLiteral("… +%1").arg(lines.size() - shownLines);
    return shown.join(QStringLiteral("<br>"));
}

QString serialCell(int com, const QByteArray& data, const Translate& translate, bool forPrint) {
    if (data.isEmpty())
        return QString();
    const QString count = CommissionTexts::text(translate, CommissionTexts::bytes).arg(data.size());
    const QString bytes = data.size() <= 2 * shownSerialEnds
                              ? HexByteString::escapedHexString(data)
                              : HexByteString::escapedHexString(data.left(shownSerialEnds)) + QStringLiteral(" … ") +
                                    HexByteString::escapedHexString(data.right(shownSerialEnds));
    return escaped(breakable(QStringLiteral("COM %1: %2 (%3)").arg(com).arg(bytes, count), forPrint));
}

QString row(const QString& label, const QString& value) {
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(label, value);
}

// Style of the web page.
const char* const pageStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #222; margin: 2em; }
h1 { font-size: 18pt; margin-bottom: 0.2em; }
h2 { font-size: 13pt; margin-top: 1.5em; }
p.summary { font-size: 12pt; }
table { border-collapse: collapse; }
table.fields th { text-align: left; padding: 2px 12px 2px 0; font-weight: normal; color: #555; }
table.fields td { padding: 2px 0; }
table.checks { width: 100%; }
table.checks th, table.checks td { border: 1px solid #bbb; padding: 3px 5px; text-align: left; vertical-align: top; }
table.checks th { background: #eee; }
td.data { font-family: "DejaVu Sans Mono", monospace; font-size: 8pt; word-break: break-all; }
.passed { color: #1a7f37; font-weight: bold; }
.failed { color: #c62828; font-weight: bold; }
.skipped, .notRun, .notVerifiable, .incomplete { color: #8a6d00; font-weight: bold; }
p.footer { color: #777; font-size: 8pt; margin-top: 2em; }
)";

// The subset of the style that Qt's rich text (and so the PDF) understands.
const char* const printStyle = R"(
body { font-family: "DejaVu Sans"; font-size: 9pt; color: #222222; }
h1 { font-size: 16pt; }
h2 { font-size: 12pt; }
p.summary { font-size: 11pt; }
table.fields th { text-align: left; font-weight: normal; color: #555555; padding-right: 12px; }
table.checks th { background-color: #eeeeee; text-align: left; }
td.data { font-family: "DejaVu Sans Mono"; font-size: 7pt; }
.passed { color: #1a7f37; font-weight: bold; }
.failed { color: #c62828; font-weight: bold; }
.skipped, .notRun, .notVerifiable, .incomplete { color: #8a6d00; font-weight: bold; }
p.footer { color: #777777; font-size: 7pt; }
)";

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("–") : escaped(text);
}

} // namespace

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
    const CommissionSummary summary = CommissionSummary::of(checks);
    QJsonArray checkList;
    for (const CommissionCheck& check : checks) {
        QJsonObject entry{{QStringLiteral("kind"), QString::fromLatin1(kindName(check.kind))},
                          {QStringLiteral("title"), CommissionTexts::title(check, translate)},
                          {QStringLiteral("result"), QString::fromLatin1(resultKey(check.result))},
                          {QStringLiteral("details"), CommissionTexts::notesText(check, translate)},
                          {QStringLiteral("commands"), QJsonArray::fromStringList(check.commands)},
                          {QStringLiteral("replies"), QJsonArray::fromStringList(check.replies)},
                          {QStringLiteral("durationMs"), check.durationMs}};
        if (check.target != 0)
            entry.insert(QStringLiteral("target"), check.target);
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

QString CommissionReport::page(const Translate& translate, const QString& styleSheet, bool forPrint) const {
    namespace Txt = CommissionTexts;
    const auto t = [&translate](const char* english) { return escaped(Txt::text(translate, english)); };
    const CommissionSummary summary = CommissionSummary::of(checks);
    const QString title = t(Txt::reportTitle);

    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
                .arg(escaped(languageCode));
    // Nothing in the page may load or run anything: it is read on customers' machines.
    if (!forPrint)
        html += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                               "style-src 'unsafe-inline'\">\n");
    html += QStringLiteral("<title>%1 – %2</title>\n").arg(title, escaped(identity.host));
    if (!styleSheet.isEmpty())
        html += QStringLiteral("<style>%1</style>\n").arg(styleSheet);
    html += QStringLiteral("</head>\n<body>\n<h1>%1</h1>\n").arg(title);

    html += QStringLiteral("<p class=\"summary\">%1 &nbsp; %2</p>\n")
                .arg(t(Txt::overallResult)
                         .arg(QStringLiteral("<span class=\"%1\">%2</span>")
                                  .arg(QString::fromLatin1(verdictKey(summary)),
                                       escaped(Txt::verdict(summary, translate)))),
                     escaped(Txt::countsText(summary, translate)));

    const QString fieldsTable = forPrint
                                    ? QStringLiteral("<table class=\"fields\" cellpadding=\"2\" cellspacing=\"0\">\n")
                                    : QStringLiteral("<table class=\"fields\">\n");
    html += fieldsTable;
    html += row(t(Txt::date), escaped(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd HH:mm t"))));
    html += row(t(Txt::installer), orDash(installer));
    html += row(t(Txt::site), orDash(site));
    html += QStringLiteral("</table>\n<h2>%1</h2>\n").arg(t(Txt::gateway)) + fieldsTable;
    html += row(t(Txt::address), orDash(identity.host));
    html += row(t(Txt::version), orDash(identity.version));
    html += row(t(Txt::ipAddress), orDash(identity.ipAddress));
    html += row(t(Txt::subnetMask), orDash(identity.subnetMask));
    html += row(t(Txt::gatewayAddress), orDash(identity.gatewayAddress));
    html += row(t(Txt::macAddress), orDash(identity.macAddress));
    html += row(t(Txt::productId), orDash(identity.productID));
    html += QStringLiteral("</table>\n");
    if (!notes.trimmed().isEmpty())
        html += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(t(Txt::notes), escapedParagraphs(notes));

    html += QStringLiteral("<h2>%1</h2>\n").arg(t(Txt::checks));
    html += forPrint ? QStringLiteral("<table class=\"checks\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                      "cellpadding=\"3\">\n")
                     : QStringLiteral("<table class=\"checks\">\n");
    // Widths as shares of the page: the pages' narrow columns would otherwise squeeze the details.
    html +=
        QStringLiteral("<tr><th width=\"4%\">#</th><th width=\"15%\">%1</th><th width=\"14%\">%2</th>"
                       "<th width=\"22%\">%3</th><th width=\"15%\">%4</th><th width=\"19%\">%5</th>"
                       "<th width=\"11%\">%6</th></tr>\n")
            .arg(t(Txt::check), t(Txt::result), t(Txt::details), t(Txt::commands), t(Txt::replies), t(Txt::duration));
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const CommissionCheck& c = checks.at(i);
        QString sent = linesCell(c.commands, forPrint);
        QString received = linesCell(c.replies, forPrint);
        if (!c.serialSent.isEmpty())
            sent += (sent.isEmpty() ? QString() : QStringLiteral("<br>")) +
                    serialCell(c.target, c.serialSent, translate, forPrint);
        if (!c.serialReceived.isEmpty())
            received += (received.isEmpty() ? QString() : QStringLiteral("<br>")) +
                        serialCell(c.target, c.serialReceived, translate, forPrint);
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td><span class=\"%3\">%4</span></td><td>%5</td>"
                               "<td class=\"data\">%6</td><td class=\"data\">%7</td><td>%8</td></tr>\n")
                    .arg(QString::number(i + 1), escaped(Txt::title(c, translate)),
                         QString::fromLatin1(resultKey(c.result)), escaped(Txt::resultName(c.result, translate)),
                         escaped(Txt::notesText(c, translate)), sent, received,
                         c.isFinished() ? QStringLiteral("%1 ms").arg(c.durationMs) : QString());
    }
    html += QStringLiteral("</table>\n<p class=\"footer\">%1</p>\n</body>\n</html>\n").arg(t(Txt::madeWith));
    return html;
}

QString CommissionReport::toHtml(const Translate& translate) const {
    return page(translate, QString::fromLatin1(pageStyle), false);
}

bool CommissionReport::writePdf(QIODevice* device, const Translate& translate, QString* error) const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        *error = QStringLiteral("a PDF needs the fonts of a graphical application");
        return false;
    }
    QPdfWriter writer(device);
    writer.setResolution(300);
    // The text document puts a margin of 2 cm around the page's contents (and the page number below them).
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(CommissionTexts::text(translate, CommissionTexts::reportTitle) + QStringLiteral(" – ") +
                    identity.host);
    writer.setCreator(QStringLiteral("Varnel-C Test Tool"));

    QTextDocument document;
    document.setDefaultStyleSheet(QString::fromLatin1(printStyle));
    document.setHtml(page(translate, QString(), true));
    document.print(&writer);
    return true;
}

bool CommissionReport::save(const QString& path, const Translate& translate, QString* error) const {
    const std::optional<Format> format = formatForPath(path);
    if (!format) {
        *error = QStringLiteral("%1: the name must end in .pdf, .html or .json").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    switch (*format) {
    case Format::Json:
        file.write(toJson(translate));
        break;
    case Format::Html:
        file.write(toHtml(translate).toUtf8());
        break;
    case Format::Pdf:
        if (!writePdf(&file, translate, error)) {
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
