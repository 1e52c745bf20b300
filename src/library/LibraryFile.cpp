/*
 * Reads and writes a command library as a JSON document holding a version, a format name and a
 * tree of items, and converts action kinds, relay operations and serial parameters to and from
 * text. parse checks the root fields, then readItems, readNode, readAction and readExpect descend
 * the tree; each failing reader records one Problem in a shared optional, with a JSON path such as
 * items[2].action.port, and reading stops there. Fields the readers do not know are kept in
 * unknownFields at every level and written back by serialize, so a file from a newer minor version
 * keeps them. save writes serialize's bytes through QSaveFile.
 */
#include "LibraryFile.h"

#include "link/SerialParameters.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace LibraryFile {

namespace {

const QString versionKey = QStringLiteral("version");
const QString formatKey = QStringLiteral("format");
const QString itemsKey = QStringLiteral("items");
const QString nameKey = QStringLiteral("name");
const QString noteKey = QStringLiteral("note");
const QString actionKey = QStringLiteral("action");
const QString expectKey = QStringLiteral("expect");
const QString kindKey = QStringLiteral("kind");
const QString textKey = QStringLiteral("text");
const QString portKey = QStringLiteral("port");
const QString relayKey = QStringLiteral("relay");
const QString operationKey = QStringLiteral("operation");
const QString comParametersKey = QStringLiteral("comParameters");
const QString timeoutKey = QStringLiteral("timeoutMs");

// The longest time limit an expected answer may have: a day.
constexpr int maxTimeoutMs = 24 * 3600 * 1000;

// A problem found while reading: where (a JSON path such as items[2].action.port) and what.
struct Problem {
    QString where;
    QString what; // a fixed English phrase
};

// A copy of the object without the keys this code reads; what remains is carried on the node and
// written back on save.
QJsonObject unknownOf(const QJsonObject& object, std::initializer_list<const QString*> known) {
    QJsonObject rest = object;
    for (const QString* key : known)
        rest.remove(*key);
    return rest;
}

// A missing optional field reads as empty text; a missing required field, or any present value
// that is not a string, even for an optional field, sets the problem and gives nothing.
std::optional<QString> textField(const QJsonObject& object,
                                 const QString& key,
                                 const QString& where,
                                 bool required,
                                 std::optional<Problem>& problem) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        if (required)
            problem = Problem{where + u'.' + key, QStringLiteral("the field is missing")};
        return required ? std::nullopt : std::optional<QString>(QString());
    }
    if (!value.isString()) {
        problem = Problem{where + u'.' + key, QStringLiteral("expected a text")};
        return std::nullopt;
    }
    return value.toString();
}

// A missing field is always a problem. JSON numbers are doubles, so a whole number is one equal to
// itself after cutting to an integer: 2.5 cuts to 2 and fails. The range is checked before the
// cast to int.
std::optional<int> numberField(const QJsonObject& object,
                               const QString& key,
                               const QString& where,
                               int min,
                               int max,
                               std::optional<Problem>& problem) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        problem = Problem{where + u'.' + key, QStringLiteral("the field is missing")};
        return std::nullopt;
    }
    const double number = value.toDouble(-1e300);
    if (!value.isDouble() || number != double(qint64(number))) {
        problem = Problem{where + u'.' + key, QStringLiteral("expected a whole number")};
        return std::nullopt;
    }
    if (number < min || number > max) {
        problem = Problem{where + u'.' + key, QStringLiteral("the number is out of range")};
        return std::nullopt;
    }
    return int(number);
}

// Each kind reads its own fields: a relay its number and operation, IR and serial a port and text,
// control only text; serial may add comParameters.
std::optional<LibraryAction>
readAction(const QJsonValue& value, const QString& where, std::optional<Problem>& problem) {
    if (!value.isObject()) {
        problem = Problem{where, QStringLiteral("expected an object")};
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    LibraryAction action;
    const auto kindText = textField(object, kindKey, where, true, problem);
    if (!kindText)
        return std::nullopt;
    const auto kind = kindFromName(*kindText);
    if (!kind) {
        problem = Problem{where + u'.' + kindKey, QStringLiteral("unknown action kind")};
        return std::nullopt;
    }
    action.kind = *kind;
    switch (action.kind) {
    case LibraryAction::Kind::Relay: {
        const auto relay = numberField(object, relayKey, where, 1, LibraryAction::relayCount, problem);
        // The operation is read only when the number was fine, so the first problem found stays
        // the one reported.
        const auto operationText = relay ? textField(object, operationKey, where, true, problem) : std::nullopt;
        if (!operationText)
            return std::nullopt;
        const auto operation = relayOperationFromName(*operationText);
        if (!operation) {
            problem = Problem{where + u'.' + operationKey, QStringLiteral("unknown relay operation")};
            return std::nullopt;
        }
        action.relay = *relay;
        action.relayOperation = *operation;
        break;
    }
    case LibraryAction::Kind::Ir:
    case LibraryAction::Kind::Serial: {
        const int ports =
            action.kind == LibraryAction::Kind::Ir ? LibraryAction::irPortCount : LibraryAction::comPortCount;
        // The upper bound depends on the kind: irPortCount for IR, comPortCount for serial.
        const auto port = numberField(object, portKey, where, 1, ports, problem);
        if (!port)
            return std::nullopt;
        action.port = *port;
        // IR and serial go on to read their text like a control action.
        [[fallthrough]];
    }
    case LibraryAction::Kind::Control: {
        const auto text = textField(object, textKey, where, true, problem);
        if (!text)
            return std::nullopt;
        action.text = *text;
        break;
    }
    }
    // Parameters are optional, but when present they must be four values the gateway knows.
    if (action.kind == LibraryAction::Kind::Serial && object.contains(comParametersKey)) {
        const auto parametersText = textField(object, comParametersKey, where, true, problem);
        if (!parametersText)
            return std::nullopt;
        action.comParameters = comParametersFromText(*parametersText);
        if (!action.comParameters) {
            problem =
                Problem{where + u'.' + comParametersKey, QStringLiteral("not four serial values the gateway knows")};
            return std::nullopt;
        }
    }
    // Keys known to any kind are removed whatever this action's kind is, so a text on a relay
    // action is dropped rather than kept as unknown.
    action.unknownFields =
        unknownOf(object, {&kindKey, &textKey, &portKey, &relayKey, &operationKey, &comParametersKey});
    return action;
}

// The answer text is required and may not be empty; a timeout is optional, from 1 ms to a day, and
// otherwise the LibraryExpect default stays.
std::optional<LibraryExpect>
readExpect(const QJsonValue& value, const QString& where, std::optional<Problem>& problem) {
    if (!value.isObject()) {
        problem = Problem{where, QStringLiteral("expected an object")};
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    LibraryExpect expect;
    const auto text = textField(object, textKey, where, true, problem);
    if (!text)
        return std::nullopt;
    if (text->isEmpty()) {
        problem = Problem{where + u'.' + textKey, QStringLiteral("the expected answer is empty")};
        return std::nullopt;
    }
    expect.text = *text;
    if (object.contains(timeoutKey)) {
        const auto timeout = numberField(object, timeoutKey, where, 1, maxTimeoutMs, problem);
        if (!timeout)
            return std::nullopt;
        expect.timeoutMs = *timeout;
    }
    expect.unknownFields = unknownOf(object, {&textKey, &timeoutKey});
    return expect;
}

// Declared ahead because groups nest: readNode reads a group's children through readItems, which
// reads each child through readNode.
std::optional<QList<LibraryNode>>
readItems(const QJsonValue& value, const QString& where, std::optional<Problem>& problem);

std::optional<LibraryNode> readNode(const QJsonValue& value, const QString& where, std::optional<Problem>& problem) {
    if (!value.isObject()) {
        problem = Problem{where, QStringLiteral("expected an object")};
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const auto name = textField(object, nameKey, where, true, problem);
    // The note is read only when the name was fine, keeping the first problem; a missing note
    // becomes empty text.
    const auto note = name ? textField(object, noteKey, where, false, problem) : std::nullopt;
    if (!note)
        return std::nullopt;
    const bool isGroup = object.contains(itemsKey);
    // Exactly one of items and action must be present; an object with both or neither is rejected.
    if (isGroup == object.contains(actionKey)) {
        problem = Problem{where, QStringLiteral("an item needs either \"items\" (a group) or \"action\" (an entry)")};
        return std::nullopt;
    }
    LibraryNode node = isGroup ? LibraryNode::group(*name, *note) : LibraryNode::entry(*name, {});
    node.note = *note;
    if (isGroup) {
        // An expect key on a group is an error rather than being kept as an unknown field.
        if (object.contains(expectKey)) {
            problem = Problem{where + u'.' + expectKey, QStringLiteral("a group has no expected answer")};
            return std::nullopt;
        }
        auto children = readItems(object.value(itemsKey), where + u'.' + itemsKey, problem);
        if (!children)
            return std::nullopt;
        node.children = std::move(*children);
    } else {
        const auto action = readAction(object.value(actionKey), where + u'.' + actionKey, problem);
        if (!action)
            return std::nullopt;
        node.action = *action;
        if (object.contains(expectKey)) {
            node.expect = readExpect(object.value(expectKey), where + u'.' + expectKey, problem);
            if (!node.expect)
                return std::nullopt;
        }
    }
    // Unknown fields are kept on groups and entries alike.
    node.unknownFields = unknownOf(object, {&nameKey, &noteKey, &itemsKey, &actionKey, &expectKey});
    return node;
}

std::optional<QList<LibraryNode>>
readItems(const QJsonValue& value, const QString& where, std::optional<Problem>& problem) {
    if (!value.isArray()) {
        problem = Problem{where, QStringLiteral("expected a list")};
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    QList<LibraryNode> items;
    items.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Each child's path extends the parent's with its index, as items[0].items[3].action.port;
        // the first bad child ends the whole read.
        auto node = readNode(array.at(i), QStringLiteral("%1[%2]").arg(where).arg(i), problem);
        if (!node)
            return std::nullopt;
        items.append(std::move(*node));
    }
    return items;
}

// "1.4" → {1, 4}.
std::optional<std::pair<int, int>> versionNumbers(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QStringList parts = value.toString().split(u'.');
    // Exactly two dot-separated parts, each a non-negative integer: "1" and "1.4.2" both fail.
    if (parts.size() != 2)
        return std::nullopt;
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts[0].toInt(&majorOk);
    const int minor = parts[1].toInt(&minorOk);
    if (!majorOk || !minorOk || major < 0 || minor < 0)
        return std::nullopt;
    return std::pair{major, minor};
}

// Counts line feeds before the offset and adds one; the offset is first clamped to the data.
int lineOfOffset(const QByteArray& bytes, qsizetype offset) {
    return int(bytes.first(qBound<qsizetype>(0, offset, bytes.size())).count('\n')) + 1;
}

// Counted in bytes from the last line feed before the offset: in "{\n  x" offset 4 finds the feed
// at 1, the line starts at 2 and the column is 3. A character of several UTF-8 bytes counts as
// several columns.
int columnOfOffset(const QByteArray& bytes, qsizetype offset) {
    offset = qBound<qsizetype>(0, offset, bytes.size());
    const qsizetype lineStart = bytes.lastIndexOf('\n', offset - 1) + 1;
    return int(offset - lineStart) + 1;
}

// Starts from the kept unknown fields, so the known keys inserted after them win on a clash. The
// fallthroughs mirror readAction: serial adds parameters, then like IR a port, then like control a
// text; a relay writes no text.
QJsonObject writeAction(const LibraryAction& action) {
    QJsonObject object = action.unknownFields;
    object.insert(kindKey, kindName(action.kind));
    switch (action.kind) {
    case LibraryAction::Kind::Relay:
        object.insert(relayKey, action.relay);
        object.insert(operationKey, relayOperationName(action.relayOperation));
        break;
    case LibraryAction::Kind::Serial:
        if (action.comParameters)
            object.insert(comParametersKey, comParametersText(*action.comParameters));
        [[fallthrough]];
    case LibraryAction::Kind::Ir:
        object.insert(portKey, action.port);
        [[fallthrough]];
    case LibraryAction::Kind::Control:
        object.insert(textKey, action.text);
        break;
    }
    return object;
}

// A note is written only when not empty, which readNode reads back the same since a missing note
// is empty. An expected answer always writes its time limit, even the default.
QJsonArray writeItems(const QList<LibraryNode>& items) {
    QJsonArray array;
    for (const LibraryNode& node : items) {
        QJsonObject object = node.unknownFields;
        object.insert(nameKey, node.name);
        if (!node.note.isEmpty())
            object.insert(noteKey, node.note);
        if (node.isGroup()) {
            object.insert(itemsKey, writeItems(node.children));
        } else {
            object.insert(actionKey, writeAction(node.action));
            if (node.expect) {
                QJsonObject expect = node.expect->unknownFields;
                expect.insert(textKey, node.expect->text);
                expect.insert(timeoutKey, node.expect->timeoutMs);
                object.insert(expectKey, expect);
            }
        }
        array.append(object);
    }
    return array;
}

} // namespace

ReadResult parse(const QByteArray& json, const QString& name) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Qt reports a byte offset; it is turned into a line and column counted from 1.
    if (parseError.error != QJsonParseError::NoError) {
        return {std::nullopt,
                {QStringLiteral("%1 is not valid JSON: %2 at line %3, column %4"),
                 {name, parseError.errorString(), QString::number(lineOfOffset(json, parseError.offset)),
                  QString::number(columnOfOffset(json, parseError.offset))}}};
    }
    if (!document.isObject()) {
        return {std::nullopt,
                {QStringLiteral("%1 is not a command library: %2"), {name, QStringLiteral("expected an object")}, {1}}};
    }
    const QJsonObject root = document.object();
    if (!root.contains(versionKey)) {
        return {std::nullopt,
                {QStringLiteral("%1 is not a command library: %2"),
                 {name, QStringLiteral("it has no \"version\" field")},
                 {1}}};
    }
    const auto version = versionNumbers(root.value(versionKey));
    if (!version) {
        return {std::nullopt,
                {QStringLiteral("%1 is not a command library: %2"),
                 {name, QStringLiteral("its \"version\" is not of the form \"1.0\"")},
                 {1}}};
    }
    // A newer major version cannot be read and asks for an update; an older one falls through to
    // the same message as a malformed version.
    if (version->first > majorVersion) {
        return {std::nullopt,
                {QStringLiteral("%1 was written by a newer version of the tester (library format %2; this version "
                                "reads %3.x). Update the tester to open it."),
                 {name, root.value(versionKey).toString(), QString::number(majorVersion)}}};
    }
    if (version->first < majorVersion) {
        return {std::nullopt,
                {QStringLiteral("%1 is not a command library: %2"),
                 {name, QStringLiteral("its \"version\" is not of the form \"1.0\"")},
                 {1}}};
    }
    // The format field may be absent; when present it must equal formatName.
    if (root.contains(formatKey) && root.value(formatKey) != QLatin1StringView(formatName)) {
        return {std::nullopt,
                {QStringLiteral("%1 is not a command library: %2"),
                 {name, QStringLiteral("its \"format\" is another one")},
                 {1}}};
    }
    std::optional<Problem> problem;
    // A root without items reads as an empty library.
    auto items =
        readItems(root.contains(itemsKey) ? root.value(itemsKey) : QJsonValue(QJsonArray()), itemsKey, problem);
    if (!items) {
        // problem is set here: every reader below records one before it returns nothing.
        return {std::nullopt, {QStringLiteral("%1 is damaged at %2: %3"), {name, problem->where, problem->what}, {2}}};
    }
    CommandLibrary library(std::move(*items));
    library.unknownFields = unknownOf(root, {&versionKey, &formatKey, &itemsKey});
    // Kept so that serialize writes back the higher of this and its own minor version.
    library.minorVersion = version->second;
    return {std::move(library), {}};
}

ReadResult read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {QStringLiteral("Cannot read %1: %2"), {path, file.errorString()}}};
    return parse(file.readAll(), path);
}

QByteArray serialize(const CommandLibrary& library) {
    // Starts from the root fields this code does not know, so they survive a save.
    QJsonObject root = library.unknownFields;
    root.insert(formatKey, QLatin1StringView(formatName));
    // The file keeps the newer minor version it came with: its fields are still in it.
    root.insert(versionKey,
                QStringLiteral("%1.%2").arg(majorVersion).arg(std::max(minorVersion, library.minorVersion)));
    root.insert(itemsKey, writeItems(library.items()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LibraryMessage save(const CommandLibrary& library, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {QStringLiteral("Cannot save %1: %2"), {path, file.errorString()}};
    // Here the file is opened before serializing; as with the CSV writer, nothing replaces the
    // target unless commit succeeds.
    const QByteArray bytes = serialize(library);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {QStringLiteral("Cannot save %1: %2"), {path, file.errorString()}};
    return {};
}

QString comParametersText(const QStringList& parameters) {
    return parameters.join(u',');
}

// Needs exactly four comma-separated values, matched in order against the known baud rates, data
// bits, parities and stop bits, ignoring case and surrounding spaces. Each is returned in the
// list's own spelling, so input case is normalized.
std::optional<QStringList> comParametersFromText(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    const QList<const QStringList*> lists{&SerialParameters::baudRates(), &SerialParameters::dataBits(),
                                          &SerialParameters::parities(), &SerialParameters::stopBits()};
    QStringList values;
    for (qsizetype i = 0; i < 4; ++i) {
        const QString value = parts.at(i).trimmed();
        const auto it = std::find_if(lists[i]->cbegin(), lists[i]->cend(), [&value](const QString& known) {
            return known.compare(value, Qt::CaseInsensitive) == 0;
        });
        if (it == lists[i]->cend())
            return std::nullopt;
        values << *it;
    }
    return values;
}

// Files and CSV rows hold these names and kindFromName matches against them; the empty string
// after the switch covers a value outside the enum.
QString kindName(LibraryAction::Kind kind) {
    switch (kind) {
    case LibraryAction::Kind::Control:
        return QStringLiteral("control");
    case LibraryAction::Kind::Ir:
        return QStringLiteral("ir");
    case LibraryAction::Kind::Serial:
        return QStringLiteral("serial");
    case LibraryAction::Kind::Relay:
        return QStringLiteral("relay");
    }
    return QString();
}

// Matches without regard to case but does not trim; the CSV import trims the kind before calling.
std::optional<LibraryAction::Kind> kindFromName(const QString& name) {
    for (const auto kind : {LibraryAction::Kind::Control, LibraryAction::Kind::Ir, LibraryAction::Kind::Serial,
                            LibraryAction::Kind::Relay})
        if (name.compare(kindName(kind), Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

QString relayOperationName(LibraryAction::RelayOperation operation) {
    switch (operation) {
    case LibraryAction::RelayOperation::Open:
        return QStringLiteral("open");
    case LibraryAction::RelayOperation::Close:
        return QStringLiteral("close");
    case LibraryAction::RelayOperation::Status:
        return QStringLiteral("status");
    }
    return QString();
}

// Unlike kindFromName this trims the name, so " Open " matches open.
std::optional<LibraryAction::RelayOperation> relayOperationFromName(const QString& name) {
    for (const auto operation : {LibraryAction::RelayOperation::Open, LibraryAction::RelayOperation::Close,
                                 LibraryAction::RelayOperation::Status})
        if (name.trimmed().compare(relayOperationName(operation), Qt::CaseInsensitive) == 0)
            return operation;
    return std::nullopt;
}

} // namespace LibraryFile
