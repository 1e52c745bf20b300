#pragma once

#include "CommandLibrary.h"
#include "LibraryMessage.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The library as a spreadsheet table: a header row, then one row per entry with the columns
// group,name,kind,port,text,expect (and, when present, note and timeout). The group is the path of
// group names joined by '/'; for a relay the port column holds the relay number and the text column
// open, close or status; a serial port with parameters is written "2:9600,8,NONE,1".
namespace LibraryCsv {

struct ImportResult {
    std::optional<CommandLibrary> library;
    LibraryMessage error; // names the line, counted from 1
};

ImportResult parse(const QByteArray& csv, const QString& name);
ImportResult read(const QString& path);

// Every entry of the library, groups in tree order. Cells a spreadsheet would take for a formula get a
// leading apostrophe, which parse removes again.
QByteArray serialize(const CommandLibrary& library);
LibraryMessage write(const CommandLibrary& library, const QString& path);

} // namespace LibraryCsv
