#include "GraphView.h"
#include "ActionButton.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "ColumnChooserBox.h"
#include "Chart.h"
#include "DrawingLock.h"
#include "Messages.h"
#include "RunConstruct.h"
#include "NumberFormat.h"
#include "SeriesColours.h"
#include "TimeText.h"
#include "UpDown.h"
#include "tvcalc.h"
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
constexpr int kColumnWidth = 140;
constexpr int kGraphInfoShift = 48;
constexpr int kSplinePointsPerInterval = 50;
constexpr int kRecordLines = 4;
static_assert(kSeriesColours.size() == GraphView::kSeriesCount);
}

GraphView::GraphView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    buildControls();
    buildChart();
}

void GraphView::buildControls()
{
    const int inner = kColumnWidth - 8;
    chooser_ = new ColumnChooserBox(QStringLiteral("ComboBox1"), this);
    chooser_->setGeometry(4, 8, inner, 24);

    smoothingGroup_ = new QGroupBox(QStringLiteral("Smoothing"), this);
    smoothingGroup_->setObjectName(QStringLiteral("GroupBox5"));
    smoothingGroup_->setGeometry(4, 38, inner, 118);
    no_ = new QRadioButton(QStringLiteral("No"), smoothingGroup_);
    no_->setObjectName(QStringLiteral("RadioButton3"));
    lsm_ = new QRadioButton(QStringLiteral("LSM"), smoothingGroup_);
    lsm_->setObjectName(QStringLiteral("RadioButton1"));
    spline_ = new QRadioButton(QStringLiteral("Spline"), smoothingGroup_);
    spline_->setObjectName(QStringLiteral("RadioButton2"));
    int top = 20;
    for (QRadioButton* radio : {no_, lsm_, spline_}) {
        radio->setGeometry(8, top, 72, 20);
        top += 22;
    }
    no_->setChecked(true);
    derivative_ = new QCheckBox(QStringLiteral("Derivative"), smoothingGroup_);
    derivative_->setObjectName(QStringLiteral("CheckBox5"));
    derivative_->setGeometry(8, 88, inner - 12, 20);
    derivative_->setEnabled(false);
    connect(no_, &QRadioButton::toggled, this, [this](bool on) { if (on) smoothingClicked(Smoothing::No); });
    connect(lsm_, &QRadioButton::toggled, this, [this](bool on) { if (on) smoothingClicked(Smoothing::Lsm); });
    connect(spline_, &QRadioButton::toggled, this, [this](bool on) { if (on) smoothingClicked(Smoothing::Spline); });

    consGraph_ = new QPushButton(QStringLiteral("Construct"), this);
    consGraph_->setObjectName(QStringLiteral("consGraph"));
    consGraph_->setGeometry(4, 162, inner, 27);
    consGraph_->setEnabled(false);
    context_.lock.addConstruct(consGraph_, [this] { return context_.state.seriesIndex < kSeriesCount; });
    connect(consGraph_, &QPushButton::clicked, this, &GraphView::consGraphClick);

    undo_ = new QAction(QStringLiteral("Undo"), this);
    undo_->setObjectName(QStringLiteral("UndoAction"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(QStringLiteral("Redo"), this);
    redo_->setObjectName(QStringLiteral("RedoAction"));
    redo_->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    clear_ = new QAction(QStringLiteral("Clear"), this);
    clear_->setObjectName(QStringLiteral("ClearAction"));
    for (QAction* action : {undo_, redo_, clear_}) {
        action->setEnabled(false);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(undo_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { UndoActionExecute(); }); });
    connect(redo_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { RedoActionExecute(); }); });
    connect(clear_, &QAction::triggered, this, [this] { RunCommand(window(), [this] { ClearActionExecute(); }); });
    auto* clearButton = new ActionButton(clear_, this);
    clearButton->setObjectName(QStringLiteral("BClear"));
    clearButton->setGeometry(4, 193, inner, 25);

    AnimationControlNames names;
    names.timer = QStringLiteral("Timer1");
    names.trackBar = QStringLiteral("TrackBar1");
    names.speedLabel = QStringLiteral("Label12");
    names.pauseButton = QStringLiteral("BStartStop");
    names.abortButton = QStringLiteral("Button1");
    names.pauseAction = QStringLiteral("SSAction");
    names.abortAction = QStringLiteral("AbortAction");
    names.progressBar = QStringLiteral("ProgressBar1");
    names.animateCheck = QStringLiteral("CheckBox1");
    names.animateCaption = QStringLiteral("Animate:");
    names.panel = QStringLiteral("GroupBox2");
    names.panelHeightOff = 102;
    names.panelHeightOn = 149;
    names.upDown = QStringLiteral("UpDown2");
    names.degreeLabel = QStringLiteral("Label11");
    controls_ = new AnimationControls(names, this, smoothingGroup_);
    controls_->panel()->setGeometry(4, 222, inner, names.panelHeightOff);
    controls_->upDown()->setGeometry(inner - 26, 40, 17, 24);
    controls_->degreeLabel()->setGeometry(inner - 50, 44, 22, 16);
    controls_->degreeLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls_->setTickHandler([this] { Timer1Timer(); });
    connect(controls_, &AnimationControls::ticksDone, this, [this] { chart_->replot(QCustomPlot::rpQueuedReplot); });
    connect(controls_, &AnimationControls::aborted, this, &GraphView::AbortActionExecute);
    connect(controls_, &AnimationControls::animateToggled, this, &GraphView::moveGraphInfo);

    graphInfo_ = new QGroupBox(QStringLiteral("Graph info"), this);
    graphInfo_->setObjectName(QStringLiteral("GroupBox3"));
    graphInfo_->setGeometry(4, 330, inner, 86);
    nameLabel_ = new QLabel(graphInfo_);
    nameLabel_->setObjectName(QStringLiteral("Label4"));
    nameLabel_->setGeometry(6, 18, inner - 12, 36);
    nameLabel_->setWordWrap(true);
    nameLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timeLabel_ = new QLabel(graphInfo_);
    timeLabel_->setObjectName(QStringLiteral("Label5"));
    timeLabel_->setGeometry(6, 58, inner - 12, 20);
}

void GraphView::buildChart()
{
    chart_ = new Chart(this);
    chart_->setObjectName(QStringLiteral("Chart1"));
    chart_->setFixedRanges({0, 1}, {-1.01, 1.01});
    chart_->setFrameAxisLabels(Qt::Vertical, true);
    chart_->setGrid(Qt::Vertical);
    chart_->setLegendShown(true);
    for (const QColor& colour : kSeriesColours)
        chart_->addLineSeries(colour);
    connect(chart_, &Chart::zoomed, this, [this] { chart_->setMiddleAxisShown(Qt::Horizontal, false); });
    connect(chart_, &Chart::zoomUndone, this, [this] { chart_->setMiddleAxisShown(Qt::Horizontal, true); });

    chart_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(chart_);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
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
    return {{chooser_, false}};
}

void GraphView::layoutForWindow(const QSize&)
{
    chart_->setGeometry(kColumnWidth, 0, width() - kColumnWidth, height());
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
    return Smoothing::No;
}

void GraphView::smoothingClicked(Smoothing smoothing)
{
    derivative_->setEnabled(smoothing != Smoothing::No);
    if (smoothing == Smoothing::No)
        derivative_->setChecked(false);
    controls_->setDegreeActive(smoothing == Smoothing::Lsm);
}

void GraphView::moveGraphInfo(bool animateOn)
{
    graphInfo_->move(graphInfo_->x(), graphInfo_->y() + (animateOn ? kGraphInfoShift : -kGraphInfoShift));
}

void GraphView::consGraphClick()
{
    RunConstruct(window(), [this] { construct(); }, [this] { backToIdle(); });
}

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
    for (QWidget* choice : {static_cast<QWidget*>(no_), static_cast<QWidget*>(lsm_),
                            static_cast<QWidget*>(spline_), static_cast<QWidget*>(derivative_)})
        choice->setEnabled(false);

    const int column = chosenItem(chooser_);
    if (!extractColumn(column)) {
        endOfConstruction();
        return;
    }
    const Smoothing chosen = smoothing();
    if (chosen == Smoothing::Lsm)
        state.mnk(controls_->degree());
    else if (chosen == Smoothing::Spline)
        state.spline();

    const int n = state.seriesLength;
    controls_->progressBar()->setMaximum(n);
    timeLabel_->setText(TimeText((n - 1) / 2));
    nameLabel_->setText(chooser_->currentText() + QStringLiteral(" max= ")
                        + NumberToText(Maxm(state.rawSeries, n), context_.decimalSeparator));

    state.lastColumn = column;
    state.lastDegree = controls_->degree();
    state.lastSmoothing = chosen == Smoothing::Spline ? 2 : chosen == Smoothing::No ? 3 : 1;
    state.lastDerivative = derivative_->isChecked();

    graph();

    if (state.dataLoaded) {
        state.graphHistory << QString::number(column)
                           << QString::number(chosen == Smoothing::No ? 1 : chosen == Smoothing::Lsm ? 2 : 3)
                           << QString::number(derivative_->isChecked() ? 1 : 0)
                           << controls_->degreeLabel()->text();
    }
    emit graphRecorded();
    // While this view animates, Undo would take away the series being drawn.
    undo_->setEnabled(controls_->state() == DrawingState::Idle);
}

QString GraphView::graphTitle() const
{
    QString title = chooser_->currentText();
    if (lsm_->isChecked())
        title += QStringLiteral("-L");
    else if (spline_->isChecked())
        title += QStringLiteral("-S");
    if (derivative_->isChecked())
        title = QStringLiteral("d(") + title + QStringLiteral(")");
    return title;
}

GraphView::Drawn GraphView::drawn() const
{
    const AnalysisState& state = context_.state;
    const bool derivative = derivative_->isChecked();
    switch (smoothing()) {
    case Smoothing::Lsm:
        return derivative ? Drawn{state.lsmDeriv, state.lsmDerivMax} : Drawn{state.lsmSeries, state.lsmMax};
    case Smoothing::Spline:
        return derivative ? Drawn{state.splineDeriv, state.splineDerivMax} : Drawn{state.splineSeries, state.splineMax};
    case Smoothing::No:
        break;
    }
    return {state.rawSeries, state.rawMax};
}

QCPGraphData GraphView::pointAt(int index) const
{
    const AnalysisState& state = context_.state;
    double x;
    if (smoothing() == Smoothing::Spline)
        x = double(index) / state.splineCount;
    else
        // A column of one value has no time step: its point stands at 0.
        x = state.seriesLength > 1 ? double(index) / (state.seriesLength - 1) : 0.0;
    const Drawn series = drawn();
    return QCPGraphData(x, Normir(series.series, static_cast<std::size_t>(index), series.extreme));
}

void GraphView::graph()
{
    AnalysisState& state = context_.state;
    QCPGraph* target = chart_->lineSeries(state.seriesIndex);
    target->setName(graphTitle());
    if (controls_->animated()) {
        state.pointIndex = 0;
        controls_->animateCheck()->setEnabled(false);
        undo_->setEnabled(false);
        redo_->setEnabled(false);
        const int progressMaximum = state.seriesLength;
        if (smoothing() == Smoothing::Spline)
            state.seriesLength = state.splineCount;
        context_.lock.acquire();
        controls_->start(progressMaximum);
        chart_->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    drawAtOnce();
    ++state.seriesIndex;
    context_.lock.refresh();
    endOfConstruction();
}

void GraphView::drawAtOnce()
{
    AnalysisState& state = context_.state;
    const int count = smoothing() == Smoothing::Spline ? state.splineCount : state.seriesLength;
    QVector<QCPGraphData> points(count);
    for (int i = 0; i < count; ++i)
        points[i] = pointAt(i);
    state.pointIndex = count;
    chart_->lineSeries(state.seriesIndex)->data()->set(points, true);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void GraphView::Timer1Timer()
{
    AnalysisState& state = context_.state;
    const bool splineDrawing = smoothing() == Smoothing::Spline;
    timeLabel_->setText(TimeText(splineDrawing ? state.pointIndex / 100 : state.pointIndex / 2));
    QCPGraph* target = chart_->lineSeries(state.seriesIndex);
    const int step = splineDrawing ? kSplinePointsPerInterval : 1;
    for (int k = 0; k < step && state.pointIndex < state.seriesLength; ++k) {
        target->data()->add(pointAt(state.pointIndex));
        ++state.pointIndex;
    }
    controls_->advanceProgress();
    if (state.pointIndex >= state.seriesLength) {
        ++state.seriesIndex;
        timerend();
    }
}

void GraphView::endOfConstruction()
{
    clear_->setEnabled(true);
    context_.lock.setLanguageEnabled(true);
    for (QRadioButton* radio : {no_, lsm_, spline_})
        radio->setEnabled(true);
    controls_->upDown()->setEnabled(lsm_->isChecked());
    derivative_->setEnabled(!no_->isChecked());
}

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
    if (controls_->state() != DrawingState::Idle) {
        controls_->abort();
        return;
    }
    if (state.seriesIndex < kSeriesCount && chart_->pointCount(state.seriesIndex) == 0)
        chart_->clearSeries(state.seriesIndex);
    if (state.graphHistory.size() > kRecordLines * state.seriesIndex)
        removeLastRecord();
    context_.lock.release();
    endOfConstruction();
    clear_->setEnabled(state.seriesIndex > 0);
    undo_->setEnabled(state.seriesIndex > 0);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void GraphView::removeLastRecord()
{
    QStringList& history = context_.state.graphHistory;
    history.erase(history.end() - std::min<qsizetype>(kRecordLines, history.size()), history.end());
}

void GraphView::AbortActionExecute()
{
    AnalysisState& state = context_.state;
    timerend();
    nameLabel_->clear();
    timeLabel_->clear();
    chart_->clearSeries(state.seriesIndex);
    clear_->setEnabled(state.seriesIndex > 0);
    undo_->setEnabled(state.seriesIndex > 0);
    if (state.graphHistory.size() > kRecordLines * state.seriesIndex)
        removeLastRecord();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void GraphView::UndoActionExecute()
{
    AnalysisState& state = context_.state;
    if (state.seriesIndex == 0 || controls_->state() != DrawingState::Idle)
        return;
    --state.seriesIndex;
    chart_->clearSeries(state.seriesIndex);
    removeLastRecord();
    context_.lock.setConstructEnabled(consGraph_, true);
    if (state.seriesIndex == 0) {
        undo_->setEnabled(false);
        clear_->setEnabled(false);
    }
    redo_->setEnabled(true);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void GraphView::RedoActionExecute()
{
    const AnalysisState& state = context_.state;
    if (controls_->state() != DrawingState::Idle || state.seriesIndex >= kSeriesCount || context_.lock.isHeld())
        return;
    controls_->animateCheck()->setChecked(false);
    QRadioButton* radio = state.lastSmoothing == 1 ? lsm_ : state.lastSmoothing == 2 ? spline_ : no_;
    radio->setChecked(true);
    derivative_->setChecked(state.lastDerivative);
    chooser_->setCurrentIndex(state.lastColumn);
    controls_->upDown()->setPosition(state.lastDegree);
    redo_->setEnabled(false);
    consGraphClick();
}

void GraphView::ClearActionExecute()
{
    AnalysisState& state = context_.state;
    if (controls_->state() != DrawingState::Idle)
        return;
    for (int k = state.seriesIndex; k >= 1; --k)
        chart_->clearSeries(k - 1);
    state.seriesIndex = 0;
    context_.lock.setConstructEnabled(consGraph_, true);
    clear_->setEnabled(false);
    state.graphHistory.clear();
    nameLabel_->clear();
    timeLabel_->clear();
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    emit historyCleared();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}
