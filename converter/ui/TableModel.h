#pragma once
#include "DataTable.h"
#include <QAbstractTableModel>

// The grid's view of the converter's table: it owns the table and answers
// only for the cells on screen, so a table of a million cells shows at once.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(TDataTable table, QObject* parent = nullptr);

    const TDataTable& table() const noexcept { return table_; }
    // Puts a new table in place of the old one.
    void setTable(TDataTable table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TDataTable table_;
};
