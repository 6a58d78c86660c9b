/*
 * Drives the converter's main window the way a user would and checks what it shows and what it
 * writes to disk. A typical test builds a Script of queued dialog answers, hands its dialogs() to
 * a TForm1 and then runs the window's actions through helpers such as open and saveAs. The window
 * takes the answers in queue order and its messages collect in the same Script, so an answer has
 * to be queued before the action that asks for it. Written files go to one temporary directory
 * that lasts as long as the test object, so what one test leaves there the next one still finds.
 */
#include "ConverterNames.h"
#include "ConverterWindow.h"
#include "DesktopNames.h"
#include "Messages.h"
#include "TableModel.h"
#include "TextFile.h"
#include "TorvellVersion.h"
#include "UserLocale.h"
#include "Workbook.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <deque>

using namespace ConverterNames;

namespace {

// Kind and wording are copied when the window reports, so a test can compare them after the action
// has returned.
struct Message {
    MessageKind kind;
    QString text;
};

// Dialog answers queued by a test, and the messages the window showed.
struct Script {
    // Answers leave from the front, one for each dialog shown, and std::nullopt plays Cancel.
    // Calling front() on an empty deque is undefined, so a dialog that a test brings up needs its
    // answer pushed beforehand.
    std::deque<std::optional<ChosenFile>> opens;
    std::deque<std::optional<ChosenFile>> saves;
    std::vector<Message> messages;
    // The suffix the window passed to each save dialog, in call order. It is empty for a window
    // that has not converted anything yet.
    QStringList saveSuffixes;
    // The import dialog's answers, and the files it was shown for.
    std::deque<std::optional<DelimitedTextChoice>> imports;
    QStringList imported;

    // The lambdas capture this, so the Script must stay in place and outlive the windows that use
    // it. Tests declare it before the TForm1, which is therefore destroyed first. The call also
    // installs the message function, which is set by a free function and is not part of the
    // returned struct; calling it again on the same Script keeps collecting into the same list.
    ConverterDialogs dialogs()
    {
        ConverterDialogs d;
        d.open = [this](QWidget*) {
            auto answer = opens.front();
            opens.pop_front();
            return answer;
        };
        d.save = [this](QWidget*, const QString& suffix) {
            saveSuffixes << suffix;
            auto answer = saves.front();
            saves.pop_front();
            return answer;
        };
        // The path is recorded before the answer is taken, so a cancelled import still shows up in
        // the list. The QChar argument is ignored.
        d.importDelimited = [this](QWidget*, const QString& path, QChar) {
            imported << path;
            auto answer = imports.front();
            imports.pop_front();
            return answer;
        };
        SetMessageFunction([this](QWidget*, MessageKind kind, const QString& text) {
            messages.push_back({kind, text});
        });
        return d;
    }

    // Without this reset the installed function would keep a pointer to a destroyed Script. The
    // tests that measure a real message box also depend on it, as they need ShowMessageBox to put
    // up the box itself.
    ~Script() { SetMessageFunction({}); }
};

}

// Qt Test runs the private slots as tests, in order of declaration and on one object. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending.
class ConverterWindowTest : public QObject {
    Q_OBJECT

    QString path(const QString& name) const { return dir.filePath(name); }
    // Looks the action up by object name and gives null when no child has it. Several callers
    // dereference the result directly, so the names in ConverterNames must match those the window
    // sets.
    QAction* action(TForm1& w, ObjectName name) const { return w.findChild<QAction*>(name); }
    QComboBox* box(TForm1& w) const { return w.findChild<QComboBox*>(kFormatBox); }
    // Expected texts are put together with this mark, so the tests hold under a locale with a
    // decimal comma as well as one with a point.
    QString sep() const { return QString(userDecimalSeparator()); }

    // A text file of one column: name, then values.
    QString textFile(const QString& name) const
    {
        // The first value carries both a digit group space and the user's decimal mark, so a
        // conversion has something to clean: under a comma locale "1 234,5" has to come out as
        // "1234,5". Each call writes the file anew.
        QString file = path(name);
        WriteTextFile(file, {QStringLiteral("Давление"), QStringLiteral("1 234") + sep() + QStringLiteral("5"),
                             QStringLiteral("7")});
        return file;
    }

    // Opens a file through the open dialog's filter.
    void open(TForm1& w, Script& s, const QString& file, int filter)
    {
        // Filter numbers count from 1. In the open dialog 1 is the workbook, 2 the data-base file,
        // 3 plain text and 4 delimited text.
        s.opens.push_back(ChosenFile{file, filter});
        RunAction(action(w, kOpenAction));
    }

    // Only chooses the target; nothing is written until a convert action runs. The save filters
    // are numbered differently from the open ones: 1 is tsdb, 2 the workbook and 3 csv. The format
    // box counts the same three from 0.
    void saveAs(TForm1& w, Script& s, const QString& file, int filter)
    {
        s.saves.push_back(ChosenFile{file, filter});
        RunAction(action(w, kSaveAction));
    }

    // The usual start: a text file opened, a target chosen.
    void openTextAndSaveAs(TForm1& w, Script& s, const QString& target, int filter)
    {
        open(w, s, textFile(QStringLiteral("series.txt")), 3);
        saveAs(w, s, path(target), filter);
    }

    // Shared by all tests and deleted with the test object. A check that some file does not exist
    // therefore needs a name that no earlier test has written.
    QTemporaryDir dir;

private slots:
    void startsEmptyWithOnlyOpenEnabled()
    {
        Script s;
        TForm1 w(s.dialogs());
        QCOMPARE(w.windowTitle(), QStringLiteral("\"TORVELL\" Converter"));
        QVERIFY(action(w, kOpenAction)->isEnabled());
        QVERIFY(!action(w, kSaveAction)->isEnabled());
        QVERIFY(!action(w, kConvertAction)->isEnabled());
        // These two are enabled even with no table loaded, unlike the convert action, which waits
        // for a target.
        QVERIFY(action(w, kConvertToDataBase)->isEnabled());
        QVERIFY(action(w, kConvertToWorkbook)->isEnabled());
        QCOMPARE(action(w, kConvertAction)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+C")));
        QCOMPARE(action(w, kOpenAction)->toolTip(), QStringLiteral("Open data base"));
        QCOMPARE(action(w, kSaveAction)->toolTip(), QStringLiteral("Save as..."));
        QCOMPARE(box(w)->count(), 3);
        QCOMPARE(box(w)->itemText(0), QStringLiteral("tsdb"));
        QCOMPARE(box(w)->itemText(1), QStringLiteral("xls, xlsx"));
        QCOMPARE(box(w)->itemText(2), QStringLiteral("csv"));
        QCOMPARE(box(w)->currentIndex(), 0);
        QCOMPARE(box(w)->width(), 67);
        auto* grid = w.findChild<QTableView*>(kGrid);
        QCOMPARE(grid->model()->rowCount(), 5);
        QCOMPARE(grid->model()->columnCount(), 5);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(!w.findChild<QAction*>(kHideToolbarItem)->isChecked());
    }

    // A dropped table opens by its extension; of several, the first, with a
    // notice; a file of no kind the converter reads is named.
    void droppedFilesOpenByTheirKind()
    {
        Script s;
        TForm1 w(s.dialogs());
        // QApplication passes a drop only to the widget that accepted the drag enter before it,
        // and forgets that widget after the drop. Each simulated drop therefore sends both events.
        const auto drop = [&w](const QStringList& files) {
            QMimeData data;
            QList<QUrl> urls;
            for (const QString& file : files)
                urls << QUrl::fromLocalFile(file);
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &enter);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &drop);
        };
        const QString text = textFile(QStringLiteral("dropped.txt"));
        // other.txt is never written. Only the first file is opened, so the second just has to be
        // counted in the notice.
        drop({text, path(QStringLiteral("other.txt"))});
        auto* grid = w.findChild<QTableView*>(kGrid);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Давление"));
        QVERIFY(action(w, kSaveAction)->isEnabled());
        QCOMPARE(s.messages.size(), std::size_t(1));
        QCOMPARE(s.messages[0].text, QStringLiteral("2 files were dropped; one is opened at a time: \"dropped.txt\"."));
        // This file does not exist either; the message has to name it all the same.
        drop({path(QStringLiteral("picture.bmp"))});
        QCOMPARE(s.messages.size(), std::size_t(2));
        QVERIFY2(s.messages[1].text.contains(QStringLiteral("picture.bmp")), qPrintable(s.messages[1].text));
    }

    // A box of a short message is as wide as its title needs, so that the
    // title bar does not cut it.
    void aShortMessageKeepsItsTitleWhole()
    {
        const QString title = QStringLiteral("\"TORVELL\" Converter, a long title");
        SetMessageBoxLook({title, false});
        int width = 0;
        int titleWidth = 0;
        // ShowMessageBox blocks in the box's own event loop. The zero timer fires inside that
        // loop, measures the box and closes it, which lets the call below return. Capturing the
        // locals by reference works because the lambda runs before that return.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(title);
            box->close();
        });
        ShowMessageBox(nullptr, MessageKind::Plain, QStringLiteral("Ready"));
        // Set back before the check, because QVERIFY2 leaves the method on failure and later tests
        // would then run with this title.
        SetMessageBoxLook({QString(), true});
        // The 100 pixels on top of the text leave room for what else the title bar holds, such as
        // its buttons.
        QVERIFY2(width >= titleWidth + 100, qPrintable(QString("%1 < %2 + 100").arg(width).arg(titleWidth)));
    }

    // A message naming a long path (a missing language file) holds the
    // path on one line: its label is as wide as the path needs.
    void aLongPathIsNotBrokenInItsMiddle()
    {
        const QString path = QStringLiteral("/home/user/.local/share/torvell/resources/Languages/Rus-of-the-lab.ln");
        const QString text = QStringLiteral(
                                 "The language file \"%1\" holds 53 lines; it needs at least 54. "
                                 "No caption was changed.")
                                 .arg(path);
        int labelWidth = 0;
        int pathWidth = 0;
        // Runs inside the modal box's event loop, as in the test above. The label is found by its
        // full text, since the box may hold other labels.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            for (auto* label : box->findChildren<QLabel*>()) {
                if (label->text() == text) {
                    labelWidth = label->contentsRect().width();
                    // The quotes are measured along with the path, because no space separates them
                    // from it in the message.
                    pathWidth = label->fontMetrics().horizontalAdvance('"' + path + "\"");
                }
            }
            box->close();
        });
        ShowMessageBox(nullptr, MessageKind::Error, text);
        // The width stays 0 when no label carries the exact text. Without this check the
        // comparison below would then pass as 0 >= 0.
        QVERIFY(pathWidth > 0);
        QVERIFY2(labelWidth >= pathWidth, qPrintable(QString("%1 < %2").arg(labelWidth).arg(pathWidth)));
    }

    // The window is as wide as its whole title and the title bar's buttons
    // need, at its start size and when the user narrows it, even with the
    // title in a bold face as many window managers draw it.
    void theWindowKeepsItsTitleWhole()
    {
        Script s;
        TForm1 w(s.dialogs());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Bold text usually runs wider than the regular face, so the title is measured in bold
        // whatever the window manager really uses.
        QFont bold = w.font();
        bold.setBold(true);
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(w.windowTitle());
        QVERIFY2(w.width() >= titleWidth + 100, qPrintable(QString("%1 < %2 + 100").arg(w.width()).arg(titleWidth)));
        // 120 is far less than the title needs, so the minimum width has to stop the resize. The
        // check retries because the window system may apply the new size later.
        w.resize(120, w.height());
        QTRY_COMPARE(w.width(), w.minimumWidth());
        QVERIFY2(w.width() >= titleWidth + 100, qPrintable(QString("%1 < %2 + 100").arg(w.width()).arg(titleWidth)));
    }

    // Follows one table from opening to two conversions. The convert action stays disabled after
    // the open and is enabled only once a target is chosen. The expected file begins with the
    // column count and the row count, and the rows include the name: one column of a name and two
    // values gives 1 and 3.
    void textToDataBaseWithoutExtension()
    {
        Script s;
        TForm1 w(s.dialogs());
        open(w, s, textFile(QStringLiteral("series.txt")), 3);
        QVERIFY(action(w, kSaveAction)->isEnabled());
        QVERIFY(!action(w, kConvertAction)->isEnabled());
        auto* grid = w.findChild<QTableView*>(kGrid);
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Давление"));

        // The name has no extension; the conversion adds the one of the chosen format, so the file
        // on disk is out.tsdb.
        saveAs(w, s, path(QStringLiteral("out")), 1);
        QVERIFY(action(w, kConvertAction)->isEnabled());
        QCOMPARE(box(w)->currentText(), QStringLiteral("tsdb"));
        QVERIFY(s.messages.empty());
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.size(), std::size_t(1));
        QCOMPARE(s.messages[0].text, QStringLiteral("Converting completed"));
        QVERIFY(s.messages[0].kind == MessageKind::Plain);
        // Spaces between digit groups go, the decimal mark is the user's.
        QCOMPARE(ReadTextFile(path(QStringLiteral("out.tsdb"))),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Давление"),
                              QStringLiteral("1234") + sep() + QStringLiteral("5"), QStringLiteral("7")}));

        // Converting again replaces the file and keeps its single extension.
        RunAction(action(w, kConvertAction));
        // Messages add up over the test, so the second conversion makes two.
        QCOMPARE(s.messages.size(), std::size_t(2));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.tsdb.tsdb"))));
        // Later save dialogs offer the extension last converted to.
        saveAs(w, s, path(QStringLiteral("again")), 1);
        // The first save dialog came before any conversion and got an empty suffix; the second
        // came after one to tsdb.
        QCOMPARE(s.saveSuffixes, (QStringList{QString(), QStringLiteral("tsdb")}));
    }

    // Filter 2 sets the box to the workbook, and index 0 then turns it back to the data base
    // before converting. The extension in the target is replaced and not added to: chosen.xls
    // becomes chosen.tsdb, with neither chosen.xls nor chosen.xls.tsdb beside it.
    void formatBoxDecidesOverTheSaveFilter()
    {
        Script s;
        TForm1 w(s.dialogs());
        openTextAndSaveAs(w, s, QStringLiteral("chosen.xls"), 2);
        QCOMPARE(box(w)->currentText(), QStringLiteral("xls, xlsx"));
        box(w)->setCurrentIndex(0);
        RunAction(action(w, kConvertAction));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("chosen.tsdb"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("chosen.xls"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("chosen.xls.tsdb"))));
    }

    // After a workbook the save dialog offers ".xlsx"; a name that took it
    // on and is then converted to a data-base file, or the other way round,
    // carries the one extension of the format written.
    void theEmptyCellsADataBaseCannotHoldAreSaidWithTheResult()
    {
        Script s;
        TForm1 w(s.dialogs());
        const QString gap = path(QStringLiteral("gap.txt"));
        // The two empty lines lie between 313 and 315, so they are gaps inside the column and the
        // notice counts 2. It comes in the same message as the completion, after a blank line.
        WriteTextFile(gap, {QStringLiteral("CO2"), QStringLiteral("313"), QString(), QString(), QStringLiteral("315")});
        open(w, s, gap, 3);
        saveAs(w, s, path(QStringLiteral("gap")), 1);
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.size(), std::size_t(1));
        QCOMPARE(s.messages[0].text, QStringLiteral("Converting completed\n\ncolumn 'CO2': 2 empty cells; in a "
                                                    "data-base file the values below each gap move up"));
    }

    // Each row gives the target typed, the save filter, the index then picked in the format box
    // and the file expected. The index decides the format: r2.xlsx saved under filter 1 and
    // converted with index 0 is written as r2.tsdb.
    void eachWrittenFileCarriesTheExtensionOfItsFormatOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("written");
        QTest::newRow("workbook name, data base") << "r2.xlsx" << 1 << 0 << "r2.tsdb";
        QTest::newRow("workbook name, data-base filter") << "out.xlsx" << 2 << 0 << "out.tsdb";
        QTest::newRow("data-base name, workbook") << "out.tsdb" << 1 << 1 << "out.xlsx";
    }
    void eachWrittenFileCarriesTheExtensionOfItsFormatOnly()
    {
        QFETCH(QString, target);
        QFETCH(int, filter);
        QFETCH(int, format);
        QFETCH(QString, written);
        Script s;
        TForm1 w(s.dialogs());
        // A first conversion to a workbook is needed, because the suffix offered by the next save
        // dialog comes from the last conversion.
        openTextAndSaveAs(w, s, QStringLiteral("r1"), 2);
        RunAction(action(w, kConvertAction));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("r1.xlsx"))));

        saveAs(w, s, path(target), filter);
        QCOMPARE(s.saveSuffixes.back(), QStringLiteral("xlsx"));
        box(w)->setCurrentIndex(format);
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.back().text, QStringLiteral("Converting completed"));
        QVERIFY(QFileInfo::exists(path(written)));
        // Looks at the whole shared directory, so a file with two dots, or with none, left by an
        // earlier test fails here too.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        for (const QString& name : files)
            QVERIFY2(name.count(QLatin1Char('.')) == 1, qPrintable(name));
    }

    // Writes under the name book.xls, expects book.xlsx on disk and opens that through the
    // workbook filter, so the content makes a full round trip. Cells takes the column first, then
    // the row: (0, 2) is the second value below the name.
    void workbookTargetNamedXlsIsWrittenAsXlsx()
    {
        Script s;
        TForm1 w(s.dialogs());
        openTextAndSaveAs(w, s, QStringLiteral("book.xls"), 2);
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.back().text, QStringLiteral("Converting completed"));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("book.xls"))));

        open(w, s, path(QStringLiteral("book.xlsx")), 1);
        const TDataTable& table = w.tableModel().table();
        QCOMPARE(table.Cells(0, 0), QStringLiteral("Давление"));
        QCOMPARE(table.Cells(0, 2), QStringLiteral("7"));
        // Three rows hold text, yet 5 are expected, the same number the empty window starts with.
        // The table read from plain text shows 3.
        QCOMPARE(table.RowCount(), 5);
    }

    // A new table must not be written over the old target by accident of habit, so a successful
    // open disables Convert while "Save as..." stays available. The first conversion also supplies
    // first.tsdb, the file opened next.
    void secondOpenDisablesConvertUntilSaveAsAgain()
    {
        Script s;
        TForm1 w(s.dialogs());
        openTextAndSaveAs(w, s, QStringLiteral("first"), 1);
        RunAction(action(w, kConvertAction));
        open(w, s, path(QStringLiteral("first.tsdb")), 2);
        QVERIFY(!action(w, kConvertAction)->isEnabled());
        QVERIFY(action(w, kSaveAction)->isEnabled());
        // The count is remembered so that the checks below see only what the later actions add.
        const std::size_t shown = s.messages.size();
        RunAction(action(w, kConvertAction));  // disabled: nothing happens
        QCOMPARE(s.messages.size(), shown);
        // The hidden converting actions still know the old target.
        RunAction(action(w, kConvertToDataBase));
        QCOMPARE(s.messages.size(), shown + 1);
    }

    // A cancelled open leaves the window without a table, so saving stays disabled. A cancelled
    // save leaves it without a target, so converting stays disabled even though a table is loaded.
    void cancelledDialogsChangeNothing()
    {
        Script s;
        TForm1 w(s.dialogs());
        s.opens.push_back(std::nullopt);
        RunAction(action(w, kOpenAction));
        QVERIFY(!action(w, kSaveAction)->isEnabled());
        open(w, s, textFile(QStringLiteral("series.txt")), 3);
        s.saves.push_back(std::nullopt);
        RunAction(action(w, kSaveAction));
        QVERIFY(!action(w, kConvertAction)->isEnabled());
    }

    // The file the converter was started with (a double-click on the
    // desktop) is read by the kind of its extension, in any case; a name of
    // no kind is reported and opens nothing.
    void commandLineFileOpensByItsExtension()
    {
        // One Script serves all three windows in this test, so its message list runs on from one
        // to the next.
        Script s;
        TForm1 w(s.dialogs());
        w.openCommandLineFile(textFile(QStringLiteral("SERIES.TXT")));
        QVERIFY(s.messages.empty());
        QCOMPARE(w.tableModel().table().Cells(0, 0), QStringLiteral("Давление"));
        QVERIFY(action(w, kSaveAction)->isEnabled());

        // Delimited text opens with the settings told from the file, no dialog.
        TForm1 logger(s.dialogs());
        // The semicolon has to be recognised as the delimiter and the comma as the decimal mark,
        // so "2,5" ends up in column 1, row 1 with the user's mark.
        WriteTextFile(path(QStringLiteral("LOG.CSV")), {QStringLiteral("t;u"), QStringLiteral("1;2,5")});
        logger.openCommandLineFile(path(QStringLiteral("LOG.CSV")));
        QVERIFY(s.messages.empty());
        QVERIFY(s.imported.isEmpty());
        QCOMPARE(logger.tableModel().table().Cells(1, 1), QStringLiteral("2") + sep() + QStringLiteral("5"));

        TForm1 other(s.dialogs());
        // The file does exist, so the message can only be about its extension.
        WriteTextFile(path(QStringLiteral("series.dat")), {QStringLiteral("x")});
        other.openCommandLineFile(path(QStringLiteral("series.dat")));
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Error);
        QVERIFY(s.messages[0].text.startsWith(QLatin1String("Cannot tell the kind of")));
        QVERIFY(!action(other, kSaveAction)->isEnabled());
    }

    void failedOpenShowsTheMessageAndKeepsTheTable()
    {
        Script s;
        TForm1 w(s.dialogs());
        // Only opens and picks a target. That leaves Convert enabled, which the last check of this
        // test relies on.
        openTextAndSaveAs(w, s, QStringLiteral("out"), 1);
        // A data-base file chosen under the Excel filter goes to the workbook reader.
        WriteTextFile(path(QStringLiteral("table.tsdb")),
                      {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("x")});
        open(w, s, path(QStringLiteral("table.tsdb")), 1);
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Error);
        QVERIFY(s.messages[0].text.contains(QLatin1String("is not a workbook")));
        QCOMPARE(w.tableModel().table().Cells(0, 0), QStringLiteral("Давление"));
        // A successful open would have disabled Convert; the failed one leaves both the table and
        // the target as they were.
        QVERIFY(action(w, kConvertAction)->isEnabled());
    }

    void typedFormatTextWritesNothing()
    {
        Script s;
        TForm1 w(s.dialogs());
        openTextAndSaveAs(w, s, QStringLiteral("typed"), 1);
        // setEditText changes the text but not the current index, which stays on tsdb. The window
        // has to go by the text to notice the unknown format.
        box(w)->setEditText(QStringLiteral("dat"));
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Error);
        QVERIFY(s.messages[0].text.contains(QLatin1String("\"dat\" is not a format")));
        // The pattern covers the bare name and any extension. No other test writes a name
        // beginning with "typed".
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("typed*")}).isEmpty());
    }

    // The delimited filter shows the import dialog first: Cancel keeps the
    // table on screen, OK reads with its settings; "Save as..." with the
    // CSV filter writes CSV.
    void delimitedTextOpensThroughTheImportDialogAndConvertsToCsv()
    {
        Script s;
        TForm1 w(s.dialogs());
        open(w, s, textFile(QStringLiteral("series.txt")), 3);
        QFile csv(path(QStringLiteral("log.txt")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Written as raw bytes to fix the line ends as CR LF. The semicolon separates the cells
        // and the comma is the decimal mark.
        csv.write("a;b\r\n1,5;2\r\n");
        csv.close();

        // Cancel is played first, while the text table is loaded, so the cell check that follows
        // can tell that table from the file's own.
        s.imports.push_back(std::nullopt);
        open(w, s, csv.fileName(), 4);
        QCOMPARE(s.imported, QStringList{csv.fileName()});
        QCOMPARE(w.tableModel().table().Cells(0, 0), QStringLiteral("Давление"));

        DelimitedTextChoice choice;
        choice.delimiter = ';';
        choice.decimalMark = ',';
        // With no header rows the first line counts as data: "a" moves to row 1 and the columns
        // get names made up from their numbers.
        choice.headerRows = 0;
        s.imports.push_back(choice);
        open(w, s, csv.fileName(), 4);
        const TDataTable& table = w.tableModel().table();
        QCOMPARE(table.Cells(0, 0), QStringLiteral("Column 1"));
        QCOMPARE(table.Cells(0, 1), QStringLiteral("a"));
        QCOMPARE(table.Cells(0, 2), QStringLiteral("1") + sep() + QStringLiteral("5"));

        saveAs(w, s, path(QStringLiteral("out")), 3);
        QCOMPARE(box(w)->currentText(), QStringLiteral("csv"));
        RunAction(action(w, kConvertAction));
        // The CSV separates by comma and writes a decimal point whatever the user's mark is: 1,5
        // from the log comes out as 1.5. Text cells are quoted; the column names and the numbers
        // are not.
        QCOMPARE(
            ReadTextFile(path(QStringLiteral("out.csv"))),
            QStringList({QStringLiteral("Column 1,Column 2"), QStringLiteral("\"a\",\"b\""), QStringLiteral("1.5,2")}));
    }

    // Save filters 1 and 2, so that the failure is checked for both writers.
    void failedWriteShowsTheFailureAndNoCompletion_data()
    {
        QTest::addColumn<int>("filter");
        QTest::newRow("data base") << 1;
        QTest::newRow("workbook") << 2;
    }

    void failedWriteShowsTheFailureAndNoCompletion()
    {
        QFETCH(int, filter);
        Script s;
        TForm1 w(s.dialogs());
        // The folder "missing" is never created, so choosing the target succeeds and creating the
        // file fails. The single message expected afterwards rules out a completion notice
        // following the error.
        openTextAndSaveAs(w, s, QStringLiteral("missing/out"), filter);
        RunAction(action(w, kConvertAction));
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Error);
        QVERIFY(s.messages[0].text.startsWith(QLatin1String("Cannot create file")));
    }

    void formulaCellsWithoutValuesAreReported()
    {
        Script s;
        TForm1 w(s.dialogs());
        // The macro has to expand to a string literal, as it is joined to the file name at compile
        // time.
        open(w, s, QStringLiteral(TORVELL_WORKBOOK_FIXTURES "/openpyxl.xlsx"), 1);
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Information);
        QVERIFY(s.messages[0].text.startsWith(QLatin1String("1 formula cell(s)")));
        // The report is only information: the table is loaded and can be saved.
        QVERIFY(action(w, kSaveAction)->isEnabled());
        QCOMPARE(w.tableModel().table().Cells(2, 2), QStringLiteral("Имя"));
    }

    void bodyBeyondTheDeclaredCountsIsShownAndReported()
    {
        Script s;
        TForm1 w(s.dialogs());
        // The first two lines declare 1 column and 2 rows. The body has the name t with two
        // values, which already makes 3 rows, and then the text v, which opens a second column
        // holding 3. The window is expected to show the 2 by 3 table found and to report the
        // declared counts.
        WriteTextFile(path(QStringLiteral("short.tsdb")), {"1", "2", "t", "1.5", "2.5", "v", "3"});
        open(w, s, path(QStringLiteral("short.tsdb")), 2);
        QCOMPARE(s.messages.size(), std::size_t(1));
        QVERIFY(s.messages[0].kind == MessageKind::Information);
        QVERIFY(s.messages[0].text.startsWith(QLatin1String("The file declares 1 column(s) and 2 row(s)")));
        QCOMPARE(w.tableModel().columnCount(), 2);
        QCOMPARE(w.tableModel().rowCount(), 3);
        QCOMPARE(w.tableModel().table().Cells(1, 1), QStringLiteral("3"));
    }

    void hideToolbarTogglesWithItsCheckMark()
    {
        Script s;
        TForm1 w(s.dialogs());
        // isVisible is true only when the parent window is shown as well, so the toolbar checks
        // need this call.
        w.show();
        auto* bar = w.findChild<QToolBar*>(kToolBar);
        QAction* item = w.findChild<QAction*>(kHideToolbarItem);
        QVERIFY(bar->isVisible());
        item->trigger();
        QVERIFY(!bar->isVisible());
        // The check mark means hidden, so it is set exactly when the bar is not visible.
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(bar->isVisible());
        QVERIFY(!item->isChecked());
    }

    void menusHoldTheirCommands()
    {
        Script s;
        TForm1 w(s.dialogs());
        // Collects the captions in menu order without the separators, so the comparisons also fix
        // the order of the commands.
        auto captions = [&](ObjectName menu) {
            QStringList list;
            for (QAction* a : w.findChild<QMenu*>(QLatin1String(menu))->actions())
                if (!a->isSeparator())
                    list << a->text();
            return list;
        };
        QCOMPARE(captions(kFileMenu),
                 (QStringList{QStringLiteral("Open data base"), QStringLiteral("Save as..."), QStringLiteral("Exit")}));
        QCOMPARE(captions(kToolsMenu), QStringList{QStringLiteral("Convert")});
        QCOMPARE(captions(kServiceMenu), QStringList{QStringLiteral("Hide toolbar")});
        QCOMPARE(captions(kHelpMenu), QStringList{QStringLiteral("About")});
        QCOMPARE(w.findChild<QAction*>(kExitItem)->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    }

    void aboutShowsTheTitleAndClosesWithOk()
    {
        Script s;
        TForm1 w(s.dialogs());
        // trigger() below blocks while the dialog is open, so the checks run from a zero timer
        // inside the dialog's event loop. The click on OK comes last, since it closes the dialog
        // and lets the test go on.
        QTimer::singleShot(0, [] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About"));
            QCOMPARE(about->findChild<QLabel*>(DesktopNames::kProductName)->text(),
                     QStringLiteral("\"TORVELL\"  Converter"));
            QCOMPARE(about->findChild<QLabel*>(DesktopNames::kProgramIcon)->pixmap().size(), QSize(128, 128));
            QCOMPARE(about->findChild<QLabel*>(DesktopNames::kVersionLabel)->text(),
                     QStringLiteral("Version %1").arg(QLatin1String(kTorvellVersion)));
            QTest::mouseClick(about->findChild<QPushButton*>(DesktopNames::kOkButton), Qt::LeftButton);
        });
        w.findChild<QAction*>(kAboutItem)->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Creates the QApplication, runs the slots and returns the result. The moc file is included after
// it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ConverterWindowTest)
#include "ConverterWindowTest.moc"
