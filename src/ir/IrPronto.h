#pragma once

#include "IrSignal.h"

#include <QList>
#include <QString>

#include <optional>

// Marks and spaces in microseconds to Pronto raw, and an imported signal to the codes the IR tab and the
// batch conversion use. The emit command always comes from the existing conversion of Pronto raw (repeat
// 1) or of a Global Caché code, never from a text made here.
namespace IrPronto {

// The Pronto raw code for durations (alternately mark and space, starting with a mark) at carrier Hz:
// frequency word fw = 4145146 / carrier rounded half up; each duration d becomes d * 4145146 /
// (fw * 1,000,000) rounded half up, kept within 1..FFFF; a list ending with a mark gets a final space of
// 100,000 us; "0000", fw, "0000" (nothing sent once), the number of pairs as the repeated part, then the
// words. Integer arithmetic only, so the result can be checked by hand. "" when the list is empty, the
// carrier cannot be written as a frequency word, or there are more than FFFF pairs.
QString fromDurations(const QList<quint32>& durations, qint32 carrier);
// Why fromDurations would give "" for these durations and carrier; nullopt when it gives a code.
std::optional<KorbitConversion::Message> durationsProblem(const QList<quint32>& durations, qint32 carrier);

// Durations in microseconds worked back from a Pronto raw code's words (for the picture), and its
// carrier in Hz. Empty when the code is not Pronto raw.
QList<quint32> durationsOfPronto(const QString& prontoRaw, qint32* carrier);

// The signal's Pronto raw code; "" when it has none (an unusable signal, or a code the conversion refuses).
QString prontoCode(const IrSignal& signal);
// The text "Use" puts into the IR code field: the Pronto raw code, or a Global Caché code as it stands, so
// that its repeat count is sent as the batch conversion sends it.
QString fieldCode(const IrSignal& signal);
// The emit command for port text (no terminator), as Convert and Send and the batch conversion make it;
// "" when the signal cannot be converted.
QString emitCommand(const IrSignal& signal, const QString& port);

} // namespace IrPronto
