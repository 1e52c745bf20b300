#pragma once

#include "KVLogText.h"

#include <QObject>

// The received text one or more log views show: a received-data view and its HEX twin share one, so
// the bytes are held once. Views repaint on its signals; it never paints or lays out anything itself.
class KVLogDocument : public QObject {
    Q_OBJECT

public:
    explicit KVLogDocument(KVLogText::Encoding encoding, QObject* parent = nullptr);

    const KVLogText& contents() const { return m_contents; }
    void appendBytes(QByteArrayView bytes);
    // The text's characters in the document's encoding; for Latin-1, characters above U+00FF become "?".
    void appendText(const QString& text);
    void clear();
    // What arrives next starts a line of its own, whatever the last bytes were (see KVLogText).
    void endOpenLine();
    void setLineLimit(qint64 lines);

signals:
    // New bytes arrived, or the oldest lines went.
    void changed();
    void cleared();

private:
    KVLogText m_contents;
};
