/*
 * Sets up the tab with one column chooser, a Construct button, the animation controls and one
 * chart with two captions lying on it. The constructor creates everything and gives the chart its
 * single curve, which is series 0 from then on. layoutForWindow places the chart and its captions,
 * and clearForNewTable empties them when another table comes.
 */
#include "PhaseView.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "DrawingLock.h"
#include "Messages.h"
#include "UpDown.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kColumnWidth = 139;
}

PhaseView::PhaseView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("ComboBox2"));
    chooser_->setEditable(true);
    chooser_->setGeometry(4, 8, kColumnWidth - 8, 24);

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(QStringLiteral("Button5"));
    construct_->setGeometry(4, 40, kColumnWidth - 8, 27);
    // The button starts disabled; the lock is given it so that it can reach the button later.
    construct_->setEnabled(false);
    context_.lock.addConstruct(construct_);
    connect(construct_, &QPushButton::clicked, this, [this] {
        ShowMessage(window(), MessageKind::Information, QStringLiteral("The phase portrait is not available yet."));
    });

    AnimationControlNames names;
    names.timer = QStringLiteral("Timer2");
    names.trackBar = QStringLiteral("TrackBar2");
    names.speedLabel = QStringLiteral("Label14");
    names.pauseButton = QStringLiteral("Button3");
    names.abortButton = QStringLiteral("Button4");
    names.progressBar = QStringLiteral("ProgressBar2");
    names.animateCheck = QStringLiteral("CheckBox2");
    names.animateCaption = QStringLiteral("Animate:");
    names.panel = QStringLiteral("GroupBox1");
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    names.upDown = QStringLiteral("UpDown3");
    names.degreeLabel = QStringLiteral("Label13");
    controls_ = new AnimationControls(names, this, this);
    // The panel starts at the height named in panelHeightOff.
    controls_->panel()->setGeometry(4, 76, kColumnWidth - 8, 94);
    controls_->setDegreeActive(true);
    // This view places the degree controls itself, 10 pixels below the panel's end at 76 + 94 =
    // 170.
    controls_->upDown()->setGeometry(4, 180, 17, 24);
    controls_->degreeLabel()->setGeometry(26, 184, 30, 16);

    chart_ = new Chart(this);
    chart_->setObjectName(QStringLiteral("Chart2"));
    // The ranges leave a margin of 0.01 around -1 to 1. They are symmetric, so the chart's middle
    // axes cross at 0.
    chart_->setFixedRanges({-1.01, 1.01}, {-1.01, 1.01});
    // A new chart shows only the horizontal middle axis; this adds the vertical one.
    chart_->setMiddleAxisShown(Qt::Vertical, true);
    chart_->addCurveSeries(QColor(64, 0, 0));

    // The captions are children of the chart, so their positions count from its corner and they
    // move with it.
    verticalCaption_ = new QLabel(chart_);
    verticalCaption_->setObjectName(QStringLiteral("Label1"));
    horizontalCaption_ = new QLabel(chart_);
    horizontalCaption_->setObjectName(QStringLiteral("Label2"));
}

QList<AnalysisView::ColumnChooser> PhaseView::columnChoosers() const
{
    return {{chooser_, false}};
}

void PhaseView::layoutForWindow(const QSize& windowSize)
{
    // The chart takes its size from the view, so the view must be resized first.
    chart_->setGeometry(kColumnWidth, 0, width() - kColumnWidth, height());
    // The captions go by the window's size, not the chart's: for 1000 by 700 they stand at (440,
    // 4) and (4, 290).
    verticalCaption_->move(windowSize.width() / 2 - 60, 4);
    horizontalCaption_->move(4, windowSize.height() / 2 - 60);
}

void PhaseView::clearForNewTable()
{
    // Removes the points but keeps the curve, so index 0 stays valid.
    chart_->clearSeries(0);
    verticalCaption_->clear();
    horizontalCaption_->clear();
    // Clearing the data does not redraw by itself; a queued replot lets several requests end in
    // one drawing.
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

Chart* PhaseView::pictureChart() const
{
    return chart_;
}
