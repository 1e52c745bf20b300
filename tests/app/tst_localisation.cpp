/*
 * Checks Localisation: how language numbers map to dictionary resource names, what string lookups
 * return in each dictionary, what happens when an entry or a whole dictionary is absent, and how
 * Qt's own catalogues are installed on the application. Each `_data` slot feeds rows to the test
 * slot of the same name, and QTest runs that test once per row. The dictionary directory and the
 * application translator are global state. Tests that change them put them back before any
 * comparison, because a failed comparison returns from the test early.
 */
#include "uicommon/Localisation.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QStringList allTexts{"Current IP Address",
                           "Connect",
                           "Disconnect",
                           "Find",
                           "Warning!",
                           "Cannot connect to the IP Gateway",
                           "Close",
                           "Cancel",
                           "IP Address",
                           "Subnet",
                           "MAC Address",
                           "Disconnected",
                           "Connected",
                           "IP Configuration",
                           "Infra Red",
                           "Relay Outputs",
                           "Inputs",
                           "COM Ports",
                           "Get Version",
                           "Get IP Configuration",
                           "Apply",
                           "IP Address:",
                           "Subnet Mask:",
                           "Gateway:",
                           "Set to DHCP",
                           "Set Static IP Address",
                           "Last Command Sent:",
                           "Last Command Received:",
                           "Copy to Clipboard",
                           "Clear",
                           "Infra-Red Commands",
                           "Enter IR Command to Send: (multiple IR formats accepted)",
                           "Convert and Send IR Command",
                           "Batch Convert Commands",
                           "Batch convert IR Commands from Korbit File:",
                           "Convert and Save",
                           "Browse",
                           "Relay Commands",
                           "Status Unknown",
                           "Close Relay",
                           "Request Relay Status",
                           "Open Relay",
                           "Input Feedback",
                           "Request Input Status",
                           "Feedback Data Received",
                           "RS232 Commands",
                           "Port:",
                           "Send Data:",
                           "Send",
                           "Get COM Port Parameters",
                           "Received Data:",
                           "ASCII",
                           "HEX Bytes",
                           "Baud Rate:",
                           "Data Bits:",
                           "Parity:",
                           "Stop Bits:",
                           "Set COM Port Parameters"};
} // namespace

class TestLocalisation : public QObject {
    Q_OBJECT

private slots:
    void languageNumbers_data();
    void languageNumbers();
    void everyDictionaryHoldsEveryText_data();
    void everyDictionaryHoldsEveryText();
    void everyTextOfTheEnglishDictionaryIsTranslated_data();
    void everyTextOfTheEnglishDictionaryIsTranslated();
    void missingEntryIsEmpty();
    void missingDictionaryIsEmpty();
    void wordingIsNotInstalledOnTheApplication();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
};

// Numbers 0, 7 and -1 all fall back to English, both for the resource name and for the lookup.
// Spanish and Portugues share the word "Conectar", so only the resource column tells rows 2 and 5
// apart.
void TestLocalisation::languageNumbers_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("connect");
    QTest::newRow("0 default") << 0 << "English"
                               << "Connect";
    QTest::newRow("1 English") << 1 << "English"
                               << "Connect";
    QTest::newRow("2 Spanish") << 2 << "Spanish"
                               << "Conectar";
    QTest::newRow("3 French") << 3 << "French"
                              << "Connecter";
    QTest::newRow("4 Deutsch") << 4 << "Deutsch"
                               << "Verbinden";
    QTest::newRow("5 Portugues") << 5 << "Portugues"
                                 << "Conectar";
    QTest::newRow("6 Chinese") << 6 << "Chinese"
                               << "连接";
    QTest::newRow("7 out of range") << 7 << "English"
                                    << "Connect";
    QTest::newRow("-1 negative") << -1 << "English"
                                 << "Connect";
}

void TestLocalisation::languageNumbers() {
    QFETCH(int, language);
    QFETCH(QString, resource);
    QFETCH(QString, connect);
    QCOMPARE(Localisation::resourceNameForLanguage(language), resource);
    // Lookups are keyed by the English source text, so "Connect" yields each language's word for
    // it.
    QCOMPARE(Localisation::getTranslationForString(QStringLiteral("Connect"), language), connect);
}

void TestLocalisation::everyDictionaryHoldsEveryText_data() {
    QTest::addColumn<int>("language");
    // One row per dictionary, named after its resource; for example, 2 gives a row called
    // "Spanish". Language 0 is left out because it resolves to the same English dictionary as 1.
    for (int language = 1; language <= 6; ++language) {
        QTest::newRow(qPrintable(Localisation::resourceNameForLanguage(language))) << language;
    }
}

void TestLocalisation::everyDictionaryHoldsEveryText() {
    QFETCH(int, language);
    QCOMPARE(allTexts.size(), 58);
    for (const QString& text : allTexts) {
        const QString shown = Localisation::getTranslationForString(text, language);
        QVERIFY2(!shown.isEmpty(), qPrintable(text));
        // The English dictionary must map each text to itself. The other languages only need a
        // non-empty result, since their wording is not pinned here.
        if (language == 1) {
            QCOMPARE(shown, text);
        }
    }
}

void TestLocalisation::everyTextOfTheEnglishDictionaryIsTranslated_data() {
    // Reuses the same six rows, one per dictionary.
    everyDictionaryHoldsEveryText_data();
}

// Texts added beside the original ones must reach every language too: the English dictionary's sources are
// the list, and each must have a translation in every dictionary.
void TestLocalisation::everyTextOfTheEnglishDictionaryIsTranslated() {
    QFETCH(int, language);
    // Reads the .ts file from the source tree through the compile-time VARNEL_SOURCE_DIR, so a
    // text added there is checked even if the list above was not updated.
    QFile english(QStringLiteral(VARNEL_SOURCE_DIR "/src/resources/translations/English.ts"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(english.readAll());
    // The non-greedy match stops each capture at the first closing tag. DotMatchesEverythingOption
    // lets a source that spans lines still match. The regex is static, so it is compiled once for
    // all six rows.
    static const QRegularExpression sourcePattern(QStringLiteral("<source>(.*?)</source>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList sources;
    for (auto it = sourcePattern.globalMatch(ts); it.hasNext();) {
        QString text = it.next().captured(1);
        // XML escapes are undone so the text equals the lookup key. &amp; goes last: "&amp;lt;"
        // must become "&lt;", not "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        sources << text;
    }
    // The file must hold at least as many sources as the list above, so an empty or cut-short
    // parse fails here instead of passing with nothing to check.
    QVERIFY(sources.size() >= allTexts.size());
    for (const QString& text : sources) {
        QVERIFY2(!Localisation::getTranslationForString(text, language).isEmpty(), qPrintable(text));
    }
}

void TestLocalisation::missingEntryIsEmpty() {
    // A missing entry gives an empty string that is not null, so callers can tell "looked up,
    // nothing found" apart from a default QString.
    const QString shown = Localisation::getTranslationForString(QStringLiteral("No dictionary holds this text"), 1);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, QString(""));
    // Lookup is case sensitive: lowercase "connect" finds nothing even though "Connect" exists.
    QCOMPARE(Localisation::getTranslationForString(QStringLiteral("connect"), 2), QString(""));
}

void TestLocalisation::missingDictionaryIsEmpty() {
    QTemporaryDir empty;
    // The old directory is restored before the comparisons, so a failing QCOMPARE cannot leave
    // later tests reading from the empty temporary folder.
    const QString saved = Localisation::dictionaryDirectory();
    Localisation::setDictionaryDirectory(empty.path());
    // With no dictionary files present, neither the default language nor Chinese falls back to
    // built-in text; both come back empty.
    const QString english = Localisation::getTranslationForString(QStringLiteral("Connect"), 0);
    const QString chinese = Localisation::getTranslationForString(QStringLiteral("Connect"), 6);
    Localisation::setDictionaryDirectory(saved);
    QCOMPARE(english, QString(""));
    QCOMPARE(chinese, QString(""));
}

void TestLocalisation::wordingIsNotInstalledOnTheApplication() {
    // The connection's own warning texts go through the application-wide lookup and stay as written.
    Localisation::getTranslationForString(QStringLiteral("Warning!"), 2);
    QCOMPARE(QCoreApplication::translate("KVTexts", "Warning!"), QStringLiteral("Warning!"));
}

void TestLocalisation::qtsOwnTextsFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Spanish") << 2;
    QTest::newRow("French") << 3;
    QTest::newRow("Deutsch") << 4;
    QTest::newRow("Portugues") << 5;
    QTest::newRow("Chinese") << 6;
}

// Standard buttons and file dialogs take their words from Qt's own catalogues: they change with the
// language, and go back to English with it.
void TestLocalisation::qtsOwnTextsFollowTheLanguage() {
    QFETCH(int, language);
#ifdef Q_OS_LINUX
    // The package depends on Debian's Qt translations, and the setup script installs them.
    QVERIFY2(QFile::exists(Localisation::qtTranslationsDirectory() + QStringLiteral("/qtbase_de.qm")),
             "Qt's translations are missing (qt6-translations-l10n)");
#else
    // Here a missing catalogue skips the test, whereas on Linux it fails.
    if (!QFile::exists(Localisation::qtTranslationsDirectory() + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations are not installed beside this Qt");
#endif
    // English is captured before any translator is installed, so it is the baseline for the checks
    // below.
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    Localisation::installApplicationTranslator(language);
    const QString translated = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The file dialog's label is only required to differ from English, since its exact wording
    // comes from Qt.
    const QString fileDialog = QCoreApplication::translate("QFileDialog", "File &name:");
    // Installing language 0 must switch Qt's texts back to English.
    Localisation::installApplicationTranslator(0);
    const QString back = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The translator is removed before any comparison, so later tests never run with a leftover
    // translator, even when this one fails.
    Localisation::removeApplicationTranslator();
    QCOMPARE(english, QStringLiteral("Cancel"));
    QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(translated));
    QVERIFY2(fileDialog != QStringLiteral("File &name:"), qPrintable(fileDialog));
    QCOMPARE(back, english);
}

QTEST_GUILESS_MAIN(TestLocalisation)
#include "tst_localisation.moc"
