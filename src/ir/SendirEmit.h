#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// Global Caché "sendir" code straight to the gateway's emit command, for the batch conversion, where
// nearly every code is the plain kind the gateway's learning produces. The general route goes through
// Pronto text and three separate conversions for each code; this one reads the numbers once and
// writes the command directly.
//
// The direct route takes only codes in which every field it reads is a plain run of at most nine
// decimal digits (no white space, sign, empty field or other character) and whose numbers make a
// command the general route would not refuse. For any other code it writes nothing and returns
// false, and the caller takes the general route, so the command is always the general route's.
namespace SendirEmit {

// Output bytes of durations already met in a walk, so that a value a file repeats (learned codes use
// a handful of them) is written without reading its digits again. A duration's output depends on its
// digits alone, whatever the code's carrier or port, so an entry stays right for the whole walk.
struct DurationCache {
    struct Entry {
        // The field's digits and the comma after them, as read in one word. An entry not yet filled
        // holds the field "0," and its output, which is as right in any place of the table as the
        // entries filled there later.
        quint64 key = 0x2C30;
        // The comma and hex digits to write, in the low bytes; their number in the top byte.
        quint64 text = 0x030000000030302C;
    };
    // Two fields met one after the other, as the on and off times of a pulse, with both commas in the
    // key and up to ten bytes of output; an entry not yet filled holds "0,0,".
    struct PairEntry {
        quint64 key = 0x2C302C30;
        char text[16] = {',', '0', '0', ',', '0', '0'};
        quint64 length = 6;
    };
    static constexpr int IndexBits = 8;
    std::array<Entry, 1 << IndexBits> entries{};
    std::array<PairEntry, 1 << IndexBits> pairs{};
};

// Appends the emit command for code (the text from "sendir" to the end of the line) and port text.
bool appendCommand(QString& out, QStringView code, QStringView port);
// The same, into UTF-8 output, for a code and port text of ASCII characters only (the caller checks
// that); each byte of code is read as the character it encodes.
bool appendCommand(QByteArray& out, QByteArrayView code, QByteArrayView port);
// The same with the label before the command and a line feed after it, the output line of the batch
// conversion, with durations looked up in and added to cache.
bool appendCommandLine(
    QByteArray& out, QByteArrayView label, QByteArrayView code, QByteArrayView port, DurationCache& cache);

// The general route: convertGlobalCache, then getRepeatFromGlobalCacheCode, then
// returnConvertedIRCodeFromRaw for the emit command; the empty text when the code is not convertible.
QString generalCommand(const QString& code, const QString& port);

} // namespace SendirEmit
