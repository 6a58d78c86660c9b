#pragma once
#include <QObject>

class Chart;

// Keeps a chart's legend to what is drawn: before every replot it lists the
// series that hold a point (none while nothing is drawn), and once the chart
// is laid out it moves to the corner of the plot area where it hides the
// least of the drawn lines.
class ChartLegend : public QObject {
public:
    explicit ChartLegend(Chart& chart);

private:
    void follow();
    void place();

    Chart& chart_;
};
