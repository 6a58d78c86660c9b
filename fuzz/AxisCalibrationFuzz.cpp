// Any texts as a picture's calibration: the four marks' pixels and values
// as the Digitizing tab's fields give them, and the two axes as the batch
// mode's --x-axis and --y-axis take them, each with or without a
// logarithmic scale. A calibration is refused with a message, or every
// value it gives at a column or height of the picture is a finite number:
// no NAN nor INF reaches a CSV file.
#include "AxisCalibration.h"
#include "BatchMode.h"
#include "CalibratedCurve.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "PictureCalibration.h"
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <cstdlib>

namespace {

// A 5 x 4 picture with its black curve at three columns.
QString picture()
{
    static const QString path = [] {
        const QString file = inputFile(nullptr, 0, "-curve.png");
        QImage image(5, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        image.setPixel(2, 3, qRgb(0, 0, 0));
        image.setPixel(3, 2, qRgb(0, 0, 0));
        image.save(file);
        return file;
    }();
    return path;
}

void checkFields(const QStringList& fields, bool logX, bool logY)
{
    PictureCalibration calibration;
    calibration.logX = logX;
    calibration.logY = logY;
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        const int pixel = fields.value(2 * k).toInt(&ok);
        calibration.marks[k] = {ok ? std::optional<int>(pixel) : std::nullopt, fields.value(2 * k + 1)};
    }
    try {
        const auto [horizontal, vertical] = calibration.axes(QLatin1Char('.'));
        for (const QPointF& p : CalibratedCurve({{0, 4}, {2, 1}, {3, 2}, {-70000, 70000}}, horizontal, vertical))
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                std::abort();
    } catch (const Failure&) {
    }
}

void checkBatch(const QString& xAxis, const QString& yAxis, bool logX, bool logY)
{
    const QString output = inputFile(nullptr, 0, "-curve.csv");
    QFile::remove(output);
    QStringList arguments{"--digitize", picture(), "0,0,0", output, "--x-axis", xAxis, "--y-axis", yAxis};
    if (logX)
        arguments << "--log-x";
    if (logY)
        arguments << "--log-y";
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunBatch(arguments, QLatin1Char('.'), outStream, errStream);
    QFile written(output);
    if (code != 0) {
        if (written.exists())
            std::abort();  // nothing is written when the calibration is refused
        return;
    }
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray csv = written.readAll().toLower();
    if (csv.contains("nan") || csv.contains("inf"))
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool logX = (data[0] & 1) != 0;
    const bool logY = (data[0] & 2) != 0;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)).split(u'\n');
    checkFields(lines.mid(0, 8), logX, logY);
    checkBatch(lines.value(8), lines.value(9), logX, logY);
    return 0;
}
