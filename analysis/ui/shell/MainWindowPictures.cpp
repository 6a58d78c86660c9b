// The main window's picture commands: "Save as a picture" for the charts
// that hold a drawing, and "Copy picture" and "Save picture…" for one chart,
// from the chart's pop-up menu (and Ctrl+C for the chart of the tab shown).
#include "AddedCaptions.h"
#include "Chart.h"
#include "ChartPictures.h"
#include "GraphView.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "PhaseView.h"
#include "PseudoPhaseView.h"
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>

namespace {
// The chart's pop-up menu: the one its view gave it, or a new one.
QMenu* popupMenuOf(Chart* chart)
{
    // Only direct children are searched, so a menu that belongs to a widget nested in the chart is
    // not taken for the chart's own.
    if (auto* menu = chart->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        menu->addSeparator();
        return menu;
    }
    auto* menu = new QMenu(chart);
    // Qt sends customContextMenuRequested only under this policy. A menu found above gets neither
    // the policy nor the connection here.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the connection ends with it. The signal
    // gives a point in the chart's coordinates, while popup() wants a global one.
    QObject::connect(chart, &QWidget::customContextMenuRequested, menu,
                     [chart, menu](const QPoint& at) { menu->popup(chart->mapToGlobal(at)); });
    return menu;
}

QAction* captionedAction(QObject* parent, ObjectName name, const char* captionName, const char* english)
{
    auto* action = new QAction(parent);
    action->setObjectName(name);
    // The text is set only inside this function. It keeps the two pointers, not copies of their
    // text, so they must outlive the action, as string literals do.
    FollowAddedCaptions(action,
                        [action, captionName, english] { action->setText(AddedCaption(captionName, english)); });
    return action;
}
}

void TForm1::createPictureCommands()
{
    // The loop below uses the three views and their charts at once, so they must exist before this
    // method is called.
    copyPicture_ = captionedAction(this, MainWindowNames::kCopyPictureAction, "CopyPicture", "Copy picture");
    copyPicture_->setShortcut(QKeySequence::Copy);
    copyPicture_->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; this one is added to the window
    // itself.
    addAction(copyPicture_);
    connect(copyPicture_, &QAction::triggered, this, [this] {
        // The cast gives null for a tab that is not an AnalysisView, and the command then leaves
        // the clipboard alone. A view's picture chart comes first; without one, its point charts
        // go into a single image.
        const auto* view = qobject_cast<AnalysisView*>(tabs_->currentWidget());
        if (view && view->pictureChart())
            copyPicture(*view->pictureChart());
        else if (view && !view->pointCharts().isEmpty())
            QGuiApplication::clipboard()->setImage(ChartsImage(view->pointCharts()));
    });
    // The casts give the list one element type, since the three members point to different
    // classes.
    for (AnalysisView* view : {static_cast<AnalysisView*>(graph_), static_cast<AnalysisView*>(phase_),
                               static_cast<AnalysisView*>(pseudo_)}) {
        Chart* chart = view->pictureChart();
        QMenu* menu = popupMenuOf(chart);
        QAction* copy = captionedAction(menu, MainWindowNames::kCopyPictureItem, "CopyPicture", "Copy picture");
        copy->setShortcut(QKeySequence::Copy);
        // The picture is the chart as it is on the screen: the item says
        // its size, as the pop-up is opened.
        auto* save = new QAction(menu);
        save->setObjectName(MainWindowNames::kSaveChartPictureItem);
        const auto sayTheSize = [save, chart] {
            // Each arg() fills the lowest-numbered marker left, so the width must come first: a
            // chart 800 wide and 600 high reads "800 × 600".
            save->setText(AddedCaption("SavePictureOfChartSize", "Save picture… (%1 × %2 pixels, the chart's size)")
                              .arg(chart->width())
                              .arg(chart->height()));
        };
        FollowAddedCaptions(save, sayTheSize);
        connect(menu, &QMenu::aboutToShow, save, sayTheSize);
        menu->addActions({copy, save});
        // Pointers are captured by value here and below, because the loop's variables are gone
        // when the user picks an item.
        connect(copy, &QAction::triggered, this, [this, chart] { copyPicture(*chart); });
        connect(save, &QAction::triggered, this,
                [this, view] { RunCommand(this, [this, view] { saveOnePicture(*view); }); });
    }
}

void TForm1::copyPicture(Chart& chart)
{
    QGuiApplication::clipboard()->setImage(ChartImage(chart));
}

QString TForm1::pictureTitle(const AnalysisView& view) const
{
    // The ampersands mark keyboard mnemonics in a tab's text: a tab "&Graph" with the file
    // "run.dat" gives "Graph - run.dat". The const_cast only satisfies indexOf(), which takes a
    // non-const pointer.
    const QString chart = tabs_->tabText(tabs_->indexOf(const_cast<AnalysisView*>(&view))).remove(QLatin1Char('&'));
    return shownFile_.isEmpty() ? chart : chart + QStringLiteral(" - ") + shownFile_;
}

void TForm1::saveOnePicture(AnalysisView& view)
{
    const std::optional<ChosenFile> file =
        desktop_.chooseFileToSave(this, dialogTitles_.savePicture, PictureFilters(AddedCaption));
    if (!file)
        return;
    const PictureTarget target = PictureTargetOf(file->path, file->filterIndex);
    SaveChartPicture(*view.pictureChart(), target.path(), target.format, pictureTitle(view));
}

void TForm1::SaveToBitmapActionExecute()
{
    const std::optional<ChosenFile> file =
        desktop_.chooseFileToSave(this, dialogTitles_.savePicture, PictureFilters(AddedCaption));
    if (!file)
        return;
    const PictureTarget target = PictureTargetOf(file->path, file->filterIndex);
    struct Picture {
        AnalysisView* view;
        QString ending;
    };
    // One chosen path serves all three charts, so the endings must differ or one picture would
    // overwrite another.
    const Picture pictures[] = {
        {graph_, QString()}, {phase_, QStringLiteral("-pp")}, {pseudo_, QStringLiteral("-ppp")}};
    // A blank chart makes no picture: the user is told which were written.
    QStringList written;
    for (const Picture& picture : pictures) {
        Chart& chart = *picture.view->pictureChart();
        if (!ChartHoldsDrawing(chart))
            continue;
        const QString path = target.path(picture.ending);
        SaveChartPicture(chart, path, target.format, pictureTitle(*picture.view));
        // Listed only after the save has returned, and without its folder, as the message shows
        // names alone.
        written << QFileInfo(path).fileName();
    }
    ShowMessage(this, MessageKind::Information,
                written.isEmpty()
                    ? AddedCaption("NoPictureToSave", "No chart holds a drawing: no picture was saved.")
                    : AddedCaption("PicturesSaved", "Pictures saved: %1").arg(written.join(QStringLiteral(", "))));
}
