#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AppDelegate;

// The find sheet's table: three columns (IPAddress, Subnet, MACAddress) over the discovery client's found
// set, whose rows and cell texts come from the application controller, its data source.
class KVFindTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KVFindTableModel(const AppDelegate* dataSource, QObject* parent = nullptr);

    static QStringList columnIdentifiers();

    void setHeaderTitles(const QStringList& titles);
    // Takes the found set afresh. Rows are only appended or dropped at the end and the rest are refreshed
    // in place, so a selected row stays selected when further gateways answer.
    void reloadData();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const AppDelegate* m_dataSource;
    QStringList m_headerTitles;
    int m_rowCount = 0;
};
