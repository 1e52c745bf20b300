/*
 * Derived values of an IrSignal: the total length of its durations, its problem as "line N:
 * reason" text, and the kind names used in JSON output.
 */
#include "IrSignal.h"

quint64 IrSignal::lengthMicroseconds() const {
    // The sum is held in 64 bits, so adding many 32-bit durations cannot wrap.
    quint64 total = 0;
    for (quint32 d : durations)
        total += d;
    return total;
}

QString IrSignal::errorText() const {
    if (usable())
        return {};
    return QStringLiteral("line %1: %2").arg(problemLine).arg(problem.text());
}

QString irSignalKindName(IrSignal::Kind kind) {
    switch (kind) {
    case IrSignal::Kind::Raw:
        return QStringLiteral("raw");
    case IrSignal::Kind::Parsed:
        return QStringLiteral("parsed");
    case IrSignal::Kind::Encoded:
        return QStringLiteral("lirc");
    case IrSignal::Kind::Pronto:
        return QStringLiteral("pronto");
    case IrSignal::Kind::Sendir:
        return QStringLiteral("sendir");
    }
    // Only reached for a value outside the enumerators.
    return {};
}
