// Reply displays: the received log, relay status, input lamps, IP fields and serial parameters.
#include "KVMasterViewController.h"

#include "app/StatusImages.h"
#include "link/ReplyClassifier.h"
#include "ui_KVMasterViewController.h"

#include <QScrollBar>
#include <QTextCursor>

void KVMasterViewController::updateReceiveTextField(const Notification& notification) {
    if (!notification.object) {
        return;
    }
    QPlainTextEdit* log = m_ui->lastCommandReceivedTextField;
    // A cursor of its own keeps whatever the user has selected in the log; inserting at the end touches
    // only the last block, however long the log has grown. The line's CR LF ends its own block.
    QTextCursor end(log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(*notification.object);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    log->horizontalScrollBar()->setValue(log->horizontalScrollBar()->minimum());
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
    QLabel* const lamps[] = {m_ui->input1Status,  m_ui->input2Status,  m_ui->input3Status,  m_ui->input4Status,
                             m_ui->input5Status,  m_ui->input6Status,  m_ui->input7Status,  m_ui->input8Status,
                             m_ui->input9Status,  m_ui->input10Status, m_ui->input11Status, m_ui->input12Status,
                             m_ui->input13Status, m_ui->input14Status, m_ui->input15Status, m_ui->input16Status};
    for (qsizetype i = 0; i < 16; ++i) {
        const char* image = states->at(i) == u'1' ? StatusImages::available : StatusImages::unavailable;
        StatusImages::setStatusImage(lamps[i], QString::fromLatin1(image));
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
