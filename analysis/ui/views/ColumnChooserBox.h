#pragma once
#include <QComboBox>

// The editable drop-down list a view picks a column by name with. Column
// names from loggers are long ("Damped oscillation, um"): the open list is
// as wide as its longest name needs, within the screen, and every name,
// the chosen one included, shows in full as a tooltip.
class ColumnChooserBox : public QComboBox {
    Q_OBJECT
public:
    ColumnChooserBox(const QString& objectName, QWidget* parent);
    void showPopup() override;

protected:
    // Focus from the keyboard or the window selects the whole name, as
    // before, but shows its start rather than its end.
    void focusInEvent(QFocusEvent* event) override;

private:
    // The width the open list needs to show its longest item unelided.
    int listWidthNeeded() const;
};
