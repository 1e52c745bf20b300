// Text with byte escapes to bytes, and bytes to escaped text and back.
//
// The input is read twice as text: as UTF-8 (dense in backslashes, x and hex digits) and as raw UTF-16
// units (lone surrogates and split pairs included). Each reading is converted with both flags and
// compared with a plain transcription of the escape rules; the input bytes are also escaped and read
// back with both flags, which must give them again.
#include "link/HexCode.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// One unit at a time, as the rules are written: text that is flushed stays text until the end (so a
// surrogate pair split across flushes still meets again), and each completed escape is one byte.
QByteArray reference(const QString& text, bool allowUppercaseX) {
    enum State { Plain, Backslash, Escape, FirstDigit } state = Plain;
    QList<std::variant<QString, char>> pieces;
    QString pending;
    auto flush = [&] {
        if (!pieces.isEmpty() && std::holds_alternative<QString>(pieces.last()))
            std::get<QString>(pieces.last()) += pending;
        else
            pieces.append(pending);
        pending.clear();
    };
    for (const QChar c : text) {
        pending += c;
        switch (state) {
        case Plain:
            if (c == u'\\')
                state = Backslash;
            else
                flush();
            break;
        case Backslash:
            if (c == u'x' || (allowUppercaseX && c == u'X')) {
                state = Escape;
            } else if (c == u'\\') {
                pending = QStringLiteral("\\");
                flush();
                state = Plain;
            } else {
                flush();
                state = Plain;
            }
            break;
        case Escape:
            if (isHexDigit(c)) {
                state = FirstDigit;
            } else {
                flush();
                state = Plain;
            }
            break;
        case FirstDigit:
            if (isHexDigit(c)) {
                pieces.append(char(pending.mid(2, 2).toUInt(nullptr, 16)));
                pending.clear();
            } else {
                flush();
            }
            state = Plain;
            break;
        }
    }
    flush();
    QByteArray out;
    for (const auto& piece : pieces) {
        if (const QString* s = std::get_if<QString>(&piece))
            out += s->toUtf8();
        else
            out += std::get<char>(piece);
    }
    return out;
}

[[noreturn]] void
fail(const char* what, const QString& text, bool flag, const QByteArray& got, const QByteArray& expected) {
    std::fprintf(stderr, "%s (flag %d)\n text:     %s\n got:      %s\n expected: %s\n", what, int(flag),
                 text.toUtf8().toHex(' ').constData(), got.toHex(' ').constData(), expected.toHex(' ').constData());
    std::abort();
}

void checkText(const QString& text) {
    for (const bool flag : {false, true}) {
        const QByteArray got = KVHexCode::dataWithHexCodesAllowUppercaseX(text, flag);
        const QByteArray expected = reference(text, flag);
        if (got != expected)
            fail("text to bytes differs from the rules", text, flag, got, expected);
        if (!text.contains(u'\\') && got != text.toUtf8())
            fail("text without a backslash is not its UTF-8", text, flag, got, text.toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    checkText(QString::fromUtf8(bytes));
    checkText(QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)));

    const QString escaped = HexByteString::escapedHexString(bytes);
    if (escaped.size() != bytes.size() * 4)
        fail("escaped text has the wrong length", escaped, false, escaped.toUtf8(), bytes);
    for (const bool flag : {false, true}) {
        const QByteArray back = KVHexCode::dataWithHexCodesAllowUppercaseX(escaped, flag);
        if (back != bytes)
            fail("escaped bytes do not read back", escaped, flag, back, bytes);
    }
    return 0;
}
