/*
 * Builds the controls and chart of a portrait tab and draws one curve on it, at once or by
 * animation. A click on Construct runs the derived class's construct, which prepares the data and
 * calls draw; draw builds the shared line, sets the axes, and either shows all points or starts
 * the ticks that append them. An animated drawing holds the context's lock from its start.
 * Finishing and aborting both pass through endOfDrawing, which releases the lock and enables the
 * choices again.
 */
#include "PortraitView.h"
#include "AnalysisState.h"
#include "CaptionFont.h"
#include "Chart.h"
#include "DrawingLock.h"
#include "MessageText.h"
#include "Messages.h"
#include "PlotExtent.h"
#include "PortraitLine.h"
#include "SmoothingGroup.h"
#include "Spline.h"
#include "UnitAxes.h"
#include "UpDown.h"
#include "tvcalc.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kColumnWidth = 139;
// Leaves 4 pixels on either side of the controls: 139 - 8 = 131.
constexpr int kInner = kColumnWidth - 8;
// Points handed to the chart at a time.
constexpr qsizetype kStretch = 1 << 14;
// Slightly wider than -1..1, so that normalised points at the extremes do not lie on the very
// edge.
const QCPRange kPortraitRange(-1.01, 1.01);
// The portraits' series colour, a dark brown.
const QColor kPortraitColour(64, 0, 0);
}

// Stacks everything downwards from choosersBottom, the lower edge of the derived class's choosers,
// so each position depends on the one before it.
PortraitView::PortraitView(const ViewContext& context, const PortraitSetup& setup, int choosersBottom, QWidget* parent)
    : AnalysisView(context, parent), setup_(setup)
{
    smoothing_ = new SmoothingGroup(setup.smoothingGroup,
                                    {{Smoothing::Lsm, setup.lsmButton, QStringLiteral("LSM")},
                                     {Smoothing::Spline, setup.splineButton, QStringLiteral("Spline")},
                                     {Smoothing::SmoothingSpline, setup.smoothingSplineButton, QString()}},
                                    this, setup.smoothingStrength);
    const int groupHeight = SmoothingGroup::heightFor(3, true);
    smoothing_->setGeometry(4, choosersBottom + 6, kInner, groupHeight);

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(setup.construct);
    construct_->setGeometry(4, choosersBottom + groupHeight + 12, kInner, 27);
    // Starts disabled, and is registered with the lock, which is shared through the context.
    construct_->setEnabled(false);
    context_.lock.addConstruct(construct_);
    connect(construct_, &QPushButton::clicked, this, &PortraitView::constructClicked);

    controls_ = new AnimationControls(setup.animation, this, smoothing_);
    controls_->panel()->setGeometry(4, construct_->geometry().bottom() + 8, kInner, setup.animation.panelHeightOff);
    smoothing_->attachDegree(controls_, setup.degreeCaption);
    controls_->setTickHandler([this] { tick(); });
    connect(controls_, &AnimationControls::aborted, this, &PortraitView::aborted);

    chart_ = new Chart(this);
    chart_->setObjectName(setup.chart);
    chart_->setFixedRanges(kPortraitRange, kPortraitRange);
    chart_->setMiddleAxisShown(Qt::Horizontal, true);
    chart_->setMiddleAxisShown(Qt::Vertical, true);
    chart_->addCurveSeries(kPortraitColour);
    connect(chart_, &Chart::zoomed, this, [this] { showZoomed(true); });
    connect(chart_, &Chart::zoomUndone, this, [this] { showZoomed(false); });
    // Ticks only append points; the chart is repainted on this signal instead of in tick itself.
    connect(controls_, &AnimationControls::ticksDone, this, [this] { chart_->replot(QCustomPlot::rpQueuedReplot); });

    unitAxes_ = std::make_unique<UnitAxes>(*chart_);
    // Under the animation panel at its open height.
    noticeLine()->setGeometry(4, controls_->panel()->y() + setup.animation.panelHeightOn + 8, kInner, 0);

    verticalCaption_ = new QLabel(chart_);
    verticalCaption_->setObjectName(setup.verticalCaption);
    horizontalCaption_ = new QLabel(chart_);
    horizontalCaption_->setObjectName(setup.horizontalCaption);
    for (QLabel* caption : {verticalCaption_, horizontalCaption_})
        UseCaptionFont(caption);
}

PortraitView::~PortraitView() = default;

void PortraitView::layoutForWindow(const QSize& windowSize)
{
    chart_->setGeometry(kColumnWidth, 0, width() - kColumnWidth, height());
    // Taken from the window's width, not the chart's: a window 1000 wide gives 440. placeCaptions
    // then limits it to what the chart can hold.
    verticalCaptionLeft_ = windowSize.width() / 2 - 60;
    placeCaptions();
}

Chart* PortraitView::pictureChart() const
{
    return chart_;
}

// Both conditions count: this view's own animation must be idle, and the shared lock must be free.
bool PortraitView::mayStart() const
{
    return controls_->state() == DrawingState::Idle && !context_.lock.isHeld();
}

Smoothing PortraitView::smoothing() const
{
    return smoothing_->chosen();
}

int PortraitView::smoothingCode() const
{
    // These codes are not those of the graph history: here least squares is 1, the spline 2 and
    // the smoothing spline 3, while there they are 2, 3 and 4.
    switch (smoothing()) {
    case Smoothing::Spline: return 2;
    case Smoothing::SmoothingSpline: return 3;
    case Smoothing::Lsm:
    case Smoothing::No: break;
    }
    return 1;
}

QString PortraitView::smoothingTitled(const QString& name) const
{
    return smoothing_->titled(name);
}

std::optional<double> PortraitView::smoothingStrength() const
{
    return smoothing_->strength();
}

void PortraitView::smoothColumn()
{
    AnalysisState& state = context_.state;
    // Each fit leaves its result in the shared state, where the derived class picks it up for
    // draw. No smoothing is treated as least squares, as in smoothingCode.
    switch (smoothing()) {
    case Smoothing::Spline: state.spline(); break;
    case Smoothing::SmoothingSpline: state.smoothingSpline(smoothingStrength()); break;
    case Smoothing::Lsm:
    case Smoothing::No: state.mnk(controls_->degree()); break;
    }
}

int PortraitView::degreeShown() const
{
    // Reads the number from the label's text; text that is not a number gives 0.
    return controls_->degreeLabel()->text().toInt();
}

void PortraitView::holdChoices()
{
    // endOfDrawing undoes this, so a construction that holds the choices has to end there.
    smoothing_->setChoicesEnabled(false);
}

void PortraitView::setCaptions(const QString& vertical, const QString& horizontal)
{
    verticalCaption_->setText(ShownPrefix(vertical));
    horizontalCaption_->setText(ShownPrefix(horizontal));
    // The labels take their new size first, because placeCaptions computes positions from their
    // width and height.
    for (QLabel* caption : {verticalCaption_, horizontalCaption_})
        caption->adjustSize();
    placeCaptions();
}

void PortraitView::placeCaptions()
{
    // Beside the top of the vertical axis, as the layout places it, or as
    // far left of the right edge as a long caption needs to end there.
    verticalCaption_->move(std::max(0, std::min(verticalCaptionLeft_, chart_->width() - verticalCaption_->width() - 4)),
                           4);
    // Just above the axis line through the chart's middle, never across it.
    horizontalCaption_->move(8, std::max(0, chart_->height() / 2 - horizontalCaption_->height() - 4));
}

void PortraitView::clearPortrait(const QString& title)
{
    chart_->clearSeries(0, title);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void PortraitView::resetZoom()
{
    chart_->resetZoom();
}

void PortraitView::constructClicked()
{
    RunCommand(
        window(), [this] { construct(); }, [this] { backToIdle(); });
}

void PortraitView::backToIdle()
{
    // A running drawing has to be stopped through the controls, whose aborted signal leads to
    // endOfDrawing. An idle view calls it directly, to free choices that construct may already
    // have held.
    if (controls_->state() != DrawingState::Idle)
        controls_->abort();
    else
        endOfDrawing();
}

// Takes over a prepared source and starts a new drawing; progressMaximum is in ticks or points, as
// the setup's progressCountsTicks decides.
void PortraitView::draw(const Source& source, int progressMaximum, const Units& units)
{
    units_ = units;
    // The axes choice is copied here, so changing it later does not affect this portrait until the
    // next construction.
    axes_ = context_.state.axes;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. Units are passed only for data units; without them the line is normalised.
    line_ = std::make_shared<const PortraitLine>(
        source.xs, source.xMax, source.ys, source.yMax, static_cast<std::size_t>(std::max(0, source.count)),
        axes_ == AxesChoice::DataUnits ? std::optional<PortraitLine::Units>({units.xUnit, units.yUnit}) : std::nullopt);
    // The line's own count of points, which for a spline differs from the source's count.
    count_ = static_cast<int>(line_->count());
    const bool spline = smoothing() != Smoothing::Lsm;
    // A spline advances by one whole interval a tick, least squares by one point.
    pointsPerTick_ = spline ? kSplinePointsPerInterval : 1;
    controls_->progressBar()->setMaximum(progressMaximum);
    // Needs line_, count_ and units_ of this drawing, so it follows their assignment.
    placeAxes();
    if (!controls_->animated()) {
        // A spline's points are made from its pieces as the chart draws
        // them.
        if (spline)
            chart_->setSeriesLine(0, line_);
        else
            appendPoints(0, count_);
        // Needed without animation too, since the choices were held before the drawing.
        endOfDrawing();
        chart_->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // The animation runs over the points of this drawing.
    nextPoint_ = 0;
    controls_->upDown()->setEnabled(false);
    controls_->animateCheck()->setEnabled(false);
    // Held until endOfDrawing, so that no other drawing starts on the shared state meanwhile.
    context_.lock.acquire();
    controls_->start(progressMaximum);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void PortraitView::placeAxes()
{
    const bool units = axes_ == AxesChoice::DataUnits;
    verticalCaption_->setVisible(!units);
    horizontalCaption_->setVisible(!units);
    if (!units) {
        unitAxes_->hide(kPortraitRange, kPortraitRange);
        return;
    }
    // The extent covers the complete line even when it is about to be animated, so the axes do not
    // shift as points appear.
    PlotExtent x;
    PlotExtent y;
    ForEachPoint(*line_, 0, static_cast<std::size_t>(count_), [&](std::size_t, const PlotPoint& p) {
        x.include(p.x);
        y.include(p.y);
    });
    unitAxes_->show(QCPRange(x.lower, x.upper), QCPRange(y.lower, y.upper), units_.xTitle, units_.yTitle,
                    context_.decimalSeparator);
}

// Adds the points from..to - 1 in stretches, which bounds the temporary buffer: 40000 points go
// over as 16384, 16384 and 7232.
void PortraitView::appendPoints(int from, int to)
{
    QVector<QCPCurveData> drawn;
    drawn.reserve(std::min<qsizetype>(to - from, kStretch));
    const auto handOver = [&] {
        chart_->curveSeries(0)->data()->add(drawn, true);
        drawn.clear();
    };
    ForEachPoint(*line_, static_cast<std::size_t>(from), static_cast<std::size_t>(to),
                 [&](std::size_t i, const PlotPoint& p) {
                     // The point's index is the curve parameter, by which QCPCurve sorts its data.
                     // Stretches therefore have to be added in ascending order, as handOver
                     // declares them sorted.
                     drawn.append(QCPCurveData(static_cast<double>(i), p.x, p.y));
                     if (drawn.size() == kStretch)
                         handOver();
                 });
    // Hands over the last, partly filled stretch.
    if (!drawn.isEmpty())
        handOver();
}

void PortraitView::tick()
{
    // The last step may be shorter: 120 points at 50 a tick end at 50, 100 and 120.
    const int end = std::min(nextPoint_ + pointsPerTick_, count_);
    appendPoints(nextPoint_, end);
    nextPoint_ = end;
    if (setup_.progressCountsTicks)
        controls_->advanceProgress();
    else
        controls_->progressBar()->setValue(end - 1);
    if (end >= count_)
        endOfDrawing();
}

// The common end of every drawing, reached from draw, the last tick, an abort or backToIdle; it
// restores what holdChoices and draw disabled.
void PortraitView::endOfDrawing()
{
    controls_->finish();
    smoothing_->setChoicesEnabled(true);
    controls_->animateCheck()->setEnabled(true);
    context_.lock.setLanguageEnabled(true);
    context_.lock.release();
}

void PortraitView::aborted()
{
    // An aborted portrait is removed entirely, points and captions, rather than left half drawn.
    chart_->clearSeries(0);
    setCaptions(QString(), QString());
    endOfDrawing();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void PortraitView::showZoomed(bool zoomed)
{
    // Numbered axes stay on the frame, zoomed or not.
    if (unitAxes_->shown())
        return;
    // A zoomed portrait shows neither its axes nor their captions: they
    // would stand somewhere inside the enlarged part.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        chart_->setMiddleAxisShown(orientation, !zoomed);
    // The frame's own axis lines stay hidden in both states; only the middle axes are switched.
    for (QCPAxis* frameAxis : {chart_->xAxis, chart_->yAxis})
        frameAxis->setBasePen(Qt::NoPen);
    verticalCaption_->setVisible(!zoomed);
    horizontalCaption_->setVisible(!zoomed);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}
