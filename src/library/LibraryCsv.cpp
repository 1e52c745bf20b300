/*
 * Turns a command library into CSV text and back. parse decodes UTF-8 bytes and splits them into
 * records with records. It then maps the header's column names to indexes and builds one entry per
 * later row, creating groups along the group column's '/' path through groupFor; the first bad row
 * fails the whole import with a message naming its line. serialize walks the tree with writeRows,
 * writing a fixed eight-column header and then one row per entry. Cells that could start a
 * spreadsheet formula get an apostrophe from csvCell on writing, and unguarded removes it again on
 * reading, while kinds, relay operations and serial parameters use LibraryFile's text forms.
 */
#include "LibraryCsv.h"

#include "LibraryFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace LibraryCsv {

namespace {

// Every header must name these six columns, in any order and case; note and timeout may be absent,
// and their cells then read as empty.
const QStringList requiredColumns{QStringLiteral("group"), QStringLiteral("name"), QStringLiteral("kind"),
                                  QStringLiteral("port"),  QStringLiteral("text"), QStringLiteral("expect")};
const QString noteColumn = QStringLiteral("note");
const QString timeoutColumn = QStringLiteral("timeout");

// One record together with the line it began on, so that an error points at the start of a row
// even when a quoted cell spans several lines.
struct Row {
    QStringList cells;
    int line = 0; // where the row starts, counted from 1
};

// RFC 4180 records: quoted cells may hold commas, quotes (doubled) and line breaks; CR LF or LF ends a row.
std::optional<QList<Row>> records(const QString& text, int* badLine) {
    QList<Row> rows;
    Row row{{}, 1};
    QString cell;
    bool quoted = false;
    bool cellWasQuoted = false;
    // Counts line feeds seen so far, including those inside quoted cells; each new Row takes its
    // starting line from it.
    int line = 1;
    const auto endCell = [&] {
        row.cells << cell;
        cell.clear();
        cellWasQuoted = false;
    };
    const auto endRow = [&] {
        endCell();
        // A row that is a single empty cell is a blank line and is dropped, including the one left
        // after a final line break; a row of bare commas has several cells and is kept.
        if (!(row.cells.size() == 1 && row.cells.first().isEmpty()))
            rows << row;
        // line was already advanced past the line feed, so the next row records the line it really
        // starts on.
        row = Row{{}, line};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote is one literal quote, so "a""b" gives a"b; any
                // other quote closes the cell, which may then only be followed by a comma or a
                // line end.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside a quoted cell stay in its text and are still counted, so
                // later rows report their true line.
                if (c == u'\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens quoting only at the very start of a cell; a quote inside unquoted text, or
        // after a quoted cell has closed, makes the whole text invalid.
        if (c == u'"' && cell.isEmpty() && !cellWasQuoted) {
            quoted = true;
            cellWasQuoted = true;
        } else if (c == u'"') {
            *badLine = line;
            return std::nullopt;
        } else if (c == u',') {
            endCell();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue;
        } else if (c == u'\n') {
            ++line;
            endRow();
        } else if (cellWasQuoted) {
            *badLine = line;
            return std::nullopt;
        } else {
            cell += c;
        }
    }
    // An unclosed quote at the end is reported at the line where its row began, not where the text
    // ran out.
    if (quoted) {
        *badLine = row.line;
        return std::nullopt;
    }
    // Closes the last row, which has no line break after it; if the text ended with one, this row
    // is empty and dropped.
    endRow();
    return rows;
}

// True for cells beginning with =, +, -, @, tab or CR, which a spreadsheet may evaluate as a
// formula.
bool startsLikeFormula(const QString& cell) {
    return !cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front());
}

// Strips the apostrophe only when the rest still looks like a formula, so '=A1 reads back as =A1
// while 'hello stays as written.
QString unguarded(const QString& cell) {
    return cell.size() > 1 && cell.front() == u'\'' && startsLikeFormula(cell.mid(1)) ? cell.mid(1) : cell;
}

// Guards first, then quotes: =1,2 becomes '=1,2 and, since it holds a comma, is written "'=1,2";
// text with no comma, quote, CR or LF is written bare.
QString csvCell(const QString& value) {
    const QString cell = startsLikeFormula(value) ? u'\'' + value : value;
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

LibraryMessage rowError(const QString& name, int line, const QString& phrase, const QString& value) {
    return {QStringLiteral("%1, line %2: %3 ('%4')"), {name, QString::number(line), phrase, value}, {2}};
}

// The group at the path of names, made where missing.
QList<LibraryNode>* groupFor(QList<LibraryNode>& items, const QStringList& names) {
    QList<LibraryNode>* level = &items;
    for (const QString& name : names) {
        // Only groups match, so an entry with the same name does not stand in for a group; among
        // several groups of one name the first is used, and an empty name list gives the top
        // level.
        auto it = std::find_if(level->begin(), level->end(),
                               [&name](const LibraryNode& node) { return node.isGroup() && node.name == name; });
        if (it == level->end()) {
            level->append(LibraryNode::group(name));
            it = level->end() - 1;
        }
        level = &it->children;
    }
    return level;
}

// Depth first in tree order; each group extends the path handed to its children, "Projector" then
// "Projector/Lamp". A group with no entry anywhere below it produces no row.
void writeRows(QString& out, const QList<LibraryNode>& items, const QString& group) {
    for (const LibraryNode& node : items) {
        if (node.isGroup()) {
            writeRows(out, node.children, group.isEmpty() ? node.name : group + u'/' + node.name);
            continue;
        }
        const LibraryAction& action = node.action;
        QString port;
        QString text = action.text;
        switch (action.kind) {
        // A relay writes its number in the port column and its operation name in the text column;
        // its action text is not written.
        case LibraryAction::Kind::Relay:
            port = QString::number(action.relay);
            text = LibraryFile::relayOperationName(action.relayOperation);
            break;
        case LibraryAction::Kind::Serial:
            port = QString::number(action.port);
            // Serial parameters follow the port number after a colon, as 2:9600,8,NONE,1.
            if (action.comParameters)
                port += u':' + LibraryFile::comParametersText(*action.comParameters);
            break;
        case LibraryAction::Kind::Ir:
            port = QString::number(action.port);
            break;
        // A control action leaves the port cell empty.
        case LibraryAction::Kind::Control:
            break;
        }
        // Cells in header order. The timeout cell stays empty unless there is an expected answer
        // whose limit differs from the default, and parse then keeps the default.
        const QStringList cells{group,
                                node.name,
                                LibraryFile::kindName(action.kind),
                                port,
                                text,
                                node.expect ? node.expect->text : QString(),
                                node.note,
                                node.expect && node.expect->timeoutMs != LibraryExpect::defaultTimeoutMs
                                    ? QString::number(node.expect->timeoutMs)
                                    : QString()};
        QStringList quoted;
        for (const QString& cell : cells)
            quoted << csvCell(cell);
        // Rows end with CR LF; records accepts that as well as a bare LF.
        out += quoted.join(u',') + QStringLiteral("\r\n");
    }
}

} // namespace

ImportResult parse(const QByteArray& csv, const QString& name) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(csv);
    // Bytes that are not valid UTF-8 fail the whole import rather than being replaced.
    if (decoder.hasError())
        return {std::nullopt, {QStringLiteral("%1 is not UTF-8 text"), {name}}};
    // A leading byte order mark would otherwise become part of the first header name and hide the
    // group column.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    int badLine = 0;
    const auto rows = records(text, &badLine);
    if (!rows)
        return {std::nullopt,
                rowError(name, badLine, QStringLiteral("a quote is not closed or stands inside a cell"), QString())};
    if (rows->isEmpty())
        return {std::nullopt, {QStringLiteral("%1 has no header row"), {name}}};

    QHash<QString, qsizetype> columns;
    const QStringList header = rows->first().cells;
    // Names are trimmed and lower-cased, so " Group" matches group; when a name repeats, the last
    // column with it wins, and columns with other names are ignored.
    for (qsizetype i = 0; i < header.size(); ++i)
        columns.insert(header.at(i).trimmed().toLower(), i);
    for (const QString& column : requiredColumns) {
        if (!columns.contains(column))
            return {std::nullopt,
                    {QStringLiteral("%1 has no column '%2' (the header must name group,name,kind,port,text,expect)"),
                     {name, column}}};
    }

    QList<LibraryNode> items;
    for (qsizetype r = 1; r < rows->size(); ++r) {
        const Row& row = rows->at(r);
        // Reads a cell by column name, as empty when the column is absent or the row is shorter
        // than the header, with any formula guard removed.
        const auto cell = [&row, &columns](const QString& column) {
            const qsizetype index = columns.value(column, -1);
            return index >= 0 && index < row.cells.size() ? unguarded(row.cells.at(index)) : QString();
        };
        // The kind is trimmed and matched without regard to case; the name below is kept untrimmed
        // but must hold more than spaces.
        const QString kindText = cell(QStringLiteral("kind")).trimmed();
        const auto kind = LibraryFile::kindFromName(kindText);
        if (!kind)
            return {std::nullopt, rowError(name, row.line, QStringLiteral("unknown action kind"), kindText)};
        const QString entryName = cell(QStringLiteral("name"));
        if (entryName.trimmed().isEmpty())
            return {std::nullopt, rowError(name, row.line, QStringLiteral("the name is empty"), entryName)};

        LibraryAction action;
        action.kind = *kind;
        action.text = cell(QStringLiteral("text"));
        // The port cell splits at its first colon: 2:9600,8,NONE,1 gives number 2 and parameters
        // 9600,8,NONE,1, while a cell without a colon is all number.
        const QString portText = cell(QStringLiteral("port")).trimmed();
        const qsizetype colon = portText.indexOf(u':');
        bool numberOk = false;
        const int number = (colon < 0 ? portText : portText.left(colon)).trimmed().toInt(&numberOk);
        switch (action.kind) {
        case LibraryAction::Kind::Relay: {
            const auto operation = LibraryFile::relayOperationFromName(action.text);
            // A relay takes a number from 1 to relayCount and no parameters; its operation comes
            // from the text cell, which is then cleared.
            if (!numberOk || number < 1 || number > LibraryAction::relayCount || colon >= 0)
                return {std::nullopt, rowError(name, row.line, QStringLiteral("not a relay number"), portText)};
            if (!operation)
                return {std::nullopt, rowError(name, row.line, QStringLiteral("unknown relay operation"), action.text)};
            action.relay = number;
            action.relayOperation = *operation;
            action.text.clear();
            break;
        }
        case LibraryAction::Kind::Ir:
        case LibraryAction::Kind::Serial: {
            const int ports =
                action.kind == LibraryAction::Kind::Ir ? LibraryAction::irPortCount : LibraryAction::comPortCount;
            // Only a serial port may carry parameters after the colon; an IR port with them is
            // rejected as not a port number.
            if (!numberOk || number < 1 || number > ports || (colon >= 0 && action.kind == LibraryAction::Kind::Ir))
                return {std::nullopt, rowError(name, row.line, QStringLiteral("not a port number"), portText)};
            action.port = number;
            if (colon >= 0) {
                action.comParameters = LibraryFile::comParametersFromText(portText.mid(colon + 1));
                if (!action.comParameters)
                    return {std::nullopt,
                            rowError(name, row.line, QStringLiteral("not four serial values the gateway knows"),
                                     portText.mid(colon + 1))};
            }
            break;
        }
        // A control action ignores the port cell entirely.
        case LibraryAction::Kind::Control:
            break;
        }
        LibraryNode node = LibraryNode::entry(entryName, action);
        node.note = cell(noteColumn);
        const QString expected = cell(QStringLiteral("expect"));
        // An expected answer comes only from a non-empty expect cell, so a timeout without one is
        // ignored; a given timeout must be a whole number of at least 1 ms.
        if (!expected.isEmpty()) {
            node.expect = LibraryExpect{expected};
            const QString timeoutText = cell(timeoutColumn).trimmed();
            if (!timeoutText.isEmpty()) {
                const int timeout = timeoutText.toInt(&numberOk);
                if (!numberOk || timeout < 1)
                    return {std::nullopt,
                            rowError(name, row.line, QStringLiteral("not a time limit in milliseconds"), timeoutText)};
                node.expect->timeoutMs = timeout;
            }
        }
        const QString group = cell(QStringLiteral("group")).trimmed();
        // Empty parts are skipped and each part trimmed, so "/Projector//Lamp " nests Lamp in
        // Projector, and an empty cell puts the entry at the top level.
        QStringList groupNames = group.split(u'/', Qt::SkipEmptyParts);
        for (QString& groupName : groupNames)
            groupName = groupName.trimmed();
        // Rows naming the same group path share one group, their entries in row order.
        groupFor(items, groupNames)->append(node);
    }
    return {CommandLibrary(std::move(items)), {}};
}

ImportResult read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {QStringLiteral("Cannot read %1: %2"), {path, file.errorString()}}};
    // The path doubles as the name shown in messages.
    return parse(file.readAll(), path);
}

QByteArray serialize(const CommandLibrary& library) {
    // The header always names all eight columns, even when no entry has a note or timeout.
    QString out = QStringLiteral("group,name,kind,port,text,expect,note,timeout\r\n");
    writeRows(out, library.items(), QString());
    // Encoded as UTF-8 without a byte order mark; parse accepts both.
    return out.toUtf8();
}

LibraryMessage write(const CommandLibrary& library, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = serialize(library);
    // QSaveFile replaces the target only on commit, so a failed open, short write or failed commit
    // leaves any existing file unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {QStringLiteral("Cannot save %1: %2"), {path, file.errorString()}};
    return {};
}

} // namespace LibraryCsv
