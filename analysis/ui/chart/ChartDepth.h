#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QCustomPlot;
class QCPAbstractPlottable;
class BackWall;

// The 3D look of a chart: a shaded copy of every series, set back up and to
// the right, and a slanted back wall behind the plot area. The copies share
// the series' points, so drawing into a series draws its copy as well.
class ChartDepth : public QObject {
    Q_OBJECT
public:
    explicit ChartDepth(QCustomPlot* chart);

    // Gives the series its shaded copy (kept hidden while the look is off).
    void follow(QCPAbstractPlottable* series);
    void setShown(bool shown);
    bool shown() const noexcept { return shown_; }

    static constexpr int kDepthPixels = 8;

private:
    struct Copy {
        QPointer<QCPAbstractPlottable> original;
        QPointer<QCPAbstractPlottable> copy;
    };
    void alignCopies();

    QCustomPlot* chart_;
    BackWall* wall_;
    std::vector<Copy> copies_;
    bool shown_ = false;
};
