#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class Chart;

// The kinds of picture a chart is saved as: a bitmap (the program's first
// and default kind), a PNG picture, a PDF page, an SVG drawing or a JPEG
// picture, each at the chart's size on the screen unless a size is asked.
// A PDF page measures the chart at 96 dots per inch, as screens show it, so
// that its text keeps its size once the page is placed in a document.
enum class PictureFormat { Bmp, Png, Pdf, Svg, Jpg };

// "bmp", "png", "pdf", "svg", "jpg": the file extension, as also typed after
// --format.
QString PictureExtension(PictureFormat format);
std::optional<PictureFormat> PictureFormatNamed(const QString& extension);

// Where a "Save as a picture" goes: a name typed with the extension of a
// kind of picture is saved as that kind whatever the filter, and its
// extension goes after the endings of the charts ("chart.png" gives
// "chart.png", "chart-pp.png"); any other name takes the filter's kind, its
// extension appended.
struct PictureTarget {
    QString stem;
    PictureFormat format;
    // As typed ("PNG" stays), or the kind's.
    QString extension;
    // stem + ending + "." + extension.
    QString path(const QString& ending = {}) const;
};
PictureTarget PictureTargetOf(const QString& typedName, int filterIndex);

// "800x600" (or "800X600"): a picture's size as --size takes it, each side
// 16 to kLargestPictureSide pixels; nullopt for anything else.
constexpr int kLargestPictureSide = 16384;
std::optional<QSize> PictureSizeNamed(const QString& text);

// The filters of the "Save as a picture" dialog, the bitmap first, in the
// order of PictureFormat, so that the chosen filter's number picks the kind:
// "Caption|*.bmp|...", each caption given by `caption` from the English one
// ("bitmap file") and the name of its language line ("FilterBmp").
QString PictureFilters(const std::function<QString(const char* name, const char* english)>& caption);
// The kind of the filter chosen (1-based); the bitmap for any other number.
PictureFormat PictureFormatOfFilter(int filterIndex);

// Writes the chart as it is on the screen as a picture file into `file`,
// as the encoder makes it (the file is put in place by its commit, which is
// the caller's); title: what a PDF or SVG file names as its title, the
// chart's name when empty. Fails with "Cannot create file \"%s\". The
// picture could not be made." naming the file it is meant for, or with the
// file's own failure to write.
// size: the picture's size in pixels; the chart's size on the screen when
// empty (the chart is laid out at the asked size while it is drawn).
class AtomicFile;
void WriteChartPicture(Chart& chart, AtomicFile& file, const QString& path, PictureFormat format,
                       const QString& title = {}, const QSize& size = {});
// The chart as it is on the screen (or laid out at size), with the captions
// placed on it: what "Copy picture" puts on the clipboard and the bitmap,
// PNG and JPEG files hold.
QImage ChartImage(Chart& chart, const QSize& size = {});
// Charts that stand together on one page (the five graphs), as one picture
// of them where they stand, on white.
QImage ChartsImage(const QList<Chart*>& charts);
// Whether any series of the chart holds a point.
bool ChartHoldsDrawing(const Chart& chart);

// Writes the chart as it is on the screen, replacing an existing file only
// once the picture is complete. title: what a PDF or SVG file names as its
// title (the chart and its data file); the chart's name when empty. Fails
// with "Cannot create file \"%s\". %s".
void SaveChartPicture(Chart& chart, const QString& path, PictureFormat format, const QString& title = {});
