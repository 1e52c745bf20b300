/*
 * Wraps one KVLogText and tells views when it changes. changed() follows appends, ends of open
 * lines and limit changes that drop lines; cleared() follows clear(). Appends of no bytes and
 * limit changes that drop nothing emit no signal.
 */
#include "KVLogDocument.h"

KVLogDocument::KVLogDocument(KVLogText::Encoding encoding, QObject* parent) : QObject(parent), m_contents(encoding) {}

void KVLogDocument::appendBytes(QByteArrayView bytes) {
    // Empty appends return early, so views are not woken for nothing.
    if (bytes.isEmpty())
        return;
    m_contents.append(bytes);
    emit changed();
}

void KVLogDocument::appendText(const QString& text) {
    appendBytes(m_contents.encoding() == KVLogText::Encoding::Utf8 ? text.toUtf8() : text.toLatin1());
}

void KVLogDocument::endOpenLine() {
    if (m_contents.endOpenLine())
        emit changed();
}

void KVLogDocument::clear() {
    m_contents.clear();
    emit cleared();
}

void KVLogDocument::setLineLimit(qint64 lines) {
    if (lines == m_contents.lineLimit())
        return;
    const qint64 dropped = m_contents.droppedLines();
    m_contents.setLineLimit(lines);
    // Lowering the limit may drop lines; a change that drops none emits nothing.
    if (m_contents.droppedLines() != dropped)
        emit changed();
}
