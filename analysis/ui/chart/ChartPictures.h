#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class Chart;

// The kinds of picture a chart is saved as: a bitmap (the program's first
// and default kind), a PNG picture, a PDF page or an SVG drawing, each at
// the chart's size on the screen.
enum class PictureFormat { Bmp, Png, Pdf, Svg };

// "bmp", "png", "pdf", "svg": the file extension, as also typed after
// --format.
QString PictureExtension(PictureFormat format);
std::optional<PictureFormat> PictureFormatNamed(const QString& extension);

// The filters of the "Save as a picture" dialog, the bitmap first, in the
// order of PictureFormat, so that the chosen filter's number picks the kind.
QString PictureFilters();
// The kind of the filter chosen (1-based); the bitmap for any other number.
PictureFormat PictureFormatOfFilter(int filterIndex);

// The chart as it is on the screen, as the bytes of a picture file; title:
// what a PDF or SVG file names as its title, the chart's name when empty.
// Fails with "Cannot create file \"%s\". The picture could not be made."
// naming the file it is meant for.
QByteArray ChartPictureBytes(Chart& chart, const QString& path, PictureFormat format, const QString& title = {});
// The chart as it is on the screen, with the captions placed on it: what
// "Copy picture" puts on the clipboard and the bitmap and PNG files hold.
QImage ChartImage(Chart& chart);
// Whether any series of the chart holds a point.
bool ChartHoldsDrawing(const Chart& chart);

// Writes the chart as it is on the screen, replacing an existing file only
// once the picture is complete. title: what a PDF or SVG file names as its
// title (the chart and its data file); the chart's name when empty. Fails
// with "Cannot create file \"%s\". %s".
void SaveChartPicture(Chart& chart, const QString& path, PictureFormat format, const QString& title = {});
