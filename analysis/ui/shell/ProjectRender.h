#pragma once
#include "AxesChoice.h"
#include "ChartPictures.h"
#include <QString>
#include <optional>

// Rendering a project without a window, for scripts and for checking
// results: the project is replayed as "Open project" replays it, in a main
// window of 1600 x 1000 that is never shown, and for each of the Graph,
// Phase portrait and Pseudo-phase portrait charts that holds a drawing,
// OUTDIR gets its picture ("graph.png", "phase.png", "pseudo-phase.png" for
// PNG) and its drawn points ("graph.csv", "phase.csv", "pseudo-phase.csv").
struct RenderRequest {
    QString project;
    QString outDir;
    PictureFormat format = PictureFormat::Png;
    // Every picture's size in pixels (--size); each chart's size in the
    // window when empty.
    QSize size = {};
    // The seconds of one sample (--sample-interval); the project's when empty.
    std::optional<double> secondsPerSample = std::nullopt;
};

// The files of a chart that holds no drawing, left in OUTDIR by an earlier
// render in the same format, are removed. The charts are drawn in the axes
// the project keeps, or in `axes` when given; the CSV files hold the points
// as drawn. Each file goes to the disk as it is made (the points a stretch
// at a time, so that a render takes no memory for its files however long
// they are); all are put in place together once every one is written.
// Returns the empty text on success, otherwise the failure in one line; a
// failure to write leaves OUTDIR as it was, and a render killed part way
// leaves no file behind.
QString RenderProject(const RenderRequest& request, std::optional<AxesChoice> axes = std::nullopt);
