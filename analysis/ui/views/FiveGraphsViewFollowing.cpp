// The 5 Graphs tab while the table follows its file: the charts of the last
// drawing go on with the new rows, and "T=" with them.
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ColumnChooserBox.h"
#include "ColumnGrowth.h"
#include "DrawingLock.h"
#include "Failure.h"
#include "FiveGraphsView.h"
#include "FollowedReplot.h"
#include "NumberFormat.h"
#include "SampleInterval.h"
#include "SeriesBreaks.h"
#include "TimeText.h"
#include <QLabel>

namespace {
constexpr int kSplinePointsPerInterval = 50;
}

void FiveGraphsView::tableGrew(bool refit)
{
    // A drawing in progress owns the shared series; it ends before the
    // next growth is drawn.
    if (controls_->state() != DrawingState::Idle || context_.lock.isHeld())
        return;
    bool changed = false;
    int longest = 0;
    for (int k = 0; k < kCharts; ++k) {
        if (regrow(k, refit)) {
            changed = true;
            showNewestStretch(k);
        }
        longest = std::max(longest, graphs_[k].length);
    }
    if (!changed)
        return;
    time_->setText(
        TimeText(WholeSecondsAt(splineMode_ ? longest : longest - 1, splineMode_, context_.state.secondsPerSample)));
    for (const Graph& graph : graphs_)
        ReplotInTurnOfItsOwn(graph.chart);
}

void FiveGraphsView::showNewestStretch(int k)
{
    const int seconds = context_.state.followLastSeconds;
    if (seconds <= 0)
        return;
    Chart* chart = graphs_[k].chart;
    const QCPRange x = chart->fixedXRange();
    // Normalised, a point's place is its running number.
    const double span = inUnits_ ? seconds : seconds / (secondsAt(1) - secondsAt(0));
    if (span < x.size())
        chart->setFixedRanges(QCPRange(x.upper - span, x.upper), chart->fixedYRange());
}

bool FiveGraphsView::regrow(int k, bool refit)
{
    Graph& graph = graphs_[k];
    // A chart drawn to its end by the last Construct, and only that.
    if (!chosen(k) || graph.length == 0 || graph.chart->pointCount(k) != graph.length)
        return false;
    AnalysisState& state = context_.state;
    const int column = chosenItem(graph.chooser) - 1;
    TArray& series = state.fiveSeries[k];
    if (rawDrawing_) {
        const double lowest = state.fiveMin[k];
        const double highest = state.fiveMax[k];
        const int before = graph.length;
        if (ExtendColumnSeries(context_.table, column, context_.decimalSeparator, series, state.emptyCells) == 0)
            return false;
        graph.length = static_cast<int>(series.size());
        // The extremes go on from the new values present alone.
        for (std::size_t i = static_cast<std::size_t>(before); i < series.size(); ++i) {
            if (IsSeriesBreak(series[i]))
                continue;
            state.fiveMax[k] = std::max(state.fiveMax[k], series[i]);
            state.fiveMin[k] = std::min(state.fiveMin[k], series[i]);
        }
        graph.maximum->setText(NumberToText(state.fiveMax[k], context_.decimalSeparator));
        placeAxes(k, graph.length);
        // Normalised between its extremes, a chart whose extremes moved is
        // drawn again; otherwise the new points are appended.
        const bool redraw = !inUnits_ && (state.fiveMax[k] != highest || state.fiveMin[k] != lowest);
        if (redraw)
            graph.chart->clearSeries(k);
        for (int i = redraw ? 0 : before; i < graph.length; ++i)
            addPoint(k, i);
        return true;
    }
    if (!refit)
        return false;
    // A smoothed chart is extracted and smoothed again as its Construct did.
    try {
        const int fitted = graph.length;
        if (!state.CM(context_.table, column, context_.decimalSeparator))
            return false;
        const int length = splineMode_ ? kSplinePointsPerInterval * (state.seriesLength - 1) : state.seriesLength;
        if (length <= fitted)
            return false;
        prepareGraph(k);
    } catch (const Failure&) {
        return false;
    }
    graph.chart->clearSeries(k);
    for (int i = 0; i < graph.length; ++i)
        addPoint(k, i);
    return true;
}
