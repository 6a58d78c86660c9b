/*
 * Draws one column's smoothed values against their derivative. construct() extracts the column,
 * has the shared AnalysisState smooth it, then hands the inherited draw() pointers to the
 * resulting series with their maxima and a point count. PortraitView supplies the smoothing
 * choice, the chart and the animation; this class adds the widget names, the column chooser and
 * the order of the calculation.
 */
#include "PhaseView.h"
#include "AnalysisState.h"
#include "ColumnChooserBox.h"
#include "DrawingLock.h"
#include "SmoothingGroup.h"
#include "TimeAxis.h"
#include <QComboBox>

namespace {
PortraitSetup phaseSetup()
{
    PortraitSetup setup;
    setup.smoothingGroup = QStringLiteral("GroupBox6");
    setup.lsmButton = QStringLiteral("RadioButton4");
    setup.splineButton = QStringLiteral("RadioButton5");
    setup.degreeCaption = QStringLiteral("Label3");
    setup.construct = QStringLiteral("Button5");
    setup.chart = QStringLiteral("Chart2");
    setup.verticalCaption = QStringLiteral("Label1");
    setup.horizontalCaption = QStringLiteral("Label2");
    AnimationControlNames& names = setup.animation;
    names.timer = QStringLiteral("Timer2");
    names.trackBar = QStringLiteral("TrackBar2");
    names.speedLabel = QStringLiteral("Label14");
    names.pauseButton = QStringLiteral("Button3");
    names.abortButton = QStringLiteral("Button4");
    names.progressBar = QStringLiteral("ProgressBar2");
    names.animateCheck = QStringLiteral("CheckBox2");
    names.animateCaption = QStringLiteral("Animate:");
    names.panel = QStringLiteral("GroupBox1");
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    names.upDown = QStringLiteral("UpDown3");
    names.degreeLabel = QStringLiteral("Label13");
    return setup;
}
}

// The 32 is the chooser's bottom edge, 8 + 24. PortraitView stacks its own controls from there, so
// it must change together with the chooser's geometry below.
PhaseView::PhaseView(const ViewContext& context, QWidget* parent)
    : PortraitView(context, phaseSetup(), 32, parent)
{
    chooser_ = new ColumnChooserBox(QStringLiteral("ComboBox2"), this);
    chooser_->setGeometry(4, 8, 131, 24);
}

QList<AnalysisView::ColumnChooser> PhaseView::columnChoosers() const
{
    return {{chooser_, false}};
}

void PhaseView::clearForNewTable()
{
    clearPortrait(QStringLiteral(" "));
    setCaptions(QString(), QString());
}

void PhaseView::construct()
{
    // The smoothing results and the drawing position live in the shared state, so nothing is
    // calculated while a drawing is in progress or the lock is held.
    if (!mayStart())
        return;
    AnalysisState& state = context_.state;
    resetZoom();
    const int column = chosenItem(chooser_);
    if (!extractColumn(column)) {
        // The portrait drawn before stays.
        context_.lock.setLanguageEnabled(true);
        return;
    }
    showGapNotice({{column, chooser_->currentText()}});
    // The smoothing choice stays disabled from here until endOfDrawing() enables it again, so it
    // cannot change under a running animation.
    holdChoices();
    const bool lsm = smoothing() == Smoothing::Lsm;
    if (lsm)
        state.mnk(animation()->degree());
    else
        state.spline();
    const int count = lsm ? state.seriesLength : state.splineCount;

    const QString title = chooser_->chosenName() + smoothingSuffix();
    // draw() only adds points to the curve, so the previous portrait has to be emptied first.
    clearPortrait(title);
    setCaptions(QStringLiteral("d(") + title + QStringLiteral(")"), title);
    // The value runs along the horizontal axis, its derivative up the
    // vertical; in data units the derivative per sample step becomes one
    // per second.
    const QString name = chooser_->chosenName();
    // Source carries pointers, not copies: an animated drawing goes on reading these series tick
    // by tick after construct() has returned, so they must stay unchanged until it ends.
    draw(lsm ? Source{&state.lsmSeries, state.lsmMax, &state.lsmDeriv, state.lsmDerivMax, count}
             : Source{&state.splineSeries, state.splineMax, &state.splineDeriv, state.splineDerivMax, count},
         count, {name, QStringLiteral("d(") + name + QStringLiteral(")/dt"), 1, 1 / TimeAxis::kSecondsPerSample});

    state.phaseBuilt = true;
    state.phaseColumn = column;
    state.phaseSmoothing = smoothingCode();
    state.phaseDegree = degreeShown();
    emit portraitConstructed();
}
