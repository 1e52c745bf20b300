// Gateway commands of the IP, relay, input and COM parameter controls.
#include "KVMasterViewController.h"

#include "app/AppContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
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

const QString carriageReturn = QStringLiteral("\\x0D");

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
    sendDataString(QStringLiteral("$VERSION") + carriageReturn, Tag::version);
}

void KVMasterViewController::getIPConfiguration() {
    sendDataString(QStringLiteral("$IPCONFIG") + carriageReturn, Tag::ipConfigurationQuery);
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
        sendDataString(QStringLiteral("$ETH_MODE 1") + carriageReturn, Tag::networkSettings);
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
    sendDataString(QStringLiteral("$SETIP %1 %2 %3").arg(ipAddress, subnetMask, gateway) + carriageReturn,
                   Tag::networkSettings);
}

void KVMasterViewController::closeRelayPressed() {
    sendDataString(QStringLiteral("$RC %1").arg(selectedNumber(m_ui->relaySelectPopUpButton)) + carriageReturn,
                   Tag::relays);
}

void KVMasterViewController::openRelayPressed() {
    sendDataString(QStringLiteral("$RO %1").arg(selectedNumber(m_ui->relaySelectPopUpButton)) + carriageReturn,
                   Tag::relays);
}

void KVMasterViewController::requestRelayStatusPressed() {
    sendDataString(QStringLiteral("$RELAYSTATUS %1").arg(selectedNumber(m_ui->relaySelectPopUpButton)) + carriageReturn,
                   Tag::relays);
}

void KVMasterViewController::requestInputsPressed() {
    sendDataString(QStringLiteral("$TRIGGER") + carriageReturn, Tag::inputs);
}

void KVMasterViewController::comPortGetParametersPressed() {
    sendDataString(QStringLiteral("$COMSTATUS %1").arg(selectedNumber(m_ui->comPortPopUp)) + carriageReturn,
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
    sendDataString(QStringLiteral("$COM_SET ") + QString::number(selectedNumber(m_ui->comPortPopUp)) + u' ' +
                       titles.join(u',') + carriageReturn,
                   Tag::comParameters);
}
