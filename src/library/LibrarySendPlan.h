#pragma once

#include "LibraryMessage.h"
#include "LibraryNode.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What goes on the wire for an entry: the command texts (with byte escapes, each ending in the carriage
// return escape) on the control connection, or the data on a COM port, and where its answer comes from.
struct LibrarySendPlan {
    // Sent first on the control connection: the COM parameters of a serial entry.
    std::optional<QString> setupCommand;
    // The control command, or the data for the COM port.
    QString text;
    // 0: the control connection; 1 to 6: that COM port.
    int com = 0;

    // The plan for an action, or why it cannot be sent (an IR code that does not convert, nothing to send).
    static std::optional<LibrarySendPlan> forAction(const LibraryAction& action, LibraryMessage* error = nullptr);
    // The bytes a text with escapes stands for, as the panel's fields read it.
    static QByteArray bytes(const QString& escapedText);
};
