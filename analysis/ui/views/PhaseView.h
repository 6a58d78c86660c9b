#pragma once
#include "PortraitView.h"

// The "Phase portrait" tab: a column's smoothed values (horizontal) against
// the derivative of that smoothing (vertical), by least squares of a chosen
// degree or by spline.
class PhaseView : public PortraitView {
    Q_OBJECT
public:
    PhaseView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    // ClearC2C3: a new table empties the portrait and its captions.
    void clearForNewTable() override;

private:
    void construct() override;

    ColumnChooserBox* chooser_;
};
