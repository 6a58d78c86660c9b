/*
 * Sets up the tab with two column choosers, a Construct button, the animation controls and one
 * chart. The constructor creates everything and gives the chart its single curve, which is series
 * 0 from then on. layoutForWindow fits the chart into the space beside the side column, and
 * clearForNewTable empties it when another table comes.
 */
#include "PseudoPhaseView.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "DrawingLock.h"
#include "Messages.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {
constexpr int kColumnWidth = 139;
}

PseudoPhaseView::PseudoPhaseView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    xChooser_ = new QComboBox(this);
    xChooser_->setObjectName(QStringLiteral("ComboBox3"));
    yChooser_ = new QComboBox(this);
    yChooser_->setObjectName(QStringLiteral("ComboBox4"));
    int top = 8;
    // The boxes start at 8 and 38; the second ends at 62, above the button at 70.
    for (QComboBox* chooser : {xChooser_, yChooser_}) {
        chooser->setEditable(true);
        chooser->setGeometry(4, top, kColumnWidth - 8, 24);
        top += 30;
    }

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(QStringLiteral("Button6"));
    construct_->setGeometry(4, 70, kColumnWidth - 8, 27);
    // The button starts disabled; the lock is given it so that it can reach the button later.
    construct_->setEnabled(false);
    context_.lock.addConstruct(construct_);
    connect(construct_, &QPushButton::clicked, this, [this] {
        ShowMessage(window(), MessageKind::Information, QStringLiteral("The pseudo-phase portrait is not available yet."));
    });

    AnimationControlNames names;
    names.timer = QStringLiteral("Timer3");
    names.trackBar = QStringLiteral("TrackBar3");
    names.speedLabel = QStringLiteral("Label16");
    names.pauseButton = QStringLiteral("Button8");
    names.abortButton = QStringLiteral("Button7");
    names.progressBar = QStringLiteral("ProgressBar3");
    names.animateCheck = QStringLiteral("CheckBox3");
    names.animateCaption = QStringLiteral("Animate");
    names.panel = QStringLiteral("GroupBox4");
    names.panelHeightOff = 93;
    names.panelHeightOn = 138;
    names.upDown = QStringLiteral("UpDown1");
    names.degreeLabel = QStringLiteral("Label15");
    // Of the three views with animation controls here, this one alone switches the setting off.
    names.speedSetsInterval = false;
    controls_ = new AnimationControls(names, this, this);
    // The panel starts at the height named in panelHeightOff.
    controls_->panel()->setGeometry(4, 106, kColumnWidth - 8, 93);

    chart_ = new Chart(this);
    chart_->setObjectName(QStringLiteral("Chart3"));
    // The ranges leave a margin of 0.01 around -1 to 1 and are symmetric, so the middle axes cross
    // at 0.
    chart_->setFixedRanges({-1.01, 1.01}, {-1.01, 1.01});
    // A new chart shows only the horizontal middle axis; this adds the vertical one.
    chart_->setMiddleAxisShown(Qt::Vertical, true);
    chart_->addCurveSeries(QColor(0, 0, 128));
}

QList<AnalysisView::ColumnChooser> PseudoPhaseView::columnChoosers() const
{
    // The chooser for x comes first, then the one for y; a caller going by position depends on
    // this order.
    return {{xChooser_, false}, {yChooser_, false}};
}

void PseudoPhaseView::layoutForWindow(const QSize&)
{
    // The window's size is not needed, as no captions are placed; the view must already have its
    // own new size.
    chart_->setGeometry(kColumnWidth, 0, width() - kColumnWidth, height());
}

void PseudoPhaseView::clearForNewTable()
{
    // The points go but the curve stays, so index 0 remains valid. The picture changes only with
    // the replot that follows.
    chart_->clearSeries(0);
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

Chart* PseudoPhaseView::pictureChart() const
{
    return chart_;
}
