/*
 * Turns marks and spaces into Pronto raw text and works durations back out of Pronto raw, using
 * only integer arithmetic against the Pronto reference clock. durationsProblem is the gate that
 * fromDurations consults first, so the two agree on which inputs give "". prontoCode picks a route
 * by signal kind: Pronto text is revalidated, Global Caché text goes through the existing
 * converter, and the other kinds are built from durations. emitCommand then feeds that Pronto text
 * to the shared conversion, except for Sendir codes, which go straight to SendirEmit.
 */
#include "IrPronto.h"

#include "KVIRConvert.h"
#include "SendirEmit.h"
#include "link/HexNumber.h"

#include <algorithm>

namespace {

// Pronto frequency words count periods of its 4.145146 MHz reference clock.
constexpr quint64 prontoClock = 4145146;
// The target type of the conversion that gives the gateway's emit command.
constexpr qint32 emitTarget = 4;
// The space in microseconds appended when a duration list ends on a mark, so that every pair is
// complete.
constexpr quint32 finalSpace = 100000;

// Writes a space, then four upper-bits-first hex digits; a word wider than 16 bits loses its high
// bits.
void appendWord(QString& out, quint32 word) {
    out += QLatin1Char(' ');
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(HexNumber::digits[(word >> shift) & 0xF]);
}

// 4145146 / f, rounded half up.
quint64 frequencyWord(qint32 carrier) {
    // Adding carrier before dividing by 2*carrier rounds half up: 38000 Hz gives 8328292 / 76000 =
    // 109.
    return (2 * prontoClock + quint64(carrier)) / (2 * quint64(carrier));
}

} // namespace

namespace IrPronto {

std::optional<KorbitConversion::Message> durationsProblem(const QList<quint32>& durations, qint32 carrier) {
    if (durations.isEmpty())
        return KorbitConversion::Message{QStringLiteral("the signal has no marks or spaces"), {}};
    if (carrier <= 0)
        return KorbitConversion::Message{QStringLiteral("the signal has no carrier frequency"), {}};
    const quint64 fw = frequencyWord(carrier);
    if (fw < 1 || fw > 0xFFFF)
        return KorbitConversion::Message{
            QStringLiteral("the carrier frequency of %1 Hz cannot be written in Pronto raw"),
            {QString::number(carrier)}};
    // The pair count must fit the single header word; a list of odd length is counted as if padded
    // with a space.
    if ((durations.size() + 1) / 2 > 0xFFFF)
        return KorbitConversion::Message{QStringLiteral("the signal has more than 65535 mark and space pairs"), {}};
    return std::nullopt;
}

QString fromDurations(const QList<quint32>& durations, qint32 carrier) {
    if (durationsProblem(durations, carrier))
        return {};
    const quint64 fw = frequencyWord(carrier);
    // An odd list is rounded up to even because finalSpace is appended below.
    const qsizetype count = durations.size() + (durations.size() % 2);
    const qsizetype pairs = count / 2;
    const quint64 denominator = fw * 1000000;
    QString out;
    // Each word takes five characters: the four header words plus one per duration.
    out.reserve(5 * (4 + count));
    out += QStringLiteral("0000");
    appendWord(out, quint32(fw));
    appendWord(out, 0);
    appendWord(out, quint32(pairs));
    const auto word = [&](quint64 d) {
        const quint64 w = (2 * d * prontoClock + denominator) / (2 * denominator);
        // Clamping makes a zero duration 1 and caps overlong ones; at fw 109, 564 us gives 21
        // periods.
        return quint32(std::clamp<quint64>(w, 1, 0xFFFF));
    };
    for (quint32 d : durations)
        appendWord(out, word(d));
    if (durations.size() % 2)
        appendWord(out, word(finalSpace));
    return out;
}

QList<quint32> durationsOfPronto(const QString& prontoRaw, qint32* carrier) {
    const QString t = KVIRConvert::validProntoRawFormat(prontoRaw);
    QList<quint32> out;
    if (t.isEmpty())
        return out;
    bool ok = false;
    // The second space-separated word, at characters 5 to 8, is the frequency word; duration words
    // start at 20, after the four header words.
    const quint32 fw = t.mid(5, 4).toUInt(&ok, 16);
    if (!ok || fw == 0)
        return out;
    if (carrier)
        *carrier = qint32(prontoClock / fw);
    for (qsizetype i = 20; i + 4 <= t.size(); i += 5) {
        const quint64 periods = t.mid(i, 4).toUInt(&ok, 16);
        if (!ok)
            return {};
        // Rounded to the nearest microsecond: 21 periods at fw 109 give 552 us, not the 564 us
        // that produced them.
        out.append(quint32((periods * fw * 1000000 + prontoClock / 2) / prontoClock));
    }
    return out;
}

QString prontoCode(const IrSignal& signal) {
    if (!signal.usable())
        return {};
    switch (signal.kind) {
    case IrSignal::Kind::Pronto:
        return KVIRConvert::validProntoRawFormat(signal.code);
    case IrSignal::Kind::Sendir:
        return KVIRConvert::convertGlobalCache(signal.code, 1);
    default:
        return fromDurations(signal.durations, signal.carrier);
    }
}

QString fieldCode(const IrSignal& signal) {
    // A Global Caché code is handed over unchanged so that it keeps its own repeat count.
    if (signal.usable() && signal.kind == IrSignal::Kind::Sendir)
        return signal.code;
    return prontoCode(signal);
}

QString emitCommand(const IrSignal& signal, const QString& port) {
    if (!signal.usable())
        return {};
    if (signal.kind == IrSignal::Kind::Sendir)
        return SendirEmit::generalCommand(signal.code, port);
    const QString pronto = prontoCode(signal);
    if (pronto.isEmpty())
        return {};
    return KVIRConvert::returnConvertedIRCodeFromRaw(pronto, 1, emitTarget, port);
}

} // namespace IrPronto
