/*
 * Supplies the column chooser and the data for a portrait of one column against its own
 * derivative, and leaves controls, drawing and animation to PortraitView. A construction extracts
 * the column, smooths it into the shared AnalysisState, and hands the resulting values,
 * derivatives and their maxima to draw. It then records the choices in the state and emits
 * portraitConstructed.
 */
#include "PhaseView.h"
#include "AnalysisState.h"
#include "ColumnChooserBox.h"
#include "DrawingLock.h"
#include "MainWindowNames.h"
#include "SmoothingGroup.h"
#include "TimeAxis.h"
#include <QComboBox>

namespace {
using Names = MainWindowNames::Phase;

PortraitSetup phaseSetup()
{
    PortraitSetup setup = PortraitSetupOf<Names>();
    AnimationControlNames& names = setup.animation;
    names.animateCaption = QStringLiteral("Animate:");
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    return setup;
}
}

// The 32 is the chooser's bottom edge, 8 + 24; the base class places its own controls below it.
PhaseView::PhaseView(const ViewContext& context, QWidget* parent) : PortraitView(context, phaseSetup(), 32, parent)
{
    chooser_ = new ColumnChooserBox(Names::kColumnChooser, this);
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
    holdChoices();
    // Must precede the reads below: the counts, points and maxima in the state are the results of
    // this fit.
    smoothColumn();
    const bool lsm = smoothing() == Smoothing::Lsm;
    const int count = lsm ? state.seriesLength : state.splineCount;

    const QString title = smoothingTitled(chooser_->chosenName());
    clearPortrait(title);
    setCaptions(QStringLiteral("d(") + title + QStringLiteral(")"), title);
    // The value runs along the horizontal axis, its derivative up the
    // vertical; in data units the derivative per sample step becomes one
    // per second.
    const QString name = chooser_->chosenName();
    // The factor 1 / secondsPerSample does the conversion: at 0.1 seconds a sample, a slope of 0.5
    // per step becomes 5 per second.
    draw(lsm ? Source{SeriesValues(state.lsmSeries), state.lsmMax, SeriesValues(state.lsmDeriv), state.lsmDerivMax,
                      count}
             : Source{SeriesValues(state.splinePoints, false), state.splineMax, SeriesValues(state.splinePoints, true),
                      state.splineDerivMax, count},
         count, {name, QStringLiteral("d(") + name + QStringLiteral(")/dt"), 1, 1 / state.secondsPerSample});

    // With animation on, draw has only started the drawing, so the record and the signal do not
    // wait for its last point.
    state.phaseBuilt = true;
    state.phaseColumn = column;
    state.phaseSmoothing = smoothingCode();
    state.phaseDegree = degreeShown();
    state.phaseStrength = smoothingStrength();
    emit portraitConstructed();
}
