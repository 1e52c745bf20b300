// The six serial channels and the COM Ports tab's data area.
#include "KVMasterViewController.h"

#include "app/AppContext.h"
#include "events/EventNames.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVMasterViewController.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <array>

namespace {

constexpr qint32 comPortCount = 6;
constexpr qint32 firstSerialTcpPort = 7500;
constexpr qint32 comPortSendTag = 12;

// The views lay out a whole line again whenever text lands in it or it is repainted, so a line that
// grows without end (hex text never has a line break; binary data rarely does) would make every append
// and every repaint cost more the longer the port runs. A run of this many characters without a line
// break is therefore ended with one; it is a multiple of 4, so no "\xHH" is ever split. In a view that
// wraps its lines anyway this shows as at most one shorter visual line per 1,024 bytes.
constexpr qsizetype longestViewLine = 4096;

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Appends at the end without touching what is already there, so the cost follows the new text only.
// run: the length of the view's last line, kept up to date. The view follows the new text only when the
// user has not scrolled away from the end.
void appendToView(QPlainTextEdit* view, QStringView text, qsizetype& run) {
    QString shown;
    shown.reserve(text.size() + text.size() / longestViewLine + 1);
    for (const QChar c : text) {
        if (isLineBreak(c)) {
            run = 0;
        } else if (run == longestViewLine) {
            shown.append(u'\n');
            run = 1;
        } else {
            ++run;
        }
        shown.append(c);
    }
    QScrollBar* bar = view->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown);
    if (following)
        bar->setValue(bar->maximum());
}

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
}

void KVMasterViewController::updateReceiveCOMTextField(const Notification& notification) {
    if (!notification.userInfo)
        return;
    const QVariantMap& info = *notification.userInfo;
    if (info.value(EventKeys::comPort).toInt() != m_currentCOMPort)
        return;
    // A burst of chunks is shown in one append per event-loop pass: each append makes the view lay out
    // the text it lands in again, so appending chunk by chunk would cost more the faster data comes.
    m_pendingCOMASCII.append(info.value(EventKeys::ascii).toString());
    m_pendingCOMHEX.append(info.value(EventKeys::byteStr).toString());
    if (!m_comDataFlushQueued) {
        m_comDataFlushQueued = true;
        QMetaObject::invokeMethod(this, &KVMasterViewController::flushReceivedCOMData, Qt::QueuedConnection);
    }
}

void KVMasterViewController::flushReceivedCOMData() {
    m_comDataFlushQueued = false;
    if (!m_pendingCOMASCII.isEmpty()) {
        // The view turns CR, LF and CR LF into one line break each; a CR LF split between two appends
        // would otherwise show as two.
        QStringView ascii(m_pendingCOMASCII);
        if (m_comASCIIEndsWithCR && ascii.startsWith(u'\n'))
            ascii = ascii.sliced(1);
        m_comASCIIEndsWithCR = m_pendingCOMASCII.endsWith(u'\r');
        if (!ascii.isEmpty())
            appendToView(m_ui->comPortASCIIData, ascii, m_comASCIILineLength);
        m_pendingCOMASCII.clear();
    }
    if (!m_pendingCOMHEX.isEmpty()) {
        appendToView(m_ui->comPortHEXData, m_pendingCOMHEX, m_comHEXLineLength);
        m_pendingCOMHEX.clear();
    }
}

void KVMasterViewController::clearReceivedCOMData() {
    m_pendingCOMASCII.clear();
    m_pendingCOMHEX.clear();
    m_comASCIIEndsWithCR = false;
    m_comASCIILineLength = 0;
    m_comHEXLineLength = 0;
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
    clearReceivedCOMData();
    m_ui->comPortASCIIData->setPlainText(QString(""));
    m_ui->comPortHEXData->setPlainText(QString(""));
    const int index = m_ui->comPortPopUp->currentIndex();
    if (index < 0 || index >= comPortCount)
        return;
    m_ui->portTextField->setText(QString::number(firstSerialTcpPort + 1 + index));
    m_currentCOMPort = index + 1;
}

void KVMasterViewController::comPortClearPressed() {
    clearReceivedCOMData();
    m_ui->comPortHEXData->setPlainText(QString(""));
    m_ui->comPortASCIIData->setPlainText(QString(""));
}
