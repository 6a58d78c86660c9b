// The views as a user sees them at the window's start size and at its
// smallest, 800 x 500, under English and Russian captions, normalised and in
// data units, with 30-character column names and gaps: every control inside
// the page and none over another, axis titles cut short with "…" and whole
// in the tooltip, tick numbers apart.
#include "AnimationControls.h"
#include "FiveGraphsView.h"
#include "GraphView.h"
#include "LayoutChecks.h"
#include "MainWindowNames.h"
#include "StoreFolder.h"
#include "ViewTabs.h"
#include <QApplication>

namespace {
using Five = MainWindowNames::FiveGraphs;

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
