#include "KVIrSignalFilterModel.h"

#include "KVIrSignalTableModel.h"

KVIrSignalFilterModel::KVIrSignalFilterModel(KVIrSignalTableModel* signalModel, QObject* parent)
    : QSortFilterProxyModel(parent), m_signals(signalModel) {
    setSourceModel(signalModel);
}

void KVIrSignalFilterModel::setNameFilter(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    // One layout change for the whole list: filtering row by row would tell the view of every run of
    // rows that went or came, thousands of times for a short text.
    invalidate();
}

bool KVIrSignalFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_text.isEmpty() || sourceParent.isValid())
        return true;
    const IrSignal* signal = m_signals->signalAt(sourceRow);
    return signal && signal->name.contains(m_text, Qt::CaseInsensitive);
}
