#pragma once

#include "KVLogText.h"

// Where the caret and the selection stand in a log, and whether its view keeps the newest line in sight.
// Offsets are KVLogText's, so they stay valid while the oldest lines go; the selection runs from the
// anchor to the caret, whichever comes first.
class KVLogSelection {
public:
    qint64 anchor() const { return m_anchor; }
    qint64 caret() const { return m_caret; }
    KVLogText::Range range() const;
    bool isEmpty() const { return m_anchor == m_caret; }

    // With keepAnchor the selection grows or shrinks to the new caret; otherwise nothing is selected.
    void moveCaret(qint64 offset, bool keepAnchor);
    // Both ends are kept within the text's bytes.
    void select(const KVLogText& text, qint64 anchor, qint64 caret);
    void selectAll(const KVLogText& text);
    // Nothing selected, the caret where the selection began.
    void collapseToStart();
    // Back inside the bytes kept, after the oldest went or the text was cleared.
    void clampTo(const KVLogText& text);

    bool isFollowingEnd() const { return m_following; }
    void setFollowingEnd(bool following) { m_following = following; }

private:
    qint64 m_anchor = 0;
    qint64 m_caret = 0;
    bool m_following = true;
};
