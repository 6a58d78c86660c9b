#pragma once
#include "AnalysisView.h"
#include "TArray.h"
#include <QVector>
#include <qcustomplot.h>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The "Graph" tab: a chosen column against time, raw or smoothed by least
// squares or by spline, optionally differentiated, normalised into -1..1;
// up to six graphs on one chart, drawn at once or animated, with Undo, Redo
// and Clear, and each construction recorded in the graph history.
class GraphView : public AnalysisView {
    Q_OBJECT
public:
    static constexpr int kSeriesCount = 6;

    GraphView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return consGraph_; }
    AnimationControls* animation() const override { return controls_; }
    void layoutForWindow(const QSize& windowSize) override;
    Chart* pictureChart() const override;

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
    enum class Smoothing { No, Lsm, Spline };

    void buildControls();
    void buildChart();
    void consGraphClick();
    void construct();
    void graph();
    void drawAtOnce();
    void Timer1Timer();
    void timerend();
    void endOfConstruction();
    void backToIdle();
    void AbortActionExecute();
    void UndoActionExecute();
    void RedoActionExecute();
    void ClearActionExecute();
    void smoothingClicked(Smoothing smoothing);
    void moveGraphInfo(bool animateOn);

    Smoothing smoothing() const;
    QString graphTitle() const;
    // The series drawn and its extreme, as the construction chose them.
    struct Drawn {
        const TArray& series;
        double extreme;
    };
    Drawn drawn() const;
    QCPGraphData pointAt(int index) const;
    void removeLastRecord();

    QComboBox* chooser_;
    QGroupBox* smoothingGroup_;
    QRadioButton* no_;
    QRadioButton* lsm_;
    QRadioButton* spline_;
    QCheckBox* derivative_;
    QPushButton* consGraph_;
    QAction* undo_;
    QAction* redo_;
    QAction* clear_;
    AnimationControls* controls_;
    QGroupBox* graphInfo_;
    QLabel* nameLabel_;
    QLabel* timeLabel_;
    Chart* chart_;
};
