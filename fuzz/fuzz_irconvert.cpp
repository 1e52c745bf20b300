// IR code conversion over arbitrary text. The first byte picks the operation; the rest is the text.
#include "ir/IRCodeEntry.h"
#include "ir/KVIRConvert.h"
#include "ir/KorbitConversion.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// Aborting is what makes the fuzzer keep the input as a failing case.
void require(bool condition) {
    if (!condition)
        std::abort();
}

// An emit command is "$IREMIT " followed by the port text given; nothing else may come back.
void checkCommand(const QString& command, const QString& port) {
    // With port "3" every non-empty command must start with "$IREMIT 3 ". An empty result stands
    // for a code that could not be converted and is accepted.
    require(command.isEmpty() || command.startsWith(QStringLiteral("$IREMIT ") + port + u' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t op = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString port = QStringLiteral("3");

    // op % 10 picks the operation. op is also reused as the repeat count in case 0 and as the
    // searched character in case 7.
    switch (op % 10) {
    case 0: {
        const QString t = KVIRConvert::validProntoRawFormat(text);
        // A non-empty validated Pronto code must start with "0000" and hold no line breaks.
        require(t.isEmpty() || (t.startsWith(QLatin1String("0000")) && !t.contains(u'\n') && !t.contains(u'\r')));
        // op - 128 runs from -128 to 127, so zero and negative repeat counts are tried as well.
        checkCommand(KVIRConvert::convertProntoRaw(text, port, qint32(op) - 128), port);
        break;
    }
    case 1:
        KVIRConvert::validKeeneFormat(text);
        break;
    case 2:
        KVIRConvert::getRepeatFromGlobalCacheCode(text);
        break;
    case 3: {
        bool ok = false;
        // Whatever the text, even an empty one, the repeat count must parse as an integer of at
        // least 1.
        require(KVIRConvert::getRepeatFromKeeneCode(text).toLongLong(&ok) >= 1 && ok);
        break;
    }
    case 4: {
        const QString pronto = KVIRConvert::convertGlobalCache(text, 1);
        const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(text));
        checkCommand(KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, 4, port), port);
        break;
    }
    case 5: {
        const QString pronto = KVIRConvert::convertKeene(text, 1);
        // Every word the Keene conversion writes fits four digits, so its result is always valid Pronto.
        require(pronto.isEmpty() || KVIRConvert::validProntoRawFormat(pronto) == pronto);
        const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromKeeneCode(text));
        checkCommand(KVIRConvert::convertProntoRaw(pronto, port, repeat), port);
        // A non-empty Keene conversion must never give an empty emit command.
        require(pronto.isEmpty() || !KVIRConvert::convertProntoRaw(pronto, port, repeat).isEmpty());
        break;
    }
    case 6:
        checkCommand(KVIRConvert::convertProntoRaw(text, port, 1), port);
        break;
    case 7: {
        // The start index comes from the first character minus 8, so it can be negative or past
        // the end. For "A" it is 65 - 8 = 57. A hit must lie at or after the start and inside the
        // text.
        const qint32 from = text.isEmpty() ? 0 : qint32(text[0].unicode()) - 8;
        const qint32 at = KVIRConvert::getIndexOf(char(op), text, from);
        require(at == -1 || (at >= from && at < text.size()));
        break;
    }
    case 8:
        // Cases 8 and 9 only check that the call returns without crashing.
        IRCodeEntry::commandForFieldText(text, port);
        break;
    case 9:
        KorbitConversion::convertLine(text.trimmed(), port);
        break;
    }
    return 0;
}
