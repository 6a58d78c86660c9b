// The views as a user sees them at the window's start size and at its
// smallest, 800 x 500, under English and Russian captions, normalised and in
// data units, with 30-character column names and gaps: every control inside
// the page and none over another, axis titles cut short with "…" and whole
// in the tooltip, tick numbers apart.
#include "AddedCaptions.h"
#include "AnimationControls.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "LanguageFile.h"
#include "LayoutChecks.h"
#include "MainWindowNames.h"
#include "StoreFolder.h"
#include "ViewTabs.h"
#include <QApplication>
#include <QDir>

namespace {
using Five = MainWindowNames::FiveGraphs;
using Graph = MainWindowNames::Graph;

const QStringList kNames{"Damped oscillation amplitude um", "Noisy series of the sensor, mV",
                         "Long column name for the tests", "Beat of two tones in the signal",
                         "Time column of the logger, s.."};

// Five columns of 40 values, the second and fourth stopping at an empty
// cell with values below it.
QStringList gappedTable()
{
    QStringList lines{'"' + kNames.join("\",\"") + '"'};
    for (int i = 0; i < 40; ++i) {
        QStringList row;
        for (int k = 0; k < kNames.size(); ++k)
            row << ((k == 1 && i == 12) || (k == 3 && i == 30) ? QString() : QString::number(i * (k + 1) % 17));
        lines << row.join(',');
    }
    return lines;
}

struct Case {
    QString language;
    bool dataUnits;
    QSize size;
};

void addCases(bool dataUnitsOnly = false)
{
    QTest::addColumn<Case>("c");
    for (const QString& language : {kEnglish, kRussian}) {
        for (const bool units : {false, true}) {
            if (dataUnitsOnly && !units)
                continue;
            for (const QSize& size : {QSize(934, 680), QSize(800, 500)}) {
                const QString name = QString("%1, %2, %3x%4")
                                         .arg(language, units ? "data units" : "normalised")
                                         .arg(size.width())
                                         .arg(size.height());
                QTest::newRow(qPrintable(name)) << Case{language, units, size};
            }
        }
    }
}

// A window of the case's language, axes and size, with the table open.
std::unique_ptr<WindowFixture> windowFor(const StoreFolder& store, const Case& c)
{
    // The captions are the program's own, beyond one window: a window of an
    // English store starts from the English ones.
    AddedCaptions::current().load(ReadLanguageFile(
        LanguageFilePath(QDir(QCoreApplication::applicationDirPath()).filePath("Languages"), kEnglish)));
    store.setUp(c.language);
    StoreFolder::options().WriteString(kAxesValue, c.dataUnits ? "Data units" : "Normalised");
    auto f = std::make_unique<WindowFixture>();
    f->window().setMinimumSize(800, 500);
    f->window().resize(c.size);
    QApplication::processEvents();
    f->open(f->writeFile("long.csv", gappedTable()), 4);
    return f;
}
}
Q_DECLARE_METATYPE(Case)

class ViewLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void fiveGraphsColumnFitsAndIsApart_data() { addCases(); }
    void fiveGraphsColumnFitsAndIsApart()
    {
        QFETCH(Case, c);
        StoreFolder store;
        const std::unique_ptr<WindowFixture> f = windowFor(store, c);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        ShowTab(*f, MainWindowNames::kFiveGraphsTab);
        FiveGraphsView* view = f->window().fiveGraphsView();
        QList<const QWidget*> parts;
        QList<const QWidget*> charts;
        for (int k = 0; k < FiveGraphsView::kCharts; ++k) {
            auto* chooser = f->find<QComboBox>(Five::kColumnChoosers[k]);
            chooser->setCurrentIndex(k + 1);
            parts << chooser << f->find<QLabel>(Five::kNameLabels[k]) << f->find<QLabel>(Five::kMaximumLabels[k]);
            // The window's rule stacks the charts a pixel apart from the
            // third on: the last may reach 3 pixels past the page.
            charts << view->chart(k);
        }
        Click(f->find<QPushButton>(Five::kConstruct));
        QApplication::processEvents();
        auto* notice = view->findChild<QLabel*>(MainWindowNames::kGapNotice);
        QVERIFY(notice->isVisibleTo(view));
        QCOMPARE(notice->text().count('\n'), 1);
        parts << f->find<QWidget>(Five::kSmoothingGroup) << f->find<QWidget>(Five::kConstruct)
              << f->find<QWidget>(Five::kAnimationPanel) << f->find<QWidget>(Five::kTime) << notice;
        const QString fault = InsideAndApart(view, parts, charts);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The notice is read whole: its wrapped lines fit its height.
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    }

    // The Graph tab with two graphs of long names, one stopping at a gap:
    // its column inside the page and apart, the notice naming the gap while
    // the graph is on the chart, the vertical title within its axis.
    void graphTabFitsAndSaysWhatIsDrawn_data() { addCases(); }
    void graphTabFitsAndSaysWhatIsDrawn()
    {
        QFETCH(Case, c);
        StoreFolder store;
        const std::unique_ptr<WindowFixture> f = windowFor(store, c);
        ShowTab(*f, MainWindowNames::kGraphTab);
        GraphView* view = f->window().graphView();
        auto* chooser = f->find<QComboBox>(Graph::kColumnChooser);
        auto* construct = f->find<QPushButton>(Graph::kConstruct);
        auto* notice = view->findChild<QLabel*>(MainWindowNames::kGapNotice);
        chooser->setCurrentIndex(1);  // the gapped "Noisy series ..."
        Click(construct);
        chooser->setCurrentIndex(2);
        Click(construct);
        QApplication::processEvents();
        QVERIFY2(notice->isVisibleTo(view) && notice->text().contains(kNames[1]), qPrintable(notice->text()));
        const QString fault =
            InsideAndApart(view,
                           {chooser, f->find<QWidget>(Graph::kTimeChooser), f->find<QWidget>(Graph::kSmoothingGroup),
                            construct, f->find<QWidget>(Graph::kClearButton), f->find<QWidget>(Graph::kAnimationPanel),
                            f->find<QWidget>(Graph::kGraphInfo), notice},
                           {f->find<QWidget>(Graph::kChart)});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (c.dataUnits) {
            auto* chart = f->find<Chart>(Graph::kChart);
            chart->replot();
            const QString title = chart->yAxis->label();
            QVERIFY(QFontMetrics(chart->yAxis->labelFont()).horizontalAdvance(title) <= chart->axisRect()->height());
            if (title.endsWith(QString("…")))
                QVERIFY(chart->toolTip().contains(kNames[1]) && chart->toolTip().contains(kNames[2]));
            if (c.size.height() == 500)
                QVERIFY2(title.endsWith(QString("…")), qPrintable(title));
        }
    }

    // The notice tells of every graph on the chart, and after Undo "Graph
    // info" tells of the last graph still drawn.
    void noticeAndGraphInfoFollowTheGraphsOnTheChart()
    {
        StoreFolder store;
        const std::unique_ptr<WindowFixture> f = windowFor(store, {kEnglish, false, QSize(934, 680)});
        ShowTab(*f, MainWindowNames::kGraphTab);
        GraphView* view = f->window().graphView();
        auto* chooser = f->find<QComboBox>(Graph::kColumnChooser);
        auto* construct = f->find<QPushButton>(Graph::kConstruct);
        auto* notice = view->findChild<QLabel*>(MainWindowNames::kGapNotice);
        auto* info = f->find<QLabel>(Graph::kInfoName);
        const auto lines = [notice] { return notice->isVisible() ? notice->text().split('\n') : QStringList(); };
        const struct {
            int column;
            QStringList gapped;  // the columns the notice names, in order
        } steps[] = {{1, {kNames[1]}}, {0, {kNames[1]}}, {3, {kNames[1], kNames[3]}}, {1, {kNames[1], kNames[3]}}};
        for (const auto& step : steps) {
            chooser->setCurrentIndex(step.column);
            Click(construct);
            QCOMPARE(lines().size(), step.gapped.size());
            for (qsizetype k = 0; k < step.gapped.size(); ++k)
                QVERIFY2(lines()[k].startsWith("'" + step.gapped[k] + "' stops at row"), qPrintable(lines()[k]));
        }
        f->action(Graph::kUndoAction)->trigger();
        f->action(Graph::kUndoAction)->trigger();
        QCOMPARE(lines().size(), 1);
        QCOMPARE(info->toolTip(), kNames[0]);
        QVERIFY2(info->text().endsWith("\nmax= 16"), qPrintable(info->text()));
        QCOMPARE(f->find<QLabel>(Graph::kInfoTime)->text(), QString("T= 19 s."));
        f->action(Graph::kClearAction)->trigger();
        QVERIFY(lines().isEmpty());
        QVERIFY(info->text().isEmpty());
    }

    // Under Russian captions the notice's count takes its form, and the
    // messages and the file filters are Russian.
    void theNoticesCountTakesItsRussianForm()
    {
        StoreFolder store;
        const std::unique_ptr<WindowFixture> f = windowFor(store, {kRussian, false, QSize(934, 680)});
        ShowTab(*f, MainWindowNames::kGraphTab);
        auto* notice = f->window().graphView()->findChild<QLabel*>(MainWindowNames::kGapNotice);
        const struct {
            int below;
            const char* said;
        } counts[] = {{21, "21 значение ниже неё не построено"},
                      {22, "22 значения ниже неё не построены"},
                      {25, "25 значений ниже неё не построены"}};
        for (const auto& count : counts) {
            // "v" stops at row 2; "w" holds the table's rows.
            QStringList lines{"v,w", "1,1", ",1"};
            for (int k = 0; k < count.below; ++k)
                lines << QString("%1,%1").arg(k);
            f->open(f->writeFile(QString("gap%1.csv").arg(count.below), lines), 4);
            Click(f->find<QPushButton>(Graph::kConstruct));
            QVERIFY2(notice->text().endsWith(QString::fromUtf8(count.said)), qPrintable(notice->text()));
        }
        // A failure's message, made where no language is known, is Russian
        // too.
        f->open(f->writeFile("words.csv", {"word,w", "abc,1", "def,2"}), 4);
        f->find<QComboBox>(Graph::kColumnChooser)->setCurrentIndex(0);
        f->messages.clear();
        Click(f->find<QPushButton>(Graph::kConstruct));
        QCOMPARE(f->messages, QStringList{QString::fromUtf8("'abc' — не число с плавающей точкой")});
        // The open dialog's filters speak the language shown.
        QVERIFY2(f->offeredOpenFilters.startsWith(QString::fromUtf8("Книги Excel|*.xls;*.xlsx;*.ods|")),
                 qPrintable(f->offeredOpenFilters));
    }

    // In data units each of the five charts keeps its numbers apart and its
    // titles within its axes.
    void fiveGraphsAxesStayLegible_data() { addCases(true); }
    void fiveGraphsAxesStayLegible()
    {
        QFETCH(Case, c);
        StoreFolder store;
        const std::unique_ptr<WindowFixture> f = windowFor(store, c);
        ShowTab(*f, MainWindowNames::kFiveGraphsTab);
        FiveGraphsView* view = f->window().fiveGraphsView();
        for (int k = 0; k < FiveGraphsView::kCharts; ++k)
            f->find<QComboBox>(Five::kColumnChoosers[k])->setCurrentIndex(k + 1);
        Click(f->find<QPushButton>(Five::kConstruct));
        view->animation()->abort();
        Click(f->find<QPushButton>(Five::kConstruct));
        while (view->animation()->state() != DrawingState::Idle)
            view->animation()->stepOnce();
        for (int k = 0; k < FiveGraphsView::kCharts; ++k) {
            Chart* chart = view->chart(k);
            chart->replot();
            const QString title = chart->yAxis->label();
            QVERIFY2(title.endsWith(QString("…")), qPrintable(title));
            QVERIFY(QFontMetrics(chart->yAxis->labelFont()).horizontalAdvance(title) <= chart->axisRect()->height());
            QVERIFY2(chart->toolTip().contains(kNames[k]), qPrintable(chart->toolTip()));
            const QVector<double> ticks = chart->yAxis->tickVector();
            const int labelHeight = QFontMetrics(chart->yAxis->tickLabelFont()).height();
            for (qsizetype t = 1; t < ticks.size(); ++t) {
                const double apart =
                    std::abs(chart->yAxis->coordToPixel(ticks[t]) - chart->yAxis->coordToPixel(ticks[t - 1]));
                QVERIFY2(apart >= labelHeight, qPrintable(QString("chart %1: %2 px").arg(k).arg(apart)));
            }
        }
    }
};

QTEST_MAIN(ViewLayoutTest)
#include "ViewLayoutTest.moc"
