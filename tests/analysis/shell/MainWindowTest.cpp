// The main window as a user meets it: commands, captions, shortcuts and
// enabled states at start and after opening data; the command line; help
// and tools.
#include "AboutBox.h"
#include "AnalysisState.h"
#include "Chart.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "UserLocale.h"
#include "ViewTabs.h"
#include "WindowFixture.h"
#include "Workbook.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <tuple>

namespace {
// A workbook in the .ods format, which the tests copy to a name of their own before opening it.
const QString kOdsFixture = QStringLiteral(TORVELL_WORKBOOK_FIXTURES "/sheet.ods");

// A one-column workbook: "w" over 4.
void writeWorkbook(const QString& path)
{
    // Sizes and cells are given column first, then row: one column and two rows, with row 0 for
    // the name.
    TDataTable sheet(1, 2);
    sheet.setCell(0, 0, "w");
    sheet.setCell(0, 1, "4");
    WriteWorkbook(sheet, path, userDecimalSeparator());
}

// A Construct button is enabled once its view has something to draw from, so the tests use it as
// the sign that an opened file has reached that view.
bool constructEnabled(WindowFixture& f, ObjectName name)
{
    return f.find<QPushButton>(name)->isEnabled();
}

// Looked up in the options dialog, not in the window's own pages, because the group belongs to the
// dialog.
QGroupBox* languageGroup(WindowFixture& f)
{
    return f.window().optionsDialog()->findChild<QGroupBox*>(OptionsDialogNames::kLanguageGroup);
}
}

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    // Compares each command with a table of what the user should find before any file is open:
    // text, tooltip, shortcut and whether it can be used.
    void commandsAtStart()
    {
        // An empty hint means that the tooltip is not checked, while an empty key sequence means
        // that the command must have no shortcut.
        struct Command {
            ObjectName name;
            const char* caption;
            const char* hint;
            QKeySequence shortcut;
            bool enabled;
        };
        // What is disabled here needs data or a drawing first: saving a project, and the commands
        // that undo, clear or stop a graph.
        const Command commands[] = {
            {MainWindowNames::kOpenAction, "&Open data base", "Open data base", QKeySequence("Ctrl+O"), true},
            {MainWindowNames::kOpenProjectAction, "Open project", "Open project", QKeySequence("Ctrl+F11"), true},
            {MainWindowNames::kSaveProjectAction, "Save project", "Save project", QKeySequence("Ctrl+S"), false},
            {MainWindowNames::kSaveProjectAsAction, "Save project as", "Save project as", QKeySequence("Ctrl+Alt+S"),
             false},
            {MainWindowNames::kSavePictureAction, "&Save to file", "Save as a picture", QKeySequence("Shift+Ctrl+S"),
             true},
            {MainWindowNames::kPrintAction, "&Print", "Print", QKeySequence("Ctrl+P"), true},
            {MainWindowNames::kExitAction, "E&xit", "Exit", QKeySequence("Alt+F4"), true},
            {MainWindowNames::Graph::kUndoAction, "Undo", "", QKeySequence("Ctrl+Z"), false},
            {MainWindowNames::Graph::kRedoAction, "Redo", "", QKeySequence("Shift+Ctrl+Z"), false},
            {MainWindowNames::Graph::kClearAction, "Clear", "", QKeySequence(), false},
            {MainWindowNames::Graph::kAbortAction, "Abort", "", QKeySequence(), false},
            {MainWindowNames::Graph::kPauseAction, "Stop", "", QKeySequence(), false},
            {MainWindowNames::kOptionsAction, "Options", "Options", QKeySequence("Shift+F1"), true},
            {MainWindowNames::kHelpAction, "TORVELL system help", "Help", QKeySequence("F1"), true},
            {MainWindowNames::kAboutAction, "&About", "About", QKeySequence("Ctrl+A"), true},
        };
        for (const Command& c : commands) {
            QAction* action = f->action(c.name);
            // Comes first so that a missing command is reported by its name instead of crashing
            // the test on the next line.
            QVERIFY2(action, c.name.data());
            QCOMPARE(action->text(), QString(c.caption));
            if (*c.hint)
                QCOMPARE(action->toolTip(), QString(c.hint));
            QCOMPARE(action->shortcut(), c.shortcut);
            QCOMPARE(action->isEnabled(), c.enabled);
        }
        // No view has a column to draw yet, so each Construct button is off.
        for (ObjectName name : kConstructs)
            QVERIFY2(!constructEnabled(*f, name), name.data());
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system"));
        QCOMPARE(f->window().minimumSize(), QSize(800, 500));
    }

    // The order is part of what is checked: menus, items, tabs and buttons are gathered into lists
    // and compared whole, so an item moved, added or lost shows at once.
    void menusTabsAndToolbar()
    {
        QStringList menus;
        for (QAction* menu : f->window().menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"File", "Edit", "Tools", "Service", "Help"}));
        QStringList fileItems;
        // Separators become "-", and what follows a tab in an item's text, the place where menus
        // show a shortcut, is cut off before comparing.
        for (QAction* item : f->find<QMenu>(MainWindowNames::kFileMenu)->actions())
            fileItems << (item->isSeparator() ? QString("-") : item->text().section('\t', 0, 0));
        QCOMPARE(fileItems, QStringList({"&Open data base", "Open project", "Save project", "Save project as",
                                         "&Save as a picture", "Save points...", "&Print", "Follow file", "-",
                                         "Recent files", "-", "E&xit"}));
        QVERIFY(f->action(MainWindowNames::kConverterAction) && f->action(MainWindowNames::kPlotStudioAction));
        QStringList popup;
        for (QAction* item : f->find<QMenu>(MainWindowNames::Graph::kPopupMenu)->actions())
            popup << item->objectName();
        // These items are told apart by object name instead of caption. The empty string is the
        // separator, which has no name.
        QCOMPARE(popup, QStringList({MainWindowNames::Graph::kUndoAction, MainWindowNames::Graph::kRedoAction,
                                     MainWindowNames::Graph::kClearAction, MainWindowNames::Graph::kAbortAction,
                                     MainWindowNames::Graph::kPauseAction, "", MainWindowNames::kCopyPictureItem,
                                     MainWindowNames::kSaveChartPictureItem}));

        auto* tabs = f->find<QTabWidget>(MainWindowNames::kPages);
        QStringList captions;
        for (int k = 0; k < tabs->count(); ++k)
            captions << tabs->tabText(k);
        QCOMPARE(captions, QStringList({"Data Base", "Graph", "Phase portrait", "Pseudo-phase portait", "5 Graphs"}));
        // The program starts on the Graph page, index 1, with the data grid at index 0. Other
        // tests choose pages by these numbers.
        QCOMPARE(tabs->currentIndex(), 1);

        auto* bar = f->find<QToolBar>(MainWindowNames::kToolbar);
        QCOMPARE(bar->height(), 38);
        QStringList buttons;
        for (QAction* action : bar->actions())
            buttons << (action->isSeparator() ? QString("-") : action->objectName());
        // The toolbar repeats commands of the menus, so the buttons are the same actions and are
        // enabled and disabled together with them.
        QCOMPARE(buttons, QStringList({MainWindowNames::kOpenAction, MainWindowNames::kOpenProjectAction, "-",
                                       MainWindowNames::kSaveProjectAction, MainWindowNames::kSavePictureAction,
                                       MainWindowNames::kPrintAction, "-", MainWindowNames::kOptionsAction,
                                       MainWindowNames::kHelpAction}));
    }

    // Opens a data base, a text file and a workbook one after another in the same window, so each
    // also has to replace what the one before left in the choosers and the grid.
    void openingEachKindOfFile()
    {
        // An empty list of lines marks the workbook, which is written separately. The filter
        // number decides the reader: 1 for workbooks, 2 for data bases, 3 for text files.
        struct Case {
            const char* file;
            QStringList lines;
            int filter;
            QStringList names;
        };
        // A data base lists its number of columns and of rows, then column after column with the
        // name first. In two.tsdb 2 and 4 announce "t" with 1, 2, 3 and "v" with 5, 6, 7.
        const Case cases[] = {
            {"two.tsdb", {"2", "4", "t", "1", "2", "3", "v", "5", "6", "7"}, 2, {"t", "v"}},
            {"series.txt", {"speed", "1", "2"}, 3, {"speed"}},
            {"sheet.xlsx", {}, 1, {"t", "v"}},
        };
        // Column v is one value shorter than t: its last cell is never set, and the workbook must
        // open without a message all the same.
        TDataTable sheet(2, 3);
        // The first entry spells out std::tuple, and the type of the bare braces after it follows
        // from that.
        for (const auto& [column, row, text] :
             {std::tuple{0, 0, "t"}, {0, 1, "1"}, {0, 2, "2"}, {1, 0, "v"}, {1, 1, "5"}})
            sheet.setCell(column, row, QString(text));
        WriteWorkbook(sheet, f->path("sheet.xlsx"), userDecimalSeparator());
        for (const Case& c : cases) {
            const QString path = c.lines.isEmpty() ? f->path(c.file) : f->writeFile(c.file, c.lines);
            f->open(path, c.filter);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            for (ObjectName name : kConstructs)
                QVERIFY2(constructEnabled(*f, name), name.data());
            QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - ") + c.file);
            QVERIFY(f->action(MainWindowNames::kSaveProjectAsAction)->isEnabled());
            QVERIFY(languageGroup(*f)->isEnabled());
            QVERIFY(f->window().state().dataLoaded);
            // The choosers of the first three views must always have a column, so they list just
            // the names and start on the first.
            for (int k = 1; k <= 4; ++k) {
                auto* chooser = f->find<QComboBox>(kColumnChoosers[k - 1]);
                QCOMPARE(chooser->count(), c.names.size());
                QCOMPARE(chooser->itemText(0), c.names[0]);
                QCOMPARE(chooser->currentIndex(), 0);
            }
            // The choosers of the 5 Graphs page may stay empty, so an empty entry comes first, and
            // the names follow one place later.
            for (int k = 5; k <= 9; ++k) {
                auto* chooser = f->find<QComboBox>(kColumnChoosers[k - 1]);
                QCOMPARE(chooser->count(), c.names.size() + 1);
                QCOMPARE(chooser->itemText(0), QString());
                QCOMPARE(chooser->itemText(1), c.names[0]);
            }
            // The names are shown in the grid as its first row of data, not as its heading.
            auto* grid = f->find<QTableView>(MainWindowNames::kTableGrid);
            QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), c.names[0]);
        }
    }

    // Leaves as much behind as it can before the second opening: a graph undone, so that there was
    // something to redo, and another drawn. None of it may remain, since it belongs to columns
    // that no longer exist.
    void openingAgainReplacesTableAndGraphs()
    {
        f->open(f->writeFile("a.txt", {"a", "1", "2", "3"}), 3);
        f->find<QPushButton>(MainWindowNames::Graph::kConstruct)->click();
        f->window().graphView()->undoAction()->trigger();
        // Makes sure that undo really left something to redo, or the check after the second
        // opening would prove nothing.
        QVERIFY(f->action(MainWindowNames::Graph::kRedoAction)->isEnabled());
        f->find<QPushButton>(MainWindowNames::Graph::kConstruct)->click();
        f->open(f->writeFile("b.txt", {"b", "4", "5"}), 3);
        // The numbering of series starts again from 0 with the new table.
        QCOMPARE(f->window().state().seriesIndex, 0);
        QCOMPARE(f->find<Chart>(MainWindowNames::Graph::kChart)->pointCount(0), 0);
        QVERIFY(!f->action(MainWindowNames::Graph::kRedoAction)->isEnabled());
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->count(), 1);
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(0), QString("b"));
        // With the history empty, Undo cannot bring back a graph of the old file.
        QVERIFY(f->window().state().graphHistory.isEmpty());
    }

    // More than a million cells, to make sure that the grid works from the table through its model
    // and reaches the full size in both directions.
    void aLargeTableShowsAtOnce()
    {
        // 20 columns of 65535 rows. The row count includes the name, so each column has the values
        // 1 to 65534.
        QStringList lines{"20", "65535"};
        for (int c = 0; c < 20; ++c) {
            lines << QString("c%1").arg(c);
            for (int r = 1; r < 65535; ++r)
                lines << QString::number(r);
        }
        f->open(f->writeFile("big.tsdb", lines), 2);
        auto* grid = f->find<QTableView>(MainWindowNames::kTableGrid);
        QCOMPARE(grid->model()->rowCount(), 65535);
        QCOMPARE(grid->model()->columnCount(), 20);
        // The very last cell. As the name takes row 0, row n holds the value n, here 65534.
        QCOMPARE(grid->model()->data(grid->model()->index(65534, 19)).toString(), QString("65534"));
    }

    // A failed opening with nothing open before: one message, the bare caption, and nothing to
    // draw. The same failure over an open file is tested along with the other file handling.
    void failedReadKeepsCaptionAndShowsTheError()
    {
        f->open(f->path("missing.tsdb"), 2);
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].startsWith("Cannot open file"), qPrintable(f->messages[0]));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system"));
        QVERIFY(!constructEnabled(*f, MainWindowNames::Graph::kConstruct));
    }

    // The grid is headed as a workbook: columns by letter, rows from 1.
    void theDataBaseGridIsHeadedAsAWorkbook()
    {
        std::vector<TableColumn> columns;
        columns.reserve(28);
        // 28 columns are enough to pass the end of the alphabet: index 25 is Z, 26 is AA and 27 is
        // AB.
        for (int k = 0; k < 28; ++k)
            columns.push_back({QString("c%1").arg(k), {"1"}});
        f->open(f->writeDataBase("wide.tsdb", columns), 2);
        const QAbstractItemModel* model = f->find<QTableView>(MainWindowNames::kTableGrid)->model();
        QStringList heads;
        for (int column : {0, 1, 25, 26, 27})
            heads << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(heads, QStringList({"A", "B", "Z", "AA", "AB"}));
        // Index 0 is headed 1, and that row holds the names, so the first value of a column stands
        // in row 2 as it would in a spreadsheet.
        QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), 1);
        QCOMPARE(model->headerData(1, Qt::Vertical).toInt(), 2);
    }

    // The user's choice of filter counts, not the extension: the same file is opened twice under
    // filters that do not fit it.
    void theSelectedFilterPicksTheReader()
    {
        // A data-base file read as a text file lands in one column verbatim,
        // under a name of its own since its first line is a number.
        f->open(f->writeFile("two.tsdb", {"1", "3", "t", "1", "2"}), 3);
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(0), QString("Column 1"));
        QCOMPARE(f->window().table().Cells(0, 1), QString("1"));
        // The five lines of the file become values below the name made up for the column, so the
        // table has six rows. The sizes "1" and "3" are not taken as sizes here.
        QCOMPARE(f->window().table().RowCount(), 6);
        // Read as a workbook, it is no workbook.
        f->messages.clear();
        // Filter 1 expects a workbook, so reading this text must fail with exactly one message.
        f->open(f->path("two.tsdb"), 1);
        QCOMPARE(f->messages.size(), 1);
    }

    // The command line has no filter to choose a reader by, so the extension decides. Here are the
    // two cases where it leads to no data; the files that do open are in the next test.
    void commandLineFiles()
    {
        // Nothing at all for a path that names no file.
        f->window().openCommandLineFile(f->path("nothing.tsdb"));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system"));
        QVERIFY(!f->window().state().dataLoaded);

        // A file of no known kind: nothing read, yet the other views open up.
        f->window().openCommandLineFile(f->writeFile("notes.dat", {"x"}));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - notes.dat"));
        QVERIFY(!constructEnabled(*f, MainWindowNames::Graph::kConstruct));
        // These three views are opened up for any existing file, while the Graph page needs a
        // column in its chooser, which stays empty here.
        for (ObjectName name : {MainWindowNames::Phase::kConstruct, MainWindowNames::PseudoPhase::kConstruct,
                                MainWindowNames::FiveGraphs::kConstruct})
            QVERIFY2(constructEnabled(*f, name), name.data());
        QVERIFY(f->action(MainWindowNames::kSaveProjectAsAction)->isEnabled());
        QVERIFY(!f->action(MainWindowNames::kSaveProjectAction)->isEnabled());
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->count(), 0);
    }

    void commandLineDataFiles()
    {
        // Extensions count in any case; an empty lines list stands for a
        // workbook, written by us or copied from the fixtures (.ods).
        const struct {
            // "name" is the expected name of the first column. It is empty for the .ods files,
            // whose first cell holds nothing.
            const char* file;
            QStringList lines;
            const char* name;
        } files[] = {{"cl.tsdb", {"1", "3", "t", "1", "2"}, "t"},
                     {"Run.TSDB", {"1", "2", "r", "5"}, "r"},
                     {"cl.txt", {"s", "1"}, "s"},
                     {"notes.TXT", {"n", "2"}, "n"},
                     {"cl.xlsx", {}, "w"},
                     {"DATA.XLSX", {}, "w"},
                     {"sheet.ods", {}, ""},
                     {"SHEET.ODS", {}, ""}};
        for (const auto& file : files) {
            // The framework runs init and cleanup once around the whole method, so they are called
            // by hand here. Each file then meets a window with nothing open, and leftovers of the
            // previous one cannot pass for success.
            cleanup();
            init();
            const QString path = f->path(file.file);
            // Three sources: the lines given, a copy of the .ods fixture, or a small workbook
            // written on the spot.
            if (!file.lines.isEmpty())
                f->writeFile(file.file, file.lines);
            else if (QString(file.file).endsWith(".ods", Qt::CaseInsensitive))
                QVERIFY(QFile::copy(kOdsFixture, path));
            else
                writeWorkbook(path);
            f->window().openCommandLineFile(path);
            QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
            for (ObjectName name : kConstructs)
                QVERIFY2(constructEnabled(*f, name), qPrintable(path + " " + name));
            QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(0), QString(file.name));
            // A cell in the middle of the sheet with non-Latin text and two spaces in a row; both
            // have to come through unchanged.
            if (QString(file.file).endsWith(".ods", Qt::CaseInsensitive))
                QCOMPARE(f->window().table().Cells(1, 2), QString::fromUtf8("Имя  столбца"));
            QVERIFY(f->window().state().dataLoaded);
            QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - ") + file.file);
        }
    }

    // A name too long for the field can still be read in two ways: from the tooltip, and from the
    // opened list, which grows beyond the chooser up to the width of the screen.
    void choosersShowLongNamesWhole()
    {
        const QString longName = QStringLiteral("Damped oscillation, um");
        // 400 wide letters need more room than the screen has, which tests the upper limit of the
        // list's width.
        const QString endless = QString(400, QLatin1Char('W'));
        f->open(f->writeDataBase("long.tsdb", {{"t", {"1"}}, {longName, {"2"}}, {endless, {"3"}}}), 2);
        const QRect screen = f->window().screen()->availableGeometry();
        for (int k = 1; k <= 9; ++k) {
            auto* chooser = f->find<QComboBox>(kColumnChoosers[k - 1]);
            const int first = k >= 5 ? 1 : 0;  // the 5 Graphs choosers start with the empty entry
            // Each entry has its whole name as its own tooltip, for names that even the widest
            // list cannot show in full.
            QCOMPARE(chooser->itemData(first + 1, Qt::ToolTipRole).toString(), longName);
            QCOMPARE(chooser->itemData(first + 2, Qt::ToolTipRole).toString(), endless);
            chooser->setCurrentIndex(first + 1);
            // The closed chooser takes over the tooltip of the entry that is chosen.
            QCOMPARE(chooser->toolTip(), longName);

            chooser->showPopup();
            // The list lies in a pop-up window of its own, so its width and place are taken from
            // that window and not from the chooser.
            const QWidget* list = chooser->view()->window();
            QVERIFY2(list->isVisible(), qPrintable(chooser->objectName()));
            // The endless name needs more than the screen: the list fills it.
            QCOMPARE(list->width(), screen.width());
            // Full width alone is not enough: starting at the chooser's left edge, a list this
            // wide would run off the screen, so it has to be moved as well.
            QVERIFY2(list->geometry().left() >= screen.left() && list->geometry().right() <= screen.right(),
                     qPrintable(chooser->objectName()));
            // Closes the list before the next chooser opens its own.
            chooser->hidePopup();
        }

        // Without the endless name the list is as wide as the long one needs.
        f->open(f->writeDataBase("named.tsdb", {{"t", {"1"}}, {longName, {"2"}}}), 2);
        auto* chooser = f->find<QComboBox>(MainWindowNames::Phase::kColumnChooser);
        chooser->showPopup();
        // Measured in the list's own font and compared with the viewport, which leaves out frame
        // and scroll bar, so the name really has that much room.
        const int needed = chooser->view()->fontMetrics().horizontalAdvance(longName);
        QVERIFY2(chooser->view()->viewport()->width() >= needed,
                 qPrintable(QString("%1 < %2").arg(chooser->view()->viewport()->width()).arg(needed)));
        // The list went back to a smaller width with the new file; the limit reached for the
        // endless name is not kept.
        QVERIFY(chooser->view()->window()->width() < screen.width());
        chooser->hidePopup();
    }

    // The label beside each track bar has a fixed place, so the test sets the slider to the value
    // with the longest text and measures whether it fits.
    void speedLabelsHoldTheirLongestText()
    {
        const struct {
            ObjectName label;
            ObjectName trackBar;
        } speeds[] = {{MainWindowNames::Graph::kSpeedLabel, MainWindowNames::Graph::kSpeed},
                      {MainWindowNames::Phase::kSpeedLabel, MainWindowNames::Phase::kSpeed},
                      {MainWindowNames::PseudoPhase::kSpeedLabel, MainWindowNames::PseudoPhase::kSpeed},
                      {MainWindowNames::FiveGraphs::kSpeedLabel, MainWindowNames::FiveGraphs::kSpeed}};
        for (const auto& speed : speeds) {
            auto* label = f->find<QLabel>(speed.label);
            auto* trackBar = f->find<QSlider>(speed.trackBar);
            // The right end of the track bar gives the slowest drawing, 100 ms, and with three
            // digits the longest text.
            trackBar->setValue(trackBar->maximum());
            QCOMPARE(label->text(), QString("100 ms/p"));
            // The English text and a Russian one of the same shape fit whole,
            // beside the track bar and inside the panel.
            for (const QString& text : {label->text(), QString::fromUtf8("100 мс/т")})
                QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(),
                         qPrintable(QString("%1: %2 in %3").arg(speed.label, text).arg(label->width())));
            // Track bar and label must not overlap, or the start of the text would be covered.
            QVERIFY2(trackBar->geometry().right() < label->geometry().left(), speed.label.data());
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), speed.label.data());
        }
    }

    // Workbooks of every listed format share one filter, and the real format is found from the
    // file. The mixed case of ".Ods" shows that the extension's case does not matter here either.
    void theWorkbookFilterOffersEveryWorkbook()
    {
        const QString path = f->path("Sheet.Ods");
        QVERIFY(QFile::copy(kOdsFixture, path));
        f->open(path, 1);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        // A filter is written as caption, bar, patterns, bar. The workbook filter comes first,
        // which is why it has number 1.
        QVERIFY2(f->offeredOpenFilters.startsWith("Excel files|*.xls;*.xlsx;*.ods|"),
                 qPrintable(f->offeredOpenFilters));
        QCOMPARE(f->window().table().Cells(1, 2), QString::fromUtf8("Имя  столбца"));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - Sheet.Ods"));
    }

    // Names and units in the first two rows, as loggers export them: the
    // units are joined to the names as the converter joins them, with the
    // same notice, and the columns can be drawn.
    void aWorkbooksUnitsRowIsJoinedToTheNames()
    {
        TDataTable sheet(2, 4);
        // One line of the array per column: name, unit and two values. The first index is
        // therefore the column, as in setCell.
        const char* cells[2][4] = {{"Time", "s", "0", "1"}, {"Temperature", "°C", "20", "21"}};
        // The texts are read as UTF-8 so that the degree sign reaches the workbook as one
        // character.
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 4; ++r)
                sheet.setCell(c, r, QString::fromUtf8(cells[c][r]));
        WriteWorkbook(sheet, f->path("logger.xlsx"), userDecimalSeparator());
        f->open(f->path("logger.xlsx"), 1);
        // One notice for the whole table, not one a column, with the first joined name as its
        // example.
        QCOMPARE(f->messages,
                 QStringList{"The row below the names holds units: they were joined to the names, as \"Time, s\"."});
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(1),
                 QString::fromUtf8("Temperature, °C"));
        // The units row is gone after the joining: the value 20 stood in row 2 of the sheet and is
        // now in row 1, right below the names.
        QCOMPARE(f->window().table().Cells(1, 1), QString("20"));
    }

    // The language of the help is taken from the caption of the Construct button on the Graph
    // page, so changing that text alone is enough to get the other page.
    void helpFollowsTheCaptionLanguage()
    {
        const QDir bin(QCoreApplication::applicationDirPath());
        // The pages are looked for beside the program, and a build may lack them. The test then
        // checks only that the user gets a message, and skips the rest.
        const bool installed = bin.exists("Help/Eng/TORVELL system help eng.htm");
        f->action(MainWindowNames::kHelpAction)->trigger();
        if (!installed) {
            QCOMPARE(f->messages.size(), 1);
            QSKIP("the help pages are not beside the test program");
        }
        // The fixture records the documents the window asks to open, so the test can check their
        // paths.
        QCOMPARE(f->openedDocuments.size(), size_t(1));
        QVERIFY(f->openedDocuments[0].toLocalFile().endsWith("Help/Eng/TORVELL system help eng.htm"));
        // Stands in for a loaded language file: the button now has its Russian caption and nothing
        // else has changed.
        f->find<QPushButton>(MainWindowNames::Graph::kConstruct)->setText(QString::fromUtf8("Построить"));
        f->action(MainWindowNames::kHelpAction)->trigger();
        QCOMPARE(f->openedDocuments.size(), size_t(2));
        QVERIFY(f->openedDocuments[1].toLocalFile().endsWith("Help/Rus/TORVELL system help rus.htm"));
    }

    // Whether the two programs lie beside the test depends on the build, so either outcome is
    // checked: a start with the full path, or no start and one message naming the program.
    void toolsStartTheSiblingsBesideTheProgram()
    {
        struct Tool {
            ObjectName action;
            const char* program;
        };
        for (const Tool tool : {Tool{MainWindowNames::kConverterAction, "TORVELL_converter"},
                                Tool{MainWindowNames::kPlotStudioAction, "Plot_studio"}}) {
            // Cleared for each tool, so that the counts below belong to it alone.
            f->messages.clear();
            f->startedPrograms.clear();
            const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(tool.program);
            f->action(tool.action)->trigger();
            if (QFileInfo(path).isExecutable()) {
                QCOMPARE(f->startedPrograms, QStringList{path});
            } else {
                QVERIFY(f->startedPrograms.isEmpty());
                QCOMPARE(f->messages.size(), 1);
                QVERIFY2(f->messages[0].contains(tool.program), qPrintable(f->messages[0]));
            }
        }
    }

    // Runs only where no default printer is set; with one present the command would go on to
    // print.
    void printWithoutPrinterIsAClearError()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here");
        f->action(MainWindowNames::kPrintAction)->trigger();
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains("no printer"), qPrintable(f->messages[0]));
    }

    // The dialogs are made together with the window, so they can be looked into and translated
    // before the user has ever opened them.
    void dialogsExistHidden()
    {
        TForm4* options = f->window().optionsDialog();
        QVERIFY(!options->isVisible());
        QCOMPARE(options->windowTitle(), QString("Options"));
        QCOMPARE(languageGroup(*f)->title(), QString("Language"));
    }

    // Ctrl+A selects the text of a focused text field; with the focus
    // elsewhere (the data grid) it opens About as before.
    void ctrlASelectsInAFieldAndOpensAboutElsewhere()
    {
        // Opening a file gives the chooser a text to select; in an empty field the key would leave
        // nothing to see.
        f->open(f->writeDataBase("a.tsdb", {{"A column name of some length", WindowFixture::counting(3)}}), 2);
        f->window().show();
        // Widgets get the keyboard focus only in an active window, and the whole test rests on who
        // has it.
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
        auto* chooser = f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser);
        f->find<QTabWidget>(MainWindowNames::kPages)->setCurrentIndex(1);
        chooser->lineEdit()->setFocus();
        // A selection already there would make the check below pass even if the key did nothing.
        chooser->lineEdit()->deselect();
        QVERIFY(QTest::qWaitFor([&] { return chooser->lineEdit()->hasFocus(); }));

        bool aboutShown = false;
        // Presses the keys on the target and records whether About came up. The caller reads the
        // answer from aboutShown, which is reset on each call.
        const auto pressCtrlA = [&](QWidget* target) {
            aboutShown = false;
            TAboutBox* about = f->window().aboutBox();
            // About may run an event loop of its own, and the key press would then not return
            // until the box closes. The timer is set beforehand, so it fires inside that loop,
            // notes that the box is visible and closes it.
            QTimer::singleShot(0, about, [&aboutShown, about] {
                aboutShown = about->isVisible();
                about->reject();
            });
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            // If About did not open, the timer has not fired yet. This wait lets it run now, so it
            // cannot reach into the next press.
            QTest::qWait(20);
        };
        pressCtrlA(chooser->lineEdit());
        QVERIFY(!aboutShown);
        // The whole text is selected, so the field itself got the key before the shortcut of the
        // window could take it.
        QCOMPARE(chooser->lineEdit()->selectedText(), QString("A column name of some length"));

        auto* grid = f->find<QTableView>(MainWindowNames::kTableGrid);
        // The grid lies on page 0 and has to be on screen before it can take the focus.
        f->find<QTabWidget>(MainWindowNames::kPages)->setCurrentIndex(0);
        grid->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        pressCtrlA(grid);
        QVERIFY(aboutShown);
    }

private:
    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
