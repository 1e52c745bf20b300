#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/SerialParameters.h"
#include "panel/DisableSubviews.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"
#include "views/KVLogFindBar.h"
#include "views/text/KVLogDocument.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Disconnected unless a test says otherwise, as the panel starts out.
class TestContext : public StandInContext {
public:
    // The tab-selection test changes connected only after building the panel, so a tab click, not
    // construction, must bring that page's controls in line with it.
    TestContext() { connected = false; }
};

// Gathers every descendant of page, searched recursively, that DisableSubviews counts as a
// control, skipping widgets that are windows of their own. The result keeps findChildren order and
// is empty for a page with no controls.
QList<QWidget*> controlsOf(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isWindow() && DisableSubviews::isControl(w)) {
            controls << w;
        }
    }
    return controls;
}

// Lists the item texts in index order, so comparing with a QStringList checks order as well as
// contents; an empty combo gives an empty list.
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

} // namespace

class TestKVMasterViewController : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and after each data row, so every row starts from a
    // disconnected context with the default language.
    void cleanup() { m_context = TestContext(); }

    void constructionDisablesControlsButKeepsTabsAndLogsUsable();
    void subscribesToItsEventsAndLeavesThemOnRelease();
    void tabSelectionFollowsConnectionState_data();
    void tabSelectionFollowsConnectionState();
    void connectedEnablesStaticAddressFieldsEvenWithDHCP();
    void setLanguageTranslatesEveryRow();
    void popUpsHoldTheGatewaysValues();
    void copyAndClear();

private:
    TestContext m_context;
};

// Construction must leave every control disabled, yet keep the tab view, its bar and the three log
// views enabled, so tabs can be browsed and logs read while disconnected. The defaults that follow
// are COM port 1 at pop-up index 0, TCP port 7501, and button-group ids 1 for DHCP and 2 for
// static, the ids later tests compare checkedId against.
void TestKVMasterViewController::constructionDisablesControlsButKeepsTabsAndLogsUsable() {
    KVMasterViewController panel{m_context};
    const auto* ui = panel.ui();
    for (QWidget* control : controlsOf(&panel)) {
        // The object name is the failure message, so a failing run names the control that was left
        // enabled.
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(ui->tabView->isEnabled());
    QVERIFY(ui->tabView->tabBar()->isEnabled());
    QVERIFY(ui->lastCommandReceivedTextField->isEnabled());
    QVERIFY(ui->comPortASCIIData->isEnabled());
    QVERIFY(ui->comPortHEXData->isEnabled());
    QCOMPARE(panel.currentCOMPort(), 1);
    QCOMPARE(ui->comPortPopUp->currentIndex(), 0);
    QCOMPARE(ui->portTextField->text(), QStringLiteral("7501"));
    QCOMPARE(ui->networkSelectionMatrix->id(ui->ipConfigDHCPButtonCell), 1);
    QCOMPARE(ui->networkSelectionMatrix->id(ui->ipConfigStaticButtonCell), 2);
}

void TestKVMasterViewController::subscribesToItsEventsAndLeavesThemOnRelease() {
    auto panel = std::make_unique<KVMasterViewController>(m_context);
    // The address is kept as a plain pointer so the count can still be asked for after the panel
    // is destroyed.
    const void* observer = panel.get();
    // The nine of the replies, the gateway's addressing mode, the connection status and the COM data, and
    // the lines that are not UTF-8, which only the received log shows.
    QCOMPARE(NotificationCenter::defaultCenter().observationCount(observer), 11);
    // The count reaches zero only if destruction removes all eleven observations.
    panel.reset();
    QCOMPARE(NotificationCenter::defaultCenter().observationCount(observer), 0);
    // An event after the release reaches nobody.
    NotificationCenter::defaultCenter().post(EventNames::didReceiveData, QStringLiteral("VERSION 1.0\r\n"));
}

// Each row pairs a connection state with the tab to click: the disconnected rows use tabs 2 and 4,
// and the connected rows use tabs 3 and 1.
void TestKVMasterViewController::tabSelectionFollowsConnectionState_data() {
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("tab");
    QTest::newRow("disconnected, relay tab never shown") << false << 2;
    QTest::newRow("disconnected, COM tab never shown") << false << 4;
    QTest::newRow("connected, inputs tab") << true << 3;
    QTest::newRow("connected, infra red tab") << true << 1;
}

void TestKVMasterViewController::tabSelectionFollowsConnectionState() {
    QFETCH(bool, connected);
    QFETCH(int, tab);
    KVMasterViewController panel{m_context};
    // The panel is sized and shown so the tab bar has real tab rectangles, and the click lands on
    // the centre of the chosen tab.
    panel.resize(1280, 625);
    panel.show();
    m_context.connected = connected;
    QTabBar* bar = panel.ui()->tabView->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(panel.ui()->tabView->currentIndex(), tab);
    const auto controls = controlsOf(panel.ui()->tabView->widget(tab));
    // An empty page would let the loop below pass without checking anything.
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        // Each control's enabled state must equal connected: all enabled when connected, all
        // disabled otherwise.
        QVERIFY2(control->isEnabled() == connected, qPrintable(control->objectName()));
    }
}

void TestKVMasterViewController::connectedEnablesStaticAddressFieldsEvenWithDHCP() {
    KVMasterViewController panel{m_context};
    // DHCP is checked on construction, so the address field starts disabled.
    QVERIFY(panel.ui()->ipConfigDHCPButtonCell->isChecked());
    QVERIFY(!panel.ui()->ipAddressTextField->isEnabled());
    // Enabling the subviews enables all three address fields even though DHCP stays checked; only
    // setIPConfigTextBoxesToEnabled(false) disables them again.
    panel.disableSubViews(false);
    QVERIFY(panel.ui()->ipAddressTextField->isEnabled());
    QVERIFY(panel.ui()->subnetMaskTextField->isEnabled());
    QVERIFY(panel.ui()->gatewayTextField->isEnabled());
    panel.setIPConfigTextBoxesToEnabled(false);
    QVERIFY(!panel.ui()->gatewayTextField->isEnabled());
}

void TestKVMasterViewController::setLanguageTranslatesEveryRow() {
    KVMasterViewController panel{m_context};
    const auto* ui = panel.ui();
    QCOMPARE(ui->tabView->tabText(0), QStringLiteral("IP Configuration"));
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Status Unknown"));

    // Language 2 gives the Spanish captions checked below, on the outer and the nested tab view, a
    // radio button, push buttons, the status label and pop-up items.
    m_context.language = 2;
    panel.setLanguage();
    QCOMPARE(ui->tabView->tabText(0), QStringLiteral("Configuración IP"));
    QCOMPARE(ui->tabView->tabText(4), QStringLiteral("Puertos COM"));
    QCOMPARE(ui->comPortDataTabView->tabText(1), QStringLiteral("Bytes HEX"));
    QCOMPARE(ui->ipConfigStaticButtonCell->text(), QStringLiteral("Usar IP estática"));
    QCOMPARE(ui->closeRelayButton->text(), QStringLiteral("Cerrar relé"));
    QCOMPARE(ui->clearComPortData->text(), QStringLiteral("Borrar"));
    QCOMPARE(ui->statusLabel->text(), QStringLiteral("Estado desconocido"));
    QCOMPARE(ui->relaySelectPopUpButton->itemText(0), QStringLiteral("Relé 1"));
    // The data views speak the same language, and carry their labels' names.
    ui->lastCommandReceivedTextField->showFindBar();
    QCOMPARE(ui->lastCommandReceivedTextField->findBar()->nextButton()->text(), QStringLiteral("Siguiente"));
    // The log view's accessible name must be its label's current text, whatever the language.
    QCOMPARE(QAccessible::queryAccessibleInterface(ui->lastCommandReceivedTextField)->text(QAccessible::Name),
             ui->lastCommandReceivedLabel->text());
    QCOMPARE(ui->comPortHEXData->accessibleName(), QStringLiteral("Bytes HEX"));

    // Every text of the panel comes from the dictionary: with none, every one is empty.
    const QString saved = Localisation::dictionaryDirectory();
    Localisation::setDictionaryDirectory(QStringLiteral("/nonexistent"));
    panel.setLanguage();
    // The directory is restored before any comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave later tests with no dictionary.
    Localisation::setDictionaryDirectory(saved);
    QCOMPARE(ui->tabView->tabText(3), QString());
    QCOMPARE(ui->comPortDataTabView->tabText(0), QString());
    // The search is recursive, so this covers every push button in the panel, including those on
    // hidden tabs.
    for (auto* button : panel.findChildren<QPushButton*>()) {
        QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName()));
    }
    QCOMPARE(ui->comPortStopBitsLabel->text(), QString());
}

void TestKVMasterViewController::popUpsHoldTheGatewaysValues() {
    KVMasterViewController panel{m_context};
    const auto* ui = panel.ui();
    // Each COM pop-up must list exactly the values SerialParameters gives, in the same order.
    QCOMPARE(itemsOf(ui->comPortBaudRatePopUp), SerialParameters::baudRates());
    QCOMPARE(itemsOf(ui->comPortDataBitsPopUp), SerialParameters::dataBits());
    QCOMPARE(itemsOf(ui->comPortParityPopUp), SerialParameters::parities());
    QCOMPARE(itemsOf(ui->comPortStopBitsPopUp), SerialParameters::stopBits());
    // Listed in the order of SerialParameters::defaults(): baud rate, data bits, parity, stop
    // bits.
    const QStringList selected{ui->comPortBaudRatePopUp->currentText(), ui->comPortDataBitsPopUp->currentText(),
                               ui->comPortParityPopUp->currentText(), ui->comPortStopBitsPopUp->currentText()};
    QCOMPARE(selected, SerialParameters::defaults());
    QCOMPARE(itemsOf(ui->comPortPopUp), (QStringList{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}));
    // Eight relays and eight IR ports; the commands test relies on pop-up index 7 meaning relay 8.
    QCOMPARE(ui->relaySelectPopUpButton->count(), 8);
    QCOMPARE(ui->IRPortSelectionPopUpButton->count(), 8);
}

void TestKVMasterViewController::copyAndClear() {
    KVMasterViewController panel{m_context};
    // The panel is shown and enabled as if connected, so that the mouse clicks reach the buttons.
    panel.show();
    panel.disableSubViews(false);
    const auto* ui = panel.ui();
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Stale clipboard text shows that copying an empty field replaces it with an empty string
    // rather than leaving it.
    clipboard->setText(QStringLiteral("stale"));
    QTest::mouseClick(ui->topCopyToClipboardButton, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString());

    // The field holds the escape as four literal characters, backslash x 0 D; the doubled
    // backslash in C++ writes a single one.
    ui->lastCommandSentTextField->setText(QStringLiteral("$VERSION\\x0D"));
    ui->lastCommandReceivedTextField->document()->appendText(QStringLiteral("VERSION 1.0\r\nRELAY 1 OPEN\r\n"));
    // Text in the COM ASCII view checks that neither the copy buttons nor clear touch that view.
    ui->comPortASCIIData->document()->appendText(QStringLiteral("AB"));
    // The top button copies the last-command-sent field and the bottom one copies the received
    // log.
    QTest::mouseClick(ui->topCopyToClipboardButton, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("$VERSION\\x0D"));
    QTest::mouseClick(ui->bottomCopyToClipboardButton, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("VERSION 1.0\r\nRELAY 1 OPEN\r\n"));

    // Clear empties the sent field and the received log, but the ASCII view keeps its AB.
    QTest::mouseClick(ui->clearButton, Qt::LeftButton);
    QCOMPARE(ui->lastCommandSentTextField->text(), QString());
    QCOMPARE(ui->lastCommandReceivedTextField->toPlainText(), QString());
    QCOMPARE(ui->comPortASCIIData->toPlainText(), QStringLiteral("AB"));
}

QTEST_MAIN(TestKVMasterViewController)
#include "tst_kvmasterviewcontroller.moc"
