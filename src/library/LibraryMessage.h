#pragma once

#include <QString>
#include <QStringList>

// A message for the user: its English wording with %1, %2, ... where the arguments go, kept apart from
// them so that the window can show it in its own language and the command line in English.
struct LibraryMessage {
    LibraryMessage() = default;
    LibraryMessage(QString wording, QStringList arguments = {}, QList<int> phraseArguments = {})
        : wording(std::move(wording)), arguments(std::move(arguments)), phraseArguments(std::move(phraseArguments)) {}

    QString wording;
    QStringList arguments;
    // Arguments that are fixed English phrases themselves (not names or numbers), for the window to
    // translate as well; by position.
    QList<int> phraseArguments;

    bool isEmpty() const { return wording.isEmpty(); }
    QString text() const;
    // With every wording and phrase passed through translate first.
    template <typename Translate> QString text(const Translate& translate) const {
        QStringList args = arguments;
        for (const int index : phraseArguments)
            if (index >= 0 && index < args.size())
                args[index] = translate(args[index]);
        return fill(translate(wording), args);
    }

private:
    static QString fill(const QString& wording, const QStringList& arguments);
};
