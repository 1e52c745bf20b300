#pragma once

#include "KorbitConversion.h"

#include <QList>
#include <QString>

// One signal read from an IR library file. A usable signal carries either its marks and spaces with a
// carrier, or (for codes that are already in a form the IR field accepts) that code text; a signal that
// cannot be used carries the reason instead, and the other signals of its file are not affected.
struct IrSignal {
    enum class Kind {
        Raw,     // a captured list of marks and spaces (Flipper raw, LIRC raw_codes)
        Parsed,  // a protocol with address and command, encoded here
        Encoded, // a LIRC space-encoded remote's code, made into marks and spaces from its timings
        Pronto,  // a Pronto raw code from a named list
        Sendir,  // a Global Caché code from a learned-IR file
    };

    QString name;
    qint64 line = 0; // where the entry starts in its file, counted from 1
    Kind kind = Kind::Raw;
    QString protocol; // Parsed: the protocol's name; Encoded: the remote's name
    quint64 address = 0;
    quint64 command = 0;
    bool hasAddress = false; // Parsed and Encoded signals
    qint32 carrier = 0;      // Hz
    // Alternately mark and space, starting with a mark, in microseconds. For Pronto and Sendir signals
    // these are worked back from the code's carrier periods, for the picture only.
    QList<quint32> durations;
    QString code; // Pronto and Sendir: the code text as the file gives it
    // Why the signal cannot be used (English wording with its arguments, so that a window can show it in
    // its own language), and the file line it concerns; empty wording when the signal can be used.
    KorbitConversion::Message problem;
    qint64 problemLine = 0;

    bool usable() const { return problem.wording.isEmpty(); }
    // "line N: <reason>" in English, or "" when the signal can be used.
    QString errorText() const;
    qint32 pairs() const { return qint32((durations.size() + 1) / 2); }
    quint64 lengthMicroseconds() const;
};

// Names of the kinds as varnelctl's JSON writes them.
QString irSignalKindName(IrSignal::Kind kind);
