#include "ProjectRender.h"
#include "AnalysisView.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "ChartPictures.h"
#include "DelimitedTextFile.h"
#include "DistinctTitles.h"
#include "Failure.h"
#include "MainWindow.h"
#include "Messages.h"
#include "OutputFolder.h"
#include "UnitAxes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace {
constexpr QSize kWindowSize(1600, 1000);

QString csvNumber(double value)
{
    return QString::number(value, 'g', 17);
}

struct DrawnSeries {
    QString title;
    QVector<QPointF> points;
    // The clock of a chart timed by a date-time column: its x is written
    // as ISO 8601 text.
    std::optional<DateTimeAxis> dates;
};

QList<DrawnSeries> drawnSeries(const Chart& chart)
{
    QList<DrawnSeries> drawn;
    for (int k = 0; k < chart.seriesCount(); ++k) {
        if (chart.pointCount(k) > 0)
            drawn.append({chart.series(k)->name(), SeriesPoints(chart.series(k)), UnitAxes::DatesOf(chart)});
    }
    return drawn;
}

// The names of a chart's files: its picture and its points.
QStringList chartFileNames(const QString& chart, PictureFormat format)
{
    return {chart + QLatin1Char('.') + PictureExtension(format), chart + QStringLiteral(".csv")};
}

struct RenderedFile {
    QString path;
    QByteArray bytes;
};

// Writes every file through the safe writer, and puts them in place only
// once all are written: a write that fails (a full disk, a name taken by a
// folder) leaves OUTDIR as it was, and a render killed part way leaves
// nothing, since the files have no name until they are put in place.
void writeTogether(const QList<RenderedFile>& files)
{
    std::vector<std::unique_ptr<AtomicFile>> written;
    for (const RenderedFile& file : files) {
        written.push_back(std::make_unique<AtomicFile>(file.path));
        written.back()->write(file.bytes.constData(), file.bytes.size());
    }
    for (const auto& file : written)
        file->commit();
}

// The files of an earlier render for a chart this project leaves empty:
// left beside the new ones, they would pass for this project's.
void removeEarlier(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (QFileInfo(path).isFile() && !file.remove())
            throw Failure(
                QStringLiteral("Cannot remove the file \"%1\" of an earlier render. %2").arg(path, file.errorString()));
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
    QStringList titles;
    qsizetype rows = 0;
    for (const DrawnSeries& series : drawn) {
        titles << series.title;
        rows = std::max(rows, series.points.size());
    }
    QStringList header;
    for (const QString& title : DistinctTitles(titles))
        header << CsvField(title + QStringLiteral(" x")) << CsvField(title + QStringLiteral(" y"));
    QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (qsizetype r = 0; r < rows; ++r) {
        QStringList row;
        for (const DrawnSeries& series : drawn) {
            const bool has = r < series.points.size();
            const auto x = [&series, r] {
                const double at = series.points[r].x();
                return series.dates ? DateTimeIsoText(series.dates->clockAtZero + at, series.dates->timeOfDay)
                                    : csvNumber(at);
            };
            row << (has ? x() : QString()) << (has ? csvNumber(series.points[r].y()) : QString());
        }
        text += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString RenderProject(const RenderRequest& request, std::optional<AxesChoice> axes)
{
    QStringList failures;
    SetMessageFunction([&failures](QWidget*, MessageKind kind, const QString& text) {
        if (kind == MessageKind::Error)
            failures << text;
    });
    const auto restoreMessages = qScopeGuard([] { SetMessageFunction({}); });
    try {
        // A folder the render makes goes again if nothing is written in it.
        const OutputFolder folder(request.outDir);
        const QDir out(request.outDir);
        TForm1 window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(kWindowSize);
        window.show();
        if (!window.openProject(request.project, axes, request.secondsPerSample) || !failures.isEmpty())
            throw Failure(failures.isEmpty() ? QStringLiteral("the replay stopped part way") : oneLine(failures));

        const QList<AnalysisView*> views = window.views();
        const struct {
            AnalysisView* view;
            const char* name;
        } charts[] = {{views[0], "graph"}, {views[1], "phase"}, {views[2], "pseudo-phase"}};
        QList<RenderedFile> files;
        QStringList earlier;
        for (const auto& chart : charts) {
            Chart* drawing = chart.view->pictureChart();
            const QStringList names = chartFileNames(QString::fromLatin1(chart.name), request.format);
            if (!ChartHoldsDrawing(*drawing)) {
                for (const QString& name : names)
                    earlier << out.filePath(name);
                continue;
            }
            const QString picture = out.filePath(names[0]);
            files << RenderedFile{picture, ChartPictureBytes(*drawing, picture, request.format, {}, request.size)}
                  << RenderedFile{out.filePath(names[1]), ChartPointsCsv(*drawing)};
        }
        writeTogether(files);
        removeEarlier(earlier);
    } catch (...) {
        return QStringLiteral("Cannot render \"%1\": %2").arg(request.project, oneLine({CurrentFailureMessage()}));
    }
    return QString();
}
