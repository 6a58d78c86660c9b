#include "BitmapPicture.h"
#include "ColumnScan.h"
#include "PictureDataWhole.h"
#include "PictureFile.h"
#include "SeriesFile.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr QRgb kCurve = qRgb(0, 0, 255);

// A 4,000 x 3,000 picture of a graph: a grey grid, a black frame and a blue
// sine curve, whose lowest stretches lie deep down the picture.
QImage graphPicture()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(200, 200, 200));
    for (int x = 0; x < 4000; x += 100)
        painter.drawLine(x, 0, x, 2999);
    for (int y = 0; y < 3000; y += 100)
        painter.drawLine(0, y, 3999, y);
    painter.setPen(QColor(kCurve));
    QPoint previous(0, 1500);
    for (int x = 1; x < 4000; ++x) {
        const QPoint next(x, 1500 - static_cast<int>(1400 * std::sin(x / 300.0)));
        painter.drawLine(previous, next);
        previous = next;
    }
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 3999, 2999);
    return picture;
}

// The Digitize command's work on a loaded picture: the scan and the file,
// for the exact colour (0) and with a tolerance.
void BM_DigitizeLoadedPicture(benchmark::State& state)
{
    const QImage picture = graphPicture().convertToFormat(QImage::Format_ARGB32);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("curve.txt"));
    const auto tolerance = static_cast<int>(state.range(0));
    for (auto _ : state)
        WriteSeriesFile(output, QStringLiteral("default"), ColumnHeights(picture, picture.size(), kCurve, tolerance));
}
BENCHMARK(BM_DigitizeLoadedPicture)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

// As the batch mode does it: the .bmp file read as well.
void BM_DigitizeBitmapFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("graph.bmp"));
    const QString output = dir.filePath(QStringLiteral("curve.txt"));
    graphPicture().convertToFormat(QImage::Format_RGB888).save(input, "BMP");
    for (auto _ : state) {
        const QImage picture = LoadBitmapPicture(input);
        WriteSeriesFile(output, QStringLiteral("default"), ColumnHeights(picture, picture.size(), kCurve));
    }
}
BENCHMARK(BM_DigitizeBitmapFile)->Unit(benchmark::kMillisecond);

// A JPEG of the same graph loaded to digitize (LoadPicture), against the
// walk over its blocks alone that tells a file cut short (PictureDataWhole):
// what that check adds to a load.
QByteArray graphJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    graphPicture().save(&buffer, "JPG", 95);
    return bytes;
}

void BM_LoadJpegPicture(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("graph.jpg"));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(graphJpeg());
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPicture(input));
}
BENCHMARK(BM_LoadJpegPicture)->Unit(benchmark::kMillisecond);

void BM_JpegDataWhole(benchmark::State& state)
{
    const QByteArray bytes = graphJpeg();
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureDataWhole(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_JpegDataWhole)->Unit(benchmark::kMillisecond);

}
