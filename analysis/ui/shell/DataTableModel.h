#pragma once
#include <QAbstractTableModel>

class TDataTable;

// The data table as the "Data Base" tab shows it, read only: one row of the
// view per table row (row 0 holds the column names), one column per table
// column, within the table's counts. The view asks only for the cells on
// the screen, so a table of 65,535 rows shows at once.
class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataTableModel(const TDataTable& table, QObject* parent);

    // Held around every change of the table: the views forget the old
    // contents at its start and read the new ones at its end, failure or not.
    class Change {
    public:
        explicit Change(DataTableModel& model) : model_(model) { model_.beginChange(); }
        ~Change() { model_.endChange(); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        DataTableModel& model_;
    };

    // The table grew below row rowsBefore - 1 (or, for a text file's first
    // line, from row 0): the new rows and columns are shown, the rows on
    // screen stay as they are.
    void showGrowth(int rowsBefore);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void beginChange();
    void endChange();

    const TDataTable& table_;
    bool changing_ = false;
    // The counts the views were last told.
    int shownRows_ = 1;
    int shownColumns_ = 1;
};
