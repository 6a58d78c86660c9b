#pragma once
#include "DataTable.h"
#include <QList>
#include <QStringList>
#include <optional>

class AnalysisState;

// The manual strengths of the smoothing splines a project records (graph
// records smoothed with code 4, portraits with code 3); an automatic one has
// no strength to keep.
struct ProjectStrengths {
    // One for each graph slot, oldest first (empty: automatic, or no
    // smoothing spline).
    QList<std::optional<double>> graphs;
    std::optional<double> phase;
    std::optional<double> pseudo;
};

// They follow the table body as one more column beyond the declared ones,
// as the axes lines do: a name line, "Smoothing strengths", then a pair of
// lines for each manual strength: which construction (1 .. 6 the graph
// slots, 7 the phase portrait, 8 the pseudo-phase portrait) and the
// strength in hundredths, both integers, so that the body reads them as
// numbers under any decimal mark. Nothing is written when every smoothing
// spline is automatic: the project is the file it was before.
QStringList ProjectStrengthLines(const AnalysisState& state);

// The strengths a loaded project keeps; none for a project without the
// block. A pair that is no pair of integers, or names no construction, is
// passed over: that construction is then smoothed automatically.
ProjectStrengths ReadProjectStrengths(const TDataTable& table);
