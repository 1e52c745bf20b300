#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an entry of the command library sends, on which channel.
struct LibraryAction {
    enum class Kind {
        Control, // text with byte escapes, on the control connection
        Ir,      // an IR code in any form the IR tab accepts, emitted on an IR port
        Serial,  // text with byte escapes, on a COM port, optionally after setting its parameters
        Relay,   // open, close or ask the status of one relay
    };
    enum class RelayOperation { Open, Close, Status };

    Kind kind = Kind::Control;
    // The command, IR code or serial data; unused for a relay.
    QString text;
    // IR port (1 to irPortCount) or COM port (1 to comPortCount); unused otherwise.
    int port = 1;
    int relay = 1;
    RelayOperation relayOperation = RelayOperation::Close;
    // Baud rate, data bits, parity and stop bits to set on the COM port before the data goes out.
    std::optional<QStringList> comParameters;
    // Fields of the action a newer minor version wrote; kept for saving.
    QJsonObject unknownFields;

    static constexpr int irPortCount = 8;
    static constexpr int comPortCount = 6;
    static constexpr int relayCount = 8;

    bool operator==(const LibraryAction&) const = default;
};

// What a reply must contain, and how long to wait for it.
struct LibraryExpect {
    LibraryExpect() = default;
    explicit LibraryExpect(QString text, int timeoutMs = defaultTimeoutMs)
        : text(std::move(text)), timeoutMs(timeoutMs) {}

    // Text with byte escapes, compared as bytes with what comes back.
    QString text;
    int timeoutMs = defaultTimeoutMs;
    QJsonObject unknownFields;

    static constexpr int defaultTimeoutMs = 2000;
    bool operator==(const LibraryExpect&) const = default;
};

// One item of the library's tree: a group (a device or a room) holding further items, or an entry.
struct LibraryNode {
    enum class Type { Group, Entry };

    Type type = Type::Entry;
    QString name;
    QString note;
    LibraryAction action;                // entries only
    std::optional<LibraryExpect> expect; // entries only
    QList<LibraryNode> children;         // groups only
    // Fields a newer minor version of the file wrote that this version does not know; written back as they
    // came so that the newer version finds them again.
    QJsonObject unknownFields;
    // Identifies the item while the program runs (last results, selection); never saved. Copies keep it,
    // so an item moved or restored by undo is still the same item.
    quint64 id = 0;

    bool isGroup() const { return type == Type::Group; }
    // Equal in everything that is saved.
    bool sameContent(const LibraryNode& other) const;

    static LibraryNode group(const QString& name, const QString& note = QString());
    static LibraryNode entry(const QString& name, const LibraryAction& action);
    // A new id, never given before in this run.
    static quint64 nextId();
    // The node with fresh ids for it and everything below it (a duplicate is a different item).
    LibraryNode withFreshIds() const;
};

// The position of an item: the row in the top level, then the row in that group, and so on.
using LibraryPath = QList<int>;
