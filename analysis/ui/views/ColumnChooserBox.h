#pragma once
#include <QComboBox>

// The editable drop-down list a view picks a column by name with. Column
// names from loggers are long ("Damped oscillation, um"): the open list is
// as wide as its longest name needs, within the screen, and every name,
// the chosen one included, shows in full as a tooltip. A name of megabytes
// would freeze the window while the box lays it out: an item shows the
// name's prefix (ShownPrefix), its tooltip as much as a tooltip can hold,
// and the whole name stays the item's data, so that two names differing
// only after their prefix still choose their own columns.
class ColumnChooserBox : public QComboBox {
    Q_OBJECT
public:
    ColumnChooserBox(const QString& objectName, QWidget* parent);
    void showPopup() override;

    // Appends the table's column names as items.
    void addColumnNames(const QStringList& names);
    // Appends the names of some columns as items, each choosing its own
    // column (columnAt), not the one of its place.
    void addColumnNames(const QStringList& names, const QList<int>& columns);
    // The column item `item` was added for by the second form; -1 for
    // any other item.
    int columnAt(int item) const;
    // The item that chooses `column` (the second form); -1 when none does.
    int itemOfColumn(int column) const;
    // The whole name of the chosen item, or the text typed over it.
    QString chosenName() const;

protected:
    // Focus from the keyboard or the window selects the whole name, as
    // before, but shows its start rather than its end.
    void focusInEvent(QFocusEvent* event) override;

private:
    // The chosen item's tooltip, or the start of a text typed over it.
    void showChosenTooltip();
    void showNameStart();
    // The width the open list needs to show its longest item unelided.
    int listWidthNeeded() const;
};
