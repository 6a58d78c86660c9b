#pragma once
#include "DateTimeTicks.h"
#include <QChar>
#include <QString>
#include <optional>
#include <qcustomplot.h>

class Chart;

// A chart's axes in the data's own units: numbered ticks and a title on the
// frame's bottom and left axes, the axis lines through the middle hidden
// (they would mark no value), and fixed ranges that hold the drawn values
// with a small margin. The chart's own look (the normalised one, as its
// view set it up) is remembered when the object is made and given back by
// hide().
//
// However small the chart, its numbers and titles stay legible: each axis
// gets only as many ticks as its length holds apart, and a title longer
// than its axis is cut short with "…" (never cut off at the chart's edge
// or run into a neighbouring chart), the whole titles then the chart's
// tooltip.
class UnitAxes {
public:
    explicit UnitAxes(Chart& chart);

    // x and y are the extremes of what is drawn; a range of one value is
    // widened so that the value stands in the middle. Tick numbers use the
    // user's decimal separator. With `dates`, x counts seconds on that
    // clock and its ticks are dates and times in the user's locale.
    void show(QCPRange x, QCPRange y, const QString& xTitle, const QString& yTitle, QChar decimalSeparator,
              const std::optional<DateTimeAxis>& dates = std::nullopt);
    // Back to the remembered look, with these fixed ranges.
    void hide(const QCPRange& x, const QCPRange& y);
    bool shown() const noexcept { return shown_; }

    // The clock of a chart whose time axis shows dates (show() with dates);
    // nullopt for any other chart.
    static std::optional<DateTimeAxis> DatesOf(const QCustomPlot& chart);

    // The range show() makes of the extremes of the drawn values.
    static QCPRange padded(QCPRange range);

    // The titles as given, whole.
    QString xTitle() const { return xTitle_; }
    QString yTitle() const { return yTitle_; }

private:
    void fitTicks();
    void fitTitles();

    struct AxisLook {
        bool tickLabels;
        bool ticks;
        QSharedPointer<QCPAxisTicker> ticker;
    };

    Chart& chart_;
    AxisLook x_;
    AxisLook y_;
    bool middleHorizontal_;
    bool middleVertical_;
    QMargins minimumMargins_;
    bool shown_ = false;
    bool dateTicks_ = false;
    QString xTitle_;
    QString yTitle_;
};
