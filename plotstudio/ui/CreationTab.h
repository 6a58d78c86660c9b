#pragma once
#include "BlockSizes.h"
#include "Tabulation.h"
#include <QTimer>
#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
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
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLineEdit* Edit3;
    QLabel* Label3;
    QLineEdit* Edit4;
    QLabel* Label4;
    QLineEdit* Edit5;
    QProgressBar* Gauge1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    SeriesChart* Chart1;

    // The last Construct: its bounds, step and points.
    std::unique_ptr<Tabulation> tabulation_;
    BlockSizes blocks_;
    QTimer slices_;
};
