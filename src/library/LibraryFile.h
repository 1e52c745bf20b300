#pragma once

#include "CommandLibrary.h"
#include "LibraryMessage.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The library's file form: a JSON document with a format version, written atomically. A file that is
// damaged, or written by a newer major version, is refused with a message naming the problem; fields a
// newer minor version added are read back in and written out again untouched.
namespace LibraryFile {

inline constexpr int majorVersion = 1;
inline constexpr int minorVersion = 0;
// The value of "format", so that a script or a person can tell the file apart from other JSON.
inline constexpr char formatName[] = "varnel-command-library";

struct ReadResult {
    std::optional<CommandLibrary> library; // set when the file was read
    LibraryMessage error;                  // why not, otherwise
};

// The document's bytes to a library; name is how messages call the file.
ReadResult parse(const QByteArray& json, const QString& name);
ReadResult read(const QString& path);

QByteArray serialize(const CommandLibrary& library);
// Writes the file in one piece: until the new content is complete on disk the old file stays as it was.
// Returns an empty message on success.
LibraryMessage save(const CommandLibrary& library, const QString& path);

// The text of the action's COM parameters as the file and the CSV form write them: "9600,8,NONE,1".
QString comParametersText(const QStringList& parameters);
// The four values of such a text, each one the gateway knows (case of the parity ignored); nothing
// otherwise.
std::optional<QStringList> comParametersFromText(const QString& text);
// "control", "ir", "serial", "relay", and back.
QString kindName(LibraryAction::Kind kind);
std::optional<LibraryAction::Kind> kindFromName(const QString& name);
// "open", "close", "status", and back.
QString relayOperationName(LibraryAction::RelayOperation operation);
std::optional<LibraryAction::RelayOperation> relayOperationFromName(const QString& name);

} // namespace LibraryFile
