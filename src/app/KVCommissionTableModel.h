#pragma once

#include "commission/CommissionCheck.h"
#include "commission/CommissionTexts.h"

#include <QAbstractTableModel>
#include <QList>

// The live table of a commissioning run: one row per check with its title, result, notes, commands,
// replies and duration, in the chosen language.
class KVCommissionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CheckColumn, ResultColumn, DetailsColumn, CommandsColumn, RepliesColumn, DurationColumn };

    explicit KVCommissionTableModel(QObject* parent = nullptr);

    void setTranslate(CommissionTexts::Translate translate);
    // A new run: every row, none of them finished.
    void setChecks(const QList<CommissionCheck>& checks);
    void updateCheck(int row, const CommissionCheck& check);
    // The row under way (shown as running); -1 for none.
    void setRunningRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(const CommissionCheck& check, int row, int column) const;

    QList<CommissionCheck> m_checks;
    CommissionTexts::Translate m_translate;
    int m_runningRow = -1;
};
