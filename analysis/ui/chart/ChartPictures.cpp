/*
 * Turns a chart into a bitmap, PNG, PDF or SVG picture in memory, and writes a file only from
 * finished bytes. Bitmap and PNG go through the same image that is offered for copying, while PDF
 * and SVG replay the chart's drawing onto a vector device; both ways then paint the captions on
 * top. One table ties each kind to its extension and dialog filter.
 */
#include "ChartPictures.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "Failure.h"
#include <QBuffer>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <array>

namespace {
struct FormatInfo {
    PictureFormat format;
    const char* extension;
    const char* filter;
};

// The rows must stay in the order of PictureFormat: the extension is looked up by the kind's
// value, and the dialog's filter number by the row's position.
constexpr std::array<FormatInfo, 4> kFormats{{
    {PictureFormat::Bmp, "bmp", "bitmap file(*.bmp)|*.bmp"},
    {PictureFormat::Png, "png", "PNG picture(*.png)|*.png"},
    {PictureFormat::Pdf, "pdf", "PDF document(*.pdf)|*.pdf"},
    {PictureFormat::Svg, "svg", "SVG drawing(*.svg)|*.svg"},
}};

[[noreturn]] void notMade(const QString& path)
{
    throw Failure(QStringLiteral("Cannot create file \"%1\". The picture could not be made.").arg(path));
}

// The captions a view places on its chart (the portraits' axis captions)
// are labels of their own; a picture carries them where the screen shows
// them.
void paintCaptions(const Chart& chart, QPainter& painter)
{
    for (const QLabel* caption : chart.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // Asks whether the caption itself is hidden, not whether it is visible, so captions also
        // count while the chart is not on the screen.
        if (caption->isHidden() || caption->text().isEmpty())
            continue;
        painter.setFont(caption->font());
        painter.setPen(caption->palette().color(QPalette::WindowText));
        painter.drawText(caption->geometry(), static_cast<int>(caption->alignment()), caption->text());
    }
}

// The chart drawn by its own painting code onto a page or a drawing one
// point per pixel, so that the vector pictures match the screen.
template <class Device>
void paintChart(Chart& chart, Device& device, const QString& path)
{
    QCPPainter painter;
    if (!painter.begin(&device))
        notMade(path);
    chart.toPainter(&painter, chart.width(), chart.height());
    paintCaptions(chart, painter);
    // Ending the painter completes the document in the device's buffer before the bytes are handed
    // back.
    painter.end();
}

}

// The path only names the file in a failure message; nothing is written to it here.
QByteArray ChartPictureBytes(Chart& chart, const QString& path, PictureFormat format, const QString& title)
{
    QByteArray bytes;
    QBuffer memory(&bytes);
    memory.open(QIODevice::WriteOnly);
    const QSize size = chart.size();
    const QString shownTitle = title.isEmpty() ? chart.objectName() : title;
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Png:
        if (!ChartImage(chart).save(&memory, format == PictureFormat::Bmp ? "BMP" : "PNG"))
            notMade(path);
        break;
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&memory);
        // At 72 dots an inch one device unit is one point, so a chart of 800 by 600 pixels fills a
        // page of 800 by 600 points without scaling. The margins are set to zero so that the
        // drawing starts at the page's corner.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        pdf.setCreator(QStringLiteral("TORVELL system"));
        pdf.setTitle(shownTitle);
        paintChart(chart, pdf, path);
        break;
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&memory);
        svg.setSize(size);
        // A view box equal to the size keeps one drawing unit to one pixel.
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(shownTitle);
        paintChart(chart, svg, path);
        break;
    }
    }
    return bytes;
}

QString PictureExtension(PictureFormat format)
{
    return QString::fromLatin1(kFormats[static_cast<std::size_t>(format)].extension);
}

// Expects the extension without its dot, in either case: "PDF" gives Pdf, ".pdf" gives nothing.
std::optional<PictureFormat> PictureFormatNamed(const QString& extension)
{
    for (const FormatInfo& info : kFormats) {
        if (extension.compare(QLatin1String(info.extension), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

QString PictureFilters()
{
    QStringList filters;
    for (const FormatInfo& info : kFormats)
        filters << QString::fromLatin1(info.filter);
    return filters.join(QLatin1Char('|'));
}

// Filter 3 picks row 2, the PDF; 0 and 5 lie outside the four rows and give the bitmap.
PictureFormat PictureFormatOfFilter(int filterIndex)
{
    const bool offered = filterIndex >= 1 && filterIndex <= static_cast<int>(kFormats.size());
    return offered ? kFormats[static_cast<std::size_t>(filterIndex - 1)].format : PictureFormat::Bmp;
}

QImage ChartImage(Chart& chart)
{
    QImage image = chart.toPixmap(chart.width(), chart.height()).toImage();
    QPainter painter(&image);
    paintCaptions(chart, painter);
    return image;
}

bool ChartHoldsDrawing(const Chart& chart)
{
    for (int k = 0; k < chart.seriesCount(); ++k) {
        if (chart.pointCount(k) > 0)
            return true;
    }
    return false;
}

void SaveChartPicture(Chart& chart, const QString& path, PictureFormat format, const QString& title)
{
    // Made in memory, then written whole: a disk that fills up part way
    // leaves the previous picture in place.
    WriteFileWhole(path, ChartPictureBytes(chart, path, format, title));
}
