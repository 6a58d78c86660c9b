/*
 * Makes pictures of charts in two ways: BMP, PNG and JPEG encode a pixel image, while PDF and SVG
 * run the chart's painting code on a vector device. SaveChartPicture opens the atomic file,
 * WriteChartPicture encodes into it through a device, and the commit comes last, so a failure
 * thrown on the way never reaches it. Both ways first lay the chart out at the asked size, then
 * paint its caption labels on top. The naming functions need no chart: they translate between
 * formats, extensions and dialog filters through one shared table.
 */
#include "ChartPictures.h"
#include "AtomicFile.h"
#include "AtomicFileDevice.h"
#include "Chart.h"
#include "Failure.h"
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <array>

namespace {
struct FormatInfo {
    PictureFormat format;
    const char* extension;
    const char* captionName;
    const char* caption;
};

// The rows must stand in the order of PictureFormat, because PictureExtension indexes them by the
// enumerator's value and PictureFormatOfFilter by the filter's number less one. Svg, for example,
// has the value 3, is row 3 and answers to filter 4.
constexpr std::array<FormatInfo, 5> kFormats{{
    {PictureFormat::Bmp, "bmp", "FilterBmp", "bitmap file"},
    {PictureFormat::Png, "png", "FilterPng", "PNG picture"},
    {PictureFormat::Pdf, "pdf", "FilterPdf", "PDF document"},
    {PictureFormat::Svg, "svg", "FilterSvg", "SVG drawing"},
    {PictureFormat::Jpg, "jpg", "FilterJpg", "JPEG picture"},
}};

// Screens show a chart at 96 pixels to the inch; a PDF page of 72 points to
// the inch measures it so.
constexpr double kScreenDotsPerInch = 96;
constexpr double kPointsPerInch = 72;

// While a picture of another size is made, the chart is laid out at that
// size, its captions moved in proportion; then all goes back as it was.
class ChartAtSize {
public:
    ChartAtSize(Chart& chart, const QSize& size) : chart_(chart), before_(chart.size())
    {
        // A default QSize is -1 by -1 and so not valid: it asks for the chart's present size.
        // resized_ then stays false and the destructor leaves the chart alone.
        if (!size.isValid() || size == before_)
            return;
        for (QLabel* caption : chart.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            captions_.append({caption, caption->pos()});
            // Multiplying before dividing keeps the integer arithmetic exact to the pixel: a
            // caption at x = 100 on a chart 400 wide moves to 200 for a picture 800 wide. The max
            // keeps a chart without width or height from dividing by zero.
            caption->move(caption->x() * size.width() / std::max(1, before_.width()),
                          caption->y() * size.height() / std::max(1, before_.height()));
        }
        chart_.resize(size);
        resized_ = true;
    }
    ~ChartAtSize()
    {
        if (!resized_)
            return;
        chart_.resize(before_);
        // The remembered places are put back rather than scaled back, since the divisions above
        // may have dropped fractions.
        for (const auto& [caption, at] : captions_)
            caption->move(at);
    }
    ChartAtSize(const ChartAtSize&) = delete;
    ChartAtSize& operator=(const ChartAtSize&) = delete;

private:
    Chart& chart_;
    QSize before_;
    bool resized_ = false;
    QList<QPair<QLabel*, QPoint>> captions_;
};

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
        // isHidden asks about the label itself, where isVisible would also be false for a chart on
        // a tab not shown, and its captions would be lost.
        if (caption->isHidden() || caption->text().isEmpty())
            continue;
        painter.setFont(caption->font());
        painter.setPen(caption->palette().color(QPalette::WindowText));
        // A label's geometry is in its parent's coordinates, here the chart's, so it fits a
        // painter that counts one unit a chart pixel.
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
    // Ending the painter completes the document on the device, so that a write failing at this
    // late point is still there for the caller's rethrowIfFailed.
    painter.end();
}

}

void WriteChartPicture(Chart& chart, AtomicFile& file, const QString& path, PictureFormat format, const QString& title,
                       const QSize& pictureSize)
{
    AtomicFileDevice device(file);
    const ChartAtSize laidOut(chart, pictureSize);
    // Read only after laidOut has resized the chart, so it is the picture's size even where
    // pictureSize is empty.
    const QSize size = chart.size();
    const QString shownTitle = title.isEmpty() ? chart.objectName() : title;
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Png:
    case PictureFormat::Jpg: {
        const char* kind = format == PictureFormat::Bmp ? "BMP" : format == PictureFormat::Png ? "PNG" : "JPG";
        if (!ChartImage(chart).save(&device, kind)) {
            // The device's own failure says more than the general message, so it goes first.
            device.rethrowIfFailed();
            notMade(path);
        }
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&device);
        // One device unit a screen pixel, on a page of the chart's size at
        // the screen's resolution.
        pdf.setResolution(static_cast<int>(kScreenDotsPerInch));
        // A chart of 800 by 600 pixels gets a page of 600 by 450 points, which at 96 dots per inch
        // is again 800 by 600 units.
        pdf.setPageSize(QPageSize(QSizeF(size) * (kPointsPerInch / kScreenDotsPerInch), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        pdf.setCreator(QStringLiteral("TORVELL system"));
        pdf.setTitle(shownTitle);
        paintChart(chart, pdf, path);
        break;
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(shownTitle);
        paintChart(chart, svg, path);
        break;
    }
    }
    // paintChart checks only that painting could begin; a write that failed later is raised here,
    // before the caller can commit.
    device.rethrowIfFailed();
}

QString PictureExtension(PictureFormat format)
{
    return QString::fromLatin1(kFormats[static_cast<std::size_t>(format)].extension);
}

std::optional<PictureFormat> PictureFormatNamed(const QString& extension)
{
    for (const FormatInfo& info : kFormats) {
        if (extension.compare(QLatin1String(info.extension), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

std::optional<QSize> PictureSizeNamed(const QString& text)
{
    // At most five digits a side keeps toInt from overflowing; "20000x600" passes this form and is
    // turned down by the range check below.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    constexpr int kSmallest = 16;
    const auto fits = [](int side) { return side >= kSmallest && side <= kLargestPictureSide; };
    if (!fits(size.width()) || !fits(size.height()))
        return std::nullopt;
    return size;
}

QString PictureFilters(const std::function<QString(const char* name, const char* english)>& caption)
{
    QStringList filters;
    for (const FormatInfo& info : kFormats)
        filters << caption(info.captionName, info.caption) << QStringLiteral("*.") + QLatin1String(info.extension);
    return filters.join(QLatin1Char('|'));
}

PictureFormat PictureFormatOfFilter(int filterIndex)
{
    // Filter 1 gives the first row; 0, -1 or 6 lie outside the table and give the bitmap.
    const bool offered = filterIndex >= 1 && filterIndex <= static_cast<int>(kFormats.size());
    return offered ? kFormats[static_cast<std::size_t>(filterIndex - 1)].format : PictureFormat::Bmp;
}

QString PictureTarget::path(const QString& ending) const
{
    return stem + ending + QLatin1Char('.') + extension;
}

PictureTarget PictureTargetOf(const QString& typedName, int filterIndex)
{
    const QString suffix = QFileInfo(typedName).suffix();
    // The extra one chopped is the dot: "chart.PNG" gives the stem "chart" and keeps "PNG".
    // "run.v2" ends in no known kind, so it stays whole as the stem and becomes "run.v2.png" under
    // the PNG filter.
    if (const std::optional<PictureFormat> typed = PictureFormatNamed(suffix); typed && !suffix.isEmpty())
        return {typedName.chopped(suffix.size() + 1), *typed, suffix};
    const PictureFormat format = PictureFormatOfFilter(filterIndex);
    return {typedName, format, PictureExtension(format)};
}

QImage ChartImage(Chart& chart, const QSize& size)
{
    const ChartAtSize laidOut(chart, size);
    QImage image = chart.toPixmap(chart.width(), chart.height()).toImage();
    QPainter painter(&image);
    paintCaptions(chart, painter);
    return image;
}

QImage ChartsImage(const QList<Chart*>& charts)
{
    QRect area;
    for (const Chart* chart : charts)
        area = area.united(chart->geometry());
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Places are taken relative to the joint area: with its corner at (10, 10), a chart at (10,
    // 210) is drawn at (0, 200).
    for (Chart* chart : charts)
        painter.drawImage(chart->geometry().topLeft() - area.topLeft(), ChartImage(*chart));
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
    // Put in place only once written whole: a disk that fills up part way
    // leaves the previous picture in place.
    AtomicFile file(path);
    WriteChartPicture(chart, file, path, format, title);
    file.commit();
}
