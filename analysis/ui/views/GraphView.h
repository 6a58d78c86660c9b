#pragma once
#include "AnalysisView.h"
#include "AxesChoice.h"
#include <QVector>
#include <memory>
#include <optional>
#include <qcustomplot.h>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class SmoothingStrengthBox;
class GraphSeries;
class TimeAxis;
class TimeInfoLabel;
class UnitAxes;

// The "Graph" tab: a chosen column against time, raw or smoothed by least
// squares or by spline, optionally differentiated, normalised into -1..1 or
// in the data's units against seconds or a chosen time column; up to six
// graphs on one chart, drawn at once or animated, with Undo, Redo and
// Clear, and each construction recorded in the graph history.
//
// The axes choice takes effect at a Construct: the graphs already on the
// chart are then drawn again in the chosen axes, so that one chart never
// mixes the two.
class GraphView : public AnalysisView {
    Q_OBJECT
public:
    static constexpr int kSeriesCount = 6;

    GraphView(const ViewContext& context, QWidget* parent);
    ~GraphView() override;

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    // The index of the point an animated drawing draws next.
    int nextPoint() const noexcept { return nextPoint_; }
    void layoutForWindow(const QSize& windowSize) override;
    Chart* pictureChart() const override;
    void tableGrew(bool refit) override;

    QAction* undoAction() const noexcept { return undo_; }
    QAction* redoAction() const noexcept { return redo_; }
    QAction* clearAction() const noexcept { return clear_; }
    QAction* abortAction() const;
    QAction* pauseAction() const;

signals:
    // A graph was constructed and recorded: there is something to save.
    void graphRecorded();
    // Clear removed every graph and the history.
    void historyCleared();

private:
    enum class Smoothing { No, Lsm, Spline, SmoothingSpline };

    void buildControls();
    void buildChart();
    void consGraphClick();
    void construct();
    // Draws the graph just constructed: at once, or starts its animation.
    void graph();
    void drawAtOnce();
    // One tick of the animation: the next point, or spline interval.
    void Timer1Timer();
    void timerend();
    void endOfConstruction();
    void backToIdle();
    void AbortActionExecute();
    void UndoActionExecute();
    void RedoActionExecute();
    void ClearActionExecute();
    void smoothingClicked(Smoothing smoothing);
    void placeGraphInfo();

    // A graph on the chart, the one being drawn included: its series and
    // what the chart names it by in each axes.
    struct Graph {
        // Its own: a followed raw graph grows in place.
        std::shared_ptr<GraphSeries> series;
        QString normalisedTitle;
        QString unitTitle;
        // The vertical and horizontal axis titles it asks for in data units.
        QString valueTitle;
        QString timeTitle;
        // What "Graph info" and the notice line say of it: its column (as
        // the chooser showed it), its largest raw value, and what its time
        // column gave to note.
        ChosenColumn column;
        double rawMax = 0;
        QStringList timeNotices;
        // The time column it is drawn against; -1 for samples.
        int timeColumn = -1;
    };

    Smoothing smoothing() const;
    // What the notice line says when the chart's graphs are drawn against
    // another time base than `timeColumn`; empty when they are not.
    QString otherTimeBase(int timeColumn) const;
    // Either spline: drawn 50 points to a sample interval.
    bool splineDrawn() const;
    // The smoothing spline's title: its strength, or "auto".
    QString smoothingSplineTitle() const;
    QString graphTitle() const;
    QString unitTitle() const;
    // The time axis of the chosen time column, checked against the column
    // just extracted; nullopt, after saying why, when it cannot time it.
    // What the notice line should say of the column goes to `notices`.
    std::optional<TimeAxis> chosenTimeAxis(int timeColumn, QStringList& notices) const;
    Graph newGraph(const TimeAxis& time) const;
    // The graphs before the new one drawn again when the axes changed, and
    // the chart's axes set for all of them.
    void placeGraphs();
    void drawWhole(int index);
    QString infoText(const Graph& graph) const;
    // The time label at a point of the graph.
    QString timeText(const Graph& graph, int point) const;
    // "Graph info" of the last of the first `count` graphs (empty when
    // none), and the notice line of all of them: after a construction,
    // Undo, Abort and Clear alike.
    void describeGraphs(std::size_t count);
    QCPGraphData pointAt(int index) const;
    void removeLastRecord();
    // Graph `index` going on with the rows the table grew by
    // (GraphViewFollowing.cpp): a raw graph at once, a fitted or timed one
    // when `refit`. False when it did not change. `rawLargest` gets the
    // largest raw value of its column.
    bool regrow(int index, bool refit, double& rawLargest);
    // Normalised, every point of a grown raw graph moves: its first
    // `before` points are moved where the chart holds them and the new ones
    // appended, no container built anew.
    void moveAndAppend(int index, int before, bool valuesMoved);
    // "Show the last ... seconds": the horizontal axis on the newest stretch.
    void showNewestStretch();

    ColumnChooserBox* chooser_;
    ColumnChooserBox* timeChooser_;
    QGroupBox* smoothingGroup_;
    QRadioButton* no_;
    QRadioButton* lsm_;
    QRadioButton* smoothingSpline_;
    SmoothingStrengthBox* strength_;
    QRadioButton* spline_;
    QCheckBox* derivative_;
    QPushButton* construct_;
    QAction* undo_;
    QAction* redo_;
    QAction* clear_;
    AnimationControls* controls_;
    QGroupBox* graphInfo_;
    QLabel* nameLabel_;
    TimeInfoLabel* timeLabel_;
    Chart* chart_;
    std::unique_ptr<UnitAxes> unitAxes_;
    // Index k is the chart's series k.
    std::vector<Graph> graphs_;
    AxesChoice chartAxes_ = AxesChoice::Normalised;
    // The animation: the index of the point it draws next, and the number
    // of points it draws.
    int nextPoint_ = 0;
    int drawingEnd_ = 0;
};
