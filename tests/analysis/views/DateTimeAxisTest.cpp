// A table with a date-time column, as a logger writes it: the time chooser
// offers it first and no text column, the column choosers start on the
// first numeric column, the graph is timed in seconds from the first stamp
// with the clock's times as ticks, and what the column leaves open or
// breaks is said, in English and in Russian.
#include "Chart.h"
#include "ChartPointsText.h"
#include "GraphView.h"
#include "MainWindowNames.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "StoreFolder.h"
#include "TextFile.h"
#include "TimeInfoLabel.h"
#include "WindowFixture.h"
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTime>

namespace {
using Names = MainWindowNames::Graph;

// A station's log: a text column first, then a reading, the stamps and a
// count; the stamps one a minute from 08:00.
QStringList loggerLines(const QStringList& stamps, const QString& stampName = QStringLiteral("Stamp"))
{
    QStringList lines{QStringLiteral("Station;Level;%1;Count").arg(stampName)};
    for (int k = 0; k < stamps.size(); ++k)
        lines << QStringLiteral("north;%1;%2;%3").arg(10 + k).arg(stamps[k]).arg(k);
    return lines;
}

QStringList minuteStamps(int count)
{
    QStringList stamps;
    for (int k = 0; k < count; ++k)
        stamps << QStringLiteral("2024-03-01 08:%1:00").arg(k, 2, 10, QLatin1Char('0'));
    return stamps;
}

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int k = 0; k < box->count(); ++k)
        texts << box->itemText(k);
    return texts;
}
}  // namespace

class DateTimeAxisTest : public QObject {
    Q_OBJECT
    // A settings store of the test's own, where the language switch keeps
    // its choice.
    std::unique_ptr<StoreFolder> store;
    std::unique_ptr<WindowFixture> f;
    QComboBox* chooser = nullptr;
    QComboBox* timeChooser = nullptr;

    void openLogger(const QStringList& stamps, const QString& stampName = QStringLiteral("Stamp"))
    {
        f->open(f->writeFile("logger.csv", loggerLines(stamps, stampName)), 4);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        chooser = f->find<QComboBox>(Names::kColumnChooser);
        timeChooser = f->find<QComboBox>(Names::kTimeChooser);
    }
    void constructAgainstStamps()
    {
        f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
        timeChooser->setCurrentIndex(1);
        f->find<QPushButton>(Names::kConstruct)->click();
    }
    // The Graph view's notice line, beside its chart.
    QString notice() const { return NoticeBeside(f->find<Chart>(Names::kChart))->text(); }

private slots:
    void init()
    {
        store = std::make_unique<StoreFolder>();
        store->setUp();
        f = std::make_unique<WindowFixture>();
    }
    void cleanup()
    {
        f.reset();
        store.reset();
    }

    void choosersStartOnNumbersAndTheTimeChooserOffersDateTimesFirst()
    {
        openLogger(minuteStamps(6));
        QCOMPARE(chooser->currentText(), QString("Level"));
        QCOMPARE(f->find<QComboBox>(MainWindowNames::Phase::kColumnChooser)->currentText(), QString("Level"));
        QCOMPARE(items(timeChooser), (QStringList{"Time: samples", "Stamp", "Level", "Count"}));
        QCOMPARE(timeChooser->currentIndex(), 0);
        // The 5 Graphs choosers still start on their empty entry.
        QCOMPARE(f->find<QComboBox>(MainWindowNames::FiveGraphs::kColumnChoosers[0])->currentIndex(), 0);
    }

    void aDateTimeColumnTimesTheGraphWithClockTicks()
    {
        openLogger(minuteStamps(6));
        constructAgainstStamps();
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        auto* chart = f->find<Chart>(Names::kChart);
        const auto* graph = qobject_cast<const QCPGraph*>(chart->series(0));
        QCOMPARE(graph->data()->size(), 6);
        QCOMPARE(graph->data()->at(5)->key, 300.0);
        QCOMPARE(chart->xAxis->label(), QString("Stamp"));
        chart->replot(QCustomPlot::rpImmediateRefresh);
        const QVector<QString> ticks = chart->xAxis->tickVectorLabels();
        const QString eight = QLocale().toString(QTime(8, 2), QLocale().timeFormat(QLocale::ShortFormat));
        QVERIFY2(ticks.contains(eight), qPrintable(QStringList(ticks.begin(), ticks.end()).join(" | ")));
        QCOMPARE(f->find<QLabel>(Names::kInfoTime)->text(), QString("Stamp= 0:05:00"));
        QVERIFY(notice().isEmpty());
        // Save points and --render write the stamps' clock as ISO 8601.
        const QStringList rows = QString::fromUtf8(ChartPointsCsv(*chart)).split("\r\n");
        QCOMPARE(rows[1], QString("2024-03-01T08:00:00.000,10"));
        QCOMPARE(rows[6], QString("2024-03-01T08:05:00.000,15"));
    }

    void anUntoldDayMonthOrderIsSaidInBothLanguages()
    {
        openLogger({"01.03.2024 08:00", "01.04.2024 08:00", "01.05.2024 08:00"});
        constructAgainstStamps();
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        const bool comma = WindowFixture::number(0.5).contains(',');
        QCOMPARE(notice(),
                 QString("No date in 'Stamp' tells day from month: %1 first is taken.").arg(comma ? "day" : "month"));
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kRussian));
        f->find<QPushButton>(Names::kConstruct)->click();
        QCOMPARE(notice(), QString("Ни одна дата в 'Stamp' не отличает день от месяца: %1 считается первым.")
                               .arg(comma ? "день" : "месяц"));
        // The captions are the program's own, beyond this window: back to English.
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kEnglish));
    }

    void aChartKeepsOneTimeBaseInBothLanguages()
    {
        openLogger(minuteStamps(6));
        auto* chart = f->find<Chart>(Names::kChart);
        auto* construct = f->find<QPushButton>(Names::kConstruct);
        f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
        construct->click();  // against samples
        timeChooser->setCurrentIndex(1);
        construct->click();
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(chart->pointCount(1), 0);
        QCOMPARE(f->window().state().seriesIndex, 1);
        QCOMPARE(notice(), QString("The chart shows graphs against samples; clear it to draw against 'Stamp'."));
        // Cleared, the chart takes the time column; samples are then refused.
        f->window().graphView()->clearAction()->trigger();
        construct->click();
        QCOMPARE(chart->pointCount(0), 6);
        QVERIFY(notice().isEmpty());
        timeChooser->setCurrentIndex(0);
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kRussian));
        construct->click();
        QCOMPARE(chart->pointCount(1), 0);
        QCOMPARE(notice(), QString("На диаграмме графики по 'Stamp'; очистите её, чтобы строить по отсчётам."));
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kEnglish));
    }

    // "Seconds per sample" times "Time: samples" and stays with a project
    // saved at it; a project at 0.5 s names none.
    void theSampleIntervalTimesSamplesAndStaysWithTheProject()
    {
        openLogger(minuteStamps(6));
        auto* interval = f->window().optionsDialog()->findChild<QDoubleSpinBox*>(OptionsDialogNames::kSecondsPerSample);
        QCOMPARE(interval->value(), 0.5);
        interval->setValue(2);
        f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
        f->find<QPushButton>(Names::kConstruct)->click();
        auto* chart = f->find<Chart>(Names::kChart);
        QCOMPARE(qobject_cast<const QCPGraph*>(chart->series(0))->data()->at(5)->key, 10.0);
        QCOMPARE(f->find<QLabel>(Names::kInfoTime)->text(), QString("T= 10 s."));

        f->answerSave(f->path("two.tsp"));
        f->window().findChild<QAction*>(MainWindowNames::kSaveProjectAsAction)->trigger();
        const QStringList lines = ReadTextFile(f->path("two.tsp"));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"Seconds per sample", "2"}));
        interval->setValue(0.5);
        f->openProject(f->path("two.tsp"));
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
        QCOMPARE(f->window().state().secondsPerSample, 2.0);
        QCOMPARE(qobject_cast<const QCPGraph*>(chart->series(0))->data()->at(5)->key, 10.0);
    }

    // The Graph info's time stays whole in its narrow box, in both
    // languages: a line with room is shown as it is; otherwise the time
    // column's name goes on a line of its own, elided when even that has no
    // room, and the time below it, never cut. The tooltip holds the line.
    void theGraphInfoKeepsTheTimeWhole()
    {
        const QStringList sixHours{"2024-03-01 08:00:00", "2024-03-01 11:00:00", "2024-03-01 14:00:00"};
        for (const ObjectName language : {OptionsDialogNames::kEnglish, OptionsDialogNames::kRussian}) {
            for (const QString& name : {QStringLiteral("Stamp"), QStringLiteral("Timestamp"),
                                        QStringLiteral("Отметка времени регистратора")}) {
                openLogger(sixHours, name);
                ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(language));
                constructAgainstStamps();
                QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
                auto* time = f->find<TimeInfoLabel>(Names::kInfoTime);
                const QString line = name + QStringLiteral("= 6:00:00");
                QCOMPARE(time->text(), line);
                const QStringList shown = time->shownText().split('\n');
                const int room = time->contentsRect().width();
                for (const QString& part : shown)
                    QVERIFY2(time->fontMetrics().horizontalAdvance(part) <= room, qPrintable(part));
                QVERIFY(shown.size() * time->fontMetrics().height() <= time->contentsRect().height());
                if (name == QLatin1String("Stamp")) {
                    QCOMPARE(shown, QStringList{line});
                } else if (shown.size() == 2) {
                    QCOMPARE(shown[1], QString("6:00:00"));
                    QVERIFY2(name.startsWith(shown[0].chopped(1).remove(QChar(0x2026))), qPrintable(shown[0]));
                }
            }
        }
        ClickIndicator(f->window().optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kEnglish));
    }

    void aCellBreakingTheStampsSaysWhere()
    {
        QStringList stamps = minuteStamps(4);
        stamps[2] = "n/a";
        openLogger(stamps);
        constructAgainstStamps();
        QCOMPARE(f->messages, QStringList{"The column 'Stamp' holds no date-time at row 4: 'n/a'."});
        QCOMPARE(f->find<Chart>(Names::kChart)->pointCount(0), 0);
    }
};

QTEST_MAIN(DateTimeAxisTest)
#include "DateTimeAxisTest.moc"
