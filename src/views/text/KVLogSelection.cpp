/*
 * Holds anchor and caret as KVLogText byte offsets. range() orders them so from never exceeds to.
 * select and clampTo keep both ends within the kept bytes; moveCaret stores the offset as given.
 */
#include "KVLogSelection.h"

#include <algorithm>

KVLogText::Range KVLogSelection::range() const {
    return {std::min(m_anchor, m_caret), std::max(m_anchor, m_caret)};
}

void KVLogSelection::moveCaret(qint64 offset, bool keepAnchor) {
    m_caret = offset;
    if (!keepAnchor)
        m_anchor = offset;
}

void KVLogSelection::select(const KVLogText& text, qint64 anchor, qint64 caret) {
    m_anchor = std::clamp(anchor, text.startOffset(), text.endOffset());
    m_caret = std::clamp(caret, text.startOffset(), text.endOffset());
}

void KVLogSelection::selectAll(const KVLogText& text) {
    m_anchor = text.startOffset();
    m_caret = text.endOffset();
}

void KVLogSelection::collapseToStart() {
    // Uses the smaller end, whichever of anchor and caret it was.
    m_anchor = m_caret = range().from;
}

void KVLogSelection::clampTo(const KVLogText& text) {
    select(text, m_anchor, m_caret);
}
