#include "ProjectRender.h"
#include "AnalysisView.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "ChartPictures.h"
#include "ChartPoints.h"
#include "Failure.h"
#include "MainWindow.h"
#include "Messages.h"
#include "OutputFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace {
constexpr QSize kWindowSize(1600, 1000);

// The names of a chart's files: its picture and its points.
QStringList chartFileNames(const QString& chart, PictureFormat format)
{
    // RenderProject relies on this order: index 0 is the picture, index 1 the CSV file.
    return {chart + QLatin1Char('.') + PictureExtension(format), chart + QStringLiteral(".csv")};
}

// The files of a render, each written as it is made and put in place only
// once all are written: a write that fails (a full disk, a name taken by a
// folder) leaves OUTDIR as it was, and a render killed part way leaves
// nothing, since the files have no name until they are put in place.
class FilesTogether {
public:
    AtomicFile& add(const QString& path) { return *files_.emplace_back(std::make_unique<AtomicFile>(path)); }
    void commit()
    {
        for (const auto& file : files_)
            file->commit();
    }

private:
    std::vector<std::unique_ptr<AtomicFile>> files_;
};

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
    // simplified() turns line breaks and runs of spaces into single spaces, so "No\ndata" and "Bad
    // column" become "No data; Bad column".
    for (QString& message : messages)
        message = message.simplified();
    return messages.join(QStringLiteral("; "));
}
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
        FilesTogether files;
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
            WriteChartPicture(*drawing, files.add(picture), picture, request.format, {}, request.size);
            WriteChartPoints({drawing}, files.add(out.filePath(names[1])));
        }
        files.commit();
        removeEarlier(earlier);
    } catch (...) {
        return QStringLiteral("Cannot render \"%1\": %2").arg(request.project, oneLine({CurrentFailureMessage()}));
    }
    return QString();
}
