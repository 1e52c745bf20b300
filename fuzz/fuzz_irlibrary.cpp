// The IR library reader (Flipper .ir, LIRC, learned-IR and Pronto lists) and the conversion of what it
// reads, over arbitrary file bytes.
#include "ir/IrLibraryReader.h"
#include "ir/IrPronto.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 lines = bytes.count('\n') + 1;
    const IrLibraryReader::Library library = IrLibraryReader::read(bytes);
    // A refused file has a reason and no signals; a read one has signals.
    require(library.ok() || library.entries.isEmpty());
    if (!library.ok()) {
        require(!library.problem.text().isEmpty());
        return 0;
    }
    require(!library.entries.isEmpty());
    for (const IrSignal& signal : library.entries) {
        require(signal.line >= 1 && signal.line <= lines);
        if (!signal.usable()) {
            // Every unusable signal names the line it concerns and has nothing to draw or send.
            require(signal.problemLine >= 1 && signal.problemLine <= lines);
            require(!signal.errorText().isEmpty());
            require(signal.durations.isEmpty());
            require(IrPronto::emitCommand(signal, QStringLiteral("1")).isEmpty());
            continue;
        }
        // Every usable signal converts, through Pronto raw, to an emit command for the port.
        const QString pronto = IrPronto::prontoCode(signal);
        require(!pronto.isEmpty());
        require(IrPronto::emitCommand(signal, QStringLiteral("7")).startsWith(QStringLiteral("$IREMIT 7 ")));
        if (signal.kind != IrSignal::Kind::Pronto && signal.kind != IrSignal::Kind::Sendir) {
            // Made here: one word per duration, a final space added to a list that ends with a mark.
            const qsizetype words = (pronto.size() + 1) / 5;
            require(words == 4 + signal.durations.size() + signal.durations.size() % 2);
        }
    }
    return 0;
}
