// Reply displays: the received log, relay status, input lamps, IP fields and serial parameters.
#include "KVMasterViewController.h"

#include "commission/ReplyChecks.h"
#include "link/ReplyClassifier.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/StatusImages.h"
#include "views/text/KVLogDocument.h"

void KVMasterViewController::updateReceiveTextField(const Notification& notification) {
    // The log holds the line at once (a few bytes copied); its view repaints once a frame however many
    // lines arrive, so Copy and Clear always see every reply received before them.
    if (notification.object)
        m_ui->lastCommandReceivedTextField->document()->appendText(*notification.object);
}

void KVMasterViewController::updateRelayStatusField(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    // Whoever asked (this tab, a commissioning check, a saved command), the line is the last known status
    // of the relay it names; it shows when that relay is the selected one. A line that names no relay, or
    // no state, speaks of the selected one.
    const std::optional<ReplyChecks::RelayStatus> status = ReplyChecks::relayStatus(*notification.object);
    const int selected = selectedRelay();
    const int relay = status && status->relay ? *status->relay : selected;
    m_relayStatusLines.insert(relay, *notification.object);
    if (relay == selected) {
        m_ui->statusLabel->setText(*notification.object);
    }
}

int KVMasterViewController::selectedRelay() const {
    return m_ui->relaySelectPopUpButton->currentIndex() + 1;
}

void KVMasterViewController::showSelectedRelayStatus() {
    const auto known = m_relayStatusLines.constFind(selectedRelay());
    m_ui->statusLabel->setText(known != m_relayStatusLines.constEnd() ? *known
                                                                      : translated(QStringLiteral("Status Unknown")));
}

void KVMasterViewController::updateInputStatusField(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    m_ui->receivedDataTextField->setText(*notification.object);
    setInputImagesFromStatusString(*notification.object);
}

void KVMasterViewController::setInputImagesFromStatusString(const QString& status) {
    const std::optional<QString> states = ReplyClassifier::inputStates(status);
    // A gateway repeats its inputs: when they are the ones shown, no lamp changes.
    if (!states || *states == m_shownInputStates) {
        return;
    }
    m_shownInputStates = *states;
    const auto lamps = inputLamps();
    for (int i = 0; i < 16; ++i) {
        const QString image =
            QString::fromLatin1(states->at(i) == u'1' ? StatusImages::available : StatusImages::unavailable);
        // Loading a lamp picture is far dearer than comparing names, and a gateway repeats its inputs.
        if (StatusImages::statusImage(lamps[i]) != image) {
            StatusImages::setInputLamp(lamps[i], image, i + 1);
            describeInputLamp(i + 1, lamps[i]);
        }
    }
}

void KVMasterViewController::updateIPAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->ipAddressTextField->setText(*notification.object);
        m_gatewayAddressing.ipAddress = *notification.object;
    }
}

void KVMasterViewController::updateSubnetAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->subnetMaskTextField->setText(*notification.object);
        m_gatewayAddressing.subnetMask = *notification.object;
    }
}

void KVMasterViewController::updateGatewayAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->gatewayTextField->setText(*notification.object);
        m_gatewayAddressing.gateway = *notification.object;
    }
}

void KVMasterViewController::updateNetworkMode(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    m_gatewayAddressing.mode = *notification.object;
    QAbstractButton* option = *notification.object == QLatin1StringView("STATIC") ? m_ui->ipConfigStaticButtonCell
                                                                                  : m_ui->ipConfigDHCPButtonCell;
    option->setChecked(true);
    // The address fields follow as if the user had chosen the option, while the panel is in use.
    if (m_ui->ipConfigApplyButton->isEnabled()) {
        ipConfigSelectionDidChange();
    }
}

void KVMasterViewController::updateComPortParameters(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    const std::optional<QStringList> values = ReplyClassifier::comParameters(*notification.object);
    if (!values) {
        return;
    }
    QComboBox* const popUps[] = {m_ui->comPortBaudRatePopUp, m_ui->comPortDataBitsPopUp, m_ui->comPortParityPopUp,
                                 m_ui->comPortStopBitsPopUp};
    for (qsizetype i = 0; i < 4; ++i) {
        if (popUps[i]->currentText() == values->at(i)) {
            continue;
        }
        // A value the pop-up does not offer leaves that pop-up as it was, so "Set COM Port Parameters"
        // still has a complete setting to send.
        const int index = popUps[i]->findText(values->at(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            popUps[i]->setCurrentIndex(index);
        }
    }
}

void KVMasterViewController::didChangeRelaySelection() {
    showSelectedRelayStatus();
}
