#include "LibraryResult.h"

QString LibraryResult::outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Sent:
        return QStringLiteral("sent");
    case Outcome::Matched:
        return QStringLiteral("matched");
    case Outcome::NoMatch:
        return QStringLiteral("no match");
    case Outcome::NoAnswer:
        return QStringLiteral("no answer");
    case Outcome::NotSent:
        break;
    }
    return QStringLiteral("not sent");
}

QString LibraryResult::receivedText() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(received.size());
    for (const char c : received) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += QLatin1Char(c);
        } else {
            out += QStringLiteral("\\x");
            out += QLatin1Char(digits[byte >> 4]);
            out += QLatin1Char(digits[byte & 0xF]);
        }
    }
    return out;
}
