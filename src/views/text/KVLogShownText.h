#pragma once

#include "KVLogText.h"

#include <QString>

#include <deque>

// A log's text as its view shows it, and the arithmetic between the bytes KVLogText counts and the UTF-16
// characters shown. Text form shows a line's characters without its line end; Hex form shows "\xHH" for
// every byte of the line, its line end included.
//
// The whole text as shown is one line after another with "\n" between them where a line ended (not at
// the cut of a long run, which is no line end); the positions in it are what assistive technology reads.
// They are counted on demand: the first question costs a pass over the lines kept, later ones only over
// what arrived since, so a log nobody asks about pays nothing.
class KVLogShownText {
public:
    enum class Form { Text, Hex };

    // A byte without a visible form (a control byte other than tab) as the Unicode picture of it.
    static QChar controlPicture(char16_t c);
    static bool hasPicture(char16_t c);
    // The text with every control character but tab replaced by its picture, one for one.
    static QString withControlPictures(QString text);

    // The characters a line shows. With pictures, control characters are replaced by their pictures.
    static QString lineText(const KVLogText& text, qint64 line, Form form, bool pictures);
    // The bytes of the line a form shows: Text without the line end, Hex with it.
    static KVLogText::Range shownRange(const KVLogText& text, qint64 line, Form form);
    // The character of lineText before which the byte at offset stands (offset within shownRange).
    static qsizetype characterAt(const KVLogText& text, qint64 line, Form form, qint64 offset);
    // The byte offset that stands before character `character` of lineText; a character inside a "\xHH"
    // counts as the nearer edge of its byte.
    static qint64 offsetOfCharacter(const KVLogText& text, qint64 line, Form form, qsizetype character);
    // UTF-16 units of UTF-8 bytes (a four-byte character takes two).
    static qsizetype utf16Length(QByteArrayView utf8);

    KVLogShownText(const KVLogText& text, Form form);
    Form form() const { return m_form; }
    // After a clear, or when the text's lines were numbered anew: forget what was counted.
    void reset();

    qint64 length();
    // Where the first line kept starts, counted from where the count began: what was dropped moves it
    // on. The count begins again (and counts() changes) after a reset or once every line counted is gone.
    qint64 origin();
    quint64 counts() const { return m_counts; }
    // The shown text of positions [from, to).
    QString text(qint64 from, qint64 to);
    qint64 positionOf(qint64 offset);
    qint64 offsetAt(qint64 position);

private:
    // Brings the line starts up to date with the text; the count runs on from what was counted before.
    void update();
    qint64 lineLength(qint64 line) const;
    qint64 separatorAfter(qint64 line) const;
    // Position of a kept line's start, counted from where the count began.
    qint64 startOf(qint64 line) const;
    qint64 lineAtPosition(qint64 absolute) const;

    const KVLogText& m_text;
    Form m_form;
    // Starts of lines [m_indexFirst, m_indexFirst + size): every line but the last two, whose lengths may
    // still change (the open line grows; an LF may still join the CR that ended the line before it).
    std::deque<qint64> m_starts;
    qint64 m_indexFirst = 0;
    bool m_counted = false;
    quint64 m_counts = 0;
};
