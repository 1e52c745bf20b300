#include "KVFindTableModel.h"

#include "AppDelegate.h"

KVFindTableModel::KVFindTableModel(const AppDelegate* dataSource, QObject* parent)
    : QAbstractTableModel(parent), m_dataSource(dataSource), m_headerTitles(columnIdentifiers()) {}

QStringList KVFindTableModel::columnIdentifiers() {
    return {QStringLiteral("IPAddress"), QStringLiteral("Subnet"), QStringLiteral("MACAddress")};
}

void KVFindTableModel::setHeaderTitles(const QStringList& titles) {
    m_headerTitles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void KVFindTableModel::reloadData() {
    const int newCount = m_dataSource->numberOfRowsInTableView();
    if (newCount > m_rowCount) {
        beginInsertRows(QModelIndex(), m_rowCount, newCount - 1);
        m_rowCount = newCount;
        endInsertRows();
    } else if (newCount < m_rowCount) {
        beginRemoveRows(QModelIndex(), newCount, m_rowCount - 1);
        m_rowCount = newCount;
        endRemoveRows();
    }
    if (m_rowCount > 0) {
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1), {Qt::DisplayRole});
    }
}

int KVFindTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int KVFindTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnIdentifiers().size());
}

QVariant KVFindTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return m_dataSource->objectValueForTableColumn(columnIdentifiers().value(index.column()), index.row());
}

QVariant KVFindTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return m_headerTitles.value(section);
}
