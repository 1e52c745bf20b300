#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AppDelegate;

// The find sheet's table over the discovery client's found set: the columns IPAddress, Subnet, MACAddress
// and Interface, whose rows and cell texts come from the application controller, its data source, and Note,
// the table's own: why the gateway may not connect. A gateway that no longer answers is greyed; one whose
// address is on none of this computer's networks carries a warning sign. The note is also the row's tool
// tip and accessible description.
class KVFindTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KVFindTableModel(const AppDelegate* dataSource, QObject* parent = nullptr);

    static QStringList columnIdentifiers();
    static constexpr int noteColumn = 4;
    // %1: the number of searches.
    static constexpr const char* notAnsweringHint = "Not answering: no reply to the last %1 searches";

    void setHeaderTitles(const QStringList& titles);
    // Takes the found set afresh. Rows are only appended or dropped at the end and the rest are refreshed
    // in place, so a selected row stays selected when further gateways answer.
    void reloadData();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Why the gateway of that row may not connect, in the current language, one reason a line; "" when
    // nothing is wrong.
    QString note(int row) const;

    const AppDelegate* m_dataSource;
    QStringList m_headerTitles;
    int m_rowCount = 0;
};
