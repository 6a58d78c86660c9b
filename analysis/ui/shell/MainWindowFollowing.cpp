// The main window following the data file it shows while a writer appends
// to it: File -> "Follow file", the grid and the views growing, the caption,
// and the notices that stop it.
#include "AddedCaptions.h"
#include "AnalysisView.h"
#include "AnimationControls.h"
#include "DataTableModel.h"
#include "FiveGraphsView.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "TableFollower.h"
#include "UserLocale.h"
#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

namespace {
// How long the smoothed graphs wait to be fitted again after the table grew.
constexpr int kRefitMs = 1000;
}

void TForm1::createFollowCommand()
{
    follow_ = newAction(MainWindowNames::kFollowFileAction, QString(), QString(), {});
    follow_->setCheckable(true);
    follow_->setEnabled(false);
    FollowAddedCaptions(follow_, [this] {
        follow_->setText(AddedCaption("FollowFileAction", "Follow file"));
        follow_->setToolTip(AddedCaption("FollowFileHint", "Show the rows a writer appends to the file as they come"));
        follow_->setStatusTip(follow_->toolTip());
        if (!shownFile_.isEmpty())
            setCaptionForFile(shownFile_);
    });
    connect(follow_, &QAction::triggered, this, [this](bool on) {
        RunCommand(this, [&] { setFollowing(on); });
        follow_->setChecked(following());
    });
    refit_ = new QTimer(this);
    refit_->setSingleShot(true);
    refit_->setInterval(kRefitMs);
    connect(refit_, &QTimer::timeout, this, [this] { growViews(true); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (fiveGraphsBehind_ && tabs_->currentWidget() == five_) {
            fiveGraphsBehind_ = false;
            five_->tableGrew(true);
        }
    });
}

void TForm1::growViews(bool refit)
{
    for (AnalysisView* view : views()) {
        if (view == five_ && tabs_->currentWidget() != five_) {
            fiveGraphsBehind_ = true;
            continue;
        }
        view->tableGrew(refit);
    }
}

QString TForm1::followingMark() const
{
    return following() ? QStringLiteral(" (") + AddedCaption("FollowingCaption", "following") + QLatin1Char(')')
                       : QString();
}

bool TForm1::setFollowing(bool on)
{
    if (!on) {
        if (following_)
            following_->pause();
    } else {
        if (!followable_)
            return false;
        if (!following_) {
            const int rows = table_.RowCount();
            std::unique_ptr<TableFollower> follower = FollowerOf(*followable_, table_, userDecimalSeparator());
            // A cut last line the table was read with waits for its end.
            model_->showGrowth(std::min(rows, table_.RowCount()));
            following_ = new FileFollowing(std::move(follower), table_, userDecimalSeparator(), this);
            connect(following_, &FileFollowing::grew, this, &TForm1::followedTableGrew);
            connect(following_, &FileFollowing::stopped, this, &TForm1::followingStopped);
        }
        // Each row is drawn as it comes: no animation runs meanwhile.
        for (AnalysisView* view : views())
            view->abortDrawing();
        following_->start();
    }
    for (AnalysisView* view : views()) {
        if (QCheckBox* animate = view->animation()->animateCheck()) {
            if (on)
                animate->setChecked(false);
            animate->setEnabled(!on);
        }
    }
    follow_->setChecked(following());
    setCaptionForFile(shownFile_);
    return true;
}

void TForm1::followableFileShown(std::optional<FollowableFile> next)
{
    if (following_) {
        setFollowing(false);
        delete following_;
        following_ = nullptr;
    }
    refit_->stop();
    // A UTF-16 file's lines are not looked for in its bytes as they come.
    if (next && next->delimited && next->delimited->format.encoding == TextEncoding::Utf16Or32)
        next.reset();
    if (next && !next->delimited && next->text.encoding == TextEncoding::Utf16Or32)
        next.reset();
    followable_ = std::move(next);
    follow_->setEnabled(followable_.has_value());
    follow_->setChecked(false);
}

void TForm1::followedTableGrew(int rowsBefore, const QString& notice)
{
    model_->showGrowth(rowsBefore);
    growViews(false);
    if (!refit_->isActive())
        refit_->start();
    if (!notice.isEmpty())
        showFollowNotice(notice);
}

void TForm1::followingStopped(const QString& message)
{
    following_->deleteLater();
    following_ = nullptr;
    followable_.reset();
    follow_->setEnabled(false);
    setFollowing(false);
    // What came before the stop is drawn whole.
    refit_->stop();
    growViews(true);
    ShowMessage(this, MessageKind::Information, message);
}

void TForm1::showFollowNotice(const QString& notice)
{
    // A writer that keeps breaking the layout would stack a box on a box.
    if (showingFollowNotice_)
        return;
    showingFollowNotice_ = true;
    ShowMessage(this, MessageKind::Information, notice);
    showingFollowNotice_ = false;
}
