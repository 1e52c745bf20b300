/*
 * Tests KVWarningSheet on its own, away from the main window. Each test builds a sheet, gives it a
 * translation function through setLanguage and calls showWarning with a title, a message, an
 * optional explanation and an optional host. It then reads back the sheet's labels, buttons,
 * default button and accessible texts. The data-driven test pins how the shown detail is put
 * together from the explanation and the reconnect sentence. The other two tests check that the
 * sheet grows to fit a long explanation, and that a later setLanguage puts back the translated
 * standing texts and drops the warning's own content.
 */
#include "app/KVWarningSheet.h"
#include "uicommon/Localisation.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Builds the callback the sheet takes. The lambda captures the language number by value, so every
// call to the returned function looks text up in that one language through
// Localisation::getTranslationForString.
KVWarningSheet::Translate inLanguage(qint32 language) {
    return [language](const QString& text) { return Localisation::getTranslationForString(text, language); };
}

} // namespace

// The warning sheet on its own, as the window shows it: what it says, what it offers and how it is read.
class TestWarningSheet : public QObject {
    Q_OBJECT

private slots:
    void explainsAndOffersReconnect_data();
    void explainsAndOffersReconnect();
    void growsWithALongExplanation();
    void languageRestoresTheStandingTexts();
};

// Each row gives a language, an explanation and a host, and the exact detail text the sheet must
// show for them; an empty shownDetail means the detail label must be hidden.
void TestWarningSheet::explainsAndOffersReconnect_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shownDetail");

    // With neither an explanation nor a host, the detail is empty, no Reconnect is offered and
    // Close becomes the default button.
    QTest::newRow("message alone") << 1 << QString() << QString() << QString();
    QTest::newRow("explanation, nothing to reconnect to")
        << 1 << QStringLiteral("The address is not valid.") << QString() << QStringLiteral("The address is not valid.");
    // A host with no explanation shows the reconnect sentence alone, naming that host.
    QTest::newRow("lost connection without an explanation")
        << 1 << QString() << QStringLiteral("127.0.5.20")
        << QStringLiteral("Press Reconnect to connect to 127.0.5.20 again.");
    // An explanation and a host are joined with one space: "The gateway closed the connection." +
    // ' ' + the reconnect sentence.
    QTest::newRow("lost connection, sentences with spaces")
        << 1 << QStringLiteral("The gateway closed the connection.") << QStringLiteral("127.0.5.20")
        << QStringLiteral("The gateway closed the connection. Press Reconnect to connect to 127.0.5.20 again.");
    // Sentences that end in full-width punctuation are joined to the reconnect sentence with no
    // space between them, unlike the row above.
    QTest::newRow("lost connection, full-width sentences")
        << 6 << QStringLiteral("网关关闭了连接。") << QStringLiteral("127.0.5.20")
        << QStringLiteral("网关关闭了连接。按“重新连接”可再次连接到 127.0.5.20。");
}

void TestWarningSheet::explainsAndOffersReconnect() {
    QFETCH(int, language);
    QFETCH(QString, detail);
    QFETCH(QString, host);
    QFETCH(QString, shownDetail);
    // The parent is shown first because QWidget::isVisible is true only when every ancestor is
    // visible; without it, each visibility comparison below would read false.
    QWidget window;
    window.show();
    KVWarningSheet sheet(&window);
    // The language is set before showWarning because the reconnect sentence is built in that
    // language when the warning is shown.
    sheet.setLanguage(inLanguage(language));
    const QString title = QStringLiteral("Title of the warning");
    const QString message = QStringLiteral("What happened");
    sheet.showWarning(title, message, detail, host);

    QVERIFY(sheet.isVisible());
    QCOMPARE(sheet.warningTitle()->text(), title);
    QCOMPARE(sheet.warningText()->text(), message);
    QCOMPARE(sheet.warningDetail()->text(), shownDetail);
    // The detail label is visible exactly when there is something to show in it.
    QCOMPARE(sheet.warningDetail()->isVisible(), !shownDetail.isEmpty());
    QCOMPARE(sheet.reconnectHost(), host);
    QCOMPARE(sheet.reconnectButton()->isVisible(), !host.isEmpty());
    // Enter takes the step on offer.
    QCOMPARE(sheet.reconnectButton()->isDefault(), !host.isEmpty());
    // Exactly one of the two buttons is the default, chosen by whether a host was given.
    QCOMPARE(sheet.closeButton()->isDefault(), host.isEmpty());
    QCOMPARE(sheet.accessibleName(), title);
    // A screen reader hears the explanation with the message, from the first time the sheet opens.
    QCOMPARE(sheet.accessibleDescription(), shownDetail.isEmpty() ? message : message + u' ' + shownDetail);
}

// Checks that the sheet's height follows its content rather than staying at the size it starts
// with.
void TestWarningSheet::growsWithALongExplanation() {
    QWidget window;
    window.show();
    KVWarningSheet sheet(&window);
    sheet.setLanguage(inLanguage(1));
    // The baseline height is taken after setLanguage and before any warning, so it is the sheet's
    // size with only its standing texts.
    const int startHeight = sheet.height();
    QString detail;
    // Twelve sentences of 53 characters each, plus one more character for each of the three
    // two-digit numbers: 639 characters, far more than one line.
    for (int sentence = 1; sentence <= 12; ++sentence)
        detail += QStringLiteral("Sentence %1 of a long explanation of what went wrong. ").arg(sentence);
    sheet.showWarning(QStringLiteral("Warning!"), QStringLiteral("Connection to Varnel-C lost"), detail,
                      QStringLiteral("127.0.5.21"));
    QVERIFY(sheet.isVisible());
    QVERIFY2(sheet.height() > startHeight, qPrintable(QString::number(sheet.height())));
    // Every line of the explanation is inside the sheet, above the buttons.
    QLabel* shown = sheet.warningDetail();
    // heightForWidth gives the height the wrapped text needs at the label's current width; a
    // shorter label would cut off its last lines.
    QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
    QVERIFY(shown->geometry().bottom() < sheet.closeButton()->geometry().top());
}

// The sheet has no parent and is never shown, so this test checks only content and hidden state,
// not layout.
void TestWarningSheet::languageRestoresTheStandingTexts() {
    KVWarningSheet sheet;
    sheet.showWarning(QStringLiteral("Warning!"), QStringLiteral("Connection to Varnel-C lost"),
                      QStringLiteral("The gateway closed the connection."), QStringLiteral("127.0.5.22"));
    // Switching language after a warning puts back that language's standing title, message and
    // button text, and drops the explanation and host given to showWarning.
    sheet.setLanguage(inLanguage(2));
    QCOMPARE(sheet.warningTitle()->text(), QStringLiteral("¡Atención!"));
    QCOMPARE(sheet.warningText()->text(), QStringLiteral("No se puede conectar con la pasarela IP"));
    QCOMPARE(sheet.closeButton()->text(), QStringLiteral("Cerrar"));
    // isHidden is used rather than !isVisible because nothing here is shown: isHidden is true only
    // for a widget that was hidden itself, so these lines prove that setLanguage hid the detail
    // and Reconnect.
    QVERIFY(sheet.warningDetail()->text().isEmpty());
    QVERIFY(sheet.warningDetail()->isHidden());
    QVERIFY(sheet.reconnectButton()->isHidden());
    QCOMPARE(sheet.accessibleName(), QStringLiteral("¡Atención!"));
}

// QTEST_MAIN creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestWarningSheet)
#include "tst_warningsheet.moc"
