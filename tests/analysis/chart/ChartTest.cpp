// The chart wrapper every view draws on: fixed ranges and the zoom reset,
// the 3D look's copies, pen widths, legend, and printing.
#include "Chart.h"
#include "ChartPictures.h"
#include "ChartPrinting.h"
#include "Failure.h"
#include "FileSizeLimit.h"
#include "LegendPlacement.h"
#include "MessageText.h"
#include "PixelColumnReduction.h"
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cmath>

class ChartTest : public QObject {
    Q_OBJECT
private slots:
    void resetZoomReturnsToTheFixedRanges()
    {
        Chart chart;
        chart.setFixedRanges({-1.01, 1.01}, {-2, 2});
        QSignalSpy undone(&chart, &Chart::zoomUndone);
        // Moving the axis directly stands for a user's zoom. Only x moves, so the y check below
        // shows that the reset keeps an untouched axis at its fixed range.
        chart.xAxis->setRange(0, 0.5);
        chart.resetZoom();
        QCOMPARE(undone.count(), 1);
        QCOMPARE(chart.xAxis->range().lower, -1.01);
        QCOMPARE(chart.yAxis->range().upper, 2.0);
        QVERIFY(!chart.isZoomed());
    }

    void depthCopiesShareThePoints()
    {
        Chart chart;
        chart.resize(400, 300);
        QCPGraph* graph = chart.addLineSeries(Qt::red);
        QCPCurve* curve = chart.addCurveSeries(Qt::blue);
        // Each series brings a second plottable for the 3D look, so two series count as four.
        QCOMPARE(chart.plottableCount(), 4);
        chart.setDepthShown(true);
        graph->addData(0.5, 0.5);
        // The second point lies to the left of the first. A curve keeps its points in the order
        // they were added, not sorted by x, so both must arrive in the copy.
        curve->addData(0.1, 0.2);
        curve->addData(0.0, 0.1);
        int visibleCopies = 0;
        for (int k = 0; k < chart.plottableCount(); ++k) {
            QCPAbstractPlottable* p = chart.plottable(k);
            if (p == graph || p == curve)
                continue;
            // A bool adds 0 or 1, which makes this the number of copies shown.
            visibleCopies += p->visible();
            if (auto* copy = qobject_cast<QCPGraph*>(p))
                QCOMPARE(copy->dataCount(), 1);
            if (auto* copy = qobject_cast<QCPCurve*>(p))
                QCOMPARE(copy->dataCount(), 2);
        }
        QCOMPARE(visibleCopies, 2);
        // Four plottables but two entries: the copies must stay out of the legend.
        QCOMPARE(chart.legend->itemCount(), 2);
        chart.setDepthShown(false);
        for (int k = 0; k < chart.plottableCount(); ++k)
            QVERIFY(chart.plottable(k) == graph || chart.plottable(k) == curve || !chart.plottable(k)->visible());
    }

    void wideLinesDrawFast()
    {
        Chart chart;
        for (int k = 0; k < 3; ++k)
            chart.addLineSeries(Qt::black);
        chart.setPenWidth(2);
        // Fast polylines is a hint of the whole plot, not of one series, so it has to follow the
        // widths of all of them.
        QVERIFY(chart.plottingHints().testFlag(QCP::phFastPolylines));
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(chart.series(k)->pen().width(), 2);
            QVERIFY(!chart.series(k)->antialiased());
        }
        // Series 1 and 2 are still 2 wide, so thinning one series must not drop the hint. It goes
        // once every series is back at 1.
        chart.setSeriesPenWidth(0, 1);
        QVERIFY(chart.plottingHints().testFlag(QCP::phFastPolylines));
        chart.setPenWidth(1);
        QVERIFY(!chart.plottingHints().testFlag(QCP::phFastPolylines));
    }

    void legendAndSeriesTitles()
    {
        Chart chart;
        chart.addLineSeries(Qt::red);
        // A new series is named by a single space, not by an empty string.
        QCOMPARE(chart.series(0)->name(), QString(" "));
        QVERIFY(!chart.legendShown());
        chart.setLegendShown(true);
        QVERIFY(chart.legendShown());
        chart.lineSeries(0)->addData(0, 0);
        // One call both removes the points and sets the title.
        chart.clearSeries(0, "t");
        QCOMPARE(chart.pointCount(0), 0);
        QCOMPARE(chart.series(0)->name(), QString("t"));
    }

    // The legend lists the series that hold a point, none before anything
    // is drawn, and keeps out of the corner where the points lie.
    void theLegendListsTheDrawnSeriesWhereItCoversLeast()
    {
        Chart chart;
        chart.resize(400, 300);
        for (int k = 0; k < 6; ++k)
            chart.addLineSeries(Qt::red);
        chart.setLegendShown(true);
        // The entries are compared after a replot because the chart matches them to the drawn
        // series at that time.
        chart.replot();
        QCOMPARE(chart.legend->itemCount(), 0);
        QVERIFY(!chart.legend->visible());
        // legendShown() reports the choice made, and stays true while the empty legend itself is
        // hidden.
        QVERIFY(chart.legendShown());
        chart.clearSeries(2, "wave");
        for (int k = 0; k < 50; ++k)
            chart.lineSeries(2)->addData(0.5 + k / 100.0, 0.5 + k / 100.0);  // the top right quarter
        chart.replot();
        QCOMPARE(chart.legend->itemCount(), 1);
        QVERIFY(chart.legend->hasItemWithPlottable(chart.series(2)));
        QVERIFY(chart.legend->visible());
        // The legend is the first element of the axis rectangle's inset layout, hence index 0. Any
        // corner but the top right passes.
        const Qt::Alignment corner = chart.axisRect()->insetLayout()->insetAlignment(0);
        QVERIFY2(!(corner & Qt::AlignTop && corner & Qt::AlignRight), "the legend covers the drawn points");
        chart.clearSeries(2);
        chart.replot();
        QCOMPARE(chart.legend->itemCount(), 0);
    }

    // A series of a huge name keeps it whole, and its legend line shows
    // the start of it.
    void theLegendShowsTheStartOfAHugeName()
    {
        Chart chart;
        chart.resize(400, 300);
        chart.addLineSeries(Qt::red);
        chart.setLegendShown(true);
        // Long enough that laying out the full name would make the legend vastly wider than the
        // chart.
        const QString huge(1'000'000, QLatin1Char('W'));
        chart.clearSeries(0, huge);
        chart.lineSeries(0)->addData(0, 0);
        chart.replot();
        QCOMPARE(chart.series(0)->name(), huge);
        QCOMPARE(chart.legend->itemCount(), 1);
        // Twice the width of the shown prefix leaves room for the line sample and the margins, yet
        // a legend holding the whole name would far exceed it.
        const int shownWidth = chart.fontMetrics().horizontalAdvance(ShownPrefix(huge));
        QVERIFY2(chart.legend->outerRect().width() < 2 * shownWidth,
                 qPrintable(QString("%1 for %2").arg(chart.legend->outerRect().width()).arg(shownWidth)));
    }

    // The legend (20 x 20 in a plot area of 100 x 100) goes where it
    // covers the least of the drawn lines, their points and the lines
    // between them; the top right when corners tie.
    void theLeastCoveringCorner_data()
    {
        QTest::addColumn<QList<QPolygonF>>("lines");
        QTest::addColumn<int>("corner");
        using Lines = QList<QPolygonF>;
        QTest::newRow("nothing drawn: the top right") << Lines{} << int(Qt::AlignTop | Qt::AlignRight);
        QTest::newRow("dots top right") << Lines{{{95, 5}}, {{90, 8}}} << int(Qt::AlignTop | Qt::AlignLeft);
        QTest::newRow("dots on top") << Lines{{{95, 5}}, {{5, 5}}} << int(Qt::AlignBottom | Qt::AlignRight);
        QTest::newRow("fewest in the bottom left")
            << Lines{{{95, 5}}, {{5, 5}}, {{95, 95}}, {{96, 96}}, {{5, 95}}, {{95, 6}}, {{4, 4}}}
            << int(Qt::AlignBottom | Qt::AlignLeft);
        // Two points far apart: the line between them crosses the top
        // right though neither point is there; the top left is empty.
        QTest::newRow("a line through the top right")
            << Lines{{{50, 2}, {100, 30}}} << int(Qt::AlignTop | Qt::AlignLeft);
        // A rising line from the bottom left to the top right, and a second
        // graph along the top left: the bottom right is free.
        QTest::newRow("two graphs leave the bottom right")
            << Lines{{{0, 100}, {100, 0}}, {{0, 10}, {40, 12}}} << int(Qt::AlignBottom | Qt::AlignRight);
        // A vertex covered in the top right, a line grazing the top left:
        // the less covered corner wins.
        QTest::newRow("a vertex against a graze")
            << Lines{{{0, 100}, {85, 10}, {100, 60}}, {{0, 19}, {19, 19}}} << int(Qt::AlignBottom | Qt::AlignRight);
    }
    void theLeastCoveringCorner()
    {
        QFETCH(QList<QPolygonF>, lines);
        QFETCH(int, corner);
        QCOMPARE(int(LeastCoveringCorner(QRectF(0, 0, 100, 100), QSizeF(20, 20), lines)), corner);
    }

    // A dense line given only the first, lowest, highest and last point of
    // each pixel column draws pixel for pixel as the whole line does:
    // whole, zoomed into, in data units, with a wide pen and with the 3D
    // look; with breaks (empty cells), the gaps begin and end where they
    // did.
    void aLineKeptPerPixelColumnDrawsAsTheWholeLine_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("depth");
        QTest::addColumn<bool>("breaks");
        QTest::newRow("whole") << 0.0 << 1.0 << 1.0 << 1 << false << false;
        QTest::newRow("zoomed") << 0.31 << 0.47 << 1.0 << 1 << false << false;
        QTest::newRow("data units") << -12.5 << 340.25 << 337.0 << 1 << false << false;
        QTest::newRow("wide pen") << 0.0 << 1.0 << 1.0 << 2 << false << false;
        QTest::newRow("3D") << 0.0 << 1.0 << 1.0 << 1 << true << false;
        QTest::newRow("breaks") << 0.0 << 1.0 << 1.0 << 1 << false << true;
    }
    void aLineKeptPerPixelColumnDrawsAsTheWholeLine()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, scale);
        QFETCH(int, penWidth);
        QFETCH(bool, depth);
        QFETCH(bool, breaks);
        Chart chart;
        chart.resize(640, 400);
        chart.setFixedRanges({lower, upper}, {-1.01, 1.01});
        QCPGraph* graph = chart.addLineSeries(Qt::black);
        chart.setPenWidth(penWidth);
        chart.setDepthShown(depth);
        // 200,000 points of a wave under noise, x rising unevenly.
        QVector<QCPGraphData> whole;
        quint32 seed = 1;
        for (int i = 0; i < 200000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = (seed >> 8) / double(1 << 24) - 0.5;
            const double t = i / 200000.0;
            // Breaks: a lone empty cell, and a run of them.
            const bool empty = breaks && (i % 40000 == 777 || (i > 90000 && i < 93000));
            whole.append(
                QCPGraphData(scale * (t + 0.3 * t * t) / 1.3, empty ? qQNaN() : 0.6 * std::sin(20 * t) + 0.3 * noise));
        }
        graph->data()->set(whole, true);
        chart.replot();
        const QImage drawnWhole = chart.toPixmap(640, 400).toImage();

        const QCPRange range = chart.xAxis->range();
        const PixelColumns columns{range.lower, range.upper, double(chart.axisRect()->left()),
                                   chart.axisRect()->width()};
        // The points in the range and one either side of it, as the chart
        // draws them.
        const auto before = std::lower_bound(whole.begin(), whole.end(), range.lower,
                                             [](const QCPGraphData& p, double key) { return p.key < key; });
        const auto after = std::upper_bound(whole.begin(), whole.end(), range.upper,
                                            [](double key, const QCPGraphData& p) { return key < p.key; });
        PixelColumnReduction reduction(columns);
        for (auto p = before == whole.begin() ? before : before - 1; p != whole.end() && p <= after; ++p)
            reduction.add(p->key, p->value);
        QVector<QCPGraphData> kept;
        for (const PlotPoint& point : reduction.take())
            kept.append(QCPGraphData(point.x, point.y));
        QVERIFY2(kept.size() < 5 * 640, qPrintable(QString::number(kept.size())));
        graph->data()->set(kept, true);
        chart.replot();
        QCOMPARE(chart.toPixmap(640, 400).toImage(), drawnWhole);
    }

    void printsOneChartAPage()
    {
        QTemporaryDir dir;
        Chart first;
        Chart second;
        for (Chart* chart : {&first, &second}) {
            chart->resize(600, 400);
            chart->addLineSeries(Qt::red)->addData(0.5, 0.5);
        }
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(dir.filePath("charts.pdf"));
        PrintCharts({&first, &second}, printer);
        QFile pdf(dir.filePath("charts.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray text = pdf.readAll();
        QVERIFY(text.startsWith("%PDF"));
        // Counts page objects by the character after the type, so that the page tree, whose type
        // is /Pages, is not counted. Two charts must give two.
        QCOMPARE(text.count("/Type /Page\n") + text.count("/Type /Page\r") + text.count("/Type /Page "), 2);
    }

    void savingIntoAnUnwritablePlaceFails()
    {
        Chart chart;
        chart.resize(100, 100);
        try {
            // The proc file system refuses new directories and files even to root, so the result
            // does not depend on who runs the test.
            SaveChartPicture(chart, "/proc/no/such/picture.bmp", PictureFormat::Bmp);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            // Only the start is compared, as the system's own reason follows it.
            QVERIFY(failure.message().startsWith("Cannot create file \"/proc/no/such/picture.bmp\". "));
        }
    }

    // A picture the disk cannot take (here: the file size limit) fails with
    // the system's reason and leaves the previous picture as it was, small
    // pictures included, whose bytes reach the disk only when the file closes.
    void savingOntoAFullDiskFailsAndKeepsThePreviousPicture_data()
    {
        QTest::addColumn<int>("side");
        // At three bytes a pixel even this side gives at least 7,500 bytes, so both rows exceed
        // the limit of 4096.
        QTest::newRow("smaller than a write buffer") << 50;
        QTest::newRow("larger than a write buffer") << 300;
    }

    void savingOntoAFullDiskFailsAndKeepsThePreviousPicture()
    {
        QFETCH(int, side);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        Chart chart;
        chart.resize(side, side);
        QString message;
        try {
            // The limit lives only inside the try block, so the checks after it run without it.
            const FileSizeLimit limit(4096);
            SaveChartPicture(chart, path, PictureFormat::Bmp);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        // If nothing was thrown the message is still empty, so this comparison also catches a save
        // that wrongly succeeds.
        QCOMPARE(message, QStringLiteral("Cannot create file \"%1\". %2").arg(path, qt_error_string(EFBIG)));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // No half-written or temporary file may remain beside the old picture.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.bmp")});
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
