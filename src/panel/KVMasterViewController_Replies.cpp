// Reply displays: the received log, relay status, input lamps, IP fields and serial parameters.
#include "KVMasterViewController.h"

#include "app/StatusImages.h"
#include "link/ReplyClassifier.h"
#include "ui_KVMasterViewController.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextCursor>

namespace {
// How much of a burst of replies goes into the received log per turn of the event loop: pieces of about
// this many characters, until this much time is spent.
constexpr qsizetype receivedLogChunk = 16 * 1024;
constexpr qint64 receivedLogBudgetMs = 10;
} // namespace

void KVMasterViewController::updateReceiveTextField(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    // A gateway can send lines faster than the view can take them one by one; lines that arrive within
    // one turn of the event loop go into the log together, before anything is painted.
    m_pendingReceivedLog.append(*notification.object);
    if (!m_receivedLogFlushQueued) {
        m_receivedLogFlushQueued = true;
        QMetaObject::invokeMethod(this, &KVMasterViewController::flushReceivedLog, Qt::QueuedConnection);
    }
}

void KVMasterViewController::flushReceivedLog() {
    m_receivedLogFlushQueued = false;
    if (m_pendingReceivedLog.isEmpty()) {
        return;
    }
    QPlainTextEdit* log = m_ui->lastCommandReceivedTextField;
    // The log is read-only: an undo history would only grow with every reply.
    if (log->document()->isUndoRedoEnabled()) {
        log->document()->setUndoRedoEnabled(false);
    }
    // A cursor of its own keeps whatever the user has selected in the log; inserting at the end touches
    // only the new blocks, however long the log has grown. Each line's CR LF ends its own block.
    QTextCursor end(log->document());
    QElapsedTimer spent;
    spent.start();
    qsizetype taken = 0;
    while (taken < m_pendingReceivedLog.size() && spent.elapsed() < receivedLogBudgetMs) {
        // Pieces end after a line feed, so a CR LF is never split into two line breaks.
        qsizetype cut = m_pendingReceivedLog.lastIndexOf(u'\n', taken + receivedLogChunk - 1);
        if (cut < taken) {
            cut = m_pendingReceivedLog.indexOf(u'\n', taken + receivedLogChunk);
        }
        const qsizetype next = cut < 0 ? m_pendingReceivedLog.size() : cut + 1;
        end.movePosition(QTextCursor::End);
        end.insertText(QStringView(m_pendingReceivedLog).sliced(taken, next - taken).toString());
        taken = next;
    }
    m_pendingReceivedLog.remove(0, taken);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    log->horizontalScrollBar()->setValue(log->horizontalScrollBar()->minimum());
    // A burst too large for one turn goes on in the next, so the window keeps answering meanwhile.
    if (!m_pendingReceivedLog.isEmpty()) {
        m_receivedLogFlushQueued = true;
        QMetaObject::invokeMethod(this, &KVMasterViewController::flushReceivedLog, Qt::QueuedConnection);
    }
}

void KVMasterViewController::updateRelayStatusField(const Notification& notification) {
    if (notification.object) {
        m_ui->statusLabel->setText(*notification.object);
    }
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
    if (!states) {
        return;
    }
    const auto lamps = inputLamps();
    for (int i = 0; i < 16; ++i) {
        const QString image =
            QString::fromLatin1(states->at(i) == u'1' ? StatusImages::available : StatusImages::unavailable);
        // Loading a lamp picture is far dearer than comparing names, and a gateway repeats its inputs.
        if (StatusImages::statusImage(lamps[i]) != image) {
            StatusImages::setStatusImage(lamps[i], image);
            describeInputLamp(i + 1, lamps[i]);
        }
    }
}

void KVMasterViewController::updateIPAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->ipAddressTextField->setText(*notification.object);
    }
}

void KVMasterViewController::updateSubnetAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->subnetMaskTextField->setText(*notification.object);
    }
}

void KVMasterViewController::updateGatewayAddress(const Notification& notification) {
    if (notification.object) {
        m_ui->gatewayTextField->setText(*notification.object);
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
        // A value the pop-up does not offer leaves that pop-up as it was, so "Set COM Port Parameters"
        // still has a complete setting to send.
        const int index = popUps[i]->findText(values->at(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            popUps[i]->setCurrentIndex(index);
        }
    }
}

void KVMasterViewController::didChangeRelaySelection() {
    m_ui->statusLabel->setText(translated(QStringLiteral("Status Unknown")));
}
