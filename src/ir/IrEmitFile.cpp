/*
 * Turns imported signals into "name: command" lines and writes them to a file through QSaveFile,
 * counting written and skipped signals. line() asks IrPronto for the emit command; write() calls
 * it for each entry, skips empty results and reports failure to open or commit.
 */
#include "IrEmitFile.h"

#include "IrPronto.h"

#include <QSaveFile>

namespace IrEmitFile {

QString line(const IrSignal& signal, const QString& port) {
    const QString command = IrPronto::emitCommand(signal, port);
    if (command.isEmpty())
        return {};
    return signal.name + QStringLiteral(": ") + command;
}

Result write(const QList<IrSignal>& entries, const QString& port, const QString& path) {
    Result result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.problem = {QStringLiteral("cannot write %1: %2"), {path, file.errorString()}};
        return result;
    }
    for (const IrSignal& signal : entries) {
        const QString text = line(signal, port);
        if (text.isEmpty()) {
            ++result.skipped;
            continue;
        }
        file.write((text + QLatin1Char('\n')).toUtf8());
        ++result.written;
    }
    if (!file.commit()) {
        result.problem = {QStringLiteral("cannot write %1: %2"), {path, file.errorString()}};
        // A failed commit discards the whole file, so no line counts as written even though the
        // loop counted them.
        result.written = 0;
    }
    return result;
}

} // namespace IrEmitFile
