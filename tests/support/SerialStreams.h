#pragma once

#include <QByteArray>

// What the benchmarks feed a serial channel: a terminal's text in lines of 80 characters with CR LF, and
// binary data with every byte value.
inline QByteArray serialText(qsizetype size) {
    QByteArray line(78, 'x');
    for (int i = 0; i < line.size(); ++i)
        line[i] = char('A' + i % 26);
    line += "\r\n";
    QByteArray text;
    text.reserve(size);
    while (text.size() < size)
        text += line;
    text.truncate(size);
    return text;
}

inline QByteArray everyByteValue(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i);
    return bytes;
}
