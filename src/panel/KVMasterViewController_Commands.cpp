// Gateway commands of the IP, relay, input and COM parameter controls.
#include "KVMasterViewController.h"

#include "app/AppContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/KVVarnelSocketManager.h"
#include "link/NetworkValidation.h"
#include "ui_KVMasterViewController.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

namespace Tag = CommandTag;

// Radio ids of networkSelectionMatrix.
constexpr int dhcpMode = 1;
constexpr int staticMode = 2;

// The number a pop-up selection stands for: items count from 1, and no selection gives 0.
qint32 selectedNumber(const QComboBox* popUp) {
    return static_cast<qint32>(popUp->currentIndex()) + 1;
}

// The selected item's title, or nothing when no item is selected.
std::optional<QString> selectedTitle(const QComboBox* popUp) {
    const int index = popUp->currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return popUp->itemText(index);
}

} // namespace

void KVMasterViewController::sendDataString(const QString& text, qint32 tag) {
    if (const AppContext* context = AppContext::current()) {
        if (KVVarnelSocketManager* socketManager = context->socketManager()) {
            socketManager->sendData(text, tag);
        }
    }
    updateSentDataField(text);
}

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
    const int mode = m_ui->networkSelectionMatrix->checkedId();
    if (mode == staticMode) {
        setIPConfigTextBoxesToEnabled(true);
    } else if (mode == dhcpMode) {
        setIPConfigTextBoxesToEnabled(false);
    }
}

void KVMasterViewController::applyIPConfigurationPressed() {
    if (m_ui->networkSelectionMatrix->checkedId() == dhcpMode) {
        sendDataString(GatewayCommands::terminated(GatewayCommands::useDhcp()), Tag::networkSettings);
        return;
    }
    const QString ipAddress = m_ui->ipAddressTextField->text();
    const QString subnetMask = m_ui->subnetMaskTextField->text();
    const QString gateway = m_ui->gatewayTextField->text();
    const bool valid = NetworkValidation::isValidIPAddress(ipAddress) &&
                       NetworkValidation::isValidSubnetAddress(subnetMask) &&
                       NetworkValidation::isValidIPAddress(gateway);
    if (!valid) {
        const QString error = QCoreApplication::translate("KVTexts", "Error!");
        QVariantMap info;
        info.insert(EventKeys::title, error);
        info.insert(EventKeys::message, error);
        NotificationCenter::defaultCenter().post(EventNames::showWarningMessage, std::nullopt, info);
        return;
    }
    sendDataString(GatewayCommands::terminated(GatewayCommands::setStaticAddress(ipAddress, subnetMask, gateway)),
                   Tag::networkSettings);
}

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
    const QComboBox* popUps[] = {m_ui->comPortBaudRatePopUp, m_ui->comPortDataBitsPopUp, m_ui->comPortParityPopUp,
                                 m_ui->comPortStopBitsPopUp};
    QStringList titles;
    for (const QComboBox* popUp : popUps) {
        const std::optional<QString> title = selectedTitle(popUp);
        if (!title || title->isEmpty()) {
            return;
        }
        titles << *title;
    }
    sendDataString(GatewayCommands::terminated(GatewayCommands::comSet(selectedNumber(m_ui->comPortPopUp), titles)),
                   Tag::comParameters);
}
