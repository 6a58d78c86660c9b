/*
 * Draws up to kSeriesCount columns as lines on one chart, raw or smoothed, normalised or in data
 * units, at once or point by point on a timer. construct() extracts the column, fits it, appends a
 * Graph to graphs_, sets the axes and hands over to graph(), which draws. state.seriesIndex is
 * both the number of finished graphs and the chart slot of the next one, so it rises only when a
 * drawing is complete. Undo, abort and Clear leave graphs_ as it is; the next construct() trims it
 * to seriesIndex. During an animated drawing the shared lock is held until timerend().
 */
#include "GraphView.h"
#include "ActionButton.h"
#include "AddedCaptions.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ColumnChooserBox.h"
#include "ColumnExtraction.h"
#include "ColumnGap.h"
#include "CountedCaptions.h"
#include "DrawingLock.h"
#include "GraphSeries.h"
#include "MainWindowNames.h"
#include "MessageText.h"
#include "Messages.h"
#include "NumberFormat.h"
#include "SampleInterval.h"
#include "SeriesBreaks.h"
#include "SeriesColours.h"
#include "SmoothingNames.h"
#include "SmoothingStrengthBox.h"
#include "TimeColumn.h"
#include "TimeInfoLabel.h"
#include "TimeText.h"
#include "UnitAxes.h"
#include "UpDown.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace {
using Names = MainWindowNames::Graph;

constexpr int kColumnWidth = 140;
// The time chooser's row under the column chooser.
constexpr int kTimeRow = 28;
// The smoothing spline's choice and its strength, two rows more in the
// Smoothing group.
constexpr int kStrengthRows = 44;
// The Graph info box's top under the animation panel, with Animate off,
// and how much lower it stands with the panel open.
constexpr int kGraphInfoTop = 330 + kTimeRow + kStrengthRows;
// The animation panel grows from 102 to 149 pixels when Animate is on, 47 more, so a shift of 48
// keeps the Graph info box clear of it.
constexpr int kGraphInfoShift = 48;
constexpr int kGraphInfoHeight = 86;
constexpr int kSplinePointsPerInterval = GraphSeries::kSplinePointsPerInterval;
const QCPRange kNormalisedX(0, 1);
const QCPRange kNormalisedY(-1.01, 1.01);
// One graph's record in state.graphHistory: the column, the smoothing code, the derivative flag
// and the degree's text. The history's length divided by four is the number of recorded graphs,
// which the abort and failure paths compare with seriesIndex.
constexpr int kRecordLines = 4;
// buildChart() adds one line per colour, and a slot number below kSeriesCount is used directly as
// a line index; a missing colour would leave a slot without a line.
static_assert(kSeriesColours.size() == GraphView::kSeriesCount);
}

// The controls come first because the chart's popup menu is filled with undo_, redo_, clear_ and
// the abort and pause actions of controls_.
GraphView::GraphView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    buildControls();
    buildChart();
}

GraphView::~GraphView() = default;

void GraphView::buildControls()
{
    const int inner = kColumnWidth - 8;
    chooser_ = new ColumnChooserBox(Names::kColumnChooser, this);
    chooser_->setGeometry(4, 8, inner, 24);
    timeChooser_ = new ColumnChooserBox(Names::kTimeChooser, this);
    timeChooser_->setEditable(false);
    timeChooser_->setGeometry(4, 8 + kTimeRow, inner, 24);
    // Item 0, the empty entry the choosers get, stands for time in samples.
    auto nameSamples = [this] {
        if (timeChooser_->count() > 0)
            timeChooser_->setItemText(0, AddedCaption("AxesTimeSamples", "Time: samples"));
    };
    // Filling the chooser puts a new row 0 in place, without this caption, so it is named again
    // whenever rows are inserted at the top. Rows added further down leave item 0 alone.
    connect(timeChooser_->model(), &QAbstractItemModel::rowsInserted, this,
            [nameSamples](const QModelIndex&, int first) {
                if (first == 0)
                    nameSamples();
            });
    FollowAddedCaptions(timeChooser_, nameSamples);

    smoothingGroup_ = new QGroupBox(QStringLiteral("Smoothing"), this);
    smoothingGroup_->setObjectName(Names::kSmoothingGroup);
    smoothingGroup_->setGeometry(4, 38 + kTimeRow, inner, 118 + kStrengthRows);
    no_ = new QRadioButton(QStringLiteral("No"), smoothingGroup_);
    no_->setObjectName(Names::kNoSmoothing);
    lsm_ = new QRadioButton(QStringLiteral("LSM"), smoothingGroup_);
    lsm_->setObjectName(Names::kLsm);
    spline_ = new QRadioButton(QStringLiteral("Spline"), smoothingGroup_);
    spline_->setObjectName(Names::kSpline);
    smoothingSpline_ = new QRadioButton(smoothingGroup_);
    smoothingSpline_->setObjectName(Names::kSmoothingSpline);
    FollowAddedCaptions(smoothingSpline_, [this] {
        smoothingSpline_->setText(AddedCaption("SmoothingSplineChoice", "Smoothing spline"));
    });
    int top = 20;
    for (QRadioButton* radio : {no_, lsm_, spline_, smoothingSpline_}) {
        radio->setGeometry(8, top, radio == smoothingSpline_ ? inner - 8 : 72, 20);
        top += 22;
    }
    strength_ = new SmoothingStrengthBox(Names::kSmoothingStrength, smoothingGroup_);
    strength_->setGeometry(26, top, inner - 34, 22);
    // Checked before the radio buttons are connected: smoothingClicked() uses controls_, which is
    // created further down. As no handler runs for this first choice, derivative_ is disabled by
    // hand below.
    no_->setChecked(true);
    derivative_ = new QCheckBox(QStringLiteral("Derivative"), smoothingGroup_);
    derivative_->setObjectName(Names::kDerivative);
    derivative_->setGeometry(8, 88 + kStrengthRows, inner - 12, 20);
    derivative_->setEnabled(false);
    // Changing the choice makes two buttons emit toggled, the one going off and the one going on.
    // Each handler acts on the second alone, so smoothingClicked() runs once per change.
    connect(no_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            smoothingClicked(Smoothing::No);
    });
    connect(lsm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            smoothingClicked(Smoothing::Lsm);
    });
    connect(spline_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            smoothingClicked(Smoothing::Spline);
    });
    connect(smoothingSpline_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            smoothingClicked(Smoothing::SmoothingSpline);
    });

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(Names::kConstruct);
    construct_->setGeometry(4, 162 + kTimeRow + kStrengthRows, inner, 27);
    construct_->setEnabled(false);
    // The condition given with the button holds while a chart slot is free; construct() repeats it
    // at its head, since Redo gets there without the button.
    context_.lock.addConstruct(construct_, [this] { return context_.state.seriesIndex < kSeriesCount; });
    connect(construct_, &QPushButton::clicked, this, &GraphView::consGraphClick);

    undo_ = new QAction(QStringLiteral("Undo"), this);
    undo_->setObjectName(Names::kUndoAction);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(QStringLiteral("Redo"), this);
    redo_->setObjectName(Names::kRedoAction);
    redo_->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    clear_ = new QAction(QStringLiteral("Clear"), this);
    clear_->setObjectName(Names::kClearAction);
    for (QAction* action : {undo_, redo_, clear_}) {
        action->setEnabled(false);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(undo_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { UndoActionExecute(); }); });
    connect(redo_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { RedoActionExecute(); }); });
    connect(clear_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { ClearActionExecute(); }); });
    auto* clearButton = new ActionButton(clear_, this);
    clearButton->setObjectName(Names::kClearButton);
    clearButton->setGeometry(4, 193 + kTimeRow + kStrengthRows, inner, 25);

    AnimationControlNames names = AnimationNamesOf<Names>();
    names.animateCaption = QStringLiteral("Animate:");
    names.panelHeightOff = 102;
    names.panelHeightOn = 149;
    controls_ = new AnimationControls(names, this, smoothingGroup_);
    controls_->panel()->setGeometry(4, 222 + kTimeRow + kStrengthRows, inner, names.panelHeightOff);
    controls_->upDown()->setGeometry(inner - 26, 40, 17, 24);
    controls_->degreeLabel()->setGeometry(inner - 50, 44, 22, 16);
    controls_->degreeLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls_->setTickHandler([this] { Timer1Timer(); });
    // Timer1Timer() adds points without redrawing the chart, so the redraw hangs on this signal.
    // Queued replots that pile up within one event-loop turn are merged into one.
    connect(controls_, &AnimationControls::ticksDone, this, [this] { chart_->replot(QCustomPlot::rpQueuedReplot); });
    connect(controls_, &AnimationControls::aborted, this, &GraphView::AbortActionExecute);
    // The panel's height depends on Animate, and the info box stands below the panel, so the
    // column is laid out again on each toggle.
    connect(controls_, &AnimationControls::animateToggled, this, &GraphView::placeGraphInfo);

    graphInfo_ = new QGroupBox(QStringLiteral("Graph info"), this);
    graphInfo_->setObjectName(Names::kGraphInfo);
    graphInfo_->setGeometry(4, kGraphInfoTop, inner, kGraphInfoHeight);
    nameLabel_ = new QLabel(graphInfo_);
    nameLabel_->setObjectName(Names::kInfoName);
    nameLabel_->setGeometry(6, 18, inner - 12, 36);
    nameLabel_->setWordWrap(true);
    nameLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timeLabel_ = new TimeInfoLabel(graphInfo_);
    timeLabel_->setObjectName(Names::kInfoTime);
    // Room for the name and the time on two lines above the bottom the one
    // line has always had.
    constexpr int kTimeBottom = 78;
    constexpr int kTwoLines = 32;
    timeLabel_->setGeometry(6, kTimeBottom - kTwoLines, inner - 12, kTwoLines);
    // Below where the Graph info box stands with the animation panel open.
    noticeLine()->setGeometry(4, kGraphInfoTop + kGraphInfoShift + kGraphInfoHeight + 6, inner, 0);
}

void GraphView::buildChart()
{
    chart_ = new Chart(this);
    chart_->setObjectName(Names::kChart);
    chart_->setFixedRanges({0, 1}, {-1.01, 1.01});
    chart_->setFrameAxisLabels(Qt::Vertical, true);
    chart_->setGrid(Qt::Vertical);
    chart_->setLegendShown(true);
    // The lines are created once and stay for the view's life. Undo, abort and Clear empty a slot
    // rather than remove it, so graph k is on line k throughout.
    for (const QColor& colour : kSeriesColours)
        chart_->addLineSeries(colour);
    // The middle horizontal axis is hidden while zoomed. Undoing the zoom brings it back on a
    // normalised chart only, as in data units the axes belong to unitAxes_.
    connect(chart_, &Chart::zoomed, this, [this] { chart_->setMiddleAxisShown(Qt::Horizontal, false); });
    connect(chart_, &Chart::zoomUndone, this,
            [this] { chart_->setMiddleAxisShown(Qt::Horizontal, !unitAxes_->shown()); });
    unitAxes_ = std::make_unique<UnitAxes>(*chart_);

    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(chart_);
    menu->setObjectName(Names::kPopupMenu);
    menu->addActions({undo_, redo_, clear_, abortAction(), pauseAction()});
    connect(chart_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(chart_->mapToGlobal(at)); });
}

QAction* GraphView::abortAction() const
{
    return controls_->abortAction();
}

QAction* GraphView::pauseAction() const
{
    return controls_->pauseAction();
}

QList<AnalysisView::ColumnChooser> GraphView::columnChoosers() const
{
    return {{chooser_, false}, {timeChooser_, true, true}};
}

void GraphView::layoutForWindow(const QSize&)
{
    placeGraphInfo();
}

Chart* GraphView::pictureChart() const
{
    return chart_;
}

GraphView::Smoothing GraphView::smoothing() const
{
    if (lsm_->isChecked())
        return Smoothing::Lsm;
    if (spline_->isChecked())
        return Smoothing::Spline;
    if (smoothingSpline_->isChecked())
        return Smoothing::SmoothingSpline;
    return Smoothing::No;
}

// True for both spline choices, which share the spline arrays in the state and are drawn in steps
// of a whole interval. The radio buttons may be read in the middle of a drawing because
// construct() disables them until it ends.
bool GraphView::splineDrawn() const
{
    return spline_->isChecked() || smoothingSpline_->isChecked();
}

// Without smoothing there is no fit to differentiate, so Derivative is unchecked as well as
// disabled: the titles and newGraph() read its check mark and would otherwise label a raw series
// as d(...).
void GraphView::smoothingClicked(Smoothing smoothing)
{
    derivative_->setEnabled(smoothing != Smoothing::No);
    if (smoothing == Smoothing::No)
        derivative_->setChecked(false);
    controls_->setDegreeActive(smoothing == Smoothing::Lsm);
    strength_->setEnabled(smoothing == Smoothing::SmoothingSpline);
}

void GraphView::placeGraphInfo()
{
    // Under the animation panel while the column has room for it; a window
    // too short for that gets the box beside the column's top, the chart
    // giving up a column's width, so the box never falls below the edge.
    const int underPanel = kGraphInfoTop + (controls_->animated() ? kGraphInfoShift : 0);
    // The notice below the box counts too, where it says something.
    const int noticeHeight = noticeLine()->isVisibleTo(this) ? noticeLine()->height() + 6 : 0;
    // The test takes the panel as open even when it is closed, so toggling Animate does not make
    // the box jump between its two places. With the constants above the column needs 402 + 48 + 86
    // = 536 pixels, plus the notice's height and a gap of 6 when a notice is visible.
    const bool fits = kGraphInfoTop + kGraphInfoShift + kGraphInfoHeight + noticeHeight <= height()
                      && underPanel + kGraphInfoHeight <= height();
    graphInfo_->move(fits ? 4 : kColumnWidth, fits ? underPanel : 8);
    // The notice line keeps to the box, so it too stays on the screen.
    const int noticeTop = (fits ? kGraphInfoTop + kGraphInfoShift : 8) + kGraphInfoHeight + 6;
    noticeLine()->move(fits ? 4 : kColumnWidth, noticeTop);
    // The chart starts at 140 when the box fits under the panel and at 280 when the box takes a
    // second column.
    const int chartLeft = fits ? kColumnWidth : 2 * kColumnWidth;
    chart_->setGeometry(chartLeft, 0, width() - chartLeft, height());
}

// backToIdle is passed as the way back when construct() fails part way; it unlocks the choices
// that construct() has disabled by then.
void GraphView::consGraphClick()
{
    RunCommand(
        window(), [this] { construct(); }, [this] { backToIdle(); });
}

// Runs in a fixed order: check that drawing may start, disable the choices, extract, resolve the
// time axis, fit, append the Graph, set the axes, draw, record. A refusal before the drawing
// leaves through endOfConstruction(), without which the choices would stay disabled.
void GraphView::construct()
{
    AnalysisState& state = context_.state;
    // Another drawing running (this view's or another view's) owns the
    // shared series: a second one must not start.
    if (state.seriesIndex >= kSeriesCount || controls_->state() != DrawingState::Idle || context_.lock.isHeld())
        return;
    state.columnError = false;
    chart_->resetZoom();
    controls_->timer()->setInterval(controls_->speed());

    clear_->setEnabled(false);
    controls_->upDown()->setEnabled(false);
    for (QWidget* choice :
         std::initializer_list<QWidget*>{no_, lsm_, spline_, smoothingSpline_, strength_, derivative_})
        choice->setEnabled(false);

    const int column = chosenItem(chooser_);
    // The value column is extracted before the time column is looked at, because chosenTimeAxis()
    // checks the times against state.seriesLength.
    if (!extractColumn(column)) {
        endOfConstruction();
        return;
    }
    // The time column counts in data units only: normalised, every graph
    // spans the chart's width whatever its time.
    const int timeColumn =
        state.axes == AxesChoice::DataUnits ? timeChooser_->columnAt(timeChooser_->currentIndex()) : -1;
    // One chart, one time axis: a graph against another time base would be
    // squeezed against the others' and misread.
    if (const QString other = otherTimeBase(timeColumn); !other.isEmpty()) {
        showGapNotice({}, {other});
        endOfConstruction();
        return;
    }
    QStringList timeNotices;
    const std::optional<TimeAxis> time = chosenTimeAxis(timeColumn, timeNotices);
    // chosenTimeAxis() has already told the user why the column was refused, so here the
    // construction just ends.
    if (!time) {
        endOfConstruction();
        return;
    }
    // Against a time column the smoothings fit over its values, so that an
    // irregular column gets the curve and the slope of its real times.
    const Smoothing chosen = smoothing();
    // Points into the local time axis, which lives until the end of this method and so outlasts
    // the fits below. Null stands for samples at a constant interval.
    const TArray* times = time->inSeconds() ? nullptr : &time->times();
    if (chosen == Smoothing::Lsm)
        state.mnk(controls_->degree(), times);
    else if (chosen == Smoothing::Spline)
        state.spline(times);
    else if (chosen == Smoothing::SmoothingSpline)
        state.smoothingSpline(strength_->strength(), times);

    const int n = state.seriesLength;
    controls_->progressBar()->setMaximum(n);
    // Drops the entries that Undo, an abort or Clear left behind, so that the new graph's index in
    // graphs_ equals its chart slot. After five graphs and two undos, seriesIndex is 3: entries 3
    // and 4 go and the new graph becomes entry 3.
    graphs_.resize(static_cast<std::size_t>(state.seriesIndex));
    graphs_.push_back(newGraph(*time));
    graphs_.back().column = {column, chooser_->currentText()};
    // Taken from the raw series even for a smoothed graph or a derivative; on a normalised chart
    // the info box shows this value as "max=".
    graphs_.back().rawMax = PresentMaxm(state.rawSeries, state.seriesLength);
    graphs_.back().timeNotices = timeNotices;
    graphs_.back().timeColumn = timeColumn;
    // Must precede describeGraphs() and graph(): it brings chartAxes_ up to date, which both read
    // to choose titles, texts and coordinates.
    placeGraphs();
    describeGraphs(graphs_.size());

    // The last... fields are what Redo puts back into the controls. They hold one graph's
    // settings, not a stack, and Undo does not change them.
    state.lastColumn = column;
    state.lastDegree = controls_->degree();
    // These codes differ from those in graphHistory below. Here LSM is 1, Spline 2, No 3 and the
    // smoothing spline 4; in the history No is 1, LSM 2, Spline 3 and the smoothing spline 4.
    // RedoActionExecute() decodes this set.
    state.lastSmoothing = chosen == Smoothing::Spline            ? 2
                          : chosen == Smoothing::No              ? 3
                          : chosen == Smoothing::SmoothingSpline ? 4
                                                                 : 1;
    state.lastStrength = strength_->strength();
    state.lastDerivative = derivative_->isChecked();

    // Drawn at once, the graph is counted in seriesIndex when this returns. Animated, it is
    // counted on the last tick, so the record appended below puts the history one graph ahead
    // until then; that surplus is how an abort knows there is a record to remove.
    graph();

    if (state.dataLoaded) {
        state.graphHistory << QString::number(column)
                           << QString::number(chosen == Smoothing::No                ? 1
                                              : chosen == Smoothing::Lsm             ? 2
                                              : chosen == Smoothing::SmoothingSpline ? 4
                                                                                     : 3)
                           << QString::number(derivative_->isChecked() ? 1 : 0) << controls_->degreeLabel()->text();
        // Keeps the two side lists in step with the history, which Undo and Clear shorten without
        // touching them. For a third graph the history has 12 lines, 12 / 4 - 1 = 2, so both lists
        // are cut or padded to two entries before the third is appended.
        state.graphTimeColumns.resize(state.graphHistory.size() / kRecordLines - 1);
        state.graphTimeColumns << timeColumn;
        state.graphStrengths.resize(state.graphTimeColumns.size() - 1);
        state.graphStrengths << (chosen == Smoothing::SmoothingSpline ? strength_->strength() : std::nullopt);
    }
    emit graphRecorded();
    // While this view animates, Undo would take away the series being drawn.
    undo_->setEnabled(controls_->state() == DrawingState::Idle);
}

// Returns the message for the first finished graph whose time column differs from the wanted one,
// or an empty string when all agree. Column -1 means samples. The bound is seriesIndex, not the
// size of graphs_, so graphs that were undone do not block a new time base.
QString GraphView::otherTimeBase(int timeColumn) const
{
    const auto drawn = static_cast<std::size_t>(context_.state.seriesIndex);
    for (std::size_t k = 0; k < std::min(drawn, graphs_.size()); ++k) {
        const int shown = graphs_[k].timeColumn;
        if (shown == timeColumn)
            continue;
        const auto named = [this](int column) {
            return column < 0 ? AddedCaption("TimeBaseSamples", "samples")
                              : QStringLiteral("'%1'").arg(ShownPrefix(context_.table.Cells(column, 0)));
        };
        return AddedCaption("TimeBaseOther", "The chart shows graphs against %1; clear it to draw against %2.")
            .arg(named(shown), named(timeColumn));
    }
    return QString();
}

QString GraphView::smoothingSplineTitle() const
{
    // The strength it was made with: the automatic one names itself "auto".
    return SmoothingSplineTitle(chooser_->chosenName(), strength_->strength());
}

// The suffix goes inside the derivative's brackets: a column U smoothed by LSM becomes "U-L", and
// its derivative "d(U-L)". The smoothing spline's title is built from the name already, so it
// replaces the text instead of extending it.
QString GraphView::graphTitle() const
{
    QString title = chooser_->chosenName();
    if (lsm_->isChecked())
        title += QStringLiteral("-L");
    else if (spline_->isChecked())
        title += QStringLiteral("-S");
    else if (smoothingSpline_->isChecked())
        title = smoothingSplineTitle();
    if (derivative_->isChecked())
        title = QStringLiteral("d(") + title + QStringLiteral(")");
    return title;
}

QString GraphView::unitTitle() const
{
    QString title = chooser_->chosenName();
    if (lsm_->isChecked())
        title += QStringLiteral(" - ") + LsmLegendName(controls_->degree());
    else if (spline_->isChecked())
        title += QStringLiteral(" - ") + SplineLegendName();
    else if (smoothingSpline_->isChecked())
        title = smoothingSplineTitle();
    return derivative_->isChecked() ? QStringLiteral("d(") + title + QStringLiteral(")/dt") : title;
}

// Gives the time axis for the extracted series, or nothing after showing an error. No time column
// means the constant sample interval. Remarks that do not stop the drawing, such as an assumed
// order of day and month, go into `notices` and are kept with the graph.
std::optional<TimeAxis> GraphView::chosenTimeAxis(int timeColumn, QStringList& notices) const
{
    if (timeColumn < 0)
        return TimeAxis(context_.state.secondsPerSample);
    const int n = context_.state.seriesLength;
    const std::optional<TimeColumnValues> times =
        ReadTimeColumn(context_.table, timeColumn, context_.decimalSeparator,
                       AddedCaption("TimeNoDateTime", "The column '%1' holds no date-time at row %2: '%3'."));
    const TArray values = times ? times->values : TArray();
    const QString name = timeChooser_->chosenName();
    // A column that could not be read goes through the same check as an empty array. `times` is
    // dereferenced only in the branch without a fault, so that branch relies on the check refusing
    // an empty array.
    const TimeColumnFault fault = CheckTimeColumn(values, n);
    if (fault.kind == TimeColumnFault::None) {
        if (times->orderAssumed)
            notices << (times->dayFirst ? AddedCaption("TimeDayFirstAssumed",
                                                       "No date in '%1' tells day from month: day first is taken.")
                                        : AddedCaption("TimeMonthFirstAssumed",
                                                       "No date in '%1' tells day from month: month first is taken."))
                           .arg(ShownPrefix(name));
        return TimeAxis(name, values, times->dates);
    }
    // fault.where has two meanings: for a column that is too short it is the number of values
    // found, otherwise the row at which the times stop increasing.
    const QString message =
        fault.kind == TimeColumnFault::Shorter
            ? CountedCaption("AxesTimeShorter", fault.where,
                             "The time column '%1' holds %2 value, fewer than the %3 of '%4': nothing is drawn.",
                             "The time column '%1' holds %2 values, fewer than the %3 of '%4': nothing is drawn.")
                  .arg(ShownPrefix(name), GroupedCount(fault.where, context_.decimalSeparator),
                       GroupedCount(n, context_.decimalSeparator), chooser_->currentText())
            : AddedCaption("AxesTimeNotIncreasing",
                           "The time column '%1' does not increase at row %2: nothing is drawn.")
                  .arg(ShownPrefix(name), QString::number(fault.where));
    ShowMessage(window(), MessageKind::Error, message);
    return std::nullopt;
}

// Reads the state's arrays and the controls as they stand, so it has to run after the fit and
// before either changes. The derivative flag picks the matching array and extreme together; mixing
// them would scale the curve by the wrong maximum.
GraphView::Graph GraphView::newGraph(const TimeAxis& time) const
{
    const AnalysisState& state = context_.state;
    const bool derivative = derivative_->isChecked();
    const QString name = chooser_->chosenName();
    Graph graph;
    if (splineDrawn()) {
        graph.series =
            std::make_shared<GraphSeries>(state.splinePoints, derivative ? state.splineDerivMax : state.splineMax,
                                          state.seriesLength, derivative, time);
    } else {
        const bool lsm = smoothing() == Smoothing::Lsm;
        const TArray& values = lsm ? (derivative ? state.lsmDeriv : state.lsmSeries) : state.rawSeries;
        const double extreme = lsm ? (derivative ? state.lsmDerivMax : state.lsmMax) : state.rawMax;
        graph.series = std::make_shared<GraphSeries>(values, extreme, state.seriesLength, false, derivative, time);
    }
    // Both titles are fixed now, because a later change of axes renames the graph in drawWhole(),
    // when the controls may show other choices.
    graph.normalisedTitle = graphTitle();
    graph.unitTitle = unitTitle();
    graph.valueTitle = derivative ? QStringLiteral("d(") + name + QStringLiteral(")/dt") : name;
    graph.timeTitle = time.inSeconds() ? AddedCaption("AxesSeconds", "t, s") : time.columnName();
    return graph;
}

void GraphView::placeGraphs()
{
    const AxesChoice axes = context_.state.axes;
    // Graphs drawn under the former axes have coordinates of the wrong kind, so they are drawn
    // again. The last entry is left out, as graph() is about to draw it: with three graphs, 0 and
    // 1 are redrawn here.
    if (axes != chartAxes_) {
        chartAxes_ = axes;
        for (int k = 0; k + 1 < static_cast<int>(graphs_.size()); ++k)
            drawWhole(k);
    }
    if (axes == AxesChoice::Normalised) {
        unitAxes_->hide(kNormalisedX, kNormalisedY);
        return;
    }
    PlotExtent x;
    PlotExtent y;
    QStringList valueTitles;
    QStringList timeTitles;
    // The ranges are the union of all graphs' extents, so a new graph can widen the axes but not
    // push an earlier one out of view. Equal titles are listed once: a column U drawn raw and then
    // smoothed gives the value axis a single "U".
    for (const Graph& graph : graphs_) {
        x.include(graph.series->unitX());
        y.include(graph.series->unitY());
        if (!valueTitles.contains(graph.valueTitle))
            valueTitles << graph.valueTitle;
        if (!timeTitles.contains(graph.timeTitle))
            timeTitles << graph.timeTitle;
    }
    // Dates on the time axis when every graph is timed by a date-time column.
    std::optional<DateTimeAxis> dates = graphs_.front().series->time().dates();
    for (const Graph& graph : graphs_) {
        if (!graph.series->time().dates())
            dates.reset();
    }
    unitAxes_->show(QCPRange(x.lower, x.upper), QCPRange(y.lower, y.upper), timeTitles.join(QStringLiteral(", ")),
                    valueTitles.join(QStringLiteral(", ")), context_.decimalSeparator, dates);
}

// Replaces whatever line `index` shows with the complete graph in the current axes. It serves both
// a new graph drawn at once and earlier graphs after a change of axes.
void GraphView::drawWhole(int index)
{
    const Graph& graph = graphs_[static_cast<std::size_t>(index)];
    chart_->clearSeries(index, chartAxes_ == AxesChoice::DataUnits ? graph.unitTitle : graph.normalisedTitle);
    // A spline's points are made from its pieces as the chart draws them,
    // per pixel column.
    if (graph.series->spline()) {
        // The line object shares ownership of the series, so the chart can go on drawing it after
        // graphs_ is trimmed or reallocated.
        chart_->setSeriesLine(index, std::make_shared<const GraphLine>(graph.series, chartAxes_));
        return;
    }
    const int count = graph.series->count();
    QVector<QCPGraphData> points(count);
    for (int i = 0; i < count; ++i) {
        const GraphSeries::Point p = graph.series->point(chartAxes_, i);
        points[i] = QCPGraphData(p.x, p.y);
    }
    // The true tells QCustomPlot that the points are already sorted by x, which spares a sort. It
    // holds because they are in sample order and a time column that does not increase is refused
    // before a graph is made.
    chart_->lineSeries(index)->data()->set(points, true);
}

// Describes the first `count` graphs, as graphs_ may hold undone ones behind them. construct()
// passes the full size, which includes the graph not yet counted in seriesIndex; Undo and abort
// pass seriesIndex.
void GraphView::describeGraphs(std::size_t count)
{
    // Every graph's gap, each column once; what the time column gave to
    // note, of the last graph, as it was said when it was constructed.
    QList<ChosenColumn> columns;
    count = std::min(count, graphs_.size());
    for (std::size_t k = 0; k < count; ++k) {
        const Graph& graph = graphs_[k];
        const bool told = std::any_of(columns.begin(), columns.end(),
                                      [&graph](const ChosenColumn& c) { return c.index == graph.column.index; });
        if (!told)
            columns << graph.column;
    }
    // The notice is set before placeGraphInfo(), since its height decides whether the info box
    // still fits under the panel.
    showGapNotice(columns, count > 0 ? graphs_[count - 1].timeNotices : QStringList());
    placeGraphInfo();
    if (count == 0) {
        nameLabel_->clear();
        nameLabel_->setToolTip(QString());
        timeLabel_->clear();
        return;
    }
    const Graph& last = graphs_[count - 1];
    nameLabel_->setText(infoText(last));
    nameLabel_->setToolTip(last.column.name);
    timeLabel_->setText(timeText(last, last.series->count() - 1));
}

QString GraphView::infoText(const Graph& graph) const
{
    const QChar separator = context_.decimalSeparator;
    if (chartAxes_ == AxesChoice::Normalised) {
        // The name on its line, its start kept where it is too long for the
        // box; "max=" and the number together on the next.
        const QString& name = graph.column.name;
        return nameLabel_->fontMetrics().elidedText(name, Qt::ElideRight, nameLabel_->width())
               + QStringLiteral("\nmax= ") + NumberToText(graph.rawMax, separator);
    }
    // Six significant digits: the narrow box holds both extremes on two
    // lines, and the legend names the graph.
    const auto shown = [separator](double value) {
        // For example 1234567.8 is shown as 1.23457e+06, or 1,23457e+06 where the separator is a
        // comma.
        return QString::number(value, 'g', 6).replace(QLatin1Char('.'), separator);
    };
    const PlotExtent& y = graph.series->unitY();
    return QStringLiteral("min= ") + shown(y.lower) + QStringLiteral("\nmax= ") + shown(y.upper);
}

// `point` counts drawn points, which for a spline are finer than the samples, so sampleAt() turns
// it into a place in the series before the time is looked up. A normalised chart gives the running
// time in seconds even if the graph has a time column.
QString GraphView::timeText(const Graph& graph, int point) const
{
    const GraphSeries& series = *graph.series;
    if (chartAxes_ == AxesChoice::Normalised || series.time().inSeconds())
        return TimeText(WholeSecondsAt(point, series.spline(), context_.state.secondsPerSample));
    const double time = series.time().at(series.sampleAt(point));
    return series.time().columnName() + QStringLiteral("= ")
           + (series.time().dates() ? DurationText(time, context_.decimalSeparator)
                                    : NumberToText(time, context_.decimalSeparator));
}

// Takes the last entry of graphs_ as the graph being drawn, which holds from its push in
// construct() until the drawing ends.
QCPGraphData GraphView::pointAt(int index) const
{
    const GraphSeries::Point p = graphs_.back().series->point(chartAxes_, index);
    return QCPGraphData(p.x, p.y);
}

// Starts or completes the drawing of the graph just appended. The animated branch returns at once
// with seriesIndex unchanged and leaves the rest to Timer1Timer(); the other branch finishes
// everything here.
void GraphView::graph()
{
    AnalysisState& state = context_.state;
    QCPGraph* target = chart_->lineSeries(state.seriesIndex);
    target->setName(chartAxes_ == AxesChoice::DataUnits ? graphs_.back().unitTitle : graphs_.back().normalisedTitle);
    if (controls_->animated()) {
        nextPoint_ = 0;
        drawingEnd_ = splineDrawn() ? state.splineCount : state.seriesLength;
        controls_->animateCheck()->setEnabled(false);
        undo_->setEnabled(false);
        redo_->setEnabled(false);
        // The progress counts samples, not points, for splines too, because one tick draws a whole
        // spline interval.
        const int progressMaximum = state.seriesLength;
        // Held from here to timerend(), so that construct() refuses a second drawing while the
        // ticks still read the shared series.
        context_.lock.acquire();
        controls_->start(progressMaximum);
        chart_->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    drawAtOnce();
    // Raised after drawAtOnce(), which uses the old value as the slot, and before the refresh,
    // because the condition registered for Construct compares seriesIndex with the number of
    // slots.
    ++state.seriesIndex;
    context_.lock.refresh();
    endOfConstruction();
}

void GraphView::drawAtOnce()
{
    drawWhole(context_.state.seriesIndex);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

// One tick: a single value, or one interval's points for a spline. Spline points are added as
// plain data here, whereas drawWhole() gives the chart a line made from the pieces.
void GraphView::Timer1Timer()
{
    AnalysisState& state = context_.state;
    const bool splineDrawing = splineDrawn();
    timeLabel_->setText(timeText(graphs_.back(), nextPoint_));
    QCPGraph* target = chart_->lineSeries(state.seriesIndex);
    const int step = splineDrawing ? kSplinePointsPerInterval : 1;
    // The second condition stops a last step that has fewer points left than a full interval.
    for (int k = 0; k < step && nextPoint_ < drawingEnd_; ++k) {
        target->data()->add(pointAt(nextPoint_));
        ++nextPoint_;
    }
    controls_->advanceProgress();
    if (nextPoint_ >= drawingEnd_) {
        // Counted before timerend(), which sets Undo and Redo from seriesIndex: after the first
        // graph it goes from 0 to 1 and Undo becomes available, and after the last free slot is
        // used Redo stays off.
        ++state.seriesIndex;
        timerend();
    }
}

// Undoes the disabling at the start of construct(). The degree, the strength and Derivative come
// back only where the checked smoothing uses them. Clear is enabled regardless of the number of
// graphs, so callers that may end with none set it again afterwards.
void GraphView::endOfConstruction()
{
    clear_->setEnabled(true);
    context_.lock.setLanguageEnabled(true);
    for (QRadioButton* radio : {no_, lsm_, spline_, smoothingSpline_})
        radio->setEnabled(true);
    controls_->upDown()->setEnabled(lsm_->isChecked());
    strength_->setEnabled(smoothingSpline_->isChecked());
    derivative_->setEnabled(!no_->isChecked());
}

// Common end of an animated drawing, whether it was completed or aborted; the caller has already
// raised seriesIndex in the first case and leaves it alone in the second.
void GraphView::timerend()
{
    const AnalysisState& state = context_.state;
    controls_->finish();
    controls_->animateCheck()->setEnabled(true);
    context_.lock.release();
    endOfConstruction();
    redo_->setEnabled(state.seriesIndex < kSeriesCount);
    undo_->setEnabled(state.seriesIndex > 0);
}

void GraphView::backToIdle()
{
    // A construction that failed leaves nothing half drawn and no record.
    AnalysisState& state = context_.state;
    // A failure during an animated drawing is handed to the controls' abort, whose aborted signal
    // is connected to AbortActionExecute(), where the slot and the record are cleaned up. The
    // lines below deal with a failure outside the animation.
    if (controls_->state() != DrawingState::Idle) {
        controls_->abort();
        return;
    }
    // graph() names the line before it has points, so a slot that is still empty may carry the
    // failed graph's title in the legend.
    if (state.seriesIndex < kSeriesCount && chart_->pointCount(state.seriesIndex) == 0)
        chart_->clearSeries(state.seriesIndex);
    // More than four lines per finished graph means that the failed one was already recorded. With
    // two finished graphs, 12 lines exceed 8 and the last four go; with 8 lines nothing is
    // removed.
    if (state.graphHistory.size() > qsizetype{kRecordLines} * state.seriesIndex)
        removeLastRecord();
    context_.lock.release();
    endOfConstruction();
    clear_->setEnabled(state.seriesIndex > 0);
    undo_->setEnabled(state.seriesIndex > 0);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

// Limited to the lines there are: a graph drawn while state.dataLoaded is false leaves no record,
// yet Undo calls this for it too, and erasing from before the beginning would be undefined.
void GraphView::removeLastRecord()
{
    QStringList& history = context_.state.graphHistory;
    history.erase(history.end() - std::min<qsizetype>(kRecordLines, history.size()), history.end());
}

void GraphView::AbortActionExecute()
{
    AnalysisState& state = context_.state;
    timerend();
    // The notice keeps to the graphs left; "Graph info" empties.
    describeGraphs(static_cast<std::size_t>(state.seriesIndex));
    nameLabel_->clear();
    timeLabel_->clear();
    // An aborted graph was never counted, so seriesIndex is still the slot of the half-drawn line,
    // and the finished graphs below it stay.
    chart_->clearSeries(state.seriesIndex);
    clear_->setEnabled(state.seriesIndex > 0);
    undo_->setEnabled(state.seriesIndex > 0);
    if (state.graphHistory.size() > qsizetype{kRecordLines} * state.seriesIndex)
        removeLastRecord();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

// Takes away the last finished graph. Its entry stays in graphs_ and is ignored, because
// describeGraphs() gets the reduced count and the next construct() trims the rest.
void GraphView::UndoActionExecute()
{
    AnalysisState& state = context_.state;
    if (state.seriesIndex == 0 || controls_->state() != DrawingState::Idle)
        return;
    --state.seriesIndex;
    chart_->clearSeries(state.seriesIndex);
    removeLastRecord();
    describeGraphs(static_cast<std::size_t>(state.seriesIndex));
    context_.lock.setConstructEnabled(construct_, true);
    if (state.seriesIndex == 0) {
        undo_->setEnabled(false);
        clear_->setEnabled(false);
    }
    redo_->setEnabled(true);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

// Rebuilds the last constructed graph by putting its settings back into the controls and running
// the usual construction, so the column is extracted and fitted anew. Animate is switched off
// first, so the graph appears at once.
void GraphView::RedoActionExecute()
{
    const AnalysisState& state = context_.state;
    if (controls_->state() != DrawingState::Idle || state.seriesIndex >= kSeriesCount || context_.lock.isHeld())
        return;
    controls_->animateCheck()->setChecked(false);
    QRadioButton* radio = state.lastSmoothing == 1   ? lsm_
                          : state.lastSmoothing == 2 ? spline_
                          : state.lastSmoothing == 4 ? smoothingSpline_
                                                     : no_;
    // Checked before Derivative is restored: the toggled signal runs smoothingClicked(), which may
    // enable or clear the derivative box and would undo a value set earlier.
    radio->setChecked(true);
    strength_->setStrength(state.lastStrength);
    derivative_->setChecked(state.lastDerivative);
    chooser_->setCurrentIndex(state.lastColumn);
    controls_->upDown()->setPosition(state.lastDegree);
    // Only one graph's settings are remembered, so Redo works once after an Undo; drawing at once
    // does not touch this action again.
    redo_->setEnabled(false);
    consGraphClick();
}

// Empties the used slots from the last to the first and resets the count and the history. The
// entries of graphs_ and the side lists of time columns and strengths remain until the next
// construct() cuts them to size.
void GraphView::ClearActionExecute()
{
    AnalysisState& state = context_.state;
    if (controls_->state() != DrawingState::Idle)
        return;
    for (int k = state.seriesIndex; k >= 1; --k)
        chart_->clearSeries(k - 1);
    state.seriesIndex = 0;
    context_.lock.setConstructEnabled(construct_, true);
    clear_->setEnabled(false);
    state.graphHistory.clear();
    // With a count of 0 the gap notice and both info labels are emptied, and the info box is
    // placed again now that the notice takes no room.
    describeGraphs(0);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    emit historyCleared();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}
