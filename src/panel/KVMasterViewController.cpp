/*
 * Drives the gateway control panel's tabs: it builds the UI, routes button and pop-up signals to
 * the panel's handlers, and routes gateway notifications from the default NotificationCenter to
 * its update methods. The constructor runs in a set order: setupUi, the shared COM log document,
 * the connections, the texts, the event subscriptions, and only then the serial bridge controller
 * that uses m_serialChannels. setRemembered restores the last IR port, COM port and relay choices,
 * and user picks are saved back as they happen. setLanguage rewrites every visible text and hands
 * the same translator to the log views, the bridge view and any import dialog. The constructor
 * disables the controls; switching tabs enables or disables them by the context's connection
 * state.
 */
#include "KVMasterViewController.h"

#include "DisableSubviews.h"
#include "KVIrImportDialog.h"
#include "KVSerialBridgeController.h"
#include "KVSerialBridgeView.h"
#include "events/EventNames.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/AppContext.h"
#include "uicommon/KVRememberedSettings.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogDocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

KVMasterViewController::KVMasterViewController(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_ui(std::make_unique<Ui::KVMasterViewController>()) {
    m_ui->setupUi(this);
    // Ids 1 for DHCP and 2 for a static address are what idClicked passes to
    // ipConfigSelectionDidChange.
    m_ui->networkSelectionMatrix->setId(m_ui->ipConfigDHCPButtonCell, 1);
    m_ui->networkSelectionMatrix->setId(m_ui->ipConfigStaticButtonCell, 2);
    // Every lamp starts with the unknown image; describeInputLamp later reads that image to pick
    // its wording, so this must happen before setLanguage.
    for (QLabel* lamp : inputLamps()) {
        StatusImages::setStatusImage(lamp, QString::fromLatin1(StatusImages::unknown));
    }
    // The shown COM port's bytes are held once; its ASCII and HEX views are two forms of them.
    m_comReceivedData = new KVLogDocument(KVLogText::Encoding::Latin1, this);
    m_ui->comPortASCIIData->setDocument(m_comReceivedData);
    // Both views share one document, so clearing it or limiting its lines affects both.
    m_ui->comPortHEXData->setDocument(m_comReceivedData);
    m_ui->comPortHEXData->setForm(KVLogView::Form::Hex);
    m_ui->lastCommandReceivedTextField->setFindEnabled(true);
    m_ui->comPortASCIIData->setFindEnabled(true);
    m_ui->comPortHEXData->setFindEnabled(true);
    connectActions();
    // Relay status lines keep their CR LF, which the label shows as a second, empty line: room for two lines
    // from the start keeps the relay buttons from jumping when the first status arrives.
    QLabel* relayStatus = m_ui->statusLabel;
    // Two lines of spacing plus margin and frame: a line spacing of 16 with no margin or frame
    // gives 32 pixels, and a larger minimum already set is kept.
    relayStatus->setMinimumHeight(
        std::max(relayStatus->minimumHeight(),
                 2 * (relayStatus->fontMetrics().lineSpacing() + relayStatus->margin() + relayStatus->frameWidth())));
    relayStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setLanguage();
    subscribeToEvents();
    // After the panel's own subscriptions: at a connection the panel makes the new channels first, and the
    // bridges then ride on them.
    if (KVSerialBridgeController::isAvailable()) {
        // Given this widget as parent, but deleted explicitly in the destructor so it goes before
        // the channels it uses.
        m_serialBridges = new KVSerialBridgeController(m_serialChannels, m_context, this);
        m_ui->serialBridgeView->setController(m_serialBridges);
    } else {
        m_ui->serialBridgeView->hide();
    }
    setIPConfigTextBoxesToEnabled(false);
    disableSubViews(true);
    // The COM port number starts at 1; setRemembered later calls comPortPopUpDidChange after
    // restoring the pop-up.
    m_currentCOMPort = 1;
}

KVMasterViewController::~KVMasterViewController() {
    // The bridges ride on the channels, which go with the members.
    delete m_serialBridges;
    // Drops the observers registered under this object in subscribeToEvents.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void KVMasterViewController::subscribeToEvents() {
    auto& center = NotificationCenter::defaultCenter();
    // Each observer is registered with this as its key and calls its member handler through a
    // pointer to member.
    const auto observe = [this, &center](QLatin1StringView name,
                                         void (KVMasterViewController::*handler)(const Notification&)) {
        center.addObserver(this, name, [this, handler](const Notification& n) { (this->*handler)(n); });
    };
    // Received data, decodable or not, goes to the same updateReceiveTextField.
    observe(EventNames::didReceiveData, &KVMasterViewController::updateReceiveTextField);
    observe(EventNames::didReceiveUndecodableData, &KVMasterViewController::updateReceiveTextField);
    observe(EventNames::didReceiveRelayStatus, &KVMasterViewController::updateRelayStatusField);
    observe(EventNames::didReceiveInputStatus, &KVMasterViewController::updateInputStatusField);
    observe(EventNames::didReceiveCOMParameters, &KVMasterViewController::updateComPortParameters);
    observe(EventNames::connectionStatusDidChange, &KVMasterViewController::connectionStatusChanged);
    observe(EventNames::didReceiveCOMData, &KVMasterViewController::updateReceiveCOMTextField);
    observe(EventNames::didReceiveIPAddress, &KVMasterViewController::updateIPAddress);
    observe(EventNames::didReceiveSubnetAddress, &KVMasterViewController::updateSubnetAddress);
    observe(EventNames::didReceiveGatewayAddress, &KVMasterViewController::updateGatewayAddress);
    observe(EventNames::didReceiveNetworkMode, &KVMasterViewController::updateNetworkMode);
}

void KVMasterViewController::connectActions() {
    // Connects a button's clicked signal to a slot that takes no arguments; clicked's bool is
    // dropped.
    const auto clicked = [this](QAbstractButton* button, void (KVMasterViewController::*action)()) {
        connect(button, &QAbstractButton::clicked, this, action);
    };
    auto* ui = m_ui.get();
    clicked(ui->ipGetVersionButton, &KVMasterViewController::getVersionPressed);
    clicked(ui->ipGetIPConfigurationButton, &KVMasterViewController::getIPConfiguration);
    clicked(ui->ipConfigApplyButton, &KVMasterViewController::applyIPConfigurationPressed);
    connect(ui->networkSelectionMatrix, &QButtonGroup::idClicked, this,
            &KVMasterViewController::ipConfigSelectionDidChange);

    clicked(ui->convertAndSendIRButton, &KVMasterViewController::convertAndSendIRCommandPressed);
    clicked(ui->browseIRFileButton, &KVMasterViewController::browseForKorbitFilePressed);
    clicked(ui->importIRCodesButton, &KVMasterViewController::importIRCodesPressed);
    clicked(ui->convertAndSaveIRButton, &KVMasterViewController::batchConvertKorbitPressed);

    // activated fires only when the user picks an item, not on setCurrentIndex, which
    // setRemembered relies on when it restores a choice.
    connect(ui->relaySelectPopUpButton, &QComboBox::activated, this, &KVMasterViewController::didChangeRelaySelection);
    clicked(ui->closeRelayButton, &KVMasterViewController::closeRelayPressed);
    clicked(ui->openRelayButton, &KVMasterViewController::openRelayPressed);
    clicked(ui->requestRelayStatus, &KVMasterViewController::requestRelayStatusPressed);

    clicked(ui->requestInputStatusButton, &KVMasterViewController::requestInputsPressed);

    connect(ui->comPortPopUp, &QComboBox::activated, this, &KVMasterViewController::comPortPopUpDidChange);
    clicked(ui->comPortSendDataButton, &KVMasterViewController::comPortSendButtonPressed);
    // Return in the send field sends just as the button does.
    connect(ui->comPortSendDataTextField, &QLineEdit::returnPressed, this,
            &KVMasterViewController::comPortSendButtonPressed);
    clicked(ui->clearComPortData, &KVMasterViewController::comPortClearPressed);
    clicked(ui->comPortGetPortParametersButton, &KVMasterViewController::comPortGetParametersPressed);
    clicked(ui->setComPortParametersButton, &KVMasterViewController::comPortSetParametersPressed);

    clicked(ui->topCopyToClipboardButton, &KVMasterViewController::copyCommandSentPressed);
    clicked(ui->bottomCopyToClipboardButton, &KVMasterViewController::copyCommandReceivedPressed);
    clicked(ui->clearButton, &KVMasterViewController::clearReceivedPressed);

    // Every tab change re-checks the connection through tabViewDidSelectTabViewItem.
    connect(ui->tabView, &QTabWidget::currentChanged, this, &KVMasterViewController::tabViewDidSelectTabViewItem);

    // What the user picks is kept for the next run; what a reply selects is not a choice.
    const auto keepChoice = [this](QComboBox* popUp, KVRememberedSettings::Choice choice) {
        connect(popUp, &QComboBox::activated, this, [this, choice](int index) {
            // Choices are stored from 1: pop-up index 0 is saved as 1. While no settings object is
            // set, nothing is saved.
            if (m_remembered)
                m_remembered->setLastChoice(choice, index + 1);
        });
    };
    keepChoice(ui->IRPortSelectionPopUpButton, KVRememberedSettings::Choice::IrPort);
    keepChoice(ui->comPortPopUp, KVRememberedSettings::Choice::ComPort);
    keepChoice(ui->relaySelectPopUpButton, KVRememberedSettings::Choice::Relay);
}

void KVMasterViewController::setRemembered(KVRememberedSettings* remembered) {
    // nullptr stops saving choices; the pop-ups keep their current selections.
    m_remembered = remembered;
    if (!m_remembered)
        return;
    const auto select = [this](QComboBox* popUp, KVRememberedSettings::Choice choice) {
        // The item count goes to lastChoice, and an empty result leaves the pop-up as it is; a
        // stored number of 3 selects index 2.
        if (const std::optional<int> number = m_remembered->lastChoice(choice, popUp->count()))
            popUp->setCurrentIndex(*number - 1);
    };
    select(m_ui->IRPortSelectionPopUpButton, KVRememberedSettings::Choice::IrPort);
    select(m_ui->comPortPopUp, KVRememberedSettings::Choice::ComPort);
    select(m_ui->relaySelectPopUpButton, KVRememberedSettings::Choice::Relay);
    // setCurrentIndex emits no activated signal, so the handlers are called directly to make the
    // panel follow the restored choices; for the same reason the restored values are not saved
    // again.
    comPortPopUpDidChange();
    didChangeRelaySelection();
    // An import dialog that already exists gets the same settings object.
    if (m_irImportDialog)
        m_irImportDialog->setRemembered(m_remembered);
}

QString KVMasterViewController::translated(const QString& text) const {
    // Looks the text up for the context's current language; setLanguage and describeInputLamp
    // guard against an empty result.
    return m_context.getTranslationForString(text, m_context.currentLanguage());
}

QWidget* KVMasterViewController::sheetWindow() const {
    // Dialogs attach to the context's window when it has one, otherwise to this widget's top-level
    // window.
    return m_context.window() ? m_context.window() : window();
}

void KVMasterViewController::setLanguage() {
    auto* ui = m_ui.get();
    // Each helper translates UTF-8 source text and sets it; tabs are found by their page, so their
    // order in the tab bar does not matter.
    const auto tab = [this, ui](QWidget* page, const char* text) {
        ui->tabView->setTabText(ui->tabView->indexOf(page), translated(QString::fromUtf8(text)));
    };
    const auto button = [this](QAbstractButton* control, const char* text) {
        control->setText(translated(QString::fromUtf8(text)));
    };
    const auto label = [this](QLabel* control, const char* text) {
        control->setText(translated(QString::fromUtf8(text)));
    };

    tab(ui->ipTabViewItem, "IP Configuration");
    tab(ui->irTabViewItem, "Infra Red");
    tab(ui->relayTabViewItem, "Relay Outputs");
    tab(ui->inputsTabViewItem, "Inputs");
    tab(ui->comPortsTabViewItem, "COM Ports");
    button(ui->ipGetVersionButton, "Get Version");
    button(ui->ipGetIPConfigurationButton, "Get IP Configuration");
    button(ui->ipConfigApplyButton, "Apply");
    label(ui->ipAddressLabel, "IP Address:");
    label(ui->subnetMaskLabel, "Subnet Mask:");
    label(ui->gatewayLabel, "Gateway:");
    button(ui->ipConfigDHCPButtonCell, "Set to DHCP");
    button(ui->ipConfigStaticButtonCell, "Set Static IP Address");
    label(ui->lastCommandSentLabel, "Last Command Sent:");
    label(ui->lastCommandReceivedLabel, "Last Command Received:");
    button(ui->topCopyToClipboardButton, "Copy to Clipboard");
    button(ui->bottomCopyToClipboardButton, "Copy to Clipboard");
    button(ui->clearButton, "Clear");
    label(ui->infraRedCommandsLabel, "Infra-Red Commands");
    label(ui->enterIRCommandLabel, "Enter IR Command to Send: (multiple IR formats accepted)");
    button(ui->convertAndSendIRButton, "Convert and Send IR Command");
    label(ui->batchConvertCommandsLabel, "Batch Convert Commands");
    label(ui->batchConvertCommandsAdditionalLabel, "Batch convert IR Commands from Korbit File:");
    button(ui->convertAndSaveIRButton, "Convert and Save");
    button(ui->browseIRFileButton, "Browse");
    button(ui->importIRCodesButton, "Import…");
    label(ui->relayCommandsLabel, "Relay Commands");
    // A relay's status line is the gateway's own text; only "Status Unknown" is translated.
    showSelectedRelayStatus();
    button(ui->closeRelayButton, "Close Relay");
    button(ui->requestRelayStatus, "Request Relay Status");
    button(ui->openRelayButton, "Open Relay");
    label(ui->inputFeedbackLabel, "Input Feedback");
    button(ui->requestInputStatusButton, "Request Input Status");
    label(ui->feedbackReceivedLabel, "Feedback Data Received");
    label(ui->rs232CommandLabel, "RS232 Commands");
    label(ui->comPortPortLabel, "Port:");
    label(ui->comPortSendDataLabel, "Send Data:");
    button(ui->comPortSendDataButton, "Send");
    button(ui->comPortGetPortParametersButton, "Get COM Port Parameters");
    label(ui->comPortReceivedDataLabel, "Received Data:");
    ui->comPortDataTabView->setTabText(ui->comPortDataTabView->indexOf(ui->comPortASCIITabItem),
                                       translated(QStringLiteral("ASCII")));
    ui->comPortDataTabView->setTabText(ui->comPortDataTabView->indexOf(ui->comPortHEXTabItem),
                                       translated(QStringLiteral("HEX Bytes")));
    label(ui->comPortBaudRateLabel, "Baud Rate:");
    label(ui->comPortDataBitsLabel, "Data Bits:");
    label(ui->comPortParityLabel, "Parity:");
    label(ui->comPortStopBitsLabel, "Stop Bits:");
    button(ui->clearComPortData, "Clear");
    button(ui->setComPortParametersButton, "Set COM Port Parameters");

    // Beyond the texts above: captions of the pop-ups that had none, names for screen readers of the
    // controls no caption stands beside, the input lamps and the batch conversion's last message.
    label(ui->irPortLabel, "IR Port:");
    label(ui->relaySelectLabel, "Relay:");
    // The relay pop-up's items; a dictionary without the wording keeps the English one, so no item is blank.
    const QString relayItem = translated(QStringLiteral("Relay %1"));
    for (int i = 0; i < ui->relaySelectPopUpButton->count(); ++i) {
        ui->relaySelectPopUpButton->setItemText(
            i, (relayItem.isEmpty() ? QStringLiteral("Relay %1") : relayItem).arg(i + 1));
    }
    ui->portTextField->setAccessibleName(translated(QStringLiteral("TCP Port")));
    ui->comPortASCIIData->setAccessibleName(translated(QStringLiteral("ASCII")));
    ui->comPortHEXData->setAccessibleName(translated(QStringLiteral("HEX Bytes")));
    const auto lamps = inputLamps();
    // Inputs are numbered 1 to 16 while the lamp array counts from 0.
    for (int input = 1; input <= 16; ++input) {
        describeInputLamp(input, lamps[input - 1]);
    }
    showKorbitStatusText();

    // The data views' menus, find bars and notes.
    const auto translate = [this](const QString& text) { return translated(text); };
    for (KVLogView* view : {ui->lastCommandReceivedTextField, ui->comPortASCIIData, ui->comPortHEXData})
        view->setTranslation(translate);
    ui->serialBridgeView->setTranslation(translate);
    if (m_irImportDialog)
        m_irImportDialog->setTranslation(translate);
}

std::array<QLabel*, 16> KVMasterViewController::inputLamps() const {
    const auto* ui = m_ui.get();
    // Index i is input i + 1; the constructor and setLanguage rely on this order.
    return {ui->input1Status,  ui->input2Status,  ui->input3Status,  ui->input4Status,
            ui->input5Status,  ui->input6Status,  ui->input7Status,  ui->input8Status,
            ui->input9Status,  ui->input10Status, ui->input11Status, ui->input12Status,
            ui->input13Status, ui->input14Status, ui->input15Status, ui->input16Status};
}

void KVMasterViewController::describeInputLamp(int input, QLabel* lamp) {
    // The lamp's current image picks the wording; any image other than available or unavailable,
    // unknown included, keeps the unknown texts.
    const QString image = StatusImages::statusImage(lamp);
    const char* name = "Input %1: unknown";
    const char* description = "The state of gateway input %1 is not known yet.";
    const char* tip = "Input %1: not known yet (grey lamp)";
    if (image == QLatin1String(StatusImages::available)) {
        name = "Input %1: on";
        description = "Gateway input %1 is on.";
        tip = "Input %1: on (filled green lamp with its number)";
    } else if (image == QLatin1String(StatusImages::unavailable)) {
        name = "Input %1: off";
        description = "Gateway input %1 is off.";
        tip = "Input %1: off (hollow red ring)";
    }
    // A dictionary without the text gives "", which stays empty rather than taking the number.
    const auto withInput = [this, input](const char* text) {
        const QString wording = translated(QString::fromUtf8(text));
        return wording.isEmpty() ? wording : wording.arg(input);
    };
    lamp->setAccessibleName(withInput(name));
    lamp->setAccessibleDescription(withInput(description));
    lamp->setToolTip(withInput(tip));
}

void KVMasterViewController::disableSubViews(bool flag) {
    // Enables or disables the panel's controls as a group through DisableSubviews.
    DisableSubviews::disableSubviews(this, flag);
}

void KVMasterViewController::tabViewDidSelectTabViewItem(int /*index*/) {
    // The tab index is unused: any tab change enables the controls when connected and disables
    // them otherwise.
    disableSubViews(!m_context.isConnected());
}

void KVMasterViewController::copyCommandSentPressed() {
    // Copies the single-line sent field as it is shown.
    QGuiApplication::clipboard()->setText(m_ui->lastCommandSentTextField->text());
}

void KVMasterViewController::copyCommandReceivedPressed() {
    // Every reply as it arrived, CR LF included.
    QGuiApplication::clipboard()->setText(m_ui->lastCommandReceivedTextField->toPlainText());
}

void KVMasterViewController::clearReceivedPressed() {
    // Clears the reply log and the sent field; the COM port data is left as it is.
    m_ui->lastCommandReceivedTextField->document()->clear();
    m_ui->lastCommandSentTextField->setText(QString(""));
}

void KVMasterViewController::setScrollbackLimit(qint64 lines) {
    // One limit for the reply log and the shared COM document, and so for both COM views.
    m_ui->lastCommandReceivedTextField->document()->setLineLimit(lines);
    m_comReceivedData->setLineLimit(lines);
}

void KVMasterViewController::setIPConfigTextBoxesToEnabled(bool enabled) {
    m_ui->ipAddressTextField->setEnabled(enabled);
    m_ui->subnetMaskTextField->setEnabled(enabled);
    m_ui->gatewayTextField->setEnabled(enabled);
}
