/*
 * Checks what the panel exposes through Qt's accessibility interface, as a screen reader or
 * automation tool would read it. Each line edit and log view must have an accessible name equal to
 * its caption, and each pop-up exactly one label relation carrying its caption. Names must follow
 * the language set through the context, and input lamps must report their number and their on, off
 * or unknown state in both name and description. Widgets are looked up by object name, so a
 * renamed widget fails its row.
 */
#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "panel/KVMasterViewController.h"
#include "ui_KVMasterViewController.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Returns null when Qt has no interface for the object; both helpers below turn that into an empty
// string.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* iface = accessible(object);
    // A missing interface and an empty text both give an empty string, so an emptiness check
    // catches either.
    return iface ? iface->text(text) : QString();
}

// What a screen reader announces a pop-up by: its caption through the label relation (on Linux a pop-up's
// own name is its current item), which elsewhere is also its name.
QString popUpCaption(QObject* popUp) {
    QAccessibleInterface* iface = accessible(popUp);
    if (!iface) {
        return QString();
    }
    // No label, or more than one, gives an empty caption, so an ambiguous label counts as no
    // caption at all.
    const auto labels = iface->relations(QAccessible::Label);
    return labels.size() == 1 ? labels.first().first->text(QAccessible::Name) : QString();
}

} // namespace

// The panel as a screen reader or an automation tool sees it through Qt's accessibility interface.
class TestPanelAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Resets the context after each row, so a language set by one row never carries into the next.
    void cleanup() { m_context = StandInContext(); }

    void controlsCarryTheirCaptions_data();
    void controlsCarryTheirCaptions();
    void everyFieldAndPopUpIsNamed();
    void inputLampsSayWhichAndWhetherOn();

private:
    StandInContext m_context;
};

// Rows are named after their control so that a failure names the widget. The field lambda uses
// language 1 unless told otherwise, the pop-up lambda always uses 1, and the last three rows check
// other language numbers directly.
void TestPanelAccessibility::controlsCarryTheirCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("popUp");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    const auto field = [](const char* control, const char* name, int language = 1) {
        QTest::newRow(control) << control << false << language << QString::fromUtf8(name);
    };
    const auto popUp = [](const char* control, const char* name) {
        QTest::newRow(control) << control << true << 1 << QString::fromUtf8(name);
    };
    field("ipAddressTextField", "IP Address:");
    field("subnetMaskTextField", "Subnet Mask:");
    field("gatewayTextField", "Gateway:");
    field("IRCommandTextField", "Enter IR Command to Send: (multiple IR formats accepted)");
    field("korbitLocationTextField", "Batch convert IR Commands from Korbit File:");
    field("receivedDataTextField", "Feedback Data Received");
    field("portTextField", "TCP Port");
    field("comPortSendDataTextField", "Send Data:");
    field("lastCommandSentTextField", "Last Command Sent:");
    field("lastCommandReceivedTextField", "Last Command Received:");
    field("comPortASCIIData", "ASCII");
    field("comPortHEXData", "HEX Bytes");
    popUp("IRPortSelectionPopUpButton", "IR Port:");
    popUp("relaySelectPopUpButton", "Relay:");
    popUp("comPortPopUp", "Port:");
    popUp("comPortBaudRatePopUp", "Baud Rate:");
    popUp("comPortDataBitsPopUp", "Data Bits:");
    popUp("comPortParityPopUp", "Parity:");
    popUp("comPortStopBitsPopUp", "Stop Bits:");
    // Names follow the language.
    QTest::newRow("ipAddressTextField in Spanish") << "ipAddressTextField" << false << 2 << "Dirección IP:";
    QTest::newRow("portTextField in German") << "portTextField" << false << 4 << "TCP-Port";
    QTest::newRow("relay pop-up in Chinese") << "relaySelectPopUpButton" << true << 6 << "继电器：";
}

void TestPanelAccessibility::controlsCarryTheirCaptions() {
    QFETCH(QString, control);
    QFETCH(bool, popUp);
    QFETCH(int, language);
    QFETCH(QString, name);
    // setLanguage is called in every row, English ones included, so names are read after an
    // explicit language change rather than only as construction set them.
    KVMasterViewController panel{m_context};
    m_context.language = language;
    panel.setLanguage();
    // findChild searches recursively by object name, and an unknown name fails on the QVERIFY
    // instead of dereferencing null.
    QWidget* widget = panel.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (popUp) {
        QCOMPARE(popUpCaption(widget), name);
    } else {
        QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    }
}

// Collects every unnamed widget before failing, so a single run lists all of them, joined by
// spaces. Line edits and log views are judged by accessible name, pop-ups by their label caption.
void TestPanelAccessibility::everyFieldAndPopUpIsNamed() {
    KVMasterViewController panel{m_context};
    QStringList unnamed;
    for (QLineEdit* field : panel.findChildren<QLineEdit*>()) {
        if (accessibleText(field, QAccessible::Name).isEmpty()) {
            unnamed << field->objectName();
        }
    }
    for (KVLogView* view : panel.findChildren<KVLogView*>()) {
        if (accessibleText(view, QAccessible::Name).isEmpty()) {
            unnamed << view->objectName();
        }
    }
    for (QComboBox* popUp : panel.findChildren<QComboBox*>()) {
        if (popUpCaption(popUp).isEmpty()) {
            unnamed << popUp->objectName();
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

// Before any status arrives, a lamp reports unknown. The status characters set the lamps in order,
// the first for input 1, so 1010000000000001 turns inputs 1, 3 and 16 on and input 2 off. Language
// 3 then rewrites the names and descriptions of lamps already set, keeping their states.
void TestPanelAccessibility::inputLampsSayWhichAndWhetherOn() {
    KVMasterViewController panel{m_context};
    const auto* ui = panel.ui();
    QCOMPARE(accessibleText(ui->input3Status, QAccessible::Name), QStringLiteral("Input 3: unknown"));
    QCOMPARE(accessibleText(ui->input3Status, QAccessible::Description),
             QStringLiteral("The state of gateway input 3 is not known yet."));

    // Posted straight to the default centre with no socket involved, and compared immediately
    // after, so the panel must update the lamps while the post is being delivered.
    NotificationCenter::defaultCenter().post(EventNames::didReceiveInputStatus,
                                             QStringLiteral("INPUTSTATUS 1010000000000001\r\n"));
    QCOMPARE(accessibleText(ui->input1Status, QAccessible::Name), QStringLiteral("Input 1: on"));
    QCOMPARE(accessibleText(ui->input1Status, QAccessible::Description), QStringLiteral("Gateway input 1 is on."));
    QCOMPARE(accessibleText(ui->input2Status, QAccessible::Name), QStringLiteral("Input 2: off"));
    QCOMPARE(accessibleText(ui->input2Status, QAccessible::Description), QStringLiteral("Gateway input 2 is off."));
    QCOMPARE(accessibleText(ui->input3Status, QAccessible::Name), QStringLiteral("Input 3: on"));
    QCOMPARE(accessibleText(ui->input16Status, QAccessible::Name), QStringLiteral("Input 16: on"));

    m_context.language = 3;
    panel.setLanguage();
    QCOMPARE(accessibleText(ui->input16Status, QAccessible::Name), QStringLiteral("Entrée 16 : active"));
    QCOMPARE(accessibleText(ui->input2Status, QAccessible::Description),
             QStringLiteral("L’entrée 2 de la passerelle est inactive."));
}

QTEST_MAIN(TestPanelAccessibility)
#include "tst_panelaccessibility.moc"
