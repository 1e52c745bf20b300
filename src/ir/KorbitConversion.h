#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Conversion of a Korbit file (a text file of learned IR codes) into a file of "$IREMIT" commands:
// one output line per input line that holds "sendir", in input order, each the line's label, the
// command and a line feed; the label alone when the code cannot be converted. Every other line is
// skipped. Shared by the tester panel and varnelctl.
namespace KorbitConversion {

enum class Error {
    None,
    EmptyPath,        // no input or no output path given
    SameFile,         // the output path names the input file itself; nothing was created or emptied
    CannotOpenOutput, // the output file could not be created or emptied
    CannotReadInput,  // the input file could not be opened; the output file is left empty
    WriteFailed,      // writing the output failed part way (disk full, ...)
    Cancelled,        // the progress callback asked to stop; the lines so far are written
    InvalidText,      // reading stopped at a line that is not UTF-8 text; the lines before it are written
};

// A message for the user: its English wording, with %1, %2, ... where the arguments go, kept apart from
// them so that a window can show the same message in its own language.
struct Message {
    QString wording;
    QStringList arguments;
    // The wording given (by default the English one) with the arguments put in. An argument is never
    // read for further %n, whatever it holds (a path may).
    QString text() const { return text(wording); }
    QString text(const QString& otherWording) const;
};

struct Result {
    Error error = Error::None;
    Message errorMessage;     // empty wording when ok()
    QString errorText;        // errorMessage in English; empty when ok()
    qint64 converted = 0;     // "sendir" lines written with a command
    qint64 failed = 0;        // "sendir" lines written with the label alone
    qint64 stoppedAtLine = 0; // InvalidText: the line, counted from 1, where reading stopped
    bool ok() const { return error == Error::None; }
};

// Called now and then during the walk (and once at its end) with the input bytes consumed so far and
// the input's length; returning false stops the conversion. Lets a GUI stay responsive.
using Progress = std::function<bool(quint64 bytesRead, quint64 totalBytes)>;

// One converted output line, without its line feed.
struct Line {
    QString text;
    bool converted = false;
};

// The output line for one trimmed input line and the port text (the IR port number in decimal), or
// nullopt when the line holds no "sendir" and gives no output.
std::optional<Line> convertLine(const QString& trimmedLine, const QString& portText);

// "Varnel-C-" + the input file's name without its folder and last extension + ".txt".
QString defaultOutputFileName(const QString& inputPath);

// True when both paths name the same existing file, whatever the spelling (symlinks, "..", hard
// links, case on a case-insensitive file system).
bool isSameFile(const QString& pathA, const QString& pathB);

// Converts inputPath into outputPath for the given port text. The output is created or emptied first
// (so an unreadable input leaves an empty output file) unless it is the input file itself, which is
// refused before anything is touched. Lines are written as they are made.
Result convertFile(const QString& inputPath,
                   const QString& outputPath,
                   const QString& portText,
                   const Progress& progress = {});

} // namespace KorbitConversion
