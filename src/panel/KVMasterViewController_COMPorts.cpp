// The six serial channels and the COM Ports tab's data area.
#include "KVMasterViewController.h"

#include "app/AppContext.h"
#include "events/EventNames.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVMasterViewController.h"
#include "views/text/KVLogDocument.h"

#include <QLineEdit>

#include <array>

namespace {

constexpr qint32 comPortCount = 6;
constexpr qint32 firstSerialTcpPort = 7500;
constexpr qint32 comPortSendTag = 12;

} // namespace

std::array<std::unique_ptr<KVVarnelCOMPortSocketManager>*, 6> KVMasterViewController::comSocketManagers() {
    return {&m_com1SocketManager, &m_com2SocketManager, &m_com3SocketManager,
            &m_com4SocketManager, &m_com5SocketManager, &m_com6SocketManager};
}

void KVMasterViewController::connectionStatusChanged(const Notification& notification) {
    if (!notification.object)
        return;
    if (*notification.object == QLatin1StringView("Connected")) {
        const AppContext* context = AppContext::current();
        const QLineEdit* addressField = context ? context->IPAddressTextField() : nullptr;
        const QString host = addressField ? addressField->text() : QString();
        if (host.isEmpty())
            return;
        qint32 comPortNo = 1;
        for (auto* channel : comSocketManagers()) {
            *channel = std::make_unique<KVVarnelCOMPortSocketManager>();
            (*channel)->connectSocketWithIP(host, firstSerialTcpPort + comPortNo, comPortNo);
            ++comPortNo;
        }
        return;
    }
    for (auto* channel : comSocketManagers()) {
        if (*channel)
            (*channel)->disconnect();
    }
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
    const int index = m_ui->comPortPopUp->currentIndex();
    if (index < 0 || index >= comPortCount)
        return;
    if (KVVarnelCOMPortSocketManager* channel = comSocketManagers()[std::size_t(index)]->get())
        channel->sendData(text, comPortSendTag);
}

void KVMasterViewController::comPortPopUpDidChange() {
    m_comReceivedData->clear();
    const int index = m_ui->comPortPopUp->currentIndex();
    if (index < 0 || index >= comPortCount)
        return;
    m_ui->portTextField->setText(QString::number(firstSerialTcpPort + 1 + index));
    m_currentCOMPort = index + 1;
    m_ui->serialBridgeView->setComPort(m_currentCOMPort);
}

void KVMasterViewController::comPortClearPressed() {
    m_comReceivedData->clear();
}
