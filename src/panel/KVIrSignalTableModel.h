#pragma once

#include "ir/IrSignal.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

// The signals of an imported IR library file, one row each: name, what the signal is (raw, or protocol
// with address and command), carrier, length, pairs and, for a signal that cannot be used, why.
class KVIrSignalTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, SignalColumn, CarrierColumn, LengthColumn, PairsColumn, ProblemColumn, ColumnCount };
    using Translate = std::function<QString(const QString&)>;

    explicit KVIrSignalTableModel(QObject* parent = nullptr);

    void setSignals(QList<IrSignal> entries);
    const QList<IrSignal>& entries() const { return m_entries; }
    const IrSignal* signalAt(int row) const;
    // How texts are put into the window's language; headers and problems follow it at once.
    void setTranslation(Translate translate);
    QString translated(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of the Signal column, e.g. "NEC 0x4 0x8" or "raw".
    QString describe(const IrSignal& signal) const;
    // The signal's problem in the window's language, with its line: "line 8: …".
    QString problemText(const IrSignal& signal) const;

private:
    QList<IrSignal> m_entries;
    Translate m_translate;
};
