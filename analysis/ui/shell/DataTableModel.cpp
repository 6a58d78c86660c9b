#include "DataTableModel.h"
#include "ColumnLetters.h"
#include "DataTable.h"
#include "MessageText.h"

DataTableModel::DataTableModel(const TDataTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

void DataTableModel::beginChange()
{
    if (changing_)
        return;
    changing_ = true;
    beginResetModel();
}

void DataTableModel::endChange()
{
    if (!changing_)
        return;
    changing_ = false;
    endResetModel();
}

int DataTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || changing_ ? 0 : table_.RowCount();
}

int DataTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || changing_ ? 0 : table_.ColCount();
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A cell shows a bounded start of its text; its tool tip shows more.
    constexpr qsizetype kLongestTip = 4096;
    const QString text = table_.Cells(index.column(), index.row());
    return role == Qt::DisplayRole ? ShownPrefix(text) : ShownPrefix(text, kLongestTip);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // As a workbook shows its sheet: columns by letter, rows from 1, the
    // names' row first.
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(ColumnLetters(section));
    return section + 1;
}
