#pragma once
#include "BlockSizes.h"
#include "Tabulation.h"
#include <QTimer>
#include <QWidget>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class SeriesChart;

// The "Creation" tab: tabulates a formula of x over an interval with a step,
// draws the values against their point number and saves them as a series
// file whose first line is the formula.
//
// A Construct is worked off in slices of a few tens of milliseconds, one per
// pass of the event loop, so the window stays painted and the progress bar
// moves while many points are computed; within a slice the points are
// computed in blocks on all cores. A new Construct or a Clear abandons one
// still running.
class CreationTab : public QWidget {
    Q_OBJECT
public:
    explicit CreationTab(QChar userSeparator, QWidget* parent = nullptr);

    // The handlers keep the window layout's names: Construct, Clear, Save
    // as... and the tab's resize.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormResize();

    // Whether a Construct is still being worked off.
    bool constructing() const { return slices_.isActive(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void construct();
    void tabulateSlice();

    const QChar userSeparator_;
    QLineEdit* formula_;
    QLineEdit* start_;
    QLineEdit* end_;
    QLineEdit* step_;
    QProgressBar* progress_;
    QPushButton* saveButton_;
    SeriesChart* chart_;

    // The last Construct: its bounds, step and points.
    std::unique_ptr<Tabulation> tabulation_;
    BlockSizes blocks_;
    QTimer slices_;
};
