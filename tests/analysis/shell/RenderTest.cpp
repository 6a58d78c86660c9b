// A project rendered without a window, and the picture kinds of "Save as a
// picture": the points written are the views' own, the pictures are
// pictures of the charts, and a failure leaves no file behind.
#include "Chart.h"
#include "ChartPointsText.h"
#include "ChildFileSizeLimit.h"
#include "FileSizeLimit.h"
#include "MainWindowNames.h"
#include "ProjectRender.h"
#include "TextFile.h"
#include "WindowFixture.h"
#include "WritesInto.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

namespace {
// Renders a sample project into a folder and checks the files that appear, both in process through
// RenderProject and as a child process through the program's own command line. The expected points
// are read back from the charts of a window opened on the same project, so the numbers are held
// against the drawing and not against stored values. Tests that render work in a temporary folder
// of their own, and listings with hidden entries included show whether anything else was left
// there. The child process tests add exit codes, output streams, a file size limit and a kill
// signal.
const QString kSample = QStringLiteral(TORVELL_EXAMPLES "/oscillation.tsp");

// Reads at most the given number of bytes. A file that cannot be opened gives an empty array,
// which equals no signature, so a missing picture fails the comparison instead of passing
// unnoticed.
QByteArray fileStart(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// One CSV row split into its fields, quotes undone.
QStringList csvFields(const QString& row)
{
    // The list begins with one empty field, so a row has one field more than it has commas outside
    // quotes, and an empty row still gives one field.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype k = 0; k < row.size(); ++k) {
        const QChar c = row[k];
        // Inside quotes a doubled quote stands for one character. Both are consumed here, before
        // the next branch could take the first for the closing quote: "say ""hi"", then x" becomes
        // the single field say "hi", then x.
        if (quoted && c == u'"' && k + 1 < row.size() && row[k + 1] == u'"') {
            fields.last() += c;
            ++k;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << QString();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// The header and the columns of numbers of a points file.
struct PointsFile {
    QStringList header;
    // One list for each header field, in the same order. The lists may differ in length, because a
    // shorter series leaves its fields empty in the later rows.
    QList<QList<double>> columns;

    PointsFile() = default;
    explicit PointsFile(const QString& path)
    {
        const QStringList rows = ReadTextFile(path);
        // value(0) gives an empty string when there is no row at all, so the header is then one
        // empty field and nothing is read out of range.
        header = csvFields(rows.value(0));
        columns.resize(header.size());
        for (qsizetype r = 1; r < rows.size(); ++r) {
            // Rows after the header hold only numbers and empty fields, so a plain split at the
            // commas is enough here.
            const QStringList fields = rows[r].split(u',');
            for (qsizetype c = 0; c < fields.size() && c < columns.size(); ++c) {
                if (!fields[c].isEmpty())
                    columns[c] << fields[c].toDouble();
            }
        }
    }
};

// The chart's drawn series as a points file would hold them.
PointsFile expectedPoints(const Chart& chart)
{
    PointsFile expected;
    for (int k = 0; k < chart.seriesCount(); ++k) {
        if (chart.pointCount(k) == 0)
            continue;
        const QString title = chart.series(k)->name();
        expected.header << title + " x" << title + " y";
        QList<double> xs;
        QList<double> ys;
        for (const QPointF& point : SeriesPoints(chart, k)) {
            xs << point.x();
            ys << point.y();
        }
        expected.columns << xs << ys;
    }
    return expected;
}

// Compares every third pixel in both directions with the top left one; in a picture 7 pixels wide
// these are x = 0, 3 and 6. A picture that did not load has no rows to visit and counts as blank.
bool blank(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Each chart a render writes, by the start of its files' names.
const struct {
    const char* file;
    ObjectName chart;
} kCharts[] = {{"graph", MainWindowNames::Graph::kChart},
               {"phase", MainWindowNames::Phase::kChart},
               {"pseudo-phase", MainWindowNames::PseudoPhase::kChart}};

// The program is looked for beside the test's own executable, so both have to be built into the
// same folder.
QString renderProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("TORVELL_system");
}

// The program run as from a terminal without a display.
QProcessEnvironment renderEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform plugin chosen for the test run must not be inherited, or the child would not show
    // that it renders without a display by its own means.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    return environment;
}

}

class RenderTest : public QObject {
    Q_OBJECT
private slots:
    void theSampleRendersTheViewsOwnPoints()
    {
        QTemporaryDir out;
        QCOMPARE(RenderProject({kSample, out.path(), PictureFormat::Png}), QString());

        // The same project opened in a window of the same size.
        WindowFixture f;
        f.window().resize(1600, 1000);
        QCoreApplication::processEvents();
        f.openProject(kSample);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        for (const auto& chart : kCharts) {
            const Chart* drawn = f.find<Chart>(chart.chart);
            const PointsFile written(out.filePath(QString(chart.file) + ".csv"));
            const PointsFile expected = expectedPoints(*drawn);
            QVERIFY(!expected.header.isEmpty());
            QCOMPARE(written.header, expected.header);
            QCOMPARE(written.columns, expected.columns);
            const QImage picture(out.filePath(QString(chart.file) + ".png"));
            QCOMPARE(picture.size(), drawn->size());
            QVERIFY2(!blank(picture), chart.file);
        }
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot).size(),
                 6);
    }

    void onlyChartsHoldingADrawingAreWritten()
    {
        QTemporaryDir out;
        QStringList lines = ReadTextFile(kSample);
        for (int line = 3; line <= 26; ++line)
            lines[line - 1] = "-1";
        lines[29] = "-1";
        WriteTextFile(out.filePath("phase-only.tsp"), lines);
        QCOMPARE(RenderProject({out.filePath("phase-only.tsp"), out.filePath("pictures"), PictureFormat::Bmp}),
                 QString());
        QCOMPARE(QDir(out.filePath("pictures")).entryList(QDir::Files), QStringList({"phase.bmp", "phase.csv"}));

        // The files of an earlier render of the charts left empty now go;
        // those of another kind stay, as does every other file.
        QCOMPARE(RenderProject({kSample, out.filePath("again"), PictureFormat::Bmp}), QString());
        QCOMPARE(RenderProject({kSample, out.filePath("again"), PictureFormat::Png}), QString());
        WriteTextFile(out.filePath("again/notes.txt"), {"mine"});
        QCOMPARE(RenderProject({out.filePath("phase-only.tsp"), out.filePath("again"), PictureFormat::Bmp}), QString());
        QCOMPARE(QDir(out.filePath("again")).entryList(QDir::Files),
                 QStringList({"graph.png", "notes.txt", "phase.bmp", "phase.csv", "phase.png", "pseudo-phase.png"}));
    }

    // A portrait smoothed by the smoothing spline renders with the strength
    // its project keeps: automatic without the block after the table, the
    // manual one with it.
    void smoothingSplinesRenderAtTheirStrengths()
    {
        QTemporaryDir out;
        QStringList lines = ReadTextFile(kSample);
        lines[27] = "3";  // the phase portrait's smoothing
        WriteTextFile(out.filePath("auto.tsp"), lines);
        WriteTextFile(out.filePath("manual.tsp"), lines + QStringList({"Smoothing strengths", "7", "250"}));
        for (const auto& [project, strength] : {std::pair{"auto", "auto"}, std::pair{"manual", "2.5"}}) {
            const QString folder = out.filePath(QString::fromLatin1(project));
            QCOMPARE(RenderProject({out.filePath(QString::fromLatin1(project) + ".tsp"), folder, PictureFormat::Png}),
                     QString());
            const QString header = ReadTextFile(folder + "/phase.csv").value(0);
            const QString title = QStringLiteral("Damped oscillation, um - smoothing spline, %1").arg(strength);
            QCOMPARE(csvFields(header), QStringList({title + " x", title + " y"}));
        }
    }

    // A file that cannot be written is named with its reason, never a
    // hidden place of the render's own, and OUTDIR stays as it was.
    void aWriteThatFailsNamesTheFileAndLeavesOutdirAsItWas()
    {
        QTemporaryDir out;
        QVERIFY(QDir().mkpath(out.filePath("phase.png")));
        const QString failure = RenderProject({kSample, out.path(), PictureFormat::Png});
        QCOMPARE(failure, "Cannot render \"" + kSample + "\": Cannot create file \"" + out.filePath("phase.png")
                              + "\". The name is that of a folder, not of a file.");
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
                 QStringList{"phase.png"});
    }

    // Pictures and points go to the disk as they are made: a disk that
    // fills up part way through a points file (its pictures and its first
    // stretches written) leaves the files of the render before as they were
    // (drawn in other axes, so that a file put in place would show).
    void aWriteFailingPartWayThroughThePointsLeavesTheEarlierRender()
    {
        QTemporaryDir out;
        QCOMPARE(RenderProject({kSample, out.path(), PictureFormat::Png}), QString());
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(out.path()).entryList(QDir::Files))
            before[name] = fileStart(out.filePath(name), 1 << 30);
        QVERIFY(before["graph.png"].size() < 512 * 1024 && before["graph.csv"].size() > 1024 * 1024);
        QString failure;
        {
            const FileSizeLimit full(1024 * 1024);
            failure = RenderProject({kSample, out.path(), PictureFormat::Png}, AxesChoice::DataUnits);
        }
        QVERIFY2(
            failure.contains("Cannot create file \"" + out.filePath("graph.csv") + "\". " + qt_error_string(EFBIG)),
            qPrintable(failure));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
                 QStringList(before.keys()));
        for (const QString& name : before.keys())
            QVERIFY2(fileStart(out.filePath(name), 1 << 30) == before[name], qPrintable(name));
    }

    // On a full disk, or with a project that fails, a folder the render
    // made for OUTDIR goes again; one that was there stays.
    void aFailureRemovesTheFolderItMade()
    {
        QTemporaryDir out;
        const QString made = out.filePath("new/pictures");
        {
            const FileSizeLimit full(4096);
            const QString failure = RenderProject({kSample, made, PictureFormat::Bmp});
            QVERIFY2(failure.contains(qt_error_string(EFBIG)), qPrintable(failure));
        }
        QVERIFY(!QFileInfo::exists(out.filePath("new")));
        QVERIFY(!RenderProject({out.filePath("missing.tsp"), made, PictureFormat::Png}).isEmpty());
        QVERIFY(!QFileInfo::exists(out.filePath("new")));
        QVERIFY(QFileInfo(out.path()).isDir());
        QCOMPARE(RenderProject({kSample, made, PictureFormat::Png}), QString());
        QVERIFY(QFileInfo::exists(made + "/graph.png"));
    }

    void pointsFileQuotesTitlesAndLeavesShortSeriesEmpty()
    {
        Chart chart;
        chart.addLineSeries(Qt::red);
        chart.addLineSeries(Qt::blue);
        chart.addCurveSeries(Qt::black);
        chart.series(0)->setName("say \"hi\", then");
        chart.lineSeries(0)->addData({0.0, 0.5}, {-1.0, 1.0 / 3});
        chart.series(2)->setName("d(v-S)");
        chart.curveSeries(2)->addData(0.0, 0.1, -0.25);
        QCOMPARE(ChartPointsCsv(chart),
                 QByteArray("\"say \"\"hi\"\", then x\",\"say \"\"hi\"\", then y\",d(v-S) x,d(v-S) y\r\n"
                            "0,-1,0.10000000000000001,-0.25\r\n"
                            "0.5,0.33333333333333331,,\r\n"));
    }

    void everyPictureKindIsAFileOfItsKind()
    {
        const struct {
            PictureFormat format;
            const char* extension;
            // The leading bytes that mark the kind; their number also sets how much of the picture
            // is read.
            QByteArray start;
        } kinds[] = {{PictureFormat::Bmp, "bmp", "BM"},
                     {PictureFormat::Png, "png", "\x89PNG"},
                     {PictureFormat::Pdf, "pdf", "%PDF"},
                     {PictureFormat::Svg, "svg", "<?xml"}};
        QTemporaryDir out;
        for (const auto& kind : kinds) {
            QCOMPARE(RenderProject({kSample, out.path(), kind.format}), QString());
            const QString picture = out.filePath(QString("graph.") + kind.extension);
            QVERIFY2(fileStart(picture, kind.start.size()) == kind.start, kind.extension);
        }
        QVERIFY(fileStart(out.filePath("graph.svg"), 400).contains("viewBox=\"0 0 "));
    }

    void saveAsAPictureOffersEveryKind()
    {
        WindowFixture f;
        f.openProject(kSample);
        const struct {
            const char* typed;
            int filter;
            const char* stem;
            const char* extension;
            QByteArray start;
        } kinds[] = {
            // A name without a picture's extension takes the filter's kind.
            {"a", 1, "a", "bmp", "BM"},
            {"b", 2, "b", "png", "\x89PNG"},
            {"c", 3, "c", "pdf", "%PDF"},
            {"d", 4, "d", "svg", "<?xml"},
            {"e", 5, "e", "jpg", "\xFF\xD8"},
            {"f.data", 2, "f.data", "png", "\x89PNG"},
            // A typed picture extension picks the kind whatever the filter,
            // and stays last, after the charts' endings.
            {"chart.png", 1, "chart", "png", "\x89PNG"},
            {"g.BMP", 2, "g", "BMP", "BM"},
            {"h.pdf", 1, "h", "pdf", "%PDF"},
            {"i.svg", 1, "i", "svg", "<?xml"},
            {"j.jpg", 1, "j", "jpg", "\xFF\xD8"},
        };
        for (const auto& kind : kinds) {
            f.messages.clear();
            f.answerSave(f.path(kind.typed), kind.filter);
            f.action(MainWindowNames::kSavePictureAction)->trigger();
            QStringList written;
            for (const char* ending : {"", "-pp", "-ppp"}) {
                written << QString(kind.stem) + ending + "." + kind.extension;
                QVERIFY2(fileStart(f.path(written.back()), kind.start.size()) == kind.start,
                         qPrintable(written.back()));
            }
            QCOMPARE(f.messages, QStringList{"Pictures saved: " + written.join(", ")});
        }
        QVERIFY(!QFileInfo::exists(f.path("chart.png.bmp")));
        const QImage picture(f.path("chart-pp.png"));
        QCOMPARE(picture.size(), f.find<Chart>(MainWindowNames::Phase::kChart)->size());
    }

    // --size makes every picture of that size, the captions of the portraits
    // on it; the points are those of the window's charts all the same.
    void aSizeMakesEveryPictureOfThatSize()
    {
        QTemporaryDir out;
        RenderRequest request{kSample, out.filePath("sized"), PictureFormat::Png};
        request.size = QSize(500, 320);
        QCOMPARE(RenderProject(request), QString());
        QCOMPARE(RenderProject({kSample, out.filePath("plain"), PictureFormat::Png}), QString());
        for (const char* chart : {"graph", "phase", "pseudo-phase"}) {
            const QImage picture(out.filePath(QString("sized/") + chart + ".png"));
            QCOMPARE(picture.size(), QSize(500, 320));
            QVERIFY2(!blank(picture), chart);
            QFile sized(out.filePath(QString("sized/") + chart + ".csv"));
            QFile plain(out.filePath(QString("plain/") + chart + ".csv"));
            QVERIFY(sized.open(QIODevice::ReadOnly) && plain.open(QIODevice::ReadOnly));
            QCOMPARE(sized.readAll(), plain.readAll());
        }
        request.format = PictureFormat::Svg;
        QCOMPARE(RenderProject(request), QString());
        QVERIFY(fileStart(out.filePath("sized/graph.svg"), 400).contains("viewBox=\"0 0 500 320\""));
    }

    // A PDF page measures the chart at 96 dots per inch: a chart of 1456
    // pixels is a page of 1092 points.
    void aPdfPageMeasuresTheChartAtTheScreensResolution()
    {
        WindowFixture f;
        f.openProject(kSample);
        auto* chart = f.find<Chart>(MainWindowNames::Graph::kChart);
        f.answerSave(f.path("page.pdf"));
        f.action(MainWindowNames::kSavePictureAction)->trigger();
        QFile file(f.path("page.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
        const QRegularExpressionMatch page = box.match(QString::fromLatin1(pdf));
        QVERIFY(page.hasMatch());
        QCOMPARE(qRound(page.captured(1).toDouble()), qRound(chart->width() * 0.75));
        QCOMPARE(qRound(page.captured(2).toDouble()), qRound(chart->height() * 0.75));
    }

    void aFailureLeavesNoFileOfTheRender()
    {
        QTemporaryDir out;
        QStringList beyond = ReadTextFile(kSample);
        beyond[26] = "9";  // the phase portrait's column is not in the table
        WriteTextFile(out.filePath("beyond.tsp"), beyond);
        // The copy keeps the bad column, so the message expected for word.tsp also shows that the
        // unreadable number is reported before the column is looked up.
        QStringList word = beyond;
        word[5] = "seven";
        WriteTextFile(out.filePath("word.tsp"), word);
        const QString pictures = out.filePath("pictures");
        QDir().mkpath(pictures);
        // This file has the name of one the render would write itself, so a failure that replaced
        // or removed earlier results would show.
        WriteTextFile(pictures + "/graph.csv", {"kept"});
        const struct {
            const char* project;
            const char* message;
        } cases[] = {{"beyond.tsp", "List index out of bounds"},
                     {"word.tsp", "''seven'' is not a valid integer value"},
                     {"missing.tsp", "Cannot open file"}};
        for (const auto& c : cases) {
            const QString failure = RenderProject({out.filePath(c.project), pictures, PictureFormat::Png});
            QVERIFY2(failure.startsWith("Cannot render \"" + out.filePath(c.project) + "\": "), qPrintable(failure));
            QVERIFY2(failure.contains(c.message), qPrintable(failure));
            QVERIFY2(!failure.contains('\n'), qPrintable(failure));
            QCOMPARE(QDir(pictures).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
                     QStringList{"graph.csv"});
            QCOMPARE(ReadTextFile(pictures + "/graph.csv"), QStringList{"kept"});
        }
    }

    // Under a shell's file size limit the program is not ended by a signal:
    // the write fails with the system's reason, the earlier render's files
    // stay, and nothing else is left.
    void theProgramUnderAFileSizeLimitFailsWithTheReason()
    {
        QTemporaryDir out;
        QCOMPARE(RenderProject({kSample, out.path(), PictureFormat::Bmp}), QString());
        const QByteArray before = fileStart(out.filePath("graph.bmp"), 1 << 30);
        QProcess process;
        process.setProcessEnvironment(renderEnvironment());
        LimitChildFileSize(process, rlim_t{64} * 1024);
        process.start(renderProgram(), {"--render", kSample, out.path(), "--format", "bmp"});
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString error = process.readAllStandardError();
        QVERIFY2(error.contains(QStringLiteral("\". %1").arg(qt_error_string(EFBIG))), qPrintable(error));
        QVERIFY2(error.contains("Cannot create file \"" + out.path() + "/"), qPrintable(error));
        QCOMPARE(fileStart(out.filePath("graph.bmp"), 1 << 30), before);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot).size(),
                 6);
    }

    // Killed while it writes, the program leaves no file of its own behind.
    void aRenderKilledWhileItWritesLeavesNothing()
    {
        QTemporaryDir out;
        const std::string folder = QFile::encodeName(QFileInfo(out.path()).canonicalFilePath()).toStdString();
        QProcess process;
        process.setProcessEnvironment(renderEnvironment());
        // A quick render may end before it is caught writing (the process's
        // state is only learnt by asking it): then it is started again.
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            process.start(renderProgram(), {"--render", kSample, out.path(), "--format", "svg"});
            QVERIFY(process.waitForStarted());
            const pid_t child = static_cast<pid_t>(process.processId());
            while (!(caught = WritesInto(child, folder)))
                if (process.waitForFinished(0))
                    break;
        }
        QVERIFY2(caught, "every render ended before it could be stopped");
        const pid_t child = static_cast<pid_t>(process.processId());
        ::kill(child, SIGKILL);
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        const QStringList left =
            QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
        for (const QString& name : left)
            QVERIFY2(!name.startsWith('.') && QFileInfo(out.filePath(name)).isFile(), qPrintable(left.join(' ')));
    }

    void theProgramRendersFromItsCommandLine()
    {
        const QString program = renderProgram();
        QTemporaryDir out;
        QFile zeros(out.filePath("zeros.tsp"));
        QVERIFY(zeros.open(QIODevice::WriteOnly));
        zeros.write(QByteArray(64, '\0'));
        zeros.close();
        const struct {
            QStringList arguments;
            int exitCode;
            const char* output;  // on stdout for success, stderr otherwise
        } runs[] = {
            {{"--help"}, 0, "--render PROJECT.tsp OUTDIR"},
            {{"--render", kSample, out.filePath("a"), "--format", "svg"}, 0, ""},
            {{"--render", kSample}, 1, "--render takes a project file and an output folder"},
            {{"--render", kSample, out.filePath("b"), "--format", "gif"},
             1,
             "--format takes png, bmp, pdf, svg or jpg"},
            {{"--render", kSample, out.filePath("b"), "--size", "800"}, 1, "--size takes WIDTHxHEIGHT in pixels"},
            {{"--render", kSample, out.filePath("b"), "--size", "0x600"}, 1, "--size takes WIDTHxHEIGHT in pixels"},
            {{"--render", kSample, out.filePath("b"), "--size", "99999x600"}, 1, "--size takes WIDTHxHEIGHT"},
            {{"--render", kSample, out.filePath("e"), "--size", "640x480", "--format", "jpg"}, 0, ""},
            {{"--render", out.filePath("none.tsp"), out.filePath("c")}, 1, "Cannot open file"},
            // A zero byte would cut the message where it is printed.
            {{"--render", out.filePath("zeros.tsp"), out.filePath("d")}, 1, "''\\0\\0\\0"},
        };
        for (const auto& run : runs) {
            QProcess process;
            process.setProcessEnvironment(renderEnvironment());
            process.start(program, run.arguments);
            QVERIFY(process.waitForFinished(60'000));
            const QString output = run.exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError();
            QVERIFY2(process.exitCode() == run.exitCode, qPrintable(run.arguments.join(' ') + ": " + output));
            QVERIFY2(output.contains(run.output), qPrintable(output));
            if (run.exitCode != 0)
                QCOMPARE(output.count('\n'), 1);
        }
        QVERIFY(QFile::exists(out.filePath("a/pseudo-phase.svg")));
        QCOMPARE(QImage(out.filePath("e/phase.jpg")).size(), QSize(640, 480));
        QVERIFY(!QFile::exists(out.filePath("c/graph.png")));
    }
};

QTEST_MAIN(RenderTest)
#include "RenderTest.moc"
