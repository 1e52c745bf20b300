#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The outcome of sending one entry.
struct LibraryResult {
    enum class Outcome {
        Sent,     // sent; no answer was expected
        Matched,  // the expected answer came within its time limit
        NoMatch,  // something came, but not the expected answer
        NoAnswer, // nothing came within the time limit
        NotSent,  // not connected, the port was not open, or the action cannot be sent
    };

    Outcome outcome = Outcome::NotSent;
    QDateTime sentAt;
    // What came back while the answer was awaited (the first bytes of it).
    QByteArray received;
    // Why it was not sent: an English wording.
    QString reason;

    // "sent", "matched", "no match", "no answer", "not sent": the words the command line prints and the
    // window translates.
    static QString outcomeName(Outcome outcome);
    // An expected answer was not met.
    bool isFailure() const { return outcome == Outcome::NoMatch || outcome == Outcome::NoAnswer; }
    // The received bytes as readable text: printable ASCII as it is, every other byte as \xHH.
    QString receivedText() const;

    // The most received bytes kept with a result.
    static constexpr qsizetype receivedLimit = 4096;
};
