#pragma once
#include "PixelColumnReduction.h"
#include "PlotLine.h"
#include <QObject>
#include <memory>
#include <vector>

class QCustomPlot;
class QCPAbstractPlottable;
class QCPCurve;
class QCPGraph;

// The series of a chart that stand for a line of many points made when
// asked for (a spline of millions of points): the chart holds of each only
// the points that change what it draws at its size, and takes them again
// from the line whenever its size or its range changes (a resize, a zoom,
// a picture of another size). Of a time graph it holds the first, lowest,
// highest and last point of every pixel column of the range it shows, so
// that it draws the line as it would draw all of its points. A portrait's
// curve of up to kWholeCurve points it holds whole; of a longer one the
// points a quarter of a pixel apart or more, which draw within a quarter of
// a pixel of the curve through all of them, and never more than kWholeCurve
// of them (a curve that runs over the same pixels again and again is taken
// with its points twice as far apart, and again, until they are few
// enough).
class ChartLines : public QObject {
public:
    static constexpr std::size_t kWholeCurve = std::size_t(1) << 20;

    // Takes the points again after every layout, before anything is drawn.
    explicit ChartLines(QCustomPlot& chart);

    void set(QCPAbstractPlottable* series, std::shared_ptr<const PlotLine> line);
    void clear(const QCPAbstractPlottable* series);
    // The line the series stands for; null where the series holds its own
    // points.
    const PlotLine* lineOf(const QCPAbstractPlottable* series) const;

private:
    // Where the points held were taken for: the ranges shown and the plot
    // area's place and size.
    struct DrawnAt {
        PixelColumns columns;
        double yLower = 0;
        double yUpper = 0;
        int height = 0;
        bool operator==(const DrawnAt&) const = default;
    };
    struct Held {
        QCPAbstractPlottable* series;
        std::shared_ptr<const PlotLine> line;
        bool drawn = false;
        DrawnAt drawnAt;
    };
    void takePoints();
    void takeGraphPoints(QCPGraph& graph, const PlotLine& line, const PixelColumns& columns);
    void takeCurvePoints(QCPCurve& curve, const PlotLine& line, const DrawnAt& at);

    QCustomPlot& chart_;
    std::vector<Held> held_;
};
