#pragma once

#include "KVVarnelCOMPortSocketManager.h"

#include <QString>

#include <array>
#include <memory>

// The gateway's six serial pass-through channels, COM1 first, each a TCP connection to its own port beside
// the control port. Opened when the control connection comes up and closed when it goes down; until the
// first opening every channel is absent. The COM numbers and the TCP ports they map to are fixed here and
// nowhere else.
class SerialChannels {
public:
    static constexpr int count = 6;

    static constexpr bool isComNumber(int com) { return com >= 1 && com <= count; }
    // COM n is served on the TCP port n above the gateway's control port (7500 unless a test or a
    // simulator moved it).
    static constexpr quint16 tcpPort(int com, quint16 controlPort = 7500) { return quint16(controlPort + com); }

    SerialChannels();
    ~SerialChannels();
    SerialChannels(const SerialChannels&) = delete;
    SerialChannels& operator=(const SerialChannels&) = delete;

    // Replaces all six channels with new ones connecting to the gateway at host, COM1 first; each starts
    // connecting before the next is made. The channels replaced are dropped without being told to
    // disconnect.
    void open(const QString& host);
    // Disconnects every present channel, COM1 first; the closed channels stay until the next opening.
    void close();

    // Given to every channel opened from now on (and to those already there); not owned, nullptr for none.
    void setTrafficObserver(TrafficObserver* observer);
    TrafficObserver* trafficObserver() const { return m_trafficObserver; }

    // The channel of COM com (1 to 6); nullptr before the first opening or for any other number.
    KVVarnelCOMPortSocketManager* channel(int com) const;
    // Writes text (byte escapes allowed) through COM com, tagged as serial data; false when the channel is
    // absent or the text empty.
    bool send(int com, const QString& text);

private:
    std::array<std::unique_ptr<KVVarnelCOMPortSocketManager>, count> m_channels;
    TrafficObserver* m_trafficObserver = nullptr;
};
