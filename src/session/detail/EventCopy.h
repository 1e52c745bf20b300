#pragma once

#include <QByteArrayView>

namespace EventCopy {
// Copies bytes to out. Short payloads, the common case of an event, go a word at a time, which beats a
// call into the C library.
void copyBytes(char* out, QByteArrayView bytes);
} // namespace EventCopy
