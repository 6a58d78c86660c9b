#pragma once
#include "PixelColumnReduction.h"
#include "PlotLine.h"
#include <QObject>
#include <memory>
#include <vector>

class QCustomPlot;
class QCPAbstractPlottable;

// The series of a chart that stand for a line of many points made when
// asked for (a spline of millions of points): the chart holds of each only
// the points that change what it draws at its size, the first, lowest,
// highest and last of every pixel column of the range it shows, and takes
// them again from the line whenever its size or its range changes (a
// resize, a zoom, a picture of another size), so that it draws the line as
// it would draw all of its points.
class ChartLines : public QObject {
public:
    // Takes the points again after every layout, before anything is drawn.
    explicit ChartLines(QCustomPlot& chart);

    void set(QCPAbstractPlottable* series, std::shared_ptr<const PlotLine> line);
    void clear(const QCPAbstractPlottable* series);
    // The line the series stands for; null where the series holds its own
    // points.
    const PlotLine* lineOf(const QCPAbstractPlottable* series) const;

private:
    struct Held {
        QCPAbstractPlottable* series;
        std::shared_ptr<const PlotLine> line;
        bool drawn = false;
        PixelColumns drawnAt;
    };
    void takePoints();
    void takePoints(Held& held, const PixelColumns& columns);

    QCustomPlot& chart_;
    std::vector<Held> held_;
};
