#pragma once
#include "PortraitView.h"

class QLabel;

// The "Pseudo-phase portait" tab: the smoothed values of an X column
// (horizontal) against those of a Y column (vertical), point by point in
// row order, both smoothed alike.
class PseudoPhaseView : public PortraitView {
    Q_OBJECT
public:
    PseudoPhaseView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    // ClearC2C3: a new table empties the portrait; its captions stay.
    void clearForNewTable() override;

private:
    void construct() override;
    // Extracts and smooths a column into its copy and extreme. Returns the
    // column's number of values, or 0 when it holds no number.
    int copyColumn(int combo, SeriesValues& copy, double& extreme);

    ColumnChooserBox* xChooser_;
    ColumnChooserBox* yChooser_;
};
