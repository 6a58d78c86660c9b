#pragma once
#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>
#include <qcustomplot.h>

class ChartDepth;
class ChartLines;
class PlotLine;
class QVariantAnimation;

// What every chart of the analysis program shares, over QCustomPlot:
// fixed axis ranges that a zoom reset returns to, axis lines drawn through
// the middle of the ranges, a dashed grid, zoom by dragging a rectangle
// (dragging it leftwards undoes the zoom), the zoom moving smoothly to
// its rectangle, zoom with the mouse wheel about the pointer, scrolling with the middle mouse
// button, a legend that can be shown or hidden (listing the drawn series
// where they are least covered, ChartLegend), a 3D look, the pen width of
// the series.
//
// Series are numbered in the order added. Time graphs are `QCPGraph`s
// (points kept sorted by x, which keeps big series fast to draw); portraits
// are `QCPCurve`s (points kept in the order added).
class Chart : public QCustomPlot {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);

    // The ranges the chart shows when not zoomed; sets them at once.
    void setFixedRanges(const QCPRange& x, const QCPRange& y);
    QCPRange fixedXRange() const noexcept { return fixedX_; }
    QCPRange fixedYRange() const noexcept { return fixedY_; }

    // The axis lines drawn across the middle of the fixed ranges: the
    // horizontal one at the middle of the y range, the vertical one at the
    // middle of the x range. Hidden ones are not drawn.
    void setMiddleAxisShown(Qt::Orientation orientation, bool shown);
    bool middleAxisShown(Qt::Orientation orientation) const;
    // Dashed grid lines of the chosen axes (the frame axes carry no labels
    // unless shown with setFrameAxisLabels).
    void setGrid(Qt::Orientations orientations);
    // Tick labels on the left (vertical) or bottom (horizontal) frame axis.
    void setFrameAxisLabels(Qt::Orientation orientation, bool shown);

    QCPGraph* addLineSeries(const QColor& colour);
    QCPCurve* addCurveSeries(const QColor& colour);
    int seriesCount() const noexcept { return static_cast<int>(series_.size()); }
    QCPAbstractPlottable* series(int index) const { return series_.at(index); }
    QCPGraph* lineSeries(int index) const { return qobject_cast<QCPGraph*>(series_.at(index)); }
    QCPCurve* curveSeries(int index) const { return qobject_cast<QCPCurve*>(series_.at(index)); }
    // Removes every point of the series and gives it the title.
    void clearSeries(int index, const QString& title = QStringLiteral(" "));
    // The points of the series, or of the line it stands for.
    int pointCount(int index) const;
    // A series standing for a line of many points made when asked for
    // (ChartLines): the chart holds only what it draws at its size.
    void setSeriesLine(int index, std::shared_ptr<const PlotLine> line);
    // The line the series stands for; null where it holds its own points.
    const PlotLine* seriesLine(int index) const;

    void setLegendShown(bool shown);
    bool legendShown() const;
    void setDepthShown(bool shown);
    bool depthShown() const;
    // Pen width of one series, or of all of them. Widths of 2 and more draw
    // without antialiasing and with fast polylines: a wide antialiased pen
    // costs more than a second per replot on big series.
    void setSeriesPenWidth(int index, int width);
    void setPenWidth(int width);

    bool isZoomed() const noexcept { return zoomed_; }
    // Whether the user may zoom by rectangle and scroll with the middle
    // button (allowed unless turned off).
    void setZoomAllowed(bool allowed);
    // Back to the fixed ranges; reports zoomUndone() as the user's undo does.
    void resetZoom();

signals:
    void zoomed();
    void zoomUndone();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void processRectZoom(QRect rect, QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void styleSeries(QCPAbstractPlottable* series, const QColor& colour);
    void placeMiddleAxes();
    void animateZoomTo(const QCPRange& x, const QCPRange& y);

    QCPRange fixedX_{0, 1};
    QCPRange fixedY_{-1, 1};
    QList<QCPAbstractPlottable*> series_;
    QCPItemStraightLine* middleHorizontal_;
    QCPItemStraightLine* middleVertical_;
    // Before the 3D look and the legend: a line's points are taken for the
    // layout before anything looks at them.
    ChartLines* lines_;
    ChartDepth* depth_;
    QVariantAnimation* zoomAnimation_;
    bool zoomed_ = false;
    bool zoomAllowed_ = true;
    // The option: ChartLegend shows the legend only while it lists a series.
    bool legendShown_ = false;
    bool scrolling_ = false;
    QPoint scrollFrom_;
};
