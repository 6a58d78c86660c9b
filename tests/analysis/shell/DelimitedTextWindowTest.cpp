// Delimited text in the analysis program as a user meets it: the open
// dialog's filter and its import dialog (OK and Cancel), the command line
// (its notice in both languages, told once the window's options are
// loaded), and "Save points..." writing the drawn series as numbers.
#include "AddedCaptions.h"
#include "DelimitedImportDialog.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "TextFile.h"
#include "WindowFixture.h"
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
QString sep()
{
    return WindowFixture::number(0.5).mid(1, 1);
}

QString writeBytes(WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shows the File menu as a click on it would, which settles what it offers.
void showFileMenu(WindowFixture& f)
{
    emit f.find<QMenu>(MainWindowNames::kFileMenu)->aboutToShow();
}
}

class DelimitedTextWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void openDialogOffersDelimitedTextAndCancelKeepsTheTable()
    {
        f->open(f->writeFile("first.txt", {"speed", "1", "2"}), 3);
        QVERIFY(f->offeredOpenFilters.endsWith("|Delimited text|*.csv;*.tsv"));
        f->find<QPushButton>(MainWindowNames::Graph::kConstruct)->click();
        const QString logger =
            writeBytes(*f, "logger.csv", "# station 4\r\nTime;U\r\ns;V\r\n0;1,5\r\n1;2,5\r\n2;3\r\n");

        f->importAnswer = std::nullopt;
        f->open(logger, 4);
        QCOMPARE(f->importedFiles, QStringList{logger});
        QCOMPARE(f->window().table().Cells(0, 0), QString("speed"));
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - first.txt"));
        QVERIFY(f->window().graphView()->clearAction()->isEnabled());  // the graph is still drawn

        f->importAnswer = DelimitedTextChoice{};
        f->open(logger, 4);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(1), QString("U, V"));
        QCOMPARE(f->window().table().Cells(1, 2), "2" + sep() + "5");
        QCOMPARE(f->window().windowTitle(), QString("\"TORVELL\" system - logger.csv"));

        // The settings the user changed there are the ones read with.
        DelimitedTextChoice noHeader;
        noHeader.headerRows = 0;
        f->importAnswer = noHeader;
        f->open(logger, 4);
        QCOMPARE(f->window().table().Cells(1, 0), QString("Column 2"));
        QCOMPARE(f->window().table().Cells(1, 1), QString("U"));

        // The delimited filter reads a .txt of columns as a table.
        f->importAnswer = DelimitedTextChoice{};
        f->open(f->writeFile("scope.txt", {"a\tb", "1\t2"}), 4);
        QCOMPARE(f->window().table().Cells(1, 0), QString("b"));
    }

    void commandLineOpensDelimitedTextWithoutADialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << "Eng"
                                 << "Row 2 has more fields than the header; their extra fields are column 3.";
        QTest::newRow("Russian") << "Rus"
                                 << QString::fromUtf8(
                                        "В строке 2 больше полей, чем в заголовке; лишние поля — в столбце 3.");
    }

    void commandLineOpensDelimitedTextWithoutADialog()
    {
        QFETCH(QString, language);
        QFETCH(QString, told);
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/") + language + ".ln"));
        const QString file = writeBytes(*f, "RUN.CSV", "t,\"Voltage, V\"\r\n0,1.5\r\n1,2,7\r\n");
        f->window().openCommandLineFile(file);
        QVERIFY(f->importedFiles.isEmpty());
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Graph::kColumnChooser)->itemText(1), QString("Voltage, V"));
        QCOMPARE(f->window().table().Cells(1, 1), "1" + sep() + "5");
        // The longer row is told in the language shown, its extra field shown
        // as a column of its own.
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Eng.ln")));
        QCOMPARE(f->messages.size(), qsizetype(1));
        QCOMPARE(f->messages[0], told);
        QCOMPARE(f->window().table().Cells(2, 0), QString("Column 3"));
    }

    // A file named on the command line is read before the window is first
    // shown, when its options (the caption language among them) are not yet
    // loaded: its notice waits for them.
    void commandLineNoticeWaitsForTheWindowsOptions()
    {
        const QString file = writeBytes(*f, "ragged.csv", "t,v\n0,1,7\n1,2\n");
        QStringList told;
        SetMessageFunction([&told](QWidget*, MessageKind, const QString& text) { told << text; });
        {
            TForm1 window;
            window.openCommandLineFile(file);
            QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
            window.show();
            QTRY_COMPARE(told.size(), qsizetype(1));
            QVERIFY2(told[0].startsWith("Row 1 has more fields than the header"), qPrintable(told[0]));
        }
        SetMessageFunction([this](QWidget*, MessageKind, const QString& text) { f->messages << text; });
    }

    void savePointsWritesTheDrawnSeriesOfTheTabShown()
    {
        QAction* savePoints = f->action(MainWindowNames::kSavePointsAction);
        QCOMPARE(savePoints->text(), QString("Save points..."));
        showFileMenu(*f);
        QVERIFY(!savePoints->isEnabled());

        f->open(f->writeFile("wave.txt", {"wave", "1", "4", "9"}), 3);
        showFileMenu(*f);
        QVERIFY(!savePoints->isEnabled());  // nothing drawn yet
        f->find<QPushButton>(MainWindowNames::Graph::kConstruct)->click();
        showFileMenu(*f);
        QVERIFY(savePoints->isEnabled());

        f->answerSave(f->path("points"));
        savePoints->trigger();
        const QList<QByteArray> rows = contentOf(f->path("points.csv")).split('\n');
        QCOMPARE(rows.size(), 5);  // the header, three points, nothing after the last CR LF
        QVERIFY2(rows[0].endsWith(" y\r") && rows[0].count(',') == 1, rows[0].constData());
        // The points as drawn (and as the render writes them), x and 1, 4, 9
        // each over its largest value.
        QCOMPARE(rows[1], QByteArray("0,0.1111111111111111\r"));
        QCOMPARE(rows[3], QByteArray("1,1\r"));

        // The Data Base tab and an empty view offer nothing.
        auto* tabs = f->find<QTabWidget>(MainWindowNames::kPages);
        tabs->setCurrentIndex(0);
        QVERIFY(!savePoints->isEnabled());
        tabs->setCurrentWidget(f->window().findChild<FiveGraphsView*>());
        QVERIFY(!savePoints->isEnabled());
    }

    // The import dialog speaks the language shown, as the menus do.
    void importDialogCaptionsFollowTheLanguage()
    {
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Rus.ln")));
        const DelimitedImportCaptions russian = DelimitedImportDialogCaptions();
        AddedCaptions::current().load(ReadTextFile(QStringLiteral(TORVELL_LANGUAGES "/Eng.ln")));
        QCOMPARE(russian.delimiter, QString("Разделитель"));
        QCOMPARE(russian.preview.arg(20), QString("Первые 20 строк так, как они будут прочитаны:"));
        QCOMPARE(DelimitedImportDialogCaptions().semicolon, QString("Semicolon (;)"));
        QCOMPARE(f->action(MainWindowNames::kSavePointsAction)->text(), QString("Save points..."));
    }
};

QTEST_MAIN(DelimitedTextWindowTest)
#include "DelimitedTextWindowTest.moc"
