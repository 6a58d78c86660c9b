#include "FiveGraphsView.h"
#include "AddedCaptions.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "CaptionFont.h"
#include "Chart.h"
#include "ColumnChooserBox.h"
#include "DrawingLock.h"
#include "ElidedLabel.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "NumberFormat.h"
#include "SampleInterval.h"
#include "SeriesBreaks.h"
#include "SeriesColours.h"
#include "SmoothingGroup.h"
#include "SmoothingNames.h"
#include "Spline.h"
#include "TimeAxis.h"
#include "TimeText.h"
#include "UnitAxes.h"
#include "tvcalc.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {
using Names = MainWindowNames::FiveGraphs;
static_assert(std::size(Names::kCharts) == FiveGraphsView::kCharts);

constexpr int kColumnWidth = 139;
constexpr int kInner = kColumnWidth - 8;
constexpr int kLabelsLeft = 142;
constexpr int kMaximumBelowName = 25;
const QCPRange kValueRange(-1.02, 1.02);
// The horizontal maximum before the first construction.
constexpr double kInitialPoints = 24;
// The numbers start gets to tell which timer runs: 0 for Timer4 with single values, 1 for Timer5
// with spline points.
constexpr int kValueTimer = 0;
constexpr int kSplineTimer = 1;
}

FiveGraphsView::FiveGraphsView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    buildGraphs();
    buildControls();
}

void FiveGraphsView::buildGraphs()
{
    for (int k = 0; k < kCharts; ++k) {
        Graph& graph = graphs_[k];
        graph.chooser = new ColumnChooserBox(Names::kColumnChoosers[k], this);
        graph.chooser->setGeometry(4, 8 + 28 * k, kInner, 24);

        graph.chart = new Chart(this);
        graph.chart->setObjectName(Names::kCharts[k]);
        graph.chart->setFixedRanges({0, kInitialPoints}, kValueRange);
        graph.chart->setMiddleAxisShown(Qt::Horizontal, true);
        graph.chart->setZoomAllowed(false);
        // Every chart holds the six series of a time chart and draws only
        // its own, so that each graph has a colour of its own.
        for (const QColor& colour : kSeriesColours)
            graph.chart->addLineSeries(colour);
        graph.unitAxes = std::make_unique<UnitAxes>(*graph.chart);

        graph.name = new ElidedLabel(this);
        graph.name->setObjectName(Names::kNameLabels[k]);
        UseCaptionFont(graph.name);
        graph.maximum = new QLabel(this);
        graph.maximum->setObjectName(Names::kMaximumLabels[k]);
    }
}

void FiveGraphsView::buildControls()
{
    const int choosersBottom = graphs_.back().chooser->geometry().bottom();
    smoothing_ = new SmoothingGroup(Names::kSmoothingGroup,
                                    {{Smoothing::No, Names::kNoSmoothing, QStringLiteral("No")},
                                     {Smoothing::Lsm, Names::kLsm, QStringLiteral("LSM")},
                                     {Smoothing::Spline, Names::kSpline, QStringLiteral("Spline")}},
                                    this);
    const int groupHeight = SmoothingGroup::heightFor(3);
    smoothing_->setGeometry(4, choosersBottom + 6, kInner, groupHeight);

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(Names::kConstruct);
    construct_->setGeometry(4, choosersBottom + groupHeight + 12, kInner, 27);
    construct_->setEnabled(false);
    context_.lock.addConstruct(construct_);
    connect(construct_, &QPushButton::clicked, this, [this] {
        RunCommand(
            window(), [this] { Button9Click(); }, [this] { Button11Click(); });
    });

    AnimationControlNames names = AnimationNamesOf<Names>();
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    controls_ = new AnimationControls(names, this, smoothing_);
    controls_->panel()->resize(kInner, names.panelHeightOn);
    smoothing_->attachDegree(controls_, Names::kDegreeCaption);
    // The view always animates: its panel shows a plain label where the
    // other views have their Animate switch.
    auto* animate = new QLabel(QStringLiteral("Animate"), controls_->panel());
    animate->setObjectName(Names::kAnimateCaption);
    animate->setGeometry(8, 18, kInner - 16, 20);
    controls_->setTickHandler([this] { splineMode_ ? Timer5Timer() : Timer4Timer(); });
    connect(controls_, &AnimationControls::aborted, this, &FiveGraphsView::Button11Click);
    connect(controls_, &AnimationControls::ticksDone, this, &FiveGraphsView::replotGraphs);

    time_ = new QLabel(TimeText(0), this);
    time_->setObjectName(Names::kTime);
    UseCaptionFont(time_);
    time_->resize(kInner, 26);
    noticeLine()->resize(kInner, 0);
    placeLowerControls();
}

int FiveGraphsView::placeLowerControls()
{
    // Under Construct while the column has room for the animation panel,
    // the time and the notice; a window too short for that gets them in a
    // column of their own beside, the charts giving up its width, so that
    // nothing falls below the edge.
    QWidget* panel = controls_->panel();
    const int underConstruct = construct_->geometry().bottom() + 8;
    const int noticeHeight = noticeLine()->isVisible() ? noticeLine()->height() + 6 : 0;
    const int columnHeight = panel->height() + 10 + time_->height() + noticeHeight;
    const bool fits = underConstruct + columnHeight <= height();
    const QPoint top = fits ? QPoint(4, underConstruct) : QPoint(kColumnWidth + 4, 8);
    panel->move(top);
    time_->move(top.x(), panel->geometry().bottom() + 10);
    noticeLine()->move(top.x(), time_->geometry().bottom() + 6);
    return fits ? 0 : kColumnWidth;
}

// Defaulted here because the header only declares UnitAxes, and destroying the unique_ptr members
// needs the whole type.
FiveGraphsView::~FiveGraphsView() = default;

QList<AnalysisView::ColumnChooser> FiveGraphsView::columnChoosers() const
{
    QList<ColumnChooser> choosers;
    for (const Graph& graph : graphs_)
        choosers.append({graph.chooser, true});
    return choosers;
}

void FiveGraphsView::layoutForWindow(const QSize&)
{
    const int shift = placeLowerControls();
    const int left = context_.state.fiveGraphsLeft + shift;
    const int labelsLeft = kLabelsLeft + shift;
    const int h = height() / kCharts;
    for (int k = 0; k < kCharts; ++k) {
        // Tops 0, h, 2h + 1, 3h + 2, 4h + 3.
        const int top = k * h + std::max(0, k - 1);
        graphs_[k].chart->setGeometry(left, top, width() - left, h);
        graphs_[k].name->setGeometry(labelsLeft, top, left - labelsLeft, 24);
        graphs_[k].maximum->setGeometry(labelsLeft, top + kMaximumBelowName, left - labelsLeft, 18);
    }
}

bool FiveGraphsView::chosen(int k) const
{
    // Item 0, and a text typed over the chooser, choose no column.
    return chosenItem(graphs_[k].chooser) > 0;
}

void FiveGraphsView::setChoicesEnabled(bool enabled)
{
    context_.lock.setLanguageEnabled(enabled);
    for (const Graph& graph : graphs_)
        graph.chooser->setEnabled(enabled);
    smoothing_->setChoicesEnabled(enabled);
}

void FiveGraphsView::Button9Click()
{
    // Another drawing running (this view's or another view's) owns the
    // shared series: a second one must not start.
    if (controls_->state() != DrawingState::Idle || context_.lock.isHeld())
        return;
    AnalysisState& state = context_.state;
    setChoicesEnabled(false);
    context_.lock.acquire();
    // Charts and labels are emptied on the screen before any column is
    // read, so that a failure further on leaves them empty.
    clearGraphs();
    g5abort();
    replotGraphs();

    int longest = 0;
    int longestValues = 0;
    inUnits_ = state.axes == AxesChoice::DataUnits;
    splineMode_ = smoothing_->chosen() == Smoothing::Spline;
    rawDrawing_ = smoothing_->chosen() == Smoothing::No;
    QList<ChosenColumn> columns;
    for (int k = 0; k < kCharts; ++k) {
        if (!chosen(k))
            continue;
        if (!extractColumn(chosenItem(graphs_[k].chooser) - 1)) {
            // The charts prepared before it end empty, as after an abort.
            Button11Click();
            return;
        }
        longestValues = std::max(longestValues, state.seriesLength);
        columns.append({chosenItem(graphs_[k].chooser) - 1, graphs_[k].chooser->currentText()});
        prepareGraph(k);
        longest = std::max(longest, graphs_[k].length);
    }
    showGapNotice(columns);
    // A notice may need the column beside.
    layoutForWindow(size());
    if (longest == 0) {
        t45e();
        return;
    }
    // The drawing runs until the longest column is complete; each chart
    // stops at the end of its own series.
    drawingEnd_ = longest;
    nextPoint_ = 0;
    controls_->start(longestValues, splineMode_ ? kSplineTimer : kValueTimer);
    replotGraphs();
}

void FiveGraphsView::prepareGraph(int k)
{
    AnalysisState& state = context_.state;
    Graph& graph = graphs_[k];
    const int values = state.seriesLength;
    const TArray* smoothed = &state.rawSeries;
    int length = values;
    switch (smoothing_->chosen()) {
    case Smoothing::No:
    case Smoothing::SmoothingSpline: break;  // not offered here
    case Smoothing::Lsm:
        state.mnk(controls_->degree());
        smoothed = &state.lsmSeries;
        break;
    case Smoothing::Spline:
        // The five charts hold every point of their series.
        HeldSplinePointCount(static_cast<std::size_t>(values));
        state.spline();
        smoothed = nullptr;
        length = state.splineCount;
        break;
    }
    TArray& series = state.fiveSeries[k];
    series.assign(static_cast<std::size_t>(length), 0.0);
    if (smoothed)
        state.graphspostr(series, *smoothed, length);
    else
        SeriesValues(state.splinePoints, false).values(0, series.size(), series.data());
    state.fiveMax[k] = PresentMaxm(series, series.size());
    state.fiveMin[k] = PresentMina(series, series.size());

    graph.name->setText(graph.chooser->currentText());
    // Hidden in the legend, the title names the series in Save points.
    graph.chart->series(k)->setName(seriesTitle(graph.chooser->chosenName()));
    graph.maximum->setText(
        NumberToText(PresentMaxm(state.rawSeries, state.rawSeries.size()), context_.decimalSeparator));
    graph.length = length;
    placeAxes(k, values);
}

void FiveGraphsView::placeAxes(int k, int values)
{
    const AnalysisState& state = context_.state;
    Graph& graph = graphs_[k];
    const int length = graph.length;
    // The last point stands at the right edge: the number of the last value,
    // or the number of spline points. A single value stands at the left.
    const int lastKey = splineMode_ ? length : values - 1;
    if (inUnits_)
        graph.unitAxes->show(QCPRange(secondsAt(0), secondsAt(std::max(0, length - 1))),
                             QCPRange(state.fiveMin[k], state.fiveMax[k]), AddedCaption("AxesSeconds", "t, s"),
                             graph.chooser->chosenName(), context_.decimalSeparator);
    else
        graph.unitAxes->hide({0, static_cast<double>(std::max(1, lastKey))}, kValueRange);
}

void FiveGraphsView::appendPoint(int k)
{
    // Charts without a column have no series; each chart stops at its end.
    if (nextPoint_ < graphs_[k].length)
        addPoint(k, nextPoint_);
}

void FiveGraphsView::addPoint(int k, int i)
{
    const AnalysisState& state = context_.state;
    if (inUnits_) {
        graphs_[k].chart->lineSeries(k)->addData(secondsAt(i), state.fiveSeries[k][static_cast<std::size_t>(i)]);
        return;
    }
    const double value = NormirMM(state.fiveSeries[k], static_cast<std::size_t>(i), state.fiveMax[k], state.fiveMin[k]);
    graphs_[k].chart->lineSeries(k)->addData(i, value);
}

void FiveGraphsView::Timer4Timer()
{
    controls_->progressBar()->setValue(nextPoint_);
    time_->setText(TimeText(WholeSecondsAt(nextPoint_, false, context_.state.secondsPerSample)));
    for (int k = 0; k < kCharts; ++k)
        appendPoint(k);
    if (nextPoint_ >= drawingEnd_ - 1)
        t45e();
    ++nextPoint_;
}

void FiveGraphsView::Timer5Timer()
{
    controls_->progressBar()->setValue(nextPoint_ / kSplinePointsPerInterval);
    time_->setText(TimeText(WholeSecondsAt(nextPoint_, true, context_.state.secondsPerSample)));
    for (int p = 0; p < kSplinePointsPerInterval && nextPoint_ < drawingEnd_; ++p) {
        for (int k = 0; k < kCharts; ++k)
            appendPoint(k);
        ++nextPoint_;
    }
    if (nextPoint_ >= drawingEnd_)
        t45e();
}

void FiveGraphsView::t45e()
{
    controls_->finish();
    context_.lock.release();
    setChoicesEnabled(true);
}

// Serves an aborted drawing and a column that could not be read. Unlike t45e alone, it also
// empties the charts, the labels and the time.
void FiveGraphsView::Button11Click()
{
    t45e();
    clearGraphs();
    time_->setText(TimeText(0));
    g5abort();
    replotGraphs();
}

void FiveGraphsView::g5abort()
{
    for (const Graph& graph : graphs_) {
        graph.name->clear();
        graph.maximum->clear();
    }
}

// Chart k draws only in its series k, so only that one is emptied. The zero length makes
// appendPoint skip the chart until prepareGraph fills it again.
void FiveGraphsView::clearGraphs()
{
    for (int k = 0; k < kCharts; ++k) {
        graphs_[k].chart->clearSeries(k);
        graphs_[k].length = 0;
    }
}

QString FiveGraphsView::seriesTitle(const QString& column) const
{
    switch (smoothing_->chosen()) {
    case Smoothing::Lsm: return column + QStringLiteral(" - ") + LsmLegendName(controls_->degree());
    case Smoothing::Spline: return column + QStringLiteral(" - ") + SplineLegendName();
    case Smoothing::No:
    case Smoothing::SmoothingSpline: break;  // not offered here
    }
    return column;
}

double FiveGraphsView::secondsAt(int i) const
{
    // One value every "Seconds per sample"; spline points 50 to an
    // interval, point p at (p + 1) / 50 of a sample.
    const double interval = context_.state.secondsPerSample;
    return splineMode_ ? (i + 1) * interval / kSplinePointsPerInterval : i * interval;
}

void FiveGraphsView::replotGraphs()
{
    for (const Graph& graph : graphs_)
        graph.chart->replot(QCustomPlot::rpQueuedReplot);
}

QList<Chart*> FiveGraphsView::pointCharts() const
{
    QList<Chart*> charts;
    for (const Graph& graph : graphs_)
        charts << graph.chart;
    return charts;
}
