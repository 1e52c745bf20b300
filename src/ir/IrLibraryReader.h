#pragma once

#include "IrSignal.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Reads the IR library files installers already have into signals:
// - Flipper ".ir" files ("Filetype: IR signals file"): raw captures and protocol-parsed signals;
// - LIRC "lircd.conf" files: raw_codes remotes and space-encoded remotes (other encodings are refused
//   per remote);
// - learned-IR files ("name: sendir,...") and lists of named Pronto raw codes ("name: 0000 ...").
// Every entry becomes a signal with its name and line; an entry that cannot be used carries the reason
// and never stops the others. Pure: bytes in, signals out.
namespace IrLibraryReader {

enum class Format { None, Flipper, Lirc, CodeList };

struct Library {
    Format format = Format::None;
    // Why the whole file was refused (English wording with arguments); empty wording when it was read.
    KorbitConversion::Message problem;
    QList<IrSignal> entries;
    bool ok() const { return problem.wording.isEmpty(); }
};

Library read(QByteArrayView bytes);
// The file's bytes through read(); a file that cannot be opened, is a folder or is larger than the
// reader takes is refused with the reason.
Library readFile(const QString& path);

// The largest file readFile takes: far beyond any remote's codes, small enough to hold in memory.
constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

} // namespace IrLibraryReader
