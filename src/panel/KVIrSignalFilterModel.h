#pragma once

#include <QSortFilterProxyModel>

class KVIrSignalTableModel;

// The signals whose name contains the filter text, in any case. Compares the names directly rather than
// through a pattern and the display texts, so that a keystroke over ten thousand signals stays within a
// frame.
class KVIrSignalFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit KVIrSignalFilterModel(KVIrSignalTableModel* signalModel, QObject* parent = nullptr);
    void setNameFilter(const QString& text);
    QString nameFilter() const { return m_text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    KVIrSignalTableModel* m_signals;
    QString m_text;
};
