#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>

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

namespace detail {
struct DurationTable;
}

// What a walk over many codes (the batch conversion) keeps from one code to the next, so that the
// durations a file repeats are written without being read again. One per walk.
class DurationCache {
public:
    DurationCache();
    ~DurationCache();
    DurationCache(const DurationCache&) = delete;
    DurationCache& operator=(const DurationCache&) = delete;

private:
    friend bool appendCommandLine(
        QByteArray& out, QByteArrayView label, QByteArrayView code, QByteArrayView port, DurationCache& cache);
    std::unique_ptr<detail::DurationTable> m_table;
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
