#pragma once
#include "AnalysisState.h"
#include "DataTable.h"
#include "DesktopServices.h"
#include "FileDialogTitles.h"
#include "FileFollowing.h"
#include "ObjectName.h"
#include <QMainWindow>
#include <memory>

class AnalysisView;
class Chart;
class DataTableModel;
class DrawingLock;
class FiveGraphsView;
class GraphView;
class PhaseView;
class PseudoPhaseView;
class QAction;
class RecentFilesMenu;
class QTabWidget;
class QTableView;
class QToolBar;
class TAboutBox;
struct OptionTargets;
struct ProjectFile;
class TForm4;

// TForm1 (name kept for the window layout). The main window of the analysis
// program: the toolbar, the menus, the five tabs ("Data Base" and the four
// views) and the commands that belong to no single view: opening data,
// pictures and printing of the charts, help, options, About, the sibling
// programs and Exit.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The file named on the command line, read while the window is created:
    // nothing happens when it names no existing file.
    void openCommandLineFile(const QString& argument);

    void setDesktopServices(DesktopServices services);

    // "Open project" once a file is chosen: the file is read and checked
    // whole first, so that a bad one leaves the analysis on screen as it
    // was; then the table and the views are replayed. Returns false when a
    // construction of the replay failed (its message shown), with what was
    // replayed so far on screen. Fails with the file's message, changing
    // nothing, when it cannot be read or fails its check.
    // The project is drawn in the axes it keeps, or in `axes` when given.
    bool openProject(const QString& path, std::optional<AxesChoice> axes = std::nullopt,
                     std::optional<double> secondsPerSample = std::nullopt);

    // File -> "Follow file": the table grows by what is appended to the
    // delimited or text file it was read from. False, changing nothing,
    // when the table shown is of no such file or it has stopped being
    // followed (cut short, replaced, gone).
    bool setFollowing(bool on);
    bool following() const noexcept { return following_ && following_->active(); }

    AnalysisState& state() noexcept { return state_; }
    const TDataTable& table() const noexcept { return table_; }
    TForm4* optionsDialog() const noexcept { return options_.get(); }
    TAboutBox* aboutBox() const noexcept { return about_.get(); }
    FileDialogTitles& dialogTitles() noexcept { return dialogTitles_; }
    GraphView* graphView() const noexcept { return graph_; }
    FiveGraphsView* fiveGraphsView() const noexcept { return five_; }
    QList<AnalysisView*> views() const;

    // Fills the nine column choosers from the names in row 0 of the table.
    void ZapolnenieComboboxov();
    // Empties the phase and pseudo-phase charts for a new table.
    void ClearC2C3();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The first show loads the options and the stored language; closing
    // saves the options.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The open dialog's filters, from 1, in the order offered.
    enum class OpenFilter { Workbook = 1, DataBase, Text, Delimited };
    void createActions();
    void createMenus();
    void createToolBar();
    void createTabs();
    // What the options act on: the window's own toolbar, charts and labels.
    OptionTargets optionTargets();
    QAction* newAction(ObjectName name, const QString& caption, const QString& hint, const QKeySequence& shortcut,
                       const QIcon& icon = {});
    void layoutViews();

    // Before the analysis on screen goes: when graphs or portraits were
    // drawn since the last save or project open, asks whether to save it
    // as a project. False when the user cancels, or the save did not
    // happen: then nothing may change.
    bool maySetAnalysisAside();
    // A dropped or recent file, its kind told by its extension.
    void openFileOfItsKind(const QString& path);
    // Files dropped on the window: the first opens as on the command line,
    // and the user is told when there were more.
    void openDroppedFiles(const QStringList& files);
    void OpenActionExecute();
    void openDataFile(const ChosenFile& file, const DelimitedTextChoice& delimited = {});
    TDataTable readChosenFile(const ChosenFile& file, const DelimitedTextChoice& delimited);
    void readWorkbook(TDataTable& table, const QString& path);
    // What a reader could not carry over as the file says, told the user
    // (once the window is first shown, in the language of its options).
    void showReadNotice(const QString& notice);
    void emptyChoosers();
    void abortDrawings();
    void setCaptionForFile(const QString& path);
    // Following the file shown (MainWindowFollowing.cpp).
    void createFollowCommand();
    // The table on screen gives way to that of `next` (none: of a project):
    // following the old one ends.
    void followableFileShown(std::optional<FollowableFile> next);
    void followedTableGrew(int rowsBefore, const QString& notice);
    void followingStopped(const QString& message);
    void showFollowNotice(const QString& notice);
    // " (following)" while the file shown is followed.
    QString followingMark() const;
    void OpenProjectActionExecute();
    void SaveProjectActionExecute();
    void SaveProjectasActionExecute();
    void saveProjectTo(const QString& path);
    // Puts the project's table in place, fills the choosers and replays the
    // views; false when the replay stopped at a failed construction.
    bool OpenProjPostr(ProjectFile&& project);
    bool openCommandLineProject(const QString& path);
    void showOptions();
    void showAbout();
    void createPictureCommands();
    void copyPicture(Chart& chart);
    void saveOnePicture(AnalysisView& view);
    // "Phase portrait - data.tsdb": the chart and the file it shows.
    QString pictureTitle(const AnalysisView& view) const;
    void SaveToBitmapActionExecute();
    void SavePointsActionExecute();
    void PrintActionExecute();
    void HelpActionExecute();
    void startSibling(const QString& program);

    TDataTable table_;
    AnalysisState state_;
    DrawingLock* lock_;
    DesktopServices desktop_;
    FileDialogTitles dialogTitles_;
    bool optionsLoaded_ = false;
    // The notice of a file named on the command line, read before the
    // options and with them the caption language are loaded: told after.
    QString noticeAtStart_;
    // Graphs or portraits drawn since the last save or open of a project.
    bool unsaved_ = false;
    // The name of the data file or project shown, without its folder.
    QString shownFile_;
    // The dialogs are windows of their own, not children of this one, so
    // that their controls' names stay apart from the main window's.
    std::unique_ptr<TForm4> options_;
    std::unique_ptr<TAboutBox> about_;
    DataTableModel* model_;
    QToolBar* toolbar_;
    QTabWidget* tabs_;
    QTableView* grid_;
    GraphView* graph_;
    PhaseView* phase_;
    PseudoPhaseView* pseudo_;
    FiveGraphsView* five_;

    QAction* open_;
    QAction* openProject_;
    QAction* saveProject_;
    QAction* saveProjectAs_;
    QAction* saveToBitmap_;
    QAction* saveToBitmapItem_;
    QAction* savePoints_;
    QAction* print_;
    QAction* exit_;
    QAction* optionsAction_;
    QAction* help_;
    QAction* aboutAction_;
    QAction* converter_;
    QAction* plotStudio_;
    QAction* copyPicture_;
    RecentFilesMenu* recent_;
    QAction* follow_;
    // The data file shown when it can be followed, and the one the last
    // read gave, until it is shown.
    std::optional<FollowableFile> followable_;
    std::optional<FollowableFile> lastRead_;
    FileFollowing* following_ = nullptr;
    // The smoothed graphs and portraits are fitted again at most once a
    // second while the table grows.
    QTimer* refit_;
    bool showingFollowNotice_ = false;
    // The 5 Graphs charts, never pictured or printed, grow only while their
    // tab is shown: five long charts replotted at every read unseen would
    // cost more than all the rest. They catch up when the tab is shown.
    bool fiveGraphsBehind_ = false;
    void growViews(bool refit);
};
