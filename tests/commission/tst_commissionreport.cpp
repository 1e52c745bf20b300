/*
 * Checks how a CommissionReport is written out: which format a file path picks, what the JSON
 * holds, that the HTML page escapes every outside text and loads nothing from elsewhere, that
 * texts follow a given translation function, and that the PDF comes out as A4 pages with every
 * word inside the margins. Each test starts from one sample report whose texts carry markup,
 * quotes and control bytes, with three checks: one passed, one failed and one not run. PDFs are
 * read back by running poppler's pdfinfo and pdftotext as separate processes. On Windows without
 * those tools, the PDF tests stop right after saving.
 */
#include "commission/CommissionReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The three report forms: JSON for tools, a self-contained web page whose every outside text is escaped,
// and an A4 PDF that opens; texts follow the chosen language.
class TestCommissionReport : public QObject {
    Q_OBJECT

private slots:
    void formatForPath_data();
    void formatForPath();
    void jsonCarriesEveryCheckWhole();
    void htmlEscapesEveryOutsideText();
    void htmlIsSelfContained();
    void textsFollowTheLanguage();
    void pdfIsA4AndOpens();
    void pdfInChinese();
    void pdfSheetKeepsEveryCellOnItsA4Page();
    void unknownSuffixOrFolderWritesNothing();

private:
    // Builds the report the tests start from; each call returns a new value, so a test can change
    // its copy freely.
    static CommissionReport sample();
    // Finds the program on the PATH and returns its standard output. If the program is not found,
    // runs for more than a minute or exits nonzero, it returns a bracketed message instead, so the
    // text checks that follow fail with that message printed.
    static QString run(const QString& program, const QStringList& args);
};

namespace {
// A stand-in dictionary: a few texts in Chinese, the rest missing (so shown in English).
QString chinese(const QString& english) {
    // Only these five texts have a translation; any other text has no entry, and the report must
    // then show it in English, as textsFollowTheLanguage checks.
    static const QHash<QString, QString> words{{"Commissioning Report", "调试报告"},
                                               {"Passed", "通过"},
                                               {"Failed", "失败"},
                                               {"Relay %1", "继电器 %1"},
                                               {"Installer", "安装人员"}};
    return words.value(english);
}

// poppler's tools read the PDFs back. They are part of the Linux set-up; Windows has them only where
// someone installed them, and the PDFs are still made there.
bool canReadPdfBack() {
#ifdef Q_OS_WIN
    // Only pdftotext is looked for; pdfinfo is taken to come with it. Elsewhere a missing tool is
    // not skipped: run() returns its message and the check fails.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
#else
    return true;
#endif
}
} // namespace

CommissionReport TestCommissionReport::sample() {
    CommissionReport report;
    // A UTC time, so the JSON date ends in Z whatever the machine's time zone.
    report.date = QDateTime(QDate(2024, 5, 17), QTime(14, 30), Qt::UTC);
    // The installer, site and notes carry tags, quotes and an ampersand, so the HTML test can see
    // each one escaped rather than passed through.
    report.installer = QStringLiteral("Ann <script>alert(1)</script>");
    report.site = QStringLiteral("Depot \"North\" & Co");
    // The newline in the notes is expected to become <br> in the HTML.
    report.notes = QStringLiteral("Cabinet B\n<img src=x onerror=alert(2)>");
    report.identity.host = QStringLiteral("192.0.2.10");
    report.identity.version = QStringLiteral("2.1.4");
    report.identity.macAddress = QStringLiteral("02:00:c0:00:02:0a");

    CommissionCheck version;
    version.kind = CheckKind::Version;
    version.result = CheckResult::Passed;
    version.notes = {{"Version %1", {"2.1.4"}}};
    version.commands = {"$VERSION"};
    // The reply mixes markup, an already escaped entity and the control byte 0x01. The JSON keeps
    // it exactly as it is. The HTML escapes the ampersand once more and writes the control byte as
    // \x01.
    version.replies = {"VERSION : 2.1.4 <b>&amp;</b>\x01"};
    version.durationMs = 12;

    CommissionCheck relay;
    relay.kind = CheckKind::Relay;
    relay.target = 3;
    relay.result = CheckResult::Failed;
    // Each note is a text with %1 placeholders plus its arguments; the JSON fills them in and
    // joins the notes with ". " into one details string.
    relay.notes = {{"Read %1 after closing", {"OPEN"}}, {"Left %1, as found", {"OPEN"}}};
    relay.commands = {"$RELAYSTATUS 3", "$RC 3"};
    relay.replies = {"RELAY 3 : OPEN", "RELAY 3 : OPEN"};

    CommissionCheck loopback;
    loopback.kind = CheckKind::ComLoopback;
    loopback.target = 2;
    loopback.result = CheckResult::NotRun;
    // The length is given because the data start with a zero byte, which would otherwise end the
    // string at once; the middle byte 0x3C is the character '<'.
    loopback.serialSent = QByteArray("\x00\x3C\xFF", 3);
    loopback.serialReceived = QByteArray("\x00", 1);

    // One check of each result, so each summary count is 1 and the overall result is failed.
    report.checks = {version, relay, loopback};
    return report;
}

QString TestCommissionReport::run(const QString& program, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return QStringLiteral("(%1 is missing: scripts/deps.sh installs poppler-utils)").arg(program);
    QProcess process;
    process.start(path, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestCommissionReport::formatForPath_data() {
    QTest::addColumn<QString>("path");
    // Formats are compared as ints so that "no format" can be written as -1.
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("pdf") << "/tmp/r.pdf" << int(CommissionReport::Format::Pdf);
    QTest::newRow("upper case") << "R.PDF" << int(CommissionReport::Format::Pdf);
    QTest::newRow("html") << "r.html" << int(CommissionReport::Format::Html);
    QTest::newRow("htm") << "r.htm" << int(CommissionReport::Format::Html);
    QTest::newRow("json") << "r.json" << int(CommissionReport::Format::Json);
    QTest::newRow("text") << "r.txt" << -1;
    QTest::newRow("none") << "report" << -1;
    // Only the suffix of the last path element counts; a folder named like a PDF does not make a
    // PDF of what lies in it.
    QTest::newRow("suffix of a folder only") << "/tmp/x.pdf/report" << -1;
}

void TestCommissionReport::formatForPath() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const auto read = CommissionReport::formatForPath(path);
    // formatForPath returns an optional; an empty one is turned into -1 here.
    QCOMPARE(read ? int(*read) : -1, format);
}

void TestCommissionReport::jsonCarriesEveryCheckWhole() {
    // An empty translation function, so every text stays in English.
    const QJsonObject doc = QJsonDocument::fromJson(sample().toJson({})).object();
    QCOMPARE(doc.value("installer").toString(), sample().installer);
    QCOMPARE(doc.value("date").toString(), QStringLiteral("2024-05-17T14:30:00Z"));
    QCOMPARE(doc.value("gateway").toObject().value("macAddress").toString(), QStringLiteral("02:00:c0:00:02:0a"));
    const QJsonObject summary = doc.value("summary").toObject();
    // A single failed check is enough to make the overall result failed.
    QCOMPARE(summary.value("result").toString(), QStringLiteral("failed"));
    QCOMPARE(summary.value("passed").toInt(), 1);
    QCOMPARE(summary.value("failed").toInt(), 1);
    QCOMPARE(summary.value("notRun").toInt(), 1);
    const QJsonArray checks = doc.value("checks").toArray();
    QCOMPARE(checks.size(), 3);
    const QJsonObject relay = checks.at(1).toObject();
    QCOMPARE(relay.value("kind").toString(), QStringLiteral("relay"));
    QCOMPARE(relay.value("target").toInt(), 3);
    QCOMPARE(relay.value("result").toString(), QStringLiteral("failed"));
    QCOMPARE(relay.value("title").toString(), QStringLiteral("Relay 3"));
    QCOMPARE(relay.value("details").toString(), QStringLiteral("Read OPEN after closing. Left OPEN, as found"));
    QCOMPARE(relay.value("commands").toArray().size(), 2);
    // Replies as received (the JSON escapes them itself), serial data as escaped bytes.
    QCOMPARE(checks.at(0).toObject().value("replies").toArray().at(0).toString(), sample().checks[0].replies[0]);
    // Each byte becomes \x with two upper-case hex digits, so the bytes 00 3C FF read
    // \x00\x3C\xFF.
    QCOMPARE(checks.at(2).toObject().value("serialSent").toString(), QStringLiteral("\\x00\\x3C\\xFF"));
    QCOMPARE(checks.at(2).toObject().value("serialReceived").toString(), QStringLiteral("\\x00"));
}

void TestCommissionReport::htmlEscapesEveryOutsideText() {
    const QString html = sample().toHtml({});
    // None of the sample's raw tags may survive; each must appear only in its escaped form below.
    QVERIFY(!html.contains(QLatin1StringView("<script")));
    QVERIFY(!html.contains(QLatin1StringView("<img")));
    QVERIFY(!html.contains(QLatin1StringView("<b>&amp;")));
    QVERIFY(html.contains(QLatin1StringView("Ann &lt;script&gt;alert(1)&lt;/script&gt;")));
    QVERIFY(html.contains(QLatin1StringView("Depot &quot;North&quot; &amp; Co")));
    QVERIFY(html.contains(QLatin1StringView("Cabinet B<br>&lt;img src=x onerror=alert(2)&gt;")));
    // The reply's &amp; is escaped again to &amp;amp;, so the page shows the reply's text exactly
    // as it was received.
    QVERIFY(html.contains(QLatin1StringView("VERSION : 2.1.4 &lt;b&gt;&amp;amp;&lt;/b&gt;\\x01")));
    // Serial data as escaped bytes; the byte 3C is never a raw '<'.
    QVERIFY(html.contains(QLatin1StringView("\\x00\\x3C\\xFF")));
    // The raw control byte must not reach the page.
    QVERIFY(!html.contains(QChar(0x01)));
}

void TestCommissionReport::htmlIsSelfContained() {
    const QString html = sample().toHtml({});
    QVERIFY(html.startsWith(QLatin1StringView("<!DOCTYPE html>")));
    QVERIFY(html.contains(QLatin1StringView("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QLatin1StringView("Content-Security-Policy")));
    // Any of these would let the page fetch or link to something outside itself.
    for (const char* outside : {"http:", "https:", "<link", "<script", " src=\"", "url("})
        QVERIFY2(!html.contains(QLatin1StringView(outside)), outside);
    // The summary comes before the checks.
    QVERIFY(html.indexOf(QLatin1StringView("Overall result")) < html.indexOf(QLatin1StringView("<h2>Checks")));
}

void TestCommissionReport::textsFollowTheLanguage() {
    CommissionReport report = sample();
    report.languageCode = QStringLiteral("zh");
    // chinese serves as the translation function; languageCode sets the lang attribute of the html
    // element.
    const QString html = report.toHtml(chinese);
    QVERIFY(html.contains(QLatin1StringView("<html lang=\"zh\">")));
    QVERIFY(html.contains(QStringLiteral("<h1>调试报告</h1>")));
    QVERIFY(html.contains(QStringLiteral("继电器 3")));
    QVERIFY(html.contains(QStringLiteral("安装人员")));
    // A text the dictionary lacks stays readable in English.
    QVERIFY(html.contains(QLatin1StringView("Read OPEN after closing")));
    const QJsonObject json = QJsonDocument::fromJson(report.toJson(chinese)).object();
    // The title comes from the translated "Relay %1", with the target 3 filled in.
    QCOMPARE(json.value("checks").toArray().at(1).toObject().value("title").toString(), QStringLiteral("继电器 3"));
    // What tools read stays the same in every language.
    QCOMPARE(json.value("checks").toArray().at(1).toObject().value("result").toString(), QStringLiteral("failed"));
}

void TestCommissionReport::pdfIsA4AndOpens() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    // Saving comes before the tool check, so saving is still tested where the PDF cannot be read
    // back.
    QVERIFY2(sample().save(path, {}, &error), qPrintable(error));
    if (!canReadPdfBack())
        QSKIP("poppler's pdfinfo and pdftotext are not installed");
    const QString info = run("pdfinfo", {path});
    // pdfinfo marks the page size with "(A4)"; the report title must show up in its output as
    // well.
    QVERIFY2(info.contains(QLatin1StringView("(A4)")), qPrintable(info));
    QVERIFY2(info.contains(QLatin1StringView("Commissioning Report")), qPrintable(info));
    // In reading order, with the lines a table cell wraps into joined again.
    const QString text = run("pdftotext", {path, "-"}).simplified();
    for (const char* expected : {"Commissioning Report", "Overall result: Failed", "Ann <script>alert(1)</script>",
                                 "Depot \"North\" & Co", "192.0.2.10", "Relay 3", "Read OPEN after closing"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(expected + QStringLiteral("\n") + text));
}

void TestCommissionReport::pdfInChinese() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    QVERIFY2(sample().save(path, chinese, &error), qPrintable(error));
    if (!canReadPdfBack())
        QSKIP("poppler's pdfinfo and pdftotext are not installed");
    const QString text = run("pdftotext", {path, "-"});
    // Both the translated title and a translated result must come back as text.
    QVERIFY2(text.contains(QStringLiteral("调试报告")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("通过")), qPrintable(text));
}

void TestCommissionReport::pdfSheetKeepsEveryCellOnItsA4Page() {
    // A 64 KiB reply, a 2,000-character note and enough checks for several pages.
    CommissionReport report = sample();
    // 20 characters repeated 100 times give the 2,000 that the next line checks.
    report.notes = QStringLiteral("Cabinet B, panel 4. ").repeated(100);
    QCOMPARE(report.notes.size(), 2000);
    report.installer = QStringLiteral("A").repeated(500);
    // Ten characters, then 6,000 times a carriage return followed by ten digits, 66,010 characters
    // in all; the second reply is 65,536 characters with no break at all.
    report.checks[0].replies = {QStringLiteral("VERSION : ") + QStringLiteral("\r0123456789").repeated(6000),
                                QStringLiteral("Z").repeated(65536)};
    // A note argument as long as the reply, so the details cell grows as long as the replies cell.
    report.checks[0].notes = {{"Unexpected answer: %1", {QStringLiteral("X").repeated(65536)}}};
    // Sixteen more relay checks, 11 to 26, copied from the failed relay but marked passed, each
    // with twelve replies, so the table runs over several pages.
    for (int relay = 11; relay <= 26; ++relay) {
        CommissionCheck check = report.checks[1];
        check.target = relay;
        check.result = CheckResult::Passed;
        check.replies = QStringList(12, QStringLiteral("RELAY %1 : CLOSED").arg(relay));
        check.durationMs = relay * 1000 + 100; // "11.1 s" ... "26.1 s": each row's own text
        report.checks << check;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    QString error;
    QVERIFY2(report.save(path, {}, &error), qPrintable(error));

    if (!canReadPdfBack())
        QSKIP("poppler's pdfinfo and pdftotext are not installed");
    // With -f 1 -l 99, pdfinfo prints one size line for each page, so counting "(A4)" checks the
    // size of every page.
    const QString info = run("pdfinfo", {"-f", "1", "-l", "99", path});
    // If the Pages line is absent, the count is 0, which fails the next check.
    const int pages = QRegularExpression("Pages: +(\\d+)").match(info).captured(1).toInt();
    QVERIFY2(pages >= 2, qPrintable(info));
    QCOMPARE(info.count(QLatin1StringView("(A4)")), pages);

    // Every word lies within the page's margins, none is set smaller than 8 pt, and the MAC address is one word.
    const QString boxes = run("pdftotext", {"-bbox", path, "-"});
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    int words = 0;
    bool macWhole = false;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++words;
        const double xMin = m.captured(1).toDouble(), yMin = m.captured(2).toDouble();
        const double xMax = m.captured(3).toDouble(), yMax = m.captured(4).toDouble();
        // An A4 page is 595.3 by 841.9 points. Words must stay 36 points from the left, right and
        // top edges and 20 from the bottom, so xMax may reach at most 559.3 and yMax at most
        // 821.9.
        QVERIFY2(xMin >= 36 && xMax <= 595.3 - 36 && yMin >= 36 && yMax <= 841.9 - 20, qPrintable(m.captured(0)));
        QVERIFY2(yMax - yMin >= 8.5, qPrintable(m.captured(0))); // a word's box is about 1.15 times its size
        // The MAC address must come back as a single word, not broken across the lines of a cell.
        macWhole = macWhole || m.captured(5) == QLatin1StringView("02:00:c0:00:02:0a");
    }
    QVERIFY(words > 100);
    QVERIFY(macWhole);

    // Each page: its number of all, the table's header above any row on it, and every row whole on one page.
    QMap<int, int> pageOfRow;
    // Each page is read on its own with -layout, so the column headings stay on one line for the
    // header pattern.
    for (int page = 1; page <= pages; ++page) {
        const QString text =
            run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", path, "-"});
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
        bool rows = false;
        for (int relay = 11; relay <= 26; ++relay) {
            // \b stops a relay number from matching the start of a longer number.
            const bool title = text.contains(QRegularExpression(QStringLiteral("Relay %1\\b").arg(relay)));
            // Title and duration sit in the same row, so finding one without the other on a page
            // means the row was split. Relay 11's 11,100 ms reads "11.1 s".
            const bool duration = text.contains(QStringLiteral("%1.1 s").arg(relay));
            QCOMPARE(title, duration);
            if (title) {
                // A row found on a second page would also mean it was split.
                QVERIFY2(!pageOfRow.contains(relay), qPrintable(QString::number(relay)));
                pageOfRow.insert(relay, page);
                rows = true;
            }
        }
        if (rows)
            QVERIFY2(text.contains(QRegularExpression("Check +Result +Details +Commands +Replies")), qPrintable(text));
    }
    // All 16 added rows must appear somewhere.
    QCOMPARE(pageOfRow.size(), 16);
    // The customer and signature fields belong at the end, on the last page.
    const QString last = run("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), path, "-"});
    QVERIFY2(last.contains(QLatin1StringView("Customer")) && last.contains(QLatin1StringView("Signature")),
             qPrintable(last));
}

void TestCommissionReport::unknownSuffixOrFolderWritesNothing() {
    QTemporaryDir dir;
    QString error;
    // .txt has no format, so save refuses and leaves no file behind.
    QVERIFY(!sample().save(dir.filePath("report.txt"), {}, &error));
    QVERIFY(error.contains(QLatin1StringView(".pdf, .html or .json")));
    QVERIFY(!QFile::exists(dir.filePath("report.txt")));
    error.clear();
    // A path inside a folder that does not exist fails with some message.
    QVERIFY(!sample().save(dir.filePath("missing/report.json"), {}, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestCommissionReport)
#include "tst_commissionreport.moc"
