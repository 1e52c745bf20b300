/*
 * Checks the about box both on its own and as the application opens it. It checks the texts shown
 * in three languages, that every child widget has an accessible name, and that the close button
 * and Escape both hide it. It also checks that the help menu opens the box over the main window,
 * that the box follows the language pop-up, and that the window and the box carry the same icon
 * sizes. Tests that need the whole application give it an INI file in a temporary directory, so no
 * run reads or changes the user's own settings. initTestCase fixes the application version before
 * any test runs, so every version label expects the same number.
 */
#include "app/AppDelegate.h"
#include "app/KVAboutBox.h"
#include "app/KVMainMenu.h"
#include "app/KVTitleView.h"
#include "app/KVWindowShell.h"
#include "ui_KVAboutBox.h"
#include "ui_KVTitleView.h"
#include "uicommon/Localisation.h"

#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set as the application version in initTestCase; the expected texts spell it out as "9.8.7", so
// both must change together.
const QString version = QStringLiteral("9.8.7");

// Wraps the dictionary lookup for one language number as the translator that setLanguage takes, so
// a box can be tested without a running AppDelegate.
std::function<QString(const QString&)> inLanguage(qint32 language) {
    return [language](const QString& text) { return Localisation::getTranslationForString(text, language); };
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion(version); }
    void showsVersionQtAndLicense_data();
    void showsVersionQtAndLicense();
    void everyControlHasAnAccessibleName();
    void closes();
    void helpMenuOpensItAndItFollowsTheLanguage();
    void windowAndBoxDrawTheApplicationIcon();
};

// Rows 1, 4 and 6 hold the expected English, German and Chinese texts. The Qt row is built from
// qVersion() at run time, so it matches whichever Qt the test runs against.
void TestAboutBox::showsVersionQtAndLicense_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("qtText");
    QTest::addColumn<QString>("license");
    QTest::newRow("English") << 1 << "About Varnel-C Test Tool"
                             << "Version 9.8.7" << QStringLiteral("Uses Qt %1").arg(qVersion())
                             << "Released under the MIT License.";
    QTest::newRow("Deutsch") << 4 << "Über Varnel-C Test Tool"
                             << "Version 9.8.7" << QStringLiteral("Verwendet Qt %1").arg(qVersion())
                             << "Veröffentlicht unter der MIT-Lizenz.";
    QTest::newRow("Chinese") << 6 << "关于 Varnel-C Test Tool"
                             << "版本 9.8.7" << QStringLiteral("使用 Qt %1").arg(qVersion()) << "依据 MIT 许可证发布。";
}

void TestAboutBox::showsVersionQtAndLicense() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, versionText);
    QFETCH(QString, qtText);
    QFETCH(QString, license);
    KVAboutBox box;
    box.setLanguage(inLanguage(language));
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(box.ui()->aboutNameLabel->text(), QStringLiteral("Varnel-C Test Tool"));
    QCOMPARE(box.ui()->aboutVersionLabel->text(), versionText);
    QCOMPARE(box.ui()->aboutQtLabel->text(), qtText);
    QCOMPARE(box.ui()->aboutLicenseLabel->text(), license);
    QVERIFY(box.ui()->aboutCopyrightLabel->text().contains(QStringLiteral("Kelvora")));
    // The close button is compared with the dictionary's own entry rather than a fixed word, so
    // only the wiring is checked here.
    QCOMPARE(box.ui()->aboutCloseButton->text(),
             Localisation::getTranslationForString(QStringLiteral("Close"), language));
}

void TestAboutBox::everyControlHasAnAccessibleName() {
    KVAboutBox box;
    box.setLanguage(inLanguage(1));
    const QList<QWidget*> controls = box.findChildren<QWidget*>();
    // Requiring at least eight widgets stops the loop from passing on an empty list; the object
    // name in the failure message names the control that has no accessible name.
    QVERIFY(controls.size() >= 8);
    for (const QWidget* control : controls)
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

void TestAboutBox::closes() {
    // The box is a child of a shown window so that WindowModal applies; the window owns the box
    // and deletes it.
    QWidget window;
    auto* box = new KVAboutBox(&window);
    window.show();
    box->open();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QTest::mouseClick(box->ui()->aboutCloseButton, Qt::LeftButton);
    QVERIFY(!box->isVisible());
    box->open();
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
}

void TestAboutBox::helpMenuOpensItAndItFollowsTheLanguage() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // With language 3 saved before launch, the box opened later must already read in French,
    // without any pop-up change.
    settings.setValue(QLatin1String(Localisation::settingsKey), 3);
    AppDelegate app(&settings);
    app.applicationDidFinishLaunching();
    // Launching shows the find sheet; it is closed first so that the about box is the only sheet
    // open.
    app.closeFindSheetAction();

    app.mainMenu()->aboutAction()->trigger();
    KVAboutBox* box = app.aboutBox();
    QVERIFY(box->isVisible());
    QCOMPARE(box->parentWidget(), app.window());
    QCOMPARE(box->ui()->aboutLicenseLabel->text(), QStringLiteral("Distribué sous licence MIT."));

    app.titleView()->ui()->languageSelectPopUp->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which is the signal the application listens to, so
    // it is emitted here as a user's choice would emit it.
    emit app.titleView()->ui()->languageSelectPopUp->activated(2);
    QCOMPARE(box->ui()->aboutLicenseLabel->text(), QStringLiteral("Publicado bajo la licencia MIT."));
    QCOMPARE(box->ui()->aboutVersionLabel->text(), QStringLiteral("Versión 9.8.7"));
    // The accessible name must be reworded along with the visible text, not left in the launch
    // language.
    QCOMPARE(box->ui()->aboutVersionLabel->accessibleName(), QStringLiteral("Versión 9.8.7"));
}

void TestAboutBox::windowAndBoxDrawTheApplicationIcon() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppDelegate app(&settings);
    // The window and the about box are both expected to carry exactly these three sizes, in this
    // order.
    const QList<QSize> sizes{{48, 48}, {128, 128}, {256, 256}};
    QCOMPARE(app.windowShell()->windowIcon().availableSizes(), sizes);
    QCOMPARE(app.aboutBox()->windowIcon().availableSizes(), sizes);
    const QPixmap shown = app.aboutBox()->ui()->aboutIconLabel->pixmap();
    QVERIFY(!shown.isNull());
    // An alpha of 255 at the centre shows that the label drew an opaque image, not an empty or
    // fully transparent pixmap.
    QCOMPARE(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2).alpha(), 255);
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
