#include "ProjectRender.h"
#include "AnalysisView.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "DelimitedTextFile.h"
#include "Failure.h"
#include "MainWindow.h"
#include "Messages.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
constexpr QSize kWindowSize(1600, 1000);

QString csvNumber(double value)
{
    return QString::number(value, 'g', 17);
}

struct DrawnSeries {
    QString title;
    QVector<QPointF> points;
};

QList<DrawnSeries> drawnSeries(const Chart& chart)
{
    QList<DrawnSeries> drawn;
    for (int k = 0; k < chart.seriesCount(); ++k) {
        if (chart.pointCount(k) > 0)
            drawn.append({chart.series(k)->name(), SeriesPoints(chart.series(k))});
    }
    return drawn;
}

// The chart's files in the staging folder, named for the chart.
QStringList writeChartFiles(Chart& chart, const QString& name, PictureFormat format, const QDir& staging)
{
    const QString picture = name + QLatin1Char('.') + PictureExtension(format);
    const QString points = name + QStringLiteral(".csv");
    SaveChartPicture(chart, staging.filePath(picture), format);
    WriteFileWhole(staging.filePath(points), ChartPointsCsv(chart));
    return {picture, points};
}

// Moves the finished files into the output folder; should one move fail,
// the files of this render already moved are taken away again.
void publish(const QStringList& files, const QDir& staging, const QDir& out)
{
    QStringList moved;
    for (const QString& file : files) {
        const QString target = out.filePath(file);
        QFile::remove(target);
        if (!QFile::rename(staging.filePath(file), target)) {
            for (const QString& done : moved)
                QFile::remove(out.filePath(done));
            throw Failure(QStringLiteral("Cannot create file \"%1\".").arg(target));
        }
        moved << file;
    }
}

QString oneLine(QStringList messages)
{
    for (QString& message : messages)
        message = message.simplified();
    return messages.join(QStringLiteral("; "));
}
}

QVector<QPointF> SeriesPoints(const QCPAbstractPlottable* series)
{
    QVector<QPointF> points;
    if (const auto* graph = qobject_cast<const QCPGraph*>(series)) {
        for (const QCPGraphData& point : *graph->data())
            points << QPointF(point.key, point.value);
    } else if (const auto* curve = qobject_cast<const QCPCurve*>(series)) {
        for (const QCPCurveData& point : *curve->data())
            points << QPointF(point.key, point.value);
    }
    return points;
}

QByteArray ChartPointsCsv(const Chart& chart)
{
    return ChartPointsCsv(QList<const Chart*>{&chart});
}

QByteArray ChartPointsCsv(const QList<const Chart*>& charts)
{
    QList<DrawnSeries> drawn;
    for (const Chart* chart : charts)
        drawn += drawnSeries(*chart);
    QStringList header;
    qsizetype rows = 0;
    for (const DrawnSeries& series : drawn) {
        header << CsvField(series.title + QStringLiteral(" x")) << CsvField(series.title + QStringLiteral(" y"));
        rows = std::max(rows, series.points.size());
    }
    QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (qsizetype r = 0; r < rows; ++r) {
        QStringList row;
        for (const DrawnSeries& series : drawn) {
            const bool has = r < series.points.size();
            row << (has ? csvNumber(series.points[r].x()) : QString())
                << (has ? csvNumber(series.points[r].y()) : QString());
        }
        text += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString RenderProject(const RenderRequest& request)
{
    QStringList failures;
    SetMessageFunction([&failures](QWidget*, MessageKind kind, const QString& text) {
        if (kind == MessageKind::Error)
            failures << text;
    });
    const auto restoreMessages = qScopeGuard([] { SetMessageFunction({}); });
    try {
        const QDir out(request.outDir);
        if (!out.mkpath(QStringLiteral(".")))
            throw Failure(QStringLiteral("Cannot create the folder \"%1\".").arg(request.outDir));
        TForm1 window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(kWindowSize);
        window.show();
        if (!window.openProject(request.project) || !failures.isEmpty())
            throw Failure(failures.isEmpty() ? QStringLiteral("the replay stopped part way") : oneLine(failures));

        QTemporaryDir staging(out.filePath(QStringLiteral(".render-XXXXXX")));
        if (!staging.isValid())
            throw Failure(QStringLiteral("Cannot create file in \"%1\". %2").arg(request.outDir, staging.errorString()));
        const QDir stagingDir(staging.path());
        const QList<AnalysisView*> views = window.views();
        const struct {
            AnalysisView* view;
            const char* name;
        } charts[] = {{views[0], "graph"}, {views[1], "phase"}, {views[2], "pseudo-phase"}};
        QStringList files;
        for (const auto& chart : charts) {
            Chart* drawing = chart.view->pictureChart();
            if (!drawnSeries(*drawing).isEmpty())
                files += writeChartFiles(*drawing, QString::fromLatin1(chart.name), request.format, stagingDir);
        }
        publish(files, stagingDir, out);
    } catch (...) {
        return QStringLiteral("Cannot render \"%1\": %2").arg(request.project, oneLine({CurrentFailureMessage()}));
    }
    return QString();
}
