#pragma once
#include "AnalysisView.h"
#include <array>
#include <memory>

class QLabel;
class SmoothingGroup;
class UnitAxes;

// The "5 Graphs" tab: up to five columns on five stacked charts, all
// advancing together point by point under one running time label, each
// mapped into -1..1 between its own smallest and largest value, or in data
// units each in its own column's units against seconds. The view always
// animates: Timer4 draws series values, Timer5 spline points.
class FiveGraphsView : public AnalysisView {
    Q_OBJECT
public:
    static constexpr int kCharts = 5;

    FiveGraphsView(const ViewContext& context, QWidget* parent);
    ~FiveGraphsView() override;

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    // The running drawing steps through spline points on its second timer.
    bool splineMode() const noexcept { return splineMode_; }
    void layoutForWindow(const QSize& windowSize) override;
    QList<Chart*> pointCharts() const override;
    void tableGrew(bool refit) override;
    // Chart k, top to bottom; it draws series k.
    Chart* chart(int k) const { return graphs_[k].chart; }
    // The running time under the animation panel.
    QLabel* timeLabel() const noexcept { return time_; }

private:
    // One of the five charts with its chooser, its labels and the length
    // of its series in the drawing under way.
    struct Graph {
        ColumnChooserBox* chooser = nullptr;
        Chart* chart = nullptr;
        QLabel* name = nullptr;
        QLabel* maximum = nullptr;
        std::unique_ptr<UnitAxes> unitAxes;
        int length = 0;
    };

    void buildGraphs();
    void buildControls();
    // Places the animation panel, the time and the notice; returns how far
    // right the charts move to make room for them (0 when they fit under
    // Construct).
    int placeLowerControls();
    // A series' title: the column's name and its smoothing.
    QString seriesTitle(const QString& column) const;
    void Button9Click();
    void prepareGraph(int k);
    bool chosen(int k) const;
    // One tick of the drawing: the next value of every chart (Timer4) ...
    void Timer4Timer();
    // ... or the next spline interval's points (Timer5).
    void Timer5Timer();
    void appendPoint(int k);
    // Point i of chart k's series drawn.
    void addPoint(int k, int i);
    // Chart k's axes over its series of `length` points from `values`
    // values.
    void placeAxes(int k, int values);
    // Chart k going on with the rows the table grew by
    // (FiveGraphsViewFollowing.cpp): raw values at once, smoothed ones when
    // `refit`. False when it did not change.
    bool regrow(int k, bool refit);
    // "Show the last ... seconds": chart k's horizontal axis on its newest
    // stretch.
    void showNewestStretch(int k);
    void t45e();
    // The abort control, and a construction that failed part way: the
    // drawing ends and the charts and labels are emptied.
    void Button11Click();
    void g5abort();
    void clearGraphs();
    void setChoicesEnabled(bool enabled);
    void replotGraphs();
    // The time in seconds of point i of the drawing under way.
    double secondsAt(int i) const;

    std::array<Graph, kCharts> graphs_;
    SmoothingGroup* smoothing_;
    QPushButton* construct_;
    AnimationControls* controls_;
    QLabel* time_;
    // The index of the point the drawing draws next, and the one at which
    // the longest series ends.
    int nextPoint_ = 0;
    // The running drawing uses its spline timer.
    bool splineMode_ = false;
    // The drawing shows the columns' values as they stand (no smoothing).
    bool rawDrawing_ = false;
    int drawingEnd_ = 0;
    // The drawing under way places its points in data units.
    bool inUnits_ = false;
};
