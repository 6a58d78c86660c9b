#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QSlider;
class QTimer;
class QWidget;
class ActionButton;
class UpDown;

// The object names a view gives the pieces of its animation controls (its
// part of MainWindowNames), and the heights of its panel, so that every
// view's controls carry the names users (and tests) know them by.
struct AnimationControlNames {
    QString controls;  // the controls themselves
    QString timer;
    QString secondTimer;  // a second timer of the view, or empty
    QString trackBar;     // the speed
    QString speedLabel;
    QString pauseButton;
    QString abortButton;
    QString pauseAction;  // when the pause is a command of the window, else empty
    QString abortAction;  // likewise
    QString progressBar;
    QString animateCheck;    // empty for a view that always animates
    QString animateCaption;  // "Animate:"
    QString panel;
    int panelHeightOff = 102;       // the panel's height with Animate off ...
    int panelHeightOn = 149;        // ... and on
    QString upDown;                 // the degree's up-down ...
    QString degreeLabel;            // ... and the degree it shows
    bool speedSetsInterval = true;  // a speed change sets the timer interval at once
};

// The names of a view's animation controls from its part of
// MainWindowNames; the commands, the Animate switch and the second timer
// only where the view has them. The caption and heights stay the view's.
template <class ViewNames>
AnimationControlNames AnimationNamesOf()
{
    AnimationControlNames names;
    names.controls = ViewNames::kAnimation;
    names.timer = ViewNames::kTimer;
    names.trackBar = ViewNames::kSpeed;
    names.speedLabel = ViewNames::kSpeedLabel;
    names.pauseButton = ViewNames::kPauseButton;
    names.abortButton = ViewNames::kAbortButton;
    names.progressBar = ViewNames::kProgress;
    names.panel = ViewNames::kAnimationPanel;
    names.upDown = ViewNames::kDegreeUpDown;
    names.degreeLabel = ViewNames::kDegree;
    if constexpr (requires { ViewNames::kPauseAction; }) {
        names.pauseAction = ViewNames::kPauseAction;
        names.abortAction = ViewNames::kAbortAction;
    }
    if constexpr (requires { ViewNames::kAnimate; })
        names.animateCheck = ViewNames::kAnimate;
    if constexpr (requires { ViewNames::kSplineTimer; })
        names.secondTimer = ViewNames::kSplineTimer;
    return names;
}

enum class DrawingState { Idle, Running, Paused };

// The animation controls every view shares: the panel with the Animate
// switch, the pause and abort controls, the speed track bar with its label
// and the progress bar; the degree up-down with its label; the timer and
// the Idle / Running / Paused states of a drawing.
//
// The timer keeps the pace: every timeout carries out each tick that has
// fallen due since the drawing started, each with all its effects, then
// reports ticksDone() once, so the view replots once per timeout instead of
// once per point. A speed change takes effect from the next tick.
class AnimationControls : public QObject {
    Q_OBJECT
public:
    // The panel is created inside panelParent; the degree up-down and its
    // label inside degreeParent, for the view to place.
    AnimationControls(const AnimationControlNames& names, QWidget* panelParent, QWidget* degreeParent);

    QGroupBox* panel() const noexcept { return panel_; }
    QCheckBox* animateCheck() const noexcept { return animate_; }  // null when the view always animates
    QSlider* trackBar() const noexcept { return trackBar_; }
    QLabel* speedLabel() const noexcept { return speedLabel_; }
    QProgressBar* progressBar() const noexcept { return progress_; }
    QAction* pauseAction() const noexcept { return pauseAction_; }
    QAction* abortAction() const noexcept { return abortAction_; }
    ActionButton* pauseButton() const noexcept { return pauseButton_; }
    ActionButton* abortButton() const noexcept { return abortButton_; }
    UpDown* upDown() const noexcept { return upDown_; }
    QLabel* degreeLabel() const noexcept { return degreeLabel_; }
    QTimer* timer(int which = 0) const noexcept { return which == 0 ? timer_ : secondTimer_; }

    // Where the view may put its own widgets inside the panel: the first
    // free pixel row below the pause and abort controls.
    int panelFreeTop() const noexcept;

    bool animated() const;
    DrawingState state() const noexcept { return state_; }
    // The speed: milliseconds per point, the track bar's position.
    int speed() const;

    // Idle -> Running: the progress bar at 0 of progressMaximum, pause and
    // abort enabled, timer `which` started at the track bar's speed.
    void start(int progressMaximum, int which = 0);
    // The end of a drawing (its last tick, or the first step of an abort):
    // timer stopped, progress bar at 0, pause and abort disabled. Idle.
    void finish();
    void advanceProgress(int by = 1);

    // Degree controls active (black label) or greyed.
    void setDegreeActive(bool active);
    int degree() const;

    // What one tick of the view's drawing does: draw, advance, test for the
    // end. A failure it raises ends the drawing as an abort does and is
    // shown in the error box.
    void setTickHandler(std::function<void()> handler);

public slots:
    // Carries out one tick now, whatever the time, when a drawing runs.
    void stepOnce();
    // Ends a running or paused drawing as the abort control does; nothing
    // when Idle.
    void abort();

signals:
    // A timeout's ticks are done: time to ask the chart for one replot.
    void ticksDone();
    // The user aborted: the timer is stopped and the pause caption reset;
    // the view removes its partly drawn work and returns to Idle.
    void aborted();
    // The Animate switch changed; the panel has its new height already.
    void animateToggled(bool on);

private:
    void buildPanel(const AnimationControlNames& names);
    void buildDegree(const AnimationControlNames& names, QWidget* degreeParent);
    void onTimeout();
    bool runTick();
    void onPause();
    void onSpeedChanged(int position);
    void onAnimateClicked();
    void stopTimers();
    QTimer* activeTimer() const noexcept;

    int panelHeightOff_;
    int panelHeightOn_;
    bool speedSetsInterval_;
    QGroupBox* panel_ = nullptr;
    QCheckBox* animate_ = nullptr;
    QSlider* trackBar_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QAction* abortAction_ = nullptr;
    ActionButton* pauseButton_ = nullptr;
    ActionButton* abortButton_ = nullptr;
    UpDown* upDown_ = nullptr;
    QLabel* degreeLabel_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* secondTimer_ = nullptr;
    int activeTimer_ = 0;
    std::function<void()> tickHandler_;

    DrawingState state_ = DrawingState::Idle;
    QElapsedTimer clock_;
    qint64 nextDueMs_ = 0;
};
