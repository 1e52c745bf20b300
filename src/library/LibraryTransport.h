#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// How the library reaches a gateway. The window sends through the panel's own path (so sends show in the
// received log and in a recording); the command line opens connections of its own. What comes back
// arrives later through the handlers, on the main thread.
class LibraryTransport {
public:
    struct Handlers {
        // One reply line of the control connection, without its CR LF.
        std::function<void(const QByteArray& line)> controlLine;
        // Bytes read from a COM port (1 to 6).
        std::function<void(int com, const QByteArray& bytes)> serialData;
    };

    virtual ~LibraryTransport() = default;

    // Replaces the handlers; empty handlers silence the transport.
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    virtual bool isConnected() const = 0;
    // A command text with byte escapes, ending in its carriage return escape.
    virtual void sendCommand(const QString& command) = 0;
    // Data with byte escapes for a COM port (1 to 6); false when that port cannot carry it now.
    virtual bool sendSerial(int com, const QString& text) = 0;

protected:
    void reportControlLine(const QByteArray& line) const {
        if (const auto handler = m_handlers.controlLine)
            handler(line);
    }
    void reportSerialData(int com, const QByteArray& bytes) const {
        if (const auto handler = m_handlers.serialData)
            handler(com, bytes);
    }

private:
    Handlers m_handlers;
};
