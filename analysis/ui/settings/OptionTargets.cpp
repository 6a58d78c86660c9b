/*
 * Gathers the widgets and shared objects that the options act on into one OptionTargets. Of()
 * looks each widget up by type and object name, and a missing one ends the program there, so the
 * pointers it returns are not null.
 */
#include "OptionTargets.h"
#include "AnalysisView.h"
#include "Chart.h"
#include <QLabel>
#include <QToolBar>
#include <QWidget>

namespace {
template <class T>
T* named(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The options find no \"%s\" in the main window.", name);
    return found;
}
}

OptionTargets OptionTargets::Of(QWidget& window, AnalysisState& state, FileDialogTitles& dialogTitles)
{
    OptionTargets targets;
    targets.window = &window;
    targets.toolbar = named<QToolBar>(window, "ToolBar1");
    targets.graph = named<Chart>(window, "Chart1");
    targets.phase = named<Chart>(window, "Chart2");
    targets.pseudoPhase = named<Chart>(window, "Chart3");
    const char* fiveNames[kFiveCharts] = {"Chart4", "Chart5", "Chart6", "Chart7", "Chart8"};
    // The order of the names counts: the options address series k of chart k.
    for (int k = 0; k < kFiveCharts; ++k)
        targets.five[k] = named<Chart>(window, fiveNames[k]);
    targets.fiveTime = named<QLabel>(window, "Label20");
    targets.fiveView = named<AnalysisView>(window, "TabSheet5");
    targets.state = &state;
    targets.dialogTitles = &dialogTitles;
    return targets;
}
