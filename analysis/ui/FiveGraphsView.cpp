/*
 * Lays out five column choosers, a Construct button and the animation panel in a side column, with
 * five charts stacked beside it. The constructor creates the widgets and registers the button with
 * the drawing lock; layoutForWindow places the charts, which have no geometry of their own before
 * that. The left edge of the charts comes from the shared analysis state, not from the column's
 * width.
 */
#include "FiveGraphsView.h"
#include "AnalysisState.h"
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

FiveGraphsView::FiveGraphsView(const ViewContext& context, QWidget* parent) : AnalysisView(context, parent)
{
    for (int k = 0; k < 5; ++k) {
        choosers_[k] = new QComboBox(this);
        // The numbers in the names run from ComboBox5 to ComboBox9 and from Chart4 to Chart8.
        choosers_[k]->setObjectName(QStringLiteral("ComboBox%1").arg(5 + k));
        choosers_[k]->setEditable(true);
        // The boxes start at 8, 36, 64, 92 and 120; the last ends at 144, above the button at 150.
        choosers_[k]->setGeometry(4, 8 + 28 * k, kColumnWidth - 8, 24);
        charts_[k] = new Chart(this);
        charts_[k]->setObjectName(QStringLiteral("Chart%1").arg(4 + k));
        charts_[k]->setFixedRanges({0, 1}, {-1.02, 1.02});
    }

    construct_ = new QPushButton(QStringLiteral("Construct"), this);
    construct_->setObjectName(QStringLiteral("Button9"));
    construct_->setGeometry(4, 150, kColumnWidth - 8, 27);
    // The button starts disabled; the lock is given it so that it can reach the button later.
    construct_->setEnabled(false);
    context_.lock.addConstruct(construct_);
    connect(construct_, &QPushButton::clicked, this, [this] {
        ShowMessage(window(), MessageKind::Information, QStringLiteral("The five graphs are not available yet."));
    });

    AnimationControlNames names;
    names.timer = QStringLiteral("Timer4");
    names.secondTimer = QStringLiteral("Timer5");
    names.trackBar = QStringLiteral("TrackBar4");
    names.speedLabel = QStringLiteral("Label21");
    names.pauseButton = QStringLiteral("Button10");
    names.abortButton = QStringLiteral("Button11");
    names.progressBar = QStringLiteral("ProgressBar4");
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    names.upDown = QStringLiteral("UpDown4");
    names.degreeLabel = QStringLiteral("Label19");
    controls_ = new AnimationControls(names, this, this);
    // The panel gets the height named in panelHeightOn.
    controls_->panel()->setGeometry(4, 186, kColumnWidth - 8, 142);
}

QList<AnalysisView::ColumnChooser> FiveGraphsView::columnChoosers() const
{
    QList<ColumnChooser> choosers;
    // The list keeps the order of the charts from top to bottom.
    for (QComboBox* box : choosers_)
        choosers.append({box, true});
    return choosers;
}

void FiveGraphsView::layoutForWindow(const QSize&)
{
    // The view's own size is used and the argument ignored, so the view must have its new size
    // before this is called.
    const int left = context_.state.fiveGraphsLeft;
    const int h = height() / 5;
    // From the third chart on, the tops shift by one more pixel each: with h = 100 they are 0,
    // 100, 201, 302 and 403.
    for (int k = 0; k < 5; ++k)
        charts_[k]->setGeometry(left, k * h + (k > 1 ? k - 1 : 0), width() - left, h);
}
