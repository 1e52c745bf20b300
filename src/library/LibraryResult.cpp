/*
 * Turns a result into text: the outcome's name as the command line prints it, and the received
 * bytes in escaped form.
 */
#include "LibraryResult.h"

#include "link/HexCode.h"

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
        // NotSent, and any value outside the enum, ends up at the return below.
        break;
    }
    return QStringLiteral("not sent");
}

QString LibraryResult::receivedText() const {
    return HexByteString::printableHexString(received);
}
