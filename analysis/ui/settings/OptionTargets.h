#pragma once
#include <array>

class AnalysisState;
class AnalysisView;
class Chart;
class QLabel;
class QTabWidget;
class QToolBar;
class QWidget;
struct FileDialogTitles;

// What the options act on in the main window: the toolbar, the charts of
// the four views, the five-graphs time label and the left edge of the five
// charts, and the titles of its file dialogs, which a language switch
// reaches. Empty until the dialog is attached to a window; the options then
// do nothing to it. The main window hands over the pointers it owns, so the
// options know nothing of the window's own type and look nothing up.
struct OptionTargets {
    static constexpr int kFiveCharts = 5;

    QWidget* window = nullptr;
    QToolBar* toolbar = nullptr;
    QTabWidget* pages = nullptr;  // the tabs, whose captions a language switch sets
    Chart* graph = nullptr;
    Chart* phase = nullptr;
    Chart* pseudoPhase = nullptr;
    // Top to bottom; chart k draws series k.
    std::array<Chart*, kFiveCharts> five{};
    QLabel* fiveTime = nullptr;
    AnalysisView* fiveView = nullptr;
    AnalysisState* state = nullptr;
    FileDialogTitles* dialogTitles = nullptr;
};
