/*
 * Hands a table to Qt's views cell by cell, as text for display only. Replacing the table goes
 * through a model reset, so attached views drop their old indexes and ask for the counts again.
 */
#include "TableModel.h"

TableModel::TableModel(TDataTable table, QObject* parent) : QAbstractTableModel(parent), table_(std::move(table)) {}

void TableModel::setTable(TDataTable table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : table_.RowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.ColCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Cells() takes the column first, the reverse of Qt's usual row and column.
    return table_.Cells(index.column(), index.row());
}
