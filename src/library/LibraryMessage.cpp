#include "LibraryMessage.h"

QString LibraryMessage::text() const {
    return fill(wording, arguments);
}

QString LibraryMessage::fill(const QString& wording, const QStringList& arguments) {
    // One pass, so that an argument holding "%2" (a file name may) is never filled in again.
    QString out;
    out.reserve(wording.size());
    for (qsizetype i = 0; i < wording.size(); ++i) {
        const QChar c = wording.at(i);
        if (c == u'%' && i + 1 < wording.size() && wording.at(i + 1).isDigit()) {
            const int index = wording.at(i + 1).digitValue() - 1;
            if (index >= 0 && index < arguments.size()) {
                out += arguments.at(index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
