// The ways to and from a file besides the dialogs' own work: the question
// before an unsaved analysis gives way (on close, Exit, open and project
// open), a failed open that changes nothing, the recent files, files
// dropped on the window, and the pictures of one chart.
#include "Chart.h"
#include "MainWindowNames.h"
#include "RecentFiles.h"
#include "RecentFilesMenu.h"
#include "StoreFolder.h"
#include "ViewTabs.h"
#include "WindowFixture.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <sys/stat.h>

// Lets a QVariant hold the answer, which the data table needs: addColumn stores it by type and
// QFETCH takes it out again.
Q_DECLARE_METATYPE(UnsavedAnswer)

namespace {
// The caption with no file open. With one open, " - " and the bare file name follow it, and the
// tests build the titles they expect that way.
const QString kCaption = QStringLiteral("\"TORVELL\" system");

// Both test files start with a column "t" and differ in the name of the second, so entry 1 of a
// column chooser tells which file's table is on screen.
std::vector<TableColumn> columns(const QString& name)
{
    return {{"t", WindowFixture::counting(20)}, {name, WindowFixture::counting(20)}};
}

// Plays a drag by sending the window the enter event and then the drop, with no mouse involved. If
// the enter is not accepted, the helper ends there and no drop is sent, just as a real drag would
// not get to drop.
void dropFiles(TForm1& window, const QStringList& paths)
{
    // The events keep only a pointer to this data. It can live on the stack because sendEvent
    // returns after the event has been handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at(window.width() / 2, window.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
}

// Reads the menu's entries in the order shown, mnemonic digits included. When the caller passes a
// list for the tooltips, it is filled in the same order, so position n in both lists is the same
// entry.
QStringList recentItems(WindowFixture& f, QStringList* tips = nullptr)
{
    QStringList items;
    for (QAction* item : f.find<QMenu>(MainWindowNames::kRecentFilesMenu)->actions()) {
        items << item->text();
        if (tips)
            *tips << item->toolTip();
    }
    return items;
}
}

class FileHandlingTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with first.tsdb on screen and nothing changed since it was opened. The
    // store folder is set up before the window exists, so whatever the window keeps in it has its
    // place from the start.
    void init()
    {
        store = std::make_unique<StoreFolder>();
        store->setUp();
        f = std::make_unique<WindowFixture>();
        first = f->writeDataBase("first.tsdb", columns("first"));
        f->open(first, 2);
    }
    // The reverse order of init: the window goes first, while the store folder is still there.
    void cleanup()
    {
        f.reset();
        store.reset();
    }

    // Each way the analysis on screen gives way, with each answer: Cancel
    // leaves all as it was, Discard goes on, Save writes the project first.
    void theQuestionBeforeAnUnsavedAnalysisGoes_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<UnsavedAnswer>("answer");
        // Four ways times three answers make twelve rows, with names such as "open project, save".
        for (const char* way : {"close", "exit", "open", "open project"}) {
            QTest::addRow("%s, cancel", way) << QString(way) << UnsavedAnswer::Cancel;
            QTest::addRow("%s, discard", way) << QString(way) << UnsavedAnswer::Discard;
            QTest::addRow("%s, save", way) << QString(way) << UnsavedAnswer::Save;
        }
    }
    // Prepares a second data file and a project made from it, returns to the first file, makes a
    // change that is not saved, and then leaves by the way under test. What is on screen
    // afterwards tells whether the way was taken.
    void theQuestionBeforeAnUnsavedAnalysisGoes()
    {
        QFETCH(QString, way);
        QFETCH(UnsavedAnswer, answer);
        const QString second = f->writeDataBase("second.tsdb", columns("second"));
        const QString project = f->path("kept.tsp");
        f->open(second, 2);
        // This answer serves the project saved on the next line. It is replaced below, before the
        // unsaved question can ask for a file name.
        f->answerSave(f->path("other.tsp"));
        f->action(MainWindowNames::kSaveProjectAsAction)->trigger();
        f->open(first, 2);
        // Constructing a graph is what makes the analysis unsaved; opening a file alone does not.
        Click(f->find<QPushButton>(MainWindowNames::Graph::kConstruct));
        f->unsavedAnswer = answer;
        // Only the Save answer should get as far as asking for a name. With Cancel or Discard this
        // path stays unused, so the existence of kept.tsp shows whether a save took place.
        f->answerSave(project);

        if (way == "close")
            f->window().close();
        else if (way == "exit")
            f->action(MainWindowNames::kExitAction)->trigger();
        else if (way == "open")
            f->open(second, 2);
        else
            f->openProject(f->path("other.tsp"));

        // Counted from the start of the test, so the two openings and the save in the preparation
        // must not have asked either.
        QCOMPARE(f->unsavedQuestions, 1);
        QCOMPARE(QFileInfo::exists(project), answer == UnsavedAnswer::Save);
        const bool wentOn = answer != UnsavedAnswer::Cancel;
        if (way == "close" || way == "exit") {
            // Closing and Exit both end with a hidden window unless the answer was Cancel. The
            // fixture still owns the window, so it can be asked after that.
            QCOMPARE(f->window().isVisible(), !wentOn);
        } else {
            // After "open" and Discard the caption ends in second.tsdb, after "open project" and
            // Save in other.tsp, and after Cancel still in first.tsdb.
            QCOMPARE(f->window().windowTitle(),
                     kCaption + " - "
                         + (wentOn ? QFileInfo(way == "open" ? second : f->path("other.tsp")).fileName()
                                   : QString("first.tsdb")));
            // other.tsp was saved while the second file was on screen, so both ways of opening
            // bring its column "second" to entry 1.
            QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(1),
                     QString(wentOn ? "second" : "first"));
        }
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }

    // Two states have nothing to lose: a file only opened, and an analysis whose graph has been
    // saved in a project. Neither may raise the question, whether the window closes or another
    // file is opened.
    void noQuestionWithNothingNewToSave()
    {
        f->window().close();
        QCOMPARE(f->unsavedQuestions, 0);
        QVERIFY(!f->window().isVisible());

        // The close above only hid the window, so the same one is shown again for the second case.
        f->window().show();
        Click(f->find<QPushButton>(MainWindowNames::Graph::kConstruct));
        f->answerSave(f->path("saved.tsp"));
        f->action(MainWindowNames::kSaveProjectAsAction)->trigger();
        f->open(first, 2);
        f->window().close();
        QCOMPARE(f->unsavedQuestions, 0);
    }

    // Choosing Save is not enough for the window to close: with no file name from the dialog
    // nothing is written, so the close is called off and the analysis stays. The question is asked
    // once, not again after the cancelled dialog.
    void aSaveThatDoesNotHappenKeepsTheAnalysis()
    {
        Click(f->find<QPushButton>(MainWindowNames::Graph::kConstruct));
        f->unsavedAnswer = UnsavedAnswer::Save;
        f->answerSave(QString());  // the save dialog is cancelled
        f->window().close();
        QVERIFY(f->window().isVisible());
        QCOMPARE(f->unsavedQuestions, 1);
    }

    // A file that fails to read leaves the window as it was: the caption
    // still names the file whose table is on screen.
    void aFailedOpenChangesNothing()
    {
        // A data base file starts with its number of columns, so a lone "x" cannot be read. It is
        // opened over first.tsdb, which must survive.
        f->open(f->writeFile("broken.tsdb", {"x"}), 2);
        QCOMPARE(f->messages.size(), 1);
        QCOMPARE(f->window().windowTitle(), kCaption + " - first.tsdb");
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(1), QString("first"));
        // Row 0 of the table holds the column names, so this checks the data themselves and not
        // just the chooser filled from them.
        QCOMPARE(f->window().table().Cells(1, 0), QString("first"));
    }

    void recentFilesNewestFirstAndAVanishedOneTakenOff()
    {
        const QString second = f->writeDataBase("second.tsdb", columns("second"));
        f->open(second, 2);
        // The name is given without an extension, and the list below has analysis.tsp: saving a
        // project adds the extension and counts as a use of the file, which puts it first.
        f->answerSave(f->path("analysis"));
        Click(f->find<QPushButton>(MainWindowNames::Graph::kConstruct));
        f->action(MainWindowNames::kSaveProjectAsAction)->trigger();
        QStringList tips;
        // The entries are numbered by position, with the digit as mnemonic. The texts hold bare
        // file names, while the tooltips compared next hold the full paths.
        QCOMPARE(recentItems(*f, &tips), QStringList({"&1 analysis.tsp", "&2 second.tsdb", "&3 first.tsdb"}));
        QCOMPARE(tips, QStringList({f->path("analysis.tsp"), second, first}));
        // The list outlives the window.
        QCOMPARE(RecentFiles::Load(SettingsAccessor::UserSettingsRoot()).paths(),
                 QStringList({f->path("analysis.tsp"), second, first}));

        // The file disappears while it is still listed. Choosing its entry, the second, gives one
        // message with the path and removes the entry, and first.tsdb moves up from 3 to 2.
        QFile::remove(second);
        f->find<QMenu>(MainWindowNames::kRecentFilesMenu)->actions()[1]->trigger();
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains(second), qPrintable(f->messages[0]));
        QCOMPARE(recentItems(*f), QStringList({"&1 analysis.tsp", "&2 first.tsdb"}));
        // The table of second.tsdb is still on screen although its file is gone. Saving the
        // project before had not changed the caption either.
        QCOMPARE(f->window().windowTitle(), kCaption + " - second.tsdb");

        // A listed project opens as a project.
        f->find<QMenu>(MainWindowNames::kRecentFilesMenu)->actions()[0]->trigger();
        QCOMPARE(f->window().windowTitle(), kCaption + " - analysis.tsp");
        QCOMPARE(f->window().state().projectFileName, f->path("analysis.tsp"));
    }

    // A folder, a pipe or a device is no file to open: the user is told so,
    // not that it is gone.
    void recentEntriesThatAreNoRegularFileAreTakenOff()
    {
        const QString folder = f->path("folder.tsdb");
        QVERIFY(QDir().mkpath(folder));
        const QString pipe = f->path("pipe.tsdb");
        // Opening a pipe with no writer would block, and /dev/zero below never ends. A test that
        // tried to read either would hang, so the kind of file has to be found out before any
        // reading.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // find returns the menu as a plain QMenu; the cast gives access to add and files.
        auto* recent = static_cast<RecentFilesMenu*>(f->find<QMenu>(MainWindowNames::kRecentFilesMenu));
        for (const QString& path : {folder, pipe, QStringLiteral("/dev/zero")}) {
            // A path just added is the newest, so its entry is the first action, the one triggered
            // here.
            recent->add(path);
            // Each round counts its own single message.
            f->messages.clear();
            recent->actions()[0]->trigger();
            QCOMPARE(f->messages.size(), 1);
            QVERIFY2(f->messages[0].contains(path + "\" is not a regular file"), qPrintable(f->messages[0]));
            QVERIFY(!recent->files().paths().contains(path));
        }
        QCOMPARE(f->window().windowTitle(), kCaption + " - first.tsdb");
    }

    // A name of any length shows within a readable width, its middle
    // elided; the tooltip holds the whole path.
    void aLongRecentEntryIsElidedInTheMiddle()
    {
        // No such file is created: listing a path does not need one, and the name is far longer
        // than file systems commonly allow.
        const QString name = QString(100'000, u'n') + ".tsdb";
        auto* recent = static_cast<RecentFilesMenu*>(f->find<QMenu>(MainWindowNames::kRecentFilesMenu));
        recent->add(f->path(name));
        const QAction* item = recent->actions()[0];
        QVERIFY2(item->text().size() < 100, qPrintable(item->text()));
        // Both ends of the name survive around the ellipsis: the start, by which files are told
        // apart, and the extension, which shows the kind.
        QVERIFY(item->text().startsWith("&1 nnn"));
        QVERIFY(item->text().endsWith("n.tsdb"));
        QVERIFY(item->text().contains(QChar(0x2026)));
        QCOMPARE(item->toolTip(), f->path(name));
        // A menu is as wide as its widest entry, so one unshortened name would stretch the whole
        // menu.
        QVERIFY(recent->sizeHint().width() < 1000);
    }

    void droppedFilesOpenAsOnTheCommandLine()
    {
        const QString second = f->writeDataBase("second.tsdb", columns("second"));
        // A single file opens without any message.
        dropFiles(f->window(), {second});
        QCOMPARE(f->window().windowTitle(), kCaption + " - second.tsdb");
        QVERIFY(f->messages.isEmpty());

        const QString third = f->writeDataBase("third.tsdb", columns("third"));
        // Of several files the first dropped is opened and the message names it. Here that is
        // third.tsdb, which also goes to the top of the recent files.
        dropFiles(f->window(), {third, second});
        QCOMPARE(f->window().windowTitle(), kCaption + " - third.tsdb");
        QCOMPARE(f->messages, QStringList{"2 files were dropped; one is opened at a time: \"third.tsdb\"."});
        QCOMPARE(recentItems(*f).first(), QString("&1 third.tsdb"));
    }

    void oneChartOnTheClipboardOrInAFile()
    {
        Click(f->find<QPushButton>(MainWindowNames::Graph::kConstruct));
        auto* graph = f->find<Chart>(MainWindowNames::Graph::kChart);
        // Page 1 is the Graph page, which brings the chart to be copied on screen before the
        // command runs.
        f->find<QTabWidget>(MainWindowNames::kPages)->setCurrentIndex(1);
        f->action(MainWindowNames::kCopyPictureAction)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        // The picture has the chart's own size, pixel for pixel, and its corner shows that the
        // background is painted white rather than left transparent or black.
        QCOMPARE(copied.size(), graph->size());
        QCOMPARE(copied.pixelColor(0, 0), QColor(Qt::white));

        // The pop-up's item says the size the picture will have.
        auto* save = graph->findChild<QAction*>(MainWindowNames::kSaveChartPictureItem);
        QMenu* popup = graph->findChild<QMenu*>(MainWindowNames::Graph::kPopupMenu);
        // Emits the signal without opening the menu, so the item's text is brought up to date and
        // no pop-up waits for a click.
        QMetaObject::invokeMethod(popup, "aboutToShow");
        QCOMPARE(save->text(),
                 QString("Save picture… (%1 × %2 pixels, the chart's size)").arg(graph->width()).arg(graph->height()));
        // The name has no extension and the second filter is chosen; together they must give
        // one.png.
        f->answerSave(f->path("one"), 2);
        save->trigger();
        // The pattern would also catch a bare "one" or a second format, so exactly one file was
        // written.
        QCOMPARE(QDir(f->path(".")).entryList({"one*"}), QStringList{"one.png"});
        QCOMPARE(QImage(f->path("one.png")).size(), graph->size());
    }

    // A closed chooser shows the start of a long name, in every view.

    void closedChoosersShowTheStartOfLongNames()
    {
        const QString name = "Time, ms since the start of the run";
        const QString path = f->writeDataBase("long.tsdb", {{name, {"1"}}, {"x", {"2"}}});
        f->open(path, 2);
        QApplication::processEvents();
        // Choosers 5 to 9 start with an empty entry, so the long name is entry 1 there and entry 0
        // in choosers 1 to 4.
        for (int k = 1; k <= 9; ++k) {
            auto* chooser = f->find<QComboBox>(kColumnChoosers[k - 1]);
            chooser->setCurrentIndex(k >= 5 ? 1 : 0);
            QApplication::processEvents();
            QCOMPARE(chooser->lineEdit()->text(), name);
            // A line edit scrolls to keep its cursor in view. With the cursor at 0 the start of a
            // name too long for the field is what shows.
            QVERIFY2(chooser->lineEdit()->cursorPosition() == 0, qPrintable(chooser->objectName()));
        }
    }

private:
    // Declared before the window, so the store folder is also destroyed after it if cleanup has
    // not run.
    std::unique_ptr<StoreFolder> store;
    std::unique_ptr<WindowFixture> f;
    // Full path of the file that init opens.
    QString first;
};

QTEST_MAIN(FileHandlingTest)
#include "FileHandlingTest.moc"
