// The Graph tab while the table follows its file: the graphs drawn go on
// with the new rows.
#include "AddedCaptions.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ColumnGrowth.h"
#include "DrawingLock.h"
#include "Failure.h"
#include "FollowedReplot.h"
#include "GraphSeries.h"
#include "GraphView.h"
#include "NumberFormat.h"
#include "SeriesBreaks.h"
#include "TimeAxis.h"
#include "TimeColumn.h"
#include "TimeInfoLabel.h"
#include <QLabel>
#include <algorithm>

namespace {
constexpr int kRecordLines = 4;
}

// Lets regrow extend each drawn graph in turn, then sets the axes once for all of them and
// refreshes the labels. With refit false only raw graphs without a time column can change; the
// others wait for a call with refit true.
void GraphView::tableGrew(bool refit)
{
    // A drawing in progress owns the shared series; it ends before the
    // next growth is drawn.
    if (controls_->state() != DrawingState::Idle || context_.lock.isHeld())
        return;
    // The smaller of the two counts keeps k a valid index into graphs_ whatever the shared state
    // says.
    const int drawn = std::min(context_.state.seriesIndex, static_cast<int>(graphs_.size()));
    bool lastChanged = false;
    bool changed = false;
    double rawLargest = 0;
    for (int k = 0; k < drawn; ++k) {
        const bool grown = regrow(k, refit, rawLargest);
        changed |= grown;
        // Overwritten on each pass, so after the loop it tells only of the last drawn graph. When
        // it is true, rawLargest also holds that graph's value, since regrow wrote it last.
        lastChanged = grown && k == drawn - 1;
    }
    if (!changed)
        return;
    placeGraphs();
    // Comes after placeGraphs because it narrows the horizontal range that is then in force.
    showNewestStretch();
    // The labels describe the last graph. When fewer graphs are drawn than graphs_ holds, back()
    // is not the last one drawn, so the labels stay as they are.
    if (lastChanged && drawn == static_cast<int>(graphs_.size())) {
        const Graph& last = graphs_.back();
        timeLabel_->setText(timeText(last, last.series->count() - 1));
        if (chartAxes_ == AxesChoice::Normalised) {
            // Keeps the label's first line and puts a new maximum under it.
            const QString name = nameLabel_->text().section(QLatin1Char('\n'), 0, 0);
            nameLabel_->setText(name + QStringLiteral("\nmax= ") + NumberToText(rawLargest, context_.decimalSeparator));
        } else {
            nameLabel_->setText(infoText(last));
        }
    }
    ReplotInTurnOfItsOwn(chart_);
}

void GraphView::showNewestStretch()
{
    const int seconds = context_.state.followLastSeconds;
    if (seconds <= 0 || graphs_.empty())
        return;
    const QCPRange x = chart_->fixedXRange();
    double span = seconds;
    if (chartAxes_ == AxesChoice::Normalised) {
        // Every graph spans the chart's width: the last one's time tells
        // what share of it the seconds are.
        const double duration = (graphs_.back().series->sampleCount() - 1) * TimeAxis::kSecondsPerSample;
        // The seconds become a share of the axis: 10 seconds of a 40 second graph on an axis 2
        // wide give 10 / 40 * 2 = 0.5. A single sample has duration 0 and keeps the whole width,
        // which also avoids dividing by zero.
        span = duration > 0 ? seconds / duration * x.size() : x.size();
    }
    // Moves only the left end. When the graphs are no longer than the stretch asked for, the range
    // stays whole.
    if (span < x.size())
        chart_->setFixedRanges(QCPRange(x.upper - span, x.upper), chart_->fixedYRange());
}

// Repeats a graph's construction from its history record rather than from the controls, which may
// have been changed since. Whenever it returns false, the series and the chart's points are as
// they were.
bool GraphView::regrow(int index, bool refit, double& rawLargest)
{
    AnalysisState& state = context_.state;
    const QStringList& history = state.graphHistory;
    const qsizetype first = qsizetype{kRecordLines} * index;
    // A graph without a complete record cannot be repeated.
    if (history.size() < first + kRecordLines)
        return false;
    const int column = history[first].toInt();
    const int smoothing = history[first + 1].toInt();  // 1 No, 2 LSM, 3 Spline, 4 smoothing spline
    const bool derivative = history[first + 2] == QStringLiteral("1");
    // toInt gives 0 for text that is not a number, which the clamp turns into degree 1.
    const int degree = std::clamp(history[first + 3].toInt(), 1, 10);
    const int timeColumn = index < state.graphTimeColumns.size() ? state.graphTimeColumns[index] : -1;
    Graph& graph = graphs_[static_cast<std::size_t>(index)];
    // This refers into the series that a refit replaces, so it must not be read after graph.series
    // is assigned.
    const GraphSeries& old = *graph.series;

    if (smoothing == 1 && timeColumn < 0) {
        // A raw graph takes only the new rows; in data units its points
        // before them stay where they are.
        GraphSeries& series = *graph.series;
        // The count and the extreme are taken before appendRaw, which changes both in this same
        // object.
        const int before = series.count();
        const double extreme = series.extreme();
        if (series.appendRaw([&](TArray& values) {
                ExtendColumnSeries(context_.table, column, context_.decimalSeparator, values, state.emptyCells);
            })
            == 0)
            return false;
        const TArray& values = series.values();
        // Only the new rows are searched, and the result is combined with the maximum kept so far.
        // A graph that had no points takes the new maximum alone: with -3 as the largest new
        // value, comparing it with the field's initial 0 would wrongly give 0.
        const double newLargest = PresentMaxm(values, static_cast<std::size_t>(before), values.size());
        graph.rawMax = before > 0 ? std::max(graph.rawMax, newLargest) : newLargest;
        rawLargest = graph.rawMax;
        if (chartAxes_ == AxesChoice::DataUnits) {
            QCPGraph* target = chart_->lineSeries(index);
            for (int i = before; i < series.count(); ++i) {
                const GraphSeries::Point p = series.point(chartAxes_, i);
                target->data()->add(QCPGraphData(p.x, p.y));
            }
        } else {
            // A changed extreme changes the scale of the normalised values, so the old points then
            // move vertically too.
            moveAndAppend(index, before, series.extreme() != extreme);
        }
        return true;
    }
    if (!refit)
        return false;
    // A fitted or timed graph is extracted and fitted again as its
    // Construct did it. Rows that break the column (a text where numbers
    // were) leave it as it stands.
    try {
        // The extraction writes into the shared state, which the fits below read. A column no
        // longer than the one already drawn brings nothing new.
        if (!state.CM(context_.table, column, context_.decimalSeparator) || state.seriesLength <= old.sampleCount())
            return false;
        TimeAxis time = old.time();
        if (timeColumn >= 0) {
            const std::optional<TimeColumnValues> times =
                ReadTimeColumn(context_.table, timeColumn, context_.decimalSeparator,
                               AddedCaption("TimeNoDateTime", "The column '%1' holds no date-time at row %2: '%3'."));
            // The time column has to be valid over the new length as well, or the graph keeps its
            // old points.
            if (!times || CheckTimeColumn(times->values, state.seriesLength).kind != TimeColumnFault::None)
                return false;
            time = TimeAxis(old.time().columnName(), times->values, times->dates);
        }
        // Over a time column's values, as its Construct fitted it.
        const TArray* times = time.inSeconds() ? nullptr : &time.times();
        // times may point into the local time, so the fits must be finished before time is moved
        // into the new series.
        const bool spline = smoothing == 3 || smoothing == 4;
        const TArray* values = &state.rawSeries;
        double extreme = state.rawMax;
        if (smoothing == 2) {
            state.mnk(degree, times);
            // Least squares keeps values and derivative in separate arrays, so one is picked here.
            // The spline points carry both, and there the derivative flag given to GraphSeries
            // chooses.
            values = derivative ? &state.lsmDeriv : &state.lsmSeries;
            extreme = derivative ? state.lsmDerivMax : state.lsmMax;
        } else if (spline) {
            if (smoothing == 3)
                state.spline(times);
            else
                state.smoothingSpline(index < state.graphStrengths.size() ? state.graphStrengths[index] : std::nullopt,
                                      times);
            extreme = derivative ? state.splineDerivMax : state.splineMax;
        }
        rawLargest = PresentMaxm(state.rawSeries, state.rawSeries.size());
        graph.series = spline ? std::make_shared<GraphSeries>(state.splinePoints, extreme, state.seriesLength,
                                                              derivative, std::move(time))
                              : std::make_shared<GraphSeries>(*values, extreme, state.seriesLength, false, derivative,
                                                              std::move(time));
    } catch (const Failure&) {
        // graph.series is assigned only once the new series is built, so a failure leaves the old
        // one in place.
        return false;
    }
    drawWhole(index);
    return true;
}

// Updates a normalised raw graph after appendRaw has already lengthened its series; before is the
// length it had until then.
void GraphView::moveAndAppend(int index, int before, bool valuesMoved)
{
    const GraphSeries& series = *graphs_[static_cast<std::size_t>(index)].series;
    QCPDataContainer<QCPGraphData>& data = *chart_->lineSeries(index)->data();
    // Points are matched to the series by position alone, which works only if the chart holds
    // exactly the old ones.
    if (data.size() != before) {
        drawWhole(index);
        return;
    }
    // x = i / (N - 1) keeps the points in order as they move.
    int i = 0;
    for (auto point = data.begin(); point != data.end(); ++point, ++i) {
        const GraphSeries::Point p = series.point(AxesChoice::Normalised, i);
        // Keys are written in place without sorting again. When 5 samples grow to 9, point 4 moves
        // from 4 / 4 = 1 to 4 / 8 = 0.5.
        point->key = p.x;
        if (valuesMoved)
            point->value = p.y;
    }
    QVector<QCPGraphData> added;
    added.reserve(series.count() - before);
    // i goes on from where the loop above stopped, at the first new point.
    for (; i < series.count(); ++i) {
        const GraphSeries::Point p = series.point(AxesChoice::Normalised, i);
        added.append(QCPGraphData(p.x, p.y));
    }
    // The new keys follow the last moved one in ascending order, so the container is told they are
    // sorted.
    data.add(added, true);
}
