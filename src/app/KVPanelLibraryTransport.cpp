/*
 * Connects the library runner to the panel: commands and serial text leave through
 * KVMasterViewController's control and COM socket managers, and control lines and COM data
 * received through the NotificationCenter are passed to reportControlLine and reportSerialData.
 * Both observers are registered under this object's address in the constructor and removed
 * together in the destructor. isConnected needs both the app context and its socket manager to
 * report a connection.
 */
#include "KVPanelLibraryTransport.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "uicommon/AppContext.h"

KVPanelLibraryTransport::KVPanelLibraryTransport(KVMasterViewController* panel, const AppContext& context)
    : m_panel(panel), m_context(context) {
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(this, EventNames::didReceiveData, [this](const Notification& notification) {
        // A notification without an object carries no text and is ignored.
        if (!notification.object)
            return;
        QByteArray line = notification.object->toUtf8();
        // Trailing CR and LF in any mix are stripped, e.g. "OK\r\n" becomes "OK".
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        reportControlLine(line);
    });
    center.addObserver(this, EventNames::didReceiveCOMData, [this](const Notification& notification) {
        // Without userInfo there is no port or data to report.
        if (!notification.userInfo)
            return;
        const QVariantMap& info = *notification.userInfo;
        // One character per byte, so Latin-1 gives the bytes back exactly.
        reportSerialData(info.value(EventKeys::comPort).toInt(), info.value(EventKeys::ascii).toString().toLatin1());
    });
}

KVPanelLibraryTransport::~KVPanelLibraryTransport() {
    // Removes every observer registered for this object so no callback reaches it after
    // destruction.
    NotificationCenter::defaultCenter().removeObserver(this);
}

bool KVPanelLibraryTransport::isConnected() const {
    // The manager pointer is tested before it is used.
    return m_context.isConnected() && m_context.socketManager() && m_context.socketManager()->isConnected();
}

void KVPanelLibraryTransport::sendCommand(const QString& command) {
    // The tag names a command family; a library entry may be any command, and nothing reads the tag back.
    m_panel->sendDataString(command, 0);
}

bool KVPanelLibraryTransport::sendSerial(int com, const QString& text) {
    // Maps COM numbers 1 to 6 onto the panel's six port managers.
    KVVarnelCOMPortSocketManager* channels[] = {m_panel->com1SocketManager(), m_panel->com2SocketManager(),
                                                m_panel->com3SocketManager(), m_panel->com4SocketManager(),
                                                m_panel->com5SocketManager(), m_panel->com6SocketManager()};
    // Numbers outside 1 to 6, such as 7, fail before the table is indexed.
    if (com < 1 || com > 6)
        return false;
    KVVarnelCOMPortSocketManager* channel = channels[com - 1];
    // A missing manager, missing socket or closed connection sends nothing and returns false.
    if (!channel || !channel->socket() || !channel->socket()->isConnected())
        return false;
    channel->sendData(text, CommandTag::serialData);
    // true means the text was handed to the port's manager.
    return true;
}
