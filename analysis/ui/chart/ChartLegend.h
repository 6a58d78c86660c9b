#pragma once
#include <QObject>

class Chart;

// Keeps a chart's legend to what is drawn: before every replot it lists the
// series that hold a point (none while nothing is drawn) and moves to the
// corner of the plot area where it hides the fewest drawn points.
class ChartLegend : public QObject {
public:
    explicit ChartLegend(Chart& chart);

private:
    void follow();

    Chart& chart_;
};
