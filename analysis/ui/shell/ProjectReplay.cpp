#include "ProjectReplay.h"
#include "AnalysisState.h"
#include "ColumnChooserBox.h"
#include "Failure.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "PhaseView.h"
#include "ProjectFile.h"
#include "ProjectSmoothingStrengths.h"
#include "PseudoPhaseView.h"
#include "SmoothingStrengthBox.h"
#include "UpDown.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {
using GraphNames = MainWindowNames::Graph;
using PhaseNames = MainWindowNames::Phase;
using PseudoNames = MainWindowNames::PseudoPhase;

template <class T>
T* control(const QWidget& view, ObjectName name)
{
    T* found = view.findChild<T*>(name);
    if (!found)
        throw Failure(QStringLiteral("The view \"%1\" has no control \"%2\".").arg(view.objectName(), name));
    return found;
}

// Setting a box or radio button from code runs its click handling, as the
// user's click does, whenever its state changes.
void setChecked(const QWidget& view, ObjectName name, bool checked)
{
    control<QAbstractButton>(view, name)->setChecked(checked);
}

// The degree control takes the recorded number; its label shows the
// recorded text as it stands.
void setDegree(const QWidget& view, ObjectName upDown, ObjectName label, const ProjectSettings& settings, int line)
{
    control<UpDown>(view, upDown)->setPosition(settings.value(line));
    control<QLabel>(view, label)->setText(settings.text(line));
}

// A smoothing spline chosen with its recorded strength, or "Automatic".
void chooseSmoothingSpline(const QWidget& view, ObjectName button, ObjectName strengthBox,
                           const std::optional<double>& strength)
{
    setChecked(view, button, true);
    control<SmoothingStrengthBox>(view, strengthBox)->setStrength(strength);
}

void selectItem(const QWidget& view, ObjectName chooser, int item)
{
    control<QComboBox>(view, chooser)->setCurrentIndex(item);
}

// Runs a view's Construct command as its button's click does. A failure
// ends inside the command with its message and leaves no construction
// behind; a column without numbers shows its message and sets columnError.
template <class View, class Signal>
bool construct(View& view, Signal constructed, ObjectName button, AnalysisState& state)
{
    bool done = false;
    const QMetaObject::Connection watch = QObject::connect(&view, constructed, &view, [&done] { done = true; });
    state.columnError = false;
    emit control<QPushButton>(view, button)->clicked(false);
    QObject::disconnect(watch);
    return done || state.columnError;
}

// The constructions of a replay whose column held no number: a project
// whose table lacks the numbers of several would otherwise raise one box
// after another, all alike. Their messages are held while the replay runs
// (every other message shows as it comes) and told in one box at the end,
// naming the constructions.
class ColumnsWithoutNumbers {
public:
    explicit ColumnsWithoutNumbers(QWidget* window) : window_(window)
    {
        previous_ = SetMessageFunction([this](QWidget* parent, MessageKind kind, const QString& text) {
            if (kind == MessageKind::Error && text == AnalysisView::kNoNumberMessage)
                held_ = true;
            else
                show(parent, kind, text);
        });
    }
    ~ColumnsWithoutNumbers() { SetMessageFunction(previous_); }
    ColumnsWithoutNumbers(const ColumnsWithoutNumbers&) = delete;
    ColumnsWithoutNumbers& operator=(const ColumnsWithoutNumbers&) = delete;

    // After each construction: whether its column held no number.
    void after(const QString& construction)
    {
        if (std::exchange(held_, false))
            constructions_ << construction;
    }
    // The one box for all of them, once the replay is over.
    void tell() const
    {
        if (!constructions_.isEmpty())
            show(window_, MessageKind::Error,
                 QStringLiteral("%1 (%2)").arg(AnalysisView::kNoNumberMessage,
                                               constructions_.join(QStringLiteral(", "))));
    }

private:
    void show(QWidget* parent, MessageKind kind, const QString& text) const
    {
        if (previous_)
            previous_(parent, kind, text);
        else
            ShowMessageBox(parent, kind, text);
    }

    QWidget* window_;
    MessageFunction previous_;
    bool held_ = false;
    QStringList constructions_;
};

bool replayGraphs(GraphView& graph, AnalysisState& state, const ProjectSettings& settings,
                  const QList<int>& timeColumns, const ProjectStrengths& strengths, ColumnsWithoutNumbers& held)
{
    for (int slot = 0; slot < ProjectLine::Slots; ++slot) {
        const int a = ProjectLine::FirstSlot + ProjectLine::SlotLines * slot;
        setChecked(graph, GraphNames::kDerivative, false);
        if (settings.value(a) < 0)
            break;
        const bool derivative = settings.value(a + 2) == 1;
        switch (settings.value(a + 1)) {
        case 1: setChecked(graph, GraphNames::kNoSmoothing, true); break;
        case 2:
            setChecked(graph, GraphNames::kLsm, true);
            setDegree(graph, GraphNames::kDegreeUpDown, GraphNames::kDegree, settings, a + 3);
            setChecked(graph, GraphNames::kDerivative, derivative);
            break;
        case 3:
            setChecked(graph, GraphNames::kSpline, true);
            setChecked(graph, GraphNames::kDerivative, derivative);
            break;
        case 4:
            chooseSmoothingSpline(graph, GraphNames::kSmoothingSpline, GraphNames::kSmoothingStrength,
                                  strengths.graphs.value(slot));
            setChecked(graph, GraphNames::kDerivative, derivative);
            break;
        default: break;
        }
        selectItem(graph, GraphNames::kColumnChooser, settings.value(a));
        // Samples (item 0) unless the recorded time column is offered.
        auto* timeChooser = control<ColumnChooserBox>(graph, GraphNames::kTimeChooser);
        timeChooser->setCurrentIndex(std::max(timeChooser->itemOfColumn(timeColumns.value(slot, -1)), 0));
        const bool done = construct(graph, &GraphView::graphRecorded, GraphNames::kConstruct, state);
        held.after(QStringLiteral("graph %1").arg(slot + 1));
        if (!done)
            return false;
    }
    return true;
}

struct PortraitSmoothing {
    ObjectName lsm;
    ObjectName spline;
    ObjectName smoothingSpline;
    ObjectName strength;
    ObjectName upDown;
    ObjectName degreeLabel;
};

template <class ViewNames>
PortraitSmoothing PortraitSmoothingOf()
{
    return {ViewNames::kLsm,          ViewNames::kSpline, ViewNames::kSmoothingSpline, ViewNames::kSmoothingStrength,
            ViewNames::kDegreeUpDown, ViewNames::kDegree};
}

// A portrait's smoothing line: 1 selects LSM with the recorded degree, 2
// selects Spline, 3 the smoothing spline at its recorded strength; any
// other value changes no selection.
void chooseSmoothing(const QWidget& view, const PortraitSmoothing& names, const ProjectSettings& settings,
                     int smoothingLine, int degreeLine, const std::optional<double>& strength)
{
    switch (settings.value(smoothingLine)) {
    case 1:
        setChecked(view, names.lsm, true);
        setDegree(view, names.upDown, names.degreeLabel, settings, degreeLine);
        break;
    case 2: setChecked(view, names.spline, true); break;
    case 3: chooseSmoothingSpline(view, names.smoothingSpline, names.strength, strength); break;
    default: break;
    }
}

bool replayPhase(PhaseView& phase, AnalysisState& state, const ProjectSettings& settings,
                 const ProjectStrengths& strengths, ColumnsWithoutNumbers& held)
{
    const int column = settings.value(ProjectLine::PhaseColumn);
    if (column < 0) {
        selectItem(phase, PhaseNames::kColumnChooser, 1);
        return true;
    }
    selectItem(phase, PhaseNames::kColumnChooser, column);
    chooseSmoothing(phase, PortraitSmoothingOf<PhaseNames>(), settings, ProjectLine::PhaseSmoothing,
                    ProjectLine::PhaseDegree, strengths.phase);
    const bool done = construct(phase, &PortraitView::portraitConstructed, PhaseNames::kConstruct, state);
    held.after(QStringLiteral("the phase portrait"));
    return done;
}

bool replayPseudoPhase(PseudoPhaseView& pseudo, AnalysisState& state, const ProjectSettings& settings,
                       const ProjectStrengths& strengths, ColumnsWithoutNumbers& held)
{
    const int xColumn = settings.value(ProjectLine::PseudoXColumn);
    const int yColumn = settings.value(ProjectLine::PseudoYColumn);
    if (xColumn < 0 || yColumn < 0) {
        selectItem(pseudo, PseudoNames::kXChooser, 1);
        selectItem(pseudo, PseudoNames::kYChooser, 1);
        return true;
    }
    selectItem(pseudo, PseudoNames::kXChooser, xColumn);
    selectItem(pseudo, PseudoNames::kYChooser, yColumn);
    chooseSmoothing(pseudo, PortraitSmoothingOf<PseudoNames>(), settings, ProjectLine::PseudoSmoothing,
                    ProjectLine::PseudoDegree, strengths.pseudo);
    const bool done = construct(pseudo, &PortraitView::portraitConstructed, PseudoNames::kConstruct, state);
    held.after(QStringLiteral("the pseudo-phase portrait"));
    return done;
}
}

bool ReplayProjectViews(GraphView& graph, PhaseView& phase, PseudoPhaseView& pseudo, AnalysisState& state,
                        const ProjectSettings& settings, const QList<int>& timeColumns,
                        const ProjectStrengths& strengths)
{
    setChecked(graph, GraphNames::kAnimate, false);
    setChecked(phase, PhaseNames::kAnimate, false);
    setChecked(pseudo, PseudoNames::kAnimate, false);
    bool done = false;
    {
        ColumnsWithoutNumbers held(graph.window());
        done = replayGraphs(graph, state, settings, timeColumns, strengths, held)
               && replayPhase(phase, state, settings, strengths, held)
               && replayPseudoPhase(pseudo, state, settings, strengths, held);
        held.tell();
    }
    return done;
}
