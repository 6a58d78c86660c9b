/*
 * Plots one table column against another: both get the same smoothing, and value i of one is
 * paired with value i of the other. construct() drives the work: it clears the old portrait, has
 * copyColumn() extract and smooth X and then Y, and hands both results to draw() of the base
 * class. The two passes go through the same working series in AnalysisState, so each result goes
 * into its own pseudo series before the next pass starts.
 */
#include "PseudoPhaseView.h"
#include "AnalysisState.h"
#include "ColumnChooserBox.h"
#include "MainWindowNames.h"
#include "SeriesBreaks.h"
#include "SmoothingGroup.h"
#include <QComboBox>
#include <QLabel>
#include <algorithm>

namespace {
using Names = MainWindowNames::PseudoPhase;

PortraitSetup pseudoSetup()
{
    PortraitSetup setup = PortraitSetupOf<Names>();
    setup.progressCountsTicks = true;
    AnimationControlNames& names = setup.animation;
    names.animateCaption = QStringLiteral("Animate");
    names.panelHeightOff = 93;
    names.panelHeightOn = 138;
    // The speed takes effect when the drawing starts and at every tick.
    names.speedSetsInterval = false;
    return setup;
}
}

PseudoPhaseView::PseudoPhaseView(const ViewContext& context, QWidget* parent)
    : PortraitView(context, pseudoSetup(), 62, parent)
{
    xChooser_ = new ColumnChooserBox(Names::kXChooser, this);
    yChooser_ = new ColumnChooserBox(Names::kYChooser, this);
    // The rows start at 8 and 38 and a chooser is 24 high, so the second ends at 62, the
    // choosersBottom given to PortraitView above.
    int top = 8;
    for (auto [chooser, caption] : {std::pair{xChooser_, "X - "}, std::pair{yChooser_, "Y - "}}) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setGeometry(4, top + 4, 24, 16);
        chooser->setGeometry(28, top, 107, 24);
        top += 30;
    }
}

QList<AnalysisView::ColumnChooser> PseudoPhaseView::columnChoosers() const
{
    return {{xChooser_, false}, {yChooser_, false}};
}

void PseudoPhaseView::clearForNewTable()
{
    clearPortrait(QStringLiteral(" "));
}

int PseudoPhaseView::copyColumn(int combo, SeriesValues& copy, double& extreme)
{
    AnalysisState& state = context_.state;
    if (!extractColumn(combo))
        return 0;
    const int values = state.seriesLength;
    smoothColumn();
    // The extreme has to come from the same smoothing as the values, because draw() normalises the
    // one by the other.
    if (smoothing() == Smoothing::Lsm) {
        TArray lsm(static_cast<std::size_t>(values), 0.0);
        state.graphspostr(lsm, state.lsmSeries, values);
        extreme = PresentMaxa(lsm, lsm.size());
        copy = SeriesValues(std::move(lsm));
    } else {
        // The spline's points, made from its pieces as they are drawn.
        copy = SeriesValues(state.splinePoints, false);
        extreme = state.splineMax;
    }
    return values;
}

void PseudoPhaseView::construct()
{
    if (!mayStart())
        return;
    AnalysisState& state = context_.state;
    const QString xName = xChooser_->chosenName();
    const QString yName = yChooser_->chosenName();
    holdChoices();
    clearPortrait(yName + QStringLiteral(" (") + xName + QStringLiteral(")"));
    resetZoom();

    const int xColumn = chosenItem(xChooser_);
    const int yColumn = chosenItem(yChooser_);
    const int xValues = copyColumn(xColumn, state.pseudoXSeries, state.pseudoXMax);
    // An X column without numbers leaves yValues at 0 as well, so the test below covers both
    // columns and Y is not extracted in vain.
    const int yValues = xValues > 0 ? copyColumn(yColumn, state.pseudoYSeries, state.pseudoYMax) : 0;
    if (yValues == 0) {
        // The choices are already held here, so this early exit has to release them. The settings
        // of the last portrait stay in the state.
        endOfDrawing();
        return;
    }
    showGapNotice({{xColumn, xName}, {yColumn, yName}});
    setCaptions(smoothingTitled(yName), smoothingTitled(xName));
    // Point i pairs value i of both copies: a shorter X column ends the
    // portrait at its own end.
    const int points = static_cast<int>(std::min(state.pseudoXSeries.count(), state.pseudoYSeries.count()));
    draw({state.pseudoXSeries, state.pseudoXMax, state.pseudoYSeries, state.pseudoYMax, points},
         std::min(xValues, yValues), {xName, yName});

    // Every setting is stored before the signal goes out, so that whoever saves the project on it
    // finds them complete.
    state.pseudoBuilt = true;
    state.pseudoXColumn = xColumn;
    state.pseudoYColumn = yColumn;
    state.pseudoSmoothing = smoothingCode();
    state.pseudoDegree = degreeShown();
    state.pseudoStrength = smoothingStrength();
    emit portraitConstructed();
}
