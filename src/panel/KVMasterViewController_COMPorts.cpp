// The six serial channels and the COM Ports tab's data area.
#include "KVMasterViewController.h"

#include "events/EventNames.h"
#include "serial/SerialChannels.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/AppContext.h"
#include "views/text/KVLogDocument.h"

#include <QLineEdit>

void KVMasterViewController::connectionStatusChanged(const Notification& notification) {
    if (!notification.object)
        return;
    forgetGatewayAddressing();
    // Relay states read on another connection (or another gateway) are not this one's.
    m_relayStatusLines.clear();
    showSelectedRelayStatus();
    if (*notification.object == ConnectionStatus::connected) {
        const QLineEdit* addressField = m_context.IPAddressTextField();
        const QString host = addressField ? addressField->text() : QString();
        if (host.isEmpty())
            return;
        m_serialChannels.open(host);
        return;
    }
    m_serialChannels.close();
    // A reply the closing connection cut short stays as it came, but the next connection's first reply
    // must not read as its continuation.
    m_ui->lastCommandReceivedTextField->document()->endOpenLine();
}

void KVMasterViewController::updateReceiveCOMTextField(const Notification& notification) {
    if (!notification.userInfo)
        return;
    const QVariantMap& info = *notification.userInfo;
    if (info.value(EventKeys::comPort).toInt() != m_currentCOMPort)
        return;
    // The ASCII text holds one character per received byte, so it gives the bytes back exactly; the HEX
    // view renders its "\xHH" from them when it paints, so the hex text of the event is not kept.
    m_comReceivedData->appendText(info.value(EventKeys::ascii).toString());
}

void KVMasterViewController::comPortSendButtonPressed() {
    const QString text = m_ui->comPortSendDataTextField->text();
    if (text.isEmpty())
        return;
    m_serialChannels.send(m_ui->comPortPopUp->currentIndex() + 1, text);
}

void KVMasterViewController::comPortPopUpDidChange() {
    m_comReceivedData->clear();
    const int com = m_ui->comPortPopUp->currentIndex() + 1;
    if (!SerialChannels::isComNumber(com))
        return;
    m_ui->portTextField->setText(QString::number(SerialChannels::tcpPort(com)));
    m_currentCOMPort = com;
    m_ui->serialBridgeView->setComPort(m_currentCOMPort);
}

void KVMasterViewController::comPortClearPressed() {
    m_comReceivedData->clear();
}
