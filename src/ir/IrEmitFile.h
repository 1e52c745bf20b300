#pragma once

#include "IrSignal.h"

#include <QList>
#include <QString>

// Imported signals as the batch conversion writes codes: one "name: $IREMIT ..." line per signal.
namespace IrEmitFile {

// "name: " and the signal's emit command for port text; "" when the signal cannot be converted.
QString line(const IrSignal& signal, const QString& port);

struct Result {
    KorbitConversion::Message problem; // why nothing (or not everything) was written; empty wording when ok
    qint64 written = 0;                // lines written
    qint64 skipped = 0;                // signals that cannot be used, left out
    bool ok() const { return problem.wording.isEmpty(); }
};

// Writes the line of every usable signal, in order, each followed by a line feed, to path. The file is
// replaced only once every line is written, so a failure leaves any file already there as it was.
Result write(const QList<IrSignal>& entries, const QString& port, const QString& path);

} // namespace IrEmitFile
