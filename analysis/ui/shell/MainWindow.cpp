/*
 * Builds the main window and carries out its commands: opening data, saving points, printing, help
 * and starting sibling programs. The table model and the four analysis views are set up on one
 * table_, so opening a file replaces the contents of that object and then refills the column
 * choosers from it. Files opened from the dialog are read into a separate table first, while a
 * command line file is read straight into table_. Commands that can fail throw, and run inside
 * RunCommand; state_, lock_ and the enabled actions must be brought in line after each opening.
 */
#include "MainWindow.h"
#include "AboutBox.h"
#include "ActionButton.h"
#include "AddedCaptions.h"
#include "AnimationControls.h"
#include "Chart.h"
#include "ChartPrinting.h"
#include "ColumnChooserBox.h"
#include "ColumnKinds.h"
#include "DataBaseFile.h"
#include "DataTableModel.h"
#include "DelimitedTextFile.h"
#include "DrawingLock.h"
#include "Failure.h"
#include "FileDrop.h"
#include "FileKind.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "MessageCaptions.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "PhaseView.h"
#include "Pictures.h"
#include "PseudoPhaseView.h"
#include "RecentFilesMenu.h"
#include "SavePoints.h"
#include "SelectAllKey.h"
#include "TextTableFile.h"
#include "UserLocale.h"
#include "Workbook.h"
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <limits>
#include <utility>

namespace {
namespace Names = MainWindowNames;

const QString kCaption = QStringLiteral("\"TORVELL\" system");
// The open dialog's filters, in the order of OpenFilter, their captions in
// the language shown.
QString openFilters()
{
    // Caption and pattern alternate, as DialogFilters expects. The index of the chosen pair is
    // later cast to OpenFilter, so moving a pair here without moving the enumerator makes
    // readChosenFile use the wrong reader.
    return QStringList{AddedCaption("FilterWorkbooks", "Excel files"),
                       QStringLiteral("*.xls;*.xlsx;*.ods"),
                       AddedCaption("FilterDataBase", "TORVELL system data base"),
                       QStringLiteral("*.tsdb"),
                       AddedCaption("FilterText", "TXT"),
                       QStringLiteral("*.txt"),
                       AddedCaption("FilterDelimited", "Delimited text"),
                       QStringLiteral("*.csv;*.tsv")}
        .join(QLatin1Char('|'));
}

// The toolbar's Save project button shows no tooltip, unlike its neighbours.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the event before the button sees it; events of other types pass
    // through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// The tab area reports its size changes after its pages have their new
// geometry, so that the layout rules see the final sizes.
class ViewTabs : public QTabWidget {
public:
    explicit ViewTabs(std::function<void()> resized) : resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTabWidget::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// The program is looked for in this program's own folder, not on the search path. On Windows
// "TORVELL_converter" becomes "TORVELL_converter.exe" there.
QString siblingPath(const QString& program)
{
#ifdef Q_OS_WIN
    const QString name = program + QStringLiteral(".exe");
#else
    const QString& name = program;
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), lock_(new DrawingLock(this)), desktop_(SystemDesktopServices())
{
    setObjectName(Names::kWindow);
    setWindowTitle(kCaption);
    setWindowIcon(ToolIconPicture(ToolIcon::SavePicture));
    setMinimumSize(800, 500);
    AcceptFileDrops(this, [this](const QStringList& files) { openDroppedFiles(files); });
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Every message, wherever it was made, in the captions' language.
    SetMessageWording(InCaptionLanguage);
    options_ = std::make_unique<TForm4>();
    about_ = std::make_unique<TAboutBox>();
    lock_->setLanguageGroup(options_->languageGroup());

    // The order matters: createActions connects to signals of the views made by createTabs, and
    // createMenus puts in follow_, the graph view's undo and redo and the actions made before it.
    createTabs();
    createActions();
    createFollowCommand();
    createMenus();
    createToolBar();
    createPictureCommands();

    // Comes after the toolbar and tabs exist, since optionTargets() hands out plain pointers to
    // them.
    options_->attach(optionTargets(), *about_);

    // The menu bar's height is added on top, so the area below it does not depend on the style's
    // menu size.
    resize(934, 657 + menuBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::setDesktopServices(DesktopServices services)
{
    desktop_ = std::move(services);
}

// The four drawing pages, without the "Data Base" grid, which is no AnalysisView. Loops over the
// views therefore leave the grid out.
QList<AnalysisView*> TForm1::views() const
{
    return {graph_, phase_, pseudo_, five_};
}

QAction* TForm1::newAction(ObjectName name, const QString& caption, const QString& hint, const QKeySequence& shortcut,
                           const QIcon& icon)
{
    auto* action = new QAction(icon, caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window itself makes its shortcut work even when no menu or toolbar
    // shows it.
    addAction(action);
    return action;
}

void TForm1::createActions()
{
    open_ = newAction(Names::kOpenAction, QStringLiteral("&Open data base"), QStringLiteral("Open data base"),
                      QKeySequence(Qt::CTRL | Qt::Key_O), ToolIconPicture(ToolIcon::OpenDataBase));
    openProject_ = newAction(Names::kOpenProjectAction, QStringLiteral("Open project"), QStringLiteral("Open project"),
                             QKeySequence(Qt::CTRL | Qt::Key_F11), ToolIconPicture(ToolIcon::OpenProject));
    saveProject_ = newAction(Names::kSaveProjectAction, QStringLiteral("Save project"), QStringLiteral("Save project"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), ToolIconPicture(ToolIcon::SaveProject));
    saveProjectAs_ = newAction(Names::kSaveProjectAsAction, QStringLiteral("Save project as"),
                               QStringLiteral("Save project as"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    saveToBitmap_ =
        newAction(Names::kSavePictureAction, QStringLiteral("&Save to file"), QStringLiteral("Save as a picture"),
                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S), ToolIconPicture(ToolIcon::SavePicture));
    print_ = newAction(Names::kPrintAction, QStringLiteral("&Print"), QStringLiteral("Print"),
                       QKeySequence(Qt::CTRL | Qt::Key_P), ToolIconPicture(ToolIcon::Print));
    exit_ = newAction(Names::kExitAction, QStringLiteral("E&xit"), QStringLiteral("Exit"),
                      QKeySequence(Qt::ALT | Qt::Key_F4), ToolIconPicture(ToolIcon::Exit));
    optionsAction_ = newAction(Names::kOptionsAction, QStringLiteral("Options"), QStringLiteral("Options"),
                               QKeySequence(Qt::SHIFT | Qt::Key_F1), ToolIconPicture(ToolIcon::Options));
    help_ = newAction(Names::kHelpAction, QStringLiteral("TORVELL system help"), QStringLiteral("Help"),
                      QKeySequence(Qt::Key_F1), ToolIconPicture(ToolIcon::Help));
    aboutAction_ = newAction(Names::kAboutAction, QStringLiteral("&About"), QStringLiteral("About"),
                             QKeySequence(Qt::CTRL | Qt::Key_A), ToolIconPicture(ToolIcon::About));
    converter_ = newAction(Names::kConverterAction, QStringLiteral("TORVELL converter"), QString(), {});
    plotStudio_ = newAction(Names::kPlotStudioAction, QStringLiteral("Plot studio"), QString(), {});

    // The menu item of the picture command reads differently from the
    // command's own caption; it shows the command's shortcut beside it.
    saveToBitmapItem_ = new QAction(
        saveToBitmap_->icon(),
        QStringLiteral("&Save as a picture\t") + saveToBitmap_->shortcut().toString(QKeySequence::NativeText), this);
    saveToBitmapItem_->setObjectName(Names::kSavePictureMenuItem);
    // The item only forwards to the real command, so there is one handler. Its shortcut is text
    // after the tab character; setting the same key on both actions would make it ambiguous, and
    // neither would run.
    connect(saveToBitmapItem_, &QAction::triggered, saveToBitmap_, &QAction::trigger);
    savePoints_ = newAction(Names::kSavePointsAction, QString(), QString(), {});
    // Stays off until followDrawing, in createMenus, finds something drawn on the tab shown.
    savePoints_->setEnabled(false);
    FollowAddedCaptions(savePoints_, [this] {
        savePoints_->setText(AddedCaption("SavePointsAction", "Save points..."));
        savePoints_->setToolTip(AddedCaption("SavePointsHint", "Save the drawn series as numbers (CSV)"));
        savePoints_->setStatusTip(savePoints_->toolTip());
    });
    connect(savePoints_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { SavePointsActionExecute(); }); });

    saveProject_->setEnabled(false);
    saveProjectAs_->setEnabled(false);

    // Handlers that may throw go through RunCommand, because an exception must not leave a slot
    // and pass through Qt's event loop. Closing, the options and the about box are connected
    // directly.
    connect(open_, &QAction::triggered, this, [this] { RunCommand(this, [this] { OpenActionExecute(); }); });
    connect(openProject_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { OpenProjectActionExecute(); }); });
    connect(saveProject_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { SaveProjectActionExecute(); }); });
    connect(saveProjectAs_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { SaveProjectasActionExecute(); }); });
    connect(saveToBitmap_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { SaveToBitmapActionExecute(); }); });
    connect(print_, &QAction::triggered, this, [this] { RunCommand(this, [this] { PrintActionExecute(); }); });
    connect(exit_, &QAction::triggered, this, &QWidget::close);
    connect(optionsAction_, &QAction::triggered, this, &TForm1::showOptions);
    connect(help_, &QAction::triggered, this, [this] { RunCommand(this, [this] { HelpActionExecute(); }); });
    connect(aboutAction_, &QAction::triggered, this, [this] {
        // Ctrl+A is both this command's shortcut and the usual "select all" key. A focused field
        // that takes the key keeps it, and the box shows when none does.
        if (!SelectAllInFocusedField())
            showAbout();
    });
    connect(converter_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { startSibling(QStringLiteral("TORVELL_converter")); }); });
    connect(plotStudio_, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { startSibling(QStringLiteral("Plot_studio")); }); });

    // Shared by all three drawing views connected below: anything drawn makes the analysis worth
    // saving and opens "Save project".
    const auto drawnUnsaved = [this] {
        saveProject_->setEnabled(true);
        unsaved_ = true;
    };
    connect(graph_, &GraphView::graphRecorded, this, drawnUnsaved);
    // Clearing the history closes the Save command but leaves unsaved_ as it is.
    connect(graph_, &GraphView::historyCleared, this, [this] { saveProject_->setEnabled(false); });
    // The casts to the common base give the list one element type, which a braced list in a range
    // loop needs.
    for (PortraitView* portrait : {static_cast<PortraitView*>(phase_), static_cast<PortraitView*>(pseudo_)})
        connect(portrait, &PortraitView::portraitConstructed, this, drawnUnsaved);
}

void TForm1::createMenus()
{
    auto addMenu = [this](ObjectName name, const QString& title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    QMenu* file = addMenu(Names::kFileMenu, QStringLiteral("File"));
    file->addActions(
        {open_, openProject_, saveProject_, saveProjectAs_, saveToBitmapItem_, savePoints_, print_, follow_});
    // "Save points..." is there only where the tab shown has something drawn.
    const auto followDrawing = [this] {
        // On the "Data Base" tab the page is the grid, so the cast gives null and the question is
        // put with no view.
        savePoints_->setEnabled(HasDrawnPoints(qobject_cast<AnalysisView*>(tabs_->currentWidget())));
    };
    // Drawing on the tab already shown changes no tab, so the state is also worked out each time
    // the File menu is about to open. The command has no shortcut and no toolbar button, so the
    // menu is where its state shows.
    connect(file, &QMenu::aboutToShow, this, followDrawing);
    connect(tabs_, &QTabWidget::currentChanged, this, followDrawing);
    recent_ = new RecentFilesMenu([this](const QString& path) { openFileOfItsKind(path); }, this);
    file->addSeparator();
    file->addMenu(recent_);
    file->addSeparator();
    file->addAction(exit_);
    QMenu* edit = addMenu(Names::kEditMenu, QStringLiteral("Edit"));
    edit->addActions({graph_->undoAction(), graph_->redoAction()});
    QMenu* tools = addMenu(Names::kToolsMenu, QStringLiteral("Tools"));
    tools->addActions({converter_, plotStudio_});
    QMenu* service = addMenu(Names::kServiceMenu, QStringLiteral("Service"));
    service->addAction(optionsAction_);
    QMenu* help = addMenu(Names::kHelpMenu, QStringLiteral("Help"));
    help->addActions({help_, aboutAction_});
    // The graph view's commands answer their shortcuts anywhere in the window.
    addActions({graph_->undoAction(), graph_->redoAction()});
}

void TForm1::createToolBar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(Names::kToolbar);
    toolbar_->setMovable(false);
    toolbar_->setFixedHeight(38);
    toolbar_->setIconSize(QSize(28, 28));
    toolbar_->addActions({open_, openProject_});
    toolbar_->addSeparator();
    toolbar_->addActions({saveProject_, saveToBitmap_, print_});
    toolbar_->addSeparator();
    toolbar_->addActions({optionsAction_, help_});
    if (QWidget* saveButton = toolbar_->widgetForAction(saveProject_))
        saveButton->installEventFilter(new NoToolTip(saveButton));
}

void TForm1::createTabs()
{
    // The callback reaches back into layoutViews, which uses the current tab and all four views;
    // it is therefore called on a resize, not from here.
    tabs_ = new ViewTabs([this] { layoutViews(); });
    tabs_->setObjectName(Names::kPages);
    setCentralWidget(tabs_);

    model_ = new DataTableModel(table_, this);
    grid_ = new QTableView;
    grid_->setObjectName(Names::kTableGrid);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed heights let the view place any row by arithmetic; sizing to contents would make it
    // measure cells, which is slow on a long table.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setDefaultSectionSize(110);

    // One context for all four views, so they work on the same state, table and drawing lock and
    // read numbers under the same decimal separator.
    const ViewContext context{state_, table_, *lock_, userDecimalSeparator()};
    graph_ = new GraphView(context, tabs_);
    phase_ = new PhaseView(context, tabs_);
    pseudo_ = new PseudoPhaseView(context, tabs_);
    five_ = new FiveGraphsView(context, tabs_);

    struct Page {
        QWidget* widget;
        ObjectName name;
        const char* caption;
    };
    const Page pages[] = {{grid_, Names::kDataBaseTab, "Data Base"},
                          {graph_, Names::kGraphTab, "Graph"},
                          {phase_, Names::kPhaseTab, "Phase portrait"},
                          {pseudo_, Names::kPseudoPhaseTab, "Pseudo-phase portait"},
                          {five_, Names::kFiveGraphsTab, "5 Graphs"}};
    for (const Page& page : pages) {
        // The grid keeps the object name it was given above.
        if (page.widget != grid_)
            page.widget->setObjectName(page.name);
        page.widget->setAutoFillBackground(true);
        page.widget->setPalette(palette());
        tabs_->addTab(page.widget, QString::fromUtf8(page.caption));
    }
    // The text field takes a name of any length: cut at its default 32767
    // characters, the name would match no item and the column could not
    // be drawn.
    for (AnalysisView* view : views()) {
        for (const AnalysisView::ColumnChooser& chooser : view->columnChoosers()) {
            QComboBox* box = chooser.box;
            // A name typed into the box is not added to its list when Enter is pressed; the items
            // stay the table's columns.
            box->setInsertPolicy(QComboBox::NoInsert);
            // Boxes that cannot be typed into have no line edit, and lineEdit() gives null for
            // them.
            if (box->lineEdit())
                box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        }
    }
    // The window starts on the Graph tab although "Data Base" is the first one.
    tabs_->setCurrentWidget(graph_);
}

// The targets are borrowed pointers to widgets and members of this window, which has to outlive
// the options dialog's use of them.
OptionTargets TForm1::optionTargets()
{
    OptionTargets targets;
    targets.window = this;
    targets.toolbar = toolbar_;
    targets.pages = tabs_;
    targets.graph = graph_->pictureChart();
    targets.phase = phase_->pictureChart();
    targets.pseudoPhase = pseudo_->pictureChart();
    for (int k = 0; k < OptionTargets::kFiveCharts; ++k)
        targets.five[k] = five_->chart(k);
    targets.fiveTime = five_->timeLabel();
    targets.fiveView = five_;
    targets.state = &state_;
    targets.dialogTitles = &dialogTitles_;
    return targets;
}

void TForm1::showOptions()
{
    // Subtracting the dialog's own centre turns a centre point into a top left corner: with the
    // window centred at (500, 400) and a dialog of 300 x 200, whose centre is (149, 99), the
    // corner goes to (351, 301).
    options_->move(frameGeometry().center() - options_->rect().center());
    options_->exec();
}

void TForm1::showAbout()
{
    if (const QScreen* screen = this->screen())
        about_->move(screen->availableGeometry().center() - about_->rect().center());
    about_->exec();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutViews();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Run at every show, unlike the options below, which optionsLoaded_ keeps to the first one.
    layoutViews();
    if (!optionsLoaded_) {
        optionsLoaded_ = true;
        // A project named on the command line has been drawn in its own
        // axes, interval and empty-cell rule before the options are loaded:
        // they stay its own.
        const AxesChoice projectAxes = state_.axes;
        const double projectInterval = state_.secondsPerSample;
        const EmptyCells projectRule = state_.emptyCells;
        RunCommand(this, [this] { options_->loadAtStart(); });
        // The name is empty unless a project was opened, and then the three values just loaded
        // from the options stand.
        if (!state_.projectFileName.isEmpty()) {
            state_.axes = projectAxes;
            state_.secondsPerSample = projectInterval;
            state_.emptyCells = projectRule;
        }
        // Told once the window has drawn itself, so the box stands over it.
        if (!noticeAtStart_.isEmpty())
            QTimer::singleShot(0, this, [this] { showReadNotice(std::exchange(noticeAtStart_, {})); });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open. The question comes before the options are stored,
    // so a cancelled close writes nothing.
    if (!maySetAnalysisAside()) {
        event->ignore();
        return;
    }
    // A store that cannot be written is reported; the program still ends.
    RunCommand(this, [this] { options_->saveOptions(); });
    QMainWindow::closeEvent(event);
}

void TForm1::layoutViews()
{
    // All tabs are of one size, the shown one's, so that a chart on a tab
    // not shown has the size it would have on the screen.
    const QRect area = tabs_->currentWidget()->geometry();
    // The size with the window frame is passed on, not the size of the tab area, which each view
    // has already been given as its geometry.
    const QSize windowSize = frameGeometry().size();
    for (AnalysisView* view : views()) {
        view->setGeometry(area);
        view->layoutForWindow(windowSize);
    }
}

// Fills every column chooser from row 0 of the table, which holds the names. Items are added to
// what is there, so the boxes must have been emptied if an earlier table filled them.
void TForm1::ZapolnenieComboboxov()
{
    QStringList names;
    names.reserve(table_.ColCount());
    for (int c = 0; c < table_.ColCount(); ++c)
        names << table_.Cells(c, 0);
    // A chooser starts on the first column that reads as numbers: a text or
    // date-time column first in the table would make the first Construct
    // an error box.
    const QChar separator = userDecimalSeparator();
    const int firstNumeric = FirstNumericColumn(table_, separator);
    const QList<int> timeColumns = TimeColumnCandidates(table_, separator);
    for (AnalysisView* view : views()) {
        for (const AnalysisView::ColumnChooser& chooser : view->columnChoosers()) {
            // The empty item moves the names down by one place and stands for "no column", so such
            // a box starts on it. Without it, a table of columns date, a, b whose first numbers
            // are in a starts the box on index 1.
            if (chooser.emptyFirstItem)
                chooser.box->addItem(QString());
            if (chooser.timeColumns)
                chooser.box->addColumnNames(names, timeColumns);
            else
                chooser.box->addColumnNames(names);
            chooser.box->setCurrentIndex(chooser.emptyFirstItem ? 0 : firstNumeric);
        }
    }
}

void TForm1::emptyChoosers()
{
    for (AnalysisView* view : views()) {
        for (const AnalysisView::ColumnChooser& chooser : view->columnChoosers())
            chooser.box->clear();
    }
}

// Clears the phase and pseudo-phase views; the graph view is cleared by its own action in
// openDataFile.
void TForm1::ClearC2C3()
{
    phase_->clearForNewTable();
    pseudo_->clearForNewTable();
}

void TForm1::abortDrawings()
{
    for (AnalysisView* view : views())
        view->abortDrawing();
}

void TForm1::setCaptionForFile(const QString& path)
{
    // The folder is left out of the title: for "/data/run1.csv" the name shown is "run1.csv". Both
    // openings here call followableFileShown first, then this, so the mark added belongs to the
    // new file.
    shownFile_ = QFileInfo(path).fileName();
    setWindowTitle(kCaption + QStringLiteral(" - ") + shownFile_ + followingMark());
}

// Takes the table as an argument so that the caller decides whether to read into the one shown or
// into a separate one.
void TForm1::readWorkbook(TDataTable& table, const QString& path)
{
    showReadNotice(ReadWorkbookTable(table, path, userDecimalSeparator()));
}

// Before the first show has loaded the options, the notice is kept in noticeAtStart_; showEvent
// then tells it once, from a timer, and empties it. Later notices come up at once.
void TForm1::showReadNotice(const QString& notice)
{
    if (notice.isEmpty())
        return;
    if (!optionsLoaded_)
        noticeAtStart_ = notice;
    else
        ShowMessage(this, MessageKind::Information, notice);
}

void TForm1::openCommandLineFile(const QString& argument)
{
    // A name that is no existing file is passed over without a message, and the window starts
    // empty.
    if (argument.isEmpty() || !QFileInfo(argument).isFile())
        return;
    state_.dataLoaded = true;
    state_.graphHistory.clear();
    RunCommand(this, [&] {
        // The file is read straight into table_, so the model must show nothing meanwhile. The
        // guard's destructor ends the change even when a read throws or the project branch returns
        // early.
        const DataTableModel::Change change(*model_);
        const FileKind kind = FileKindOf(argument);
        switch (kind) {
        case FileKind::Workbook: readWorkbook(table_, argument); break;
        case FileKind::Project:
            // A project fills the choosers itself as it replays.
            if (!openCommandLineProject(argument))
                return;
            break;
        case FileKind::DataBase: showReadNotice(LoadDataBaseFile(argument, table_, userDecimalSeparator())); break;
        // Text and delimited files leave a FollowableFile in lastRead_ together with how they were
        // read, which is what a follower needs to go on from the same place.
        case FileKind::Text: lastRead_ = FollowableFile{argument, std::nullopt, LoadTextFile(argument, table_)}; break;
        case FileKind::Delimited: {
            const DelimitedTextRead read = LoadDelimitedTextFile(argument, table_, userDecimalSeparator());
            lastRead_ = FollowableFile{argument, read, {}};
            showReadNotice(read.notice);
            break;
        }
        case FileKind::None: break;
        }
        if (kind != FileKind::None && kind != FileKind::Project)
            ZapolnenieComboboxov();
        // The graph view's Construct opens up only while fewer than six
        // graphs are drawn (the lock asks the view).
        if (kind != FileKind::None)
            lock_->setConstructEnabled(graph_->constructButton(), true);
        // The casts give the list the one base type the loop needs.
        for (AnalysisView* view : {static_cast<AnalysisView*>(five_), static_cast<AnalysisView*>(phase_),
                                   static_cast<AnalysisView*>(pseudo_)})
            lock_->setConstructEnabled(view->constructButton(), true);
        // The exchange hands the record over and empties lastRead_, so a file opened later cannot
        // inherit it. For a workbook or data base it is empty, meaning nothing to follow.
        followableFileShown(std::exchange(lastRead_, std::nullopt));
        setCaptionForFile(argument);
        saveProjectAs_->setEnabled(true);
        // Nothing has been drawn from the new table yet; drawnUnsaved opens the command at the
        // first drawing.
        saveProject_->setEnabled(false);
        if (kind != FileKind::None)
            recent_->add(argument);
    });
}

// Gathers every answer before anything changes: the file, then whether the present analysis may
// go, then the import settings. A refusal at any of the three returns with the window as it was.
void TForm1::OpenActionExecute()
{
    const std::optional<ChosenFile> file = desktop_.chooseFileToOpen(this, dialogTitles_.openData, openFilters());
    if (!file || !maySetAnalysisAside())
        return;
    // A delimited text file is read with the settings of its import dialog;
    // Cancel there leaves the table and the views as they were.
    DelimitedTextChoice delimited;
    // filterIndex is the place of the chosen pair in openFilters(). The filter picked decides how
    // the file is read, not its extension.
    if (file->filterIndex == static_cast<int>(OpenFilter::Delimited)) {
        const std::optional<DelimitedTextChoice> chosen =
            desktop_.chooseDelimitedImport(this, file->path, userDecimalSeparator());
        if (!chosen)
            return;
        delimited = *chosen;
    }
    openDataFile(*file, delimited);
}

void TForm1::openDataFile(const ChosenFile& file, const DelimitedTextChoice& delimited)
{
    // The new table is read whole before anything of the old one goes: a
    // file that fails leaves the window, caption and all, as it was.
    TDataTable read = readChosenFile(file, delimited);
    // One drawing at a time: a drawing in progress ends before its table goes.
    abortDrawings();
    // lastRead_ was set by readChosenFile just above, so it already describes the new file.
    followableFileShown(std::exchange(lastRead_, std::nullopt));
    if (state_.dataLoaded) {
        if (graph_->clearAction()->isEnabled())
            graph_->clearAction()->trigger();
        // Needed because ZapolnenieComboboxov adds to the boxes; without it the old table's names
        // would stay in front of the new ones.
        emptyChoosers();
        // Graphs undone from the old table must not be brought back onto the new one.
        graph_->redoAction()->setEnabled(false);
    }
    {
        // The block ends the change before the choosers are filled, so the grid has the new counts
        // by then.
        const DataTableModel::Change change(*model_);
        // Assigned into the same object: the model holds a reference to table_, and replacing the
        // contents keeps that reference good.
        table_ = std::move(read);
    }
    ZapolnenieComboboxov();
    lock_->setAllConstructsEnabled(true);
    state_.dataLoaded = true;
    setCaptionForFile(file.path);
    lock_->setLanguageEnabled(true);
    // The drawn graphs and the project's name belonged to the old table. An empty name also means
    // there is no project file to save back to.
    state_.graphHistory.clear();
    state_.projectFileName.clear();
    saveProjectAs_->setEnabled(true);
    ClearC2C3();
    unsaved_ = false;
    // Comes last, so a file whose reading threw does not get into the recent list.
    recent_->add(file.path);
}

// Reads into a table of its own and leaves table_ alone, so a reader that throws halfway does no
// harm to what is shown.
TDataTable TForm1::readChosenFile(const ChosenFile& file, const DelimitedTextChoice& delimited)
{
    TDataTable table;
    // Emptied first, so a workbook or data base, or a read that fails, does not leave the previous
    // file's record behind.
    lastRead_.reset();
    switch (static_cast<OpenFilter>(file.filterIndex)) {
    case OpenFilter::Workbook: readWorkbook(table, file.path); break;
    case OpenFilter::DataBase: showReadNotice(LoadDataBaseFile(file.path, table, userDecimalSeparator())); break;
    case OpenFilter::Delimited: {
        // Here the choices of the import dialog are passed along; the command line opening calls
        // the same reader without them.
        const DelimitedTextRead read = LoadDelimitedTextFile(file.path, table, userDecimalSeparator(), delimited);
        lastRead_ = FollowableFile{file.path, read, {}};
        showReadNotice(read.notice);
        break;
    }
    // Any index other than the three above is read as a text file, the Text filter included.
    default: lastRead_ = FollowableFile{file.path, std::nullopt, LoadTextFile(file.path, table)}; break;
    }
    return table;
}

void TForm1::SavePointsActionExecute()
{
    const auto* view = qobject_cast<AnalysisView*>(tabs_->currentWidget());
    // Asked again although the menu item is disabled without a drawing, since the tab may have
    // changed since its state was last worked out.
    if (!HasDrawnPoints(view))
        return;
    // text() returns a copy, so the action keeps its dots while the dialog is titled "Save points"
    // instead of "Save points...".
    const std::optional<ChosenFile> file =
        desktop_.chooseFileToSave(this, savePoints_->text().remove(QStringLiteral("...")),
                                  AddedCaption("FilterCsv", "CSV file") + QStringLiteral("|*.csv"));
    if (file)
        SaveDrawnPoints(*view, PointsFilePath(file->path));
}

// Each message goes in with its own default as the second argument, then is replaced by the answer
// in the language shown.
void TForm1::PrintActionExecute()
{
    const AddedCaptions& captions = AddedCaptions::current();
    PrintMessages messages;
    messages.noPrinter = captions.text(QStringLiteral("PrintNoPrinter"), messages.noPrinter);
    messages.noAnswer = captions.text(QStringLiteral("PrintNoAnswer"), messages.noAnswer);
    messages.noNewPage = captions.text(QStringLiteral("PrintNoNewPage"), messages.noNewPage);
    // Passes three charts, in tab order; those of the "5 Graphs" tab are not among them.
    PrintChartsOnDefaultPrinter({graph_->pictureChart(), phase_->pictureChart(), pseudo_->pictureChart()}, messages);
}

void TForm1::HelpActionExecute()
{
    // The language is told from the caption now on the Construct button, so rewording that Russian
    // caption elsewhere would switch the help to the English page.
    const bool russian = graph_->constructButton()->text() == QStringLiteral("Построить");
    const QString page = russian ? QStringLiteral("Help/Rus/TORVELL system help rus.htm")
                                 : QStringLiteral("Help/Eng/TORVELL system help eng.htm");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(page);
    // Checked apart from the opening below, so that a missing page and a system without a viewer
    // for it give different messages.
    if (!QFileInfo(path).isFile())
        throw Failure(QStringLiteral("The help page \"%1\" is missing; reinstall TORVELL system.").arg(path));
    if (!desktop_.openDocument(QUrl::fromLocalFile(path)))
        throw Failure(QStringLiteral("No program is set up to show the help page \"%1\".").arg(path));
}

void TForm1::startSibling(const QString& program)
{
    // isExecutable() is false for a missing file as well, so one test covers a program that is
    // absent and one that may not be run. A start that fails after that has its own message.
    const QString path = siblingPath(program);
    if (!QFileInfo(path).isExecutable())
        throw Failure(QStringLiteral("\"%1\" is not installed beside TORVELL system (%2).").arg(program, path));
    if (!desktop_.startProgram(path))
        throw Failure(QStringLiteral("\"%1\" could not be started.").arg(path));
}
