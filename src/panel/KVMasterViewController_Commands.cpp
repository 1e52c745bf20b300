// Gateway commands of the IP, relay, input and COM parameter controls.
#include "KVMasterViewController.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/KVVarnelSocketManager.h"
#include "link/NetworkValidation.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/AppContext.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVariantMap>

namespace {

namespace Tag = CommandTag;

// Radio ids of networkSelectionMatrix.
constexpr int dhcpMode = 1;
// Apply takes any checked id other than dhcpMode down the static path, including -1 when no radio
// is checked; ipConfigSelectionDidChange handles only these two ids and leaves the fields as they
// are for any other.
constexpr int staticMode = 2;

// The number a pop-up selection stands for: items count from 1, and no selection gives 0.
qint32 selectedNumber(const QComboBox* popUp) {
    // QComboBox::currentIndex is -1 with no selection, so the result is 0 then; the third item,
    // index 2, gives 3.
    return static_cast<qint32>(popUp->currentIndex()) + 1;
}

// The selected item's title, or nothing when no item is selected.
std::optional<QString> selectedTitle(const QComboBox* popUp) {
    // An index of -1 means nothing is selected, and itemText would then give an empty string
    // rather than nothing.
    const int index = popUp->currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return popUp->itemText(index);
}

} // namespace

// Without a socket manager the command is not handed on, yet the sent field still shows it as the
// last command sent.
void KVMasterViewController::sendDataString(const QString& text, qint32 tag) {
    if (KVVarnelSocketManager* socketManager = m_context.socketManager()) {
        socketManager->sendData(text, tag);
    }
    updateSentDataField(text);
}

// nullopt leaves the field showing whatever it showed before.
void KVMasterViewController::updateSentDataField(const std::optional<QString>& text) {
    if (text) {
        m_ui->lastCommandSentTextField->setText(*text);
    }
}

void KVMasterViewController::getVersionPressed() {
    sendDataString(GatewayCommands::terminated(GatewayCommands::version()), Tag::version);
}

void KVMasterViewController::getIPConfiguration() {
    sendDataString(GatewayCommands::terminated(GatewayCommands::ipConfiguration()), Tag::ipConfigurationQuery);
}

void KVMasterViewController::ipConfigSelectionDidChange() {
    // checkedId is -1 while no radio is checked; neither branch runs then.
    const int mode = m_ui->networkSelectionMatrix->checkedId();
    if (mode == staticMode) {
        setIPConfigTextBoxesToEnabled(true);
    } else if (mode == dhcpMode) {
        setIPConfigTextBoxesToEnabled(false);
    }
}

void KVMasterViewController::applyIPConfigurationPressed() {
    // The QPointer becomes null once the question closes and deletes itself (WA_DeleteOnClose), so
    // Apply can ask again only after the open question has been answered.
    if (m_addressingQuestion) {
        return; // already asked; its answer decides
    }
    if (m_ui->networkSelectionMatrix->checkedId() == dhcpMode) {
        const QString command = GatewayCommands::terminated(GatewayCommands::useDhcp());
        // An unreported mode ("", as after forgetGatewayAddressing on a status change) differs
        // from "DHCP", so the question is asked then too.
        if (m_confirmsAddressingChanges && m_gatewayAddressing.mode != QLatin1StringView("DHCP")) {
            askBeforeAddressingChange(
                command, translated(QStringLiteral("The gateway will take its address from a DHCP server.")));
            return;
        }
        sendDataString(command, Tag::networkSettings);
        return;
    }
    // Static path: the three fields are checked in order, and only the first invalid one is warned
    // about; a bad mask and a bad gateway together show just the mask warning.
    const QString ipAddress = m_ui->ipAddressTextField->text();
    const QString subnetMask = m_ui->subnetMaskTextField->text();
    const QString gateway = m_ui->gatewayTextField->text();
    if (!NetworkValidation::isValidIPAddress(ipAddress)) {
        showInvalidSettingWarning(m_ui->ipAddressTextField,
                                  "The IP address is not valid. Enter four numbers from 0 to 255 separated by dots, "
                                  "for example 192.168.1.20.");
        return;
    }
    if (!NetworkValidation::isValidSubnetAddress(subnetMask)) {
        showInvalidSettingWarning(m_ui->subnetMaskTextField,
                                  "The subnet mask is not valid. Enter four numbers whose bits are ones from the left, "
                                  "then zeros, for example 255.255.255.0.");
        return;
    }
    if (!NetworkValidation::isValidIPAddress(gateway)) {
        showInvalidSettingWarning(m_ui->gatewayTextField,
                                  "The gateway address is not valid. Enter four numbers from 0 to 255 separated by "
                                  "dots, for example 192.168.1.1.");
        return;
    }
    const QString command =
        GatewayCommands::terminated(GatewayCommands::setStaticAddress(ipAddress, subnetMask, gateway));
    const GatewayAddressing& known = m_gatewayAddressing;
    const bool unchanged = known.mode == QLatin1StringView("STATIC") && known.ipAddress == ipAddress &&
                           known.subnetMask == subnetMask && known.gateway == gateway;
    if (m_confirmsAddressingChanges && !unchanged) {
        askBeforeAddressingChange(
            command,
            translated(QStringLiteral("The gateway will use the static address %1 (subnet mask %2, gateway %3)."))
                .arg(ipAddress, subnetMask, gateway));
        return;
    }
    sendDataString(command, Tag::networkSettings);
}

// message must be a literal with a static lifetime, because QCoreApplication::translate looks it
// up as a source text of the KVTexts context.
void KVMasterViewController::showInvalidSettingWarning(QLineEdit* field, const char* message) {
    // The title stays the gateway tool's own "Error!"; the message says which field and what it takes.
    // The field has the focus when the sheet closes, its text selected for typing over.
    field->setFocus();
    field->selectAll();
    QVariantMap info;
    info.insert(EventKeys::title, QCoreApplication::translate("KVTexts", "Error!"));
    info.insert(EventKeys::message, QCoreApplication::translate("KVTexts", message));
    // Posted with no object; whoever listens for showWarningMessage shows the title and message.
    NotificationCenter::defaultCenter().post(EventNames::showWarningMessage, std::nullopt, info);
}

QMessageBox* KVMasterViewController::addressingQuestion() const {
    return m_addressingQuestion.data();
}

// The empty mode then reads as "not reported", so the next Apply asks even if nothing changes.
void KVMasterViewController::forgetGatewayAddressing() {
    m_gatewayAddressing = GatewayAddressing();
}

void KVMasterViewController::askBeforeAddressingChange(const QString& command, const QString& description) {
    // The question belongs to the main window; deleting itself on close is what clears
    // m_addressingQuestion.
    auto* question = new QMessageBox(sheetWindow());
    question->setObjectName(QStringLiteral("addressingQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal and shown with open(), so this method returns at once and the answer arrives
    // later through finished.
    question->setWindowModality(Qt::WindowModal);
    question->setIcon(QMessageBox::Warning);
    // Plain text keeps the command and the addresses in the message from being read as markup.
    question->setTextFormat(Qt::PlainText);
    const QString title = translated(QStringLiteral("Change the gateway's addressing?"));
    question->setWindowTitle(title);
    question->setText(title);
    question->setInformativeText(
        description + u'\n' +
        translated(QStringLiteral("Apply sends %1. The connection to the gateway may be lost; to connect again you "
                                  "may need its new address."))
            .arg(command));
    QPushButton* apply = question->addButton(translated(QStringLiteral("Apply")), QMessageBox::AcceptRole);
    QPushButton* cancel = question->addButton(translated(QStringLiteral("Cancel")), QMessageBox::RejectRole);
    apply->setObjectName(QStringLiteral("addressingQuestionApply"));
    cancel->setObjectName(QStringLiteral("addressingQuestionCancel"));
    // Enter confirms, Escape keeps the gateway as it is.
    question->setDefaultButton(apply);
    question->setEscapeButton(cancel);
    question->setAccessibleName(title);
    question->setAccessibleDescription(question->informativeText());
    // Stored before open() so that a second Apply while the question is still shown returns early.
    m_addressingQuestion = question;
    // The command sent is the one built when the question was asked, not the fields as they are
    // now; Cancel, Escape or closing the box sends nothing, and the connection ends with the panel
    // since this is its context.
    connect(question, &QMessageBox::finished, this, [this, question, apply, command] {
        if (question->clickedButton() == apply) {
            sendDataString(command, Tag::networkSettings);
        }
    });
    question->open();
}

// With no relay selected, selectedNumber gives 0, and that number goes into the command as it is.
void KVMasterViewController::closeRelayPressed() {
    sendDataString(
        GatewayCommands::terminated(GatewayCommands::relayClose(selectedNumber(m_ui->relaySelectPopUpButton))),
        Tag::relays);
}

void KVMasterViewController::openRelayPressed() {
    sendDataString(
        GatewayCommands::terminated(GatewayCommands::relayOpen(selectedNumber(m_ui->relaySelectPopUpButton))),
        Tag::relays);
}

void KVMasterViewController::requestRelayStatusPressed() {
    sendDataString(
        GatewayCommands::terminated(GatewayCommands::relayStatus(selectedNumber(m_ui->relaySelectPopUpButton))),
        Tag::relays);
}

void KVMasterViewController::requestInputsPressed() {
    sendDataString(GatewayCommands::terminated(GatewayCommands::inputStatus()), Tag::inputs);
}

void KVMasterViewController::comPortGetParametersPressed() {
    sendDataString(GatewayCommands::terminated(GatewayCommands::comStatus(selectedNumber(m_ui->comPortPopUp))),
                   Tag::comParameters);
}

void KVMasterViewController::comPortSetParametersPressed() {
    // The titles are handed to comSet in this order: baud rate, data bits, parity, stop bits.
    const QComboBox* popUps[] = {m_ui->comPortBaudRatePopUp, m_ui->comPortDataBitsPopUp, m_ui->comPortParityPopUp,
                                 m_ui->comPortStopBitsPopUp};
    QStringList titles;
    for (const QComboBox* popUp : popUps) {
        const std::optional<QString> title = selectedTitle(popUp);
        // A pop-up with no selection or an empty title stops everything: nothing is sent and the
        // sent field keeps its old text.
        if (!title || title->isEmpty()) {
            return;
        }
        titles << *title;
    }
    // The COM number is taken as the pop-up's position counted from 1, so with no COM port
    // selected it is 0.
    sendDataString(GatewayCommands::terminated(GatewayCommands::comSet(selectedNumber(m_ui->comPortPopUp), titles)),
                   Tag::comParameters);
}
