#pragma once

#include <QList>

// Collects a signal's marks and spaces: neighbours of the same kind join into one, a signal never starts
// with a space (silence before the first mark is not sent) and zero lengths are left out, so the result
// always alternates mark, space, mark, ... from a mark.
class IrDurationBuilder {
public:
    void mark(quint64 us) { add(true, us); }
    void space(quint64 us) { add(false, us); }
    // The length so far in microseconds.
    quint64 total() const { return m_total; }
    // False once a joined duration would not fit 32 bits.
    bool fits() const { return m_fits; }
    QList<quint32> take() { return std::move(m_durations); }

private:
    void add(bool isMark, quint64 us) {
        if (us == 0 || (m_durations.isEmpty() && !isMark))
            return;
        const bool lastIsMark = m_durations.size() % 2 == 1;
        quint64 value = us;
        if (!m_durations.isEmpty() && lastIsMark == isMark)
            value += m_durations.last();
        if (value > 0xFFFFFFFFu) {
            m_fits = false;
            value = 0xFFFFFFFFu;
        }
        if (!m_durations.isEmpty() && lastIsMark == isMark)
            m_durations.last() = quint32(value);
        else
            m_durations.append(quint32(value));
        m_total += us;
    }
    QList<quint32> m_durations;
    quint64 m_total = 0;
    bool m_fits = true;
};
