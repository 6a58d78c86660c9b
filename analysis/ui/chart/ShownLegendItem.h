#pragma once
#include <qcustomplot.h>

// A series' line in a chart's legend, showing the start of a long name
// (ShownPrefix) while the series keeps its whole name: a column name of
// megabytes would freeze the window, and a picture's render, while the
// legend measured and drew it.
class ShownLegendItem : public QCPPlottableLegendItem {
public:
    ShownLegendItem(QCPLegend* legend, QCPAbstractPlottable* series);

protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    // Runs the toolkit's own measuring or drawing with the series named by
    // the start of its name, then gives the series its whole name back.
    template <class Step>
    auto withShownName(Step step) const;
};
