/*
 * Keeps six channel managers, COM n in slot n-1. open makes fresh managers and gives each the
 * current observer before it connects. send and channel check the COM number before indexing.
 */
#include "SerialChannels.h"

#include "link/CommandTags.h"

SerialChannels::SerialChannels() = default;
SerialChannels::~SerialChannels() = default;

void SerialChannels::open(const QString& host) {
    for (int com = 1; com <= count; ++com) {
        std::unique_ptr<KVVarnelCOMPortSocketManager>& slot = m_channels[std::size_t(com - 1)];
        slot = std::make_unique<KVVarnelCOMPortSocketManager>();
        // Set before connecting, so the observer hears this channel's connecting report.
        slot->setTrafficObserver(m_trafficObserver);
        // With the default control port, COM3 connects to TCP port 7503.
        slot->connectSocketWithIP(host, tcpPort(com), com);
    }
}

void SerialChannels::close() {
    for (const std::unique_ptr<KVVarnelCOMPortSocketManager>& channel : m_channels) {
        if (channel)
            channel->disconnect();
    }
}

void SerialChannels::setTrafficObserver(TrafficObserver* observer) {
    m_trafficObserver = observer;
    for (const std::unique_ptr<KVVarnelCOMPortSocketManager>& channel : m_channels) {
        if (channel)
            channel->setTrafficObserver(observer);
    }
}

KVVarnelCOMPortSocketManager* SerialChannels::channel(int com) const {
    // For a COM number outside 1 to 6 (0 or 7, say) this returns nullptr, and so does an empty
    // slot before the first open.
    return isComNumber(com) ? m_channels[std::size_t(com - 1)].get() : nullptr;
}

bool SerialChannels::send(int com, const QString& text) {
    KVVarnelCOMPortSocketManager* target = channel(com);
    if (!target || text.isEmpty())
        return false;
    target->sendData(text, CommandTag::serialData);
    return true;
}
