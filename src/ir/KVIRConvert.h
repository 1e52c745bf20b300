#pragma once

#include <QString>
#include <QStringView>

// The IR code converter: recognises Pronto raw, Global Caché "sendir" and Keene code texts, turns the
// latter two into Pronto raw, and builds the gateway's "$IREMIT" command from Pronto raw.
// Stateless; the empty text is the failure value of every operation that can fail. No input, however
// malformed, makes an operation read outside the text, overflow or divide by zero: such input gives
// the empty text instead.
class KVIRConvert {
public:
    KVIRConvert() = delete;

    // Upper-cased code without line ends, or "" when the text is not Pronto raw.
    static QString validProntoRawFormat(const QString& code);
    // Upper-cased code without line ends, or "" when the text is not Keene.
    static QString validKeeneFormat(const QString& code);

    // The fifth field of a "sendir" text as it stands, or "1" with fewer than five commas.
    static QString getRepeatFromGlobalCacheCode(const QString& code);
    // The trailer's repeat number plus one in decimal digits, or "1".
    static QString getRepeatFromKeeneCode(const QString& code);

    // Pronto raw text; "" when the text lacks the fields the conversion needs or its frequency is 0.
    // The repeat argument is not used (callers pass 1).
    static QString convertGlobalCache(const QString& code, qint32 repeat);
    // Pronto raw text, or "" when the text is not a convertible Keene code.
    static QString convertKeene(const QString& code, qint32 repeat);

    // Position of the first c at or after fromIndex, or -1 (also for a start outside the text).
    static qint32 getIndexOf(char c, const QString& text, qint32 fromIndex);

    // "$IREMIT <port> <kHz-rounded frequency>,<repeat>,<repeat start>,<durations...>" without a line
    // terminator, or "" when the Pronto text is rejected or cannot be read.
    static QString convertProntoRaw(const QString& prontoRaw, const QString& port, qint32 repeat);
    // Target type 4: the emit command; 2: the Pronto text unchanged; any other: "INVALID DATABASE CODE".
    static QString
    returnConvertedIRCodeFromRaw(const QString& prontoRaw, qint32 repeat, qint32 targetType, const QString& port);

    // The system's decimal reading of a repeat text (white space, optional sign, digits; no digits
    // read as 0; clamped to the signed 32-bit range), as callers apply it to the repeat operations.
    static qint32 decimalValue(QStringView text);
};
