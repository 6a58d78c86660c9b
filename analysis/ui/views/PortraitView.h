#pragma once
#include "AnalysisView.h"
#include "AnimationControls.h"
#include "AxesChoice.h"
#include "SeriesValues.h"
#include "TArray.h"
#include <memory>
#include <optional>
#include <qcustomplot.h>

class PortraitLine;
class QLabel;
class SmoothingGroup;
class UnitAxes;
enum class Smoothing;

// What a portrait view names its widgets (MainWindowNames::Phase and
// ::PseudoPhase), and the two ways its views differ in what a drawing shows.
struct PortraitSetup {
    QString smoothingGroup;
    QString lsmButton;
    QString splineButton;
    QString smoothingSplineButton;
    QString smoothingStrength;
    QString degreeCaption;  // "LSM degree"
    QString construct;
    AnimationControlNames animation;
    QString chart;
    QString verticalCaption;    // near the top end of the vertical axis
    QString horizontalCaption;  // near the left end of the horizontal axis
    // The progress bar counts the ticks drawn, rather than showing the
    // index of the last point drawn.
    bool progressCountsTicks = false;
};

// The names of a portrait view's widgets from its part of MainWindowNames.
template <class ViewNames>
PortraitSetup PortraitSetupOf()
{
    PortraitSetup setup;
    setup.smoothingGroup = ViewNames::kSmoothingGroup;
    setup.lsmButton = ViewNames::kLsm;
    setup.splineButton = ViewNames::kSpline;
    setup.smoothingSplineButton = ViewNames::kSmoothingSpline;
    setup.smoothingStrength = ViewNames::kSmoothingStrength;
    setup.degreeCaption = ViewNames::kDegreeCaption;
    setup.construct = ViewNames::kConstruct;
    setup.chart = ViewNames::kChart;
    setup.verticalCaption = ViewNames::kVerticalCaption;
    setup.horizontalCaption = ViewNames::kHorizontalCaption;
    setup.animation = AnimationNamesOf<ViewNames>();
    return setup;
}

// A portrait tab: a trajectory in the plane of two smoothed series, both
// normalised into -1..1, drawn on a chart whose axes are fixed at
// -1.01..1.01 and cross in the middle, with a caption at the end of each
// axis; or, in data units, both in their own units on numbered axes
// titled with what they show. The points are kept in the order drawn (a
// parametric curve).
//
// The view holds the left column below the column choosers (smoothing
// choice with the degree, Construct, animation panel), the chart and its
// captions, and the drawing: at once, or animated one point (one spline
// interval of 50 points) a tick. The Phase and Pseudo-phase views add the
// choosers and what Construct computes.
class PortraitView : public AnalysisView {
    Q_OBJECT
public:
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    void layoutForWindow(const QSize& windowSize) override;
    Chart* pictureChart() const override;
    // A portrait drawn is constructed again with the rows the table grew by,
    // when `refit` (PortraitViewFollowing.cpp).
    void tableGrew(bool refit) override;

signals:
    // A construction has set the view's settings: there is something new
    // for a project to save.
    void portraitConstructed();

protected:
    // The left column's widgets start at choosersBottom.
    PortraitView(const ViewContext& context, const PortraitSetup& setup, int choosersBottom, QWidget* parent);
    ~PortraitView() override;

    // The Construct command, run with failures returning the view to Idle.
    virtual void construct() = 0;

    // Point i of a portrait: (Normir(xs, i, xMax), Normir(ys, i, yMax)).
    struct Source {
        SeriesValues xs;
        double xMax = 0;
        SeriesValues ys;
        double yMax = 0;
        // The points to draw; never more than both series hold.
        int count = 0;
    };
    // In data units point i is (xs[i] * xUnit, ys[i] * yUnit), on axes
    // titled with what they show.
    struct Units {
        QString xTitle;
        QString yTitle;
        double xUnit = 1;
        double yUnit = 1;
    };

    // No drawing runs, in this view or another: the shared series are free.
    bool mayStart() const;
    Smoothing smoothing() const;
    // 1 = LSM, 2 = Spline, 3 = smoothing spline: how the settings for
    // projects code the choice.
    int smoothingCode() const;
    // A column's name as the smoothing titles it (SmoothingGroup::titled).
    QString smoothingTitled(const QString& name) const;
    // The smoothing spline's manual strength; empty for "Automatic".
    std::optional<double> smoothingStrength() const;
    // Smooths the column just extracted into the analysis state as chosen:
    // least squares of the degree shown, or either spline.
    void smoothColumn();
    // The number the degree label shows, which the settings keep.
    int degreeShown() const;
    // The user's choices stay as they are while a construction runs.
    void holdChoices();
    // An abort empties the captions with the chart: captions without a
    // drawing would name what is not there.
    void setCaptions(const QString& vertical, const QString& horizontal);
    // Draws the portrait at once, or starts its animation when Animate is
    // checked; the progress bar gets the maximum.
    void draw(const Source& source, int progressMaximum, const Units& units);
    // The end of a drawing: the choices, the Language group and the lock
    // restored, the animation controls back in Idle.
    void endOfDrawing();
    // Removes the drawn portrait; the series gets the title.
    void clearPortrait(const QString& title);
    void resetZoom();

private:
    void placeCaptions();
    void constructClicked();
    void backToIdle();
    void tick();
    void aborted();
    void appendPoints(int from, int to);
    void showZoomed(bool zoomed);
    void placeAxes();

    PortraitSetup setup_;
    Chart* chart_;
    SmoothingGroup* smoothing_;
    QPushButton* construct_;
    AnimationControls* controls_;
    QLabel* verticalCaption_;
    // Where the layout places the vertical caption: half the window's
    // width less 60.
    int verticalCaptionLeft_ = 0;
    QLabel* horizontalCaption_;
    // The drawing's points, made when asked for.
    std::shared_ptr<const PortraitLine> line_;
    int count_ = 0;
    Units units_;
    AxesChoice axes_ = AxesChoice::Normalised;
    std::unique_ptr<UnitAxes> unitAxes_;
    int pointsPerTick_ = 1;
    // The index of the point the animation draws next; it ends at count_.
    int nextPoint_ = 0;
};
