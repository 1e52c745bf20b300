#pragma once

#include "discovery/KVVarnelC.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// How the commissioning check reaches a gateway: its control connection, its serial channels and its
// discovery identity. The window lends its open connection; the command-line tool opens its own. Every
// outcome arrives later through the handlers, on the main thread; none is called from inside the request.
class CommissionTransport {
public:
    struct Handlers {
        // One reply line of the control connection, without its CR LF; whole is false for a piece that
        // came without one (ReplyClassifier::isWholeLine), which is kept but matches nothing.
        std::function<void(const QString& line, bool whole)> line;
        // Bytes read from a COM port (1 to 6).
        std::function<void(int com, const QByteArray& bytes)> serial;
        // The outcome of openSerial.
        std::function<void(int com, bool open, const QString& error)> serialOpened;
        // The outcome of findIdentity: the discovery record of every gateway that answered at the address.
        std::function<void(const QList<KVVarnelC>& gateways)> identity;
        // The control connection went down.
        std::function<void()> lost;
    };

    virtual ~CommissionTransport() = default;

    // Replaces the handlers; empty handlers silence the transport (its user is going away).
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    // The gateway's address as the user gave it.
    virtual QString host() const = 0;
    virtual bool isConnected() const = 0;
    // Writes one command; the carriage return that ends it is added here. tag names the command family.
    virtual void sendCommand(const QString& command, qint32 tag) = 0;
    // Makes the COM port's channel ready to carry bytes; the answer comes through serialOpened.
    virtual void openSerial(int com) = 0;
    virtual void sendSerial(int com, const QByteArray& bytes) = 0;
    // Listens to a fresh discovery search for timeoutMs and reports every gateway that answered at the
    // address through identity.
    virtual void findIdentity(int timeoutMs) = 0;

protected:
    // Each report calls a copy of the handler: the handler may replace the handlers while it runs.
    void reportLine(const QString& line, bool whole) const {
        if (const auto handler = m_handlers.line)
            handler(line, whole);
    }
    void reportSerial(int com, const QByteArray& bytes) const {
        if (const auto handler = m_handlers.serial)
            handler(com, bytes);
    }
    void reportSerialOpened(int com, bool open, const QString& error) const {
        if (const auto handler = m_handlers.serialOpened)
            handler(com, open, error);
    }
    void reportIdentity(const QList<KVVarnelC>& gateways) const {
        if (const auto handler = m_handlers.identity)
            handler(gateways);
    }
    void reportLost() const {
        if (const auto handler = m_handlers.lost)
            handler();
    }

private:
    Handlers m_handlers;
};
