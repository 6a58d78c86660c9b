#pragma once
#include <array>

class AnalysisState;
class AnalysisView;
class Chart;
class QLabel;
class QToolBar;
class TForm1;

// What the options act on in the main window: the toolbar, the charts of
// the four views, the five-graphs time label and the left edge of the five
// charts. Empty until the dialog is attached to a window; the options then
// do nothing to it.
struct OptionTargets {
    static constexpr int kFiveCharts = 5;

    // Finds the targets among the window's widgets by their names.
    static OptionTargets Of(TForm1& window);

    TForm1* window = nullptr;
    QToolBar* toolbar = nullptr;
    Chart* graph = nullptr;
    Chart* phase = nullptr;
    Chart* pseudoPhase = nullptr;
    // Top to bottom; chart k draws series k.
    std::array<Chart*, kFiveCharts> five{};
    QLabel* fiveTime = nullptr;
    AnalysisView* fiveView = nullptr;
    AnalysisState* state = nullptr;
};
