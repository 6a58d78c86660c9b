/*
 * Saves manual spline strengths as pairs of integers and reads them back from a column beyond the
 * table's counts that bears the block's name. Both directions share one numbering: graph slots
 * count from 1, and the two portraits take the next two numbers. The writer passes over a
 * construction that is not smoothed with the spline's code, and the reader leaves unset whatever
 * no pair names.
 */
#include "ProjectSmoothingStrengths.h"
#include "AnalysisState.h"
#include "ProjectFile.h"
#include <cmath>

namespace {
const QString kStrengthsName = QStringLiteral("Smoothing strengths");
constexpr int kPhase = ProjectLine::Slots + 1;
constexpr int kPseudo = ProjectLine::Slots + 2;
constexpr int kGraphCode = 4;
constexpr int kPortraitCode = 3;
constexpr double kHundredths = 100;

void addPair(QStringList& lines, int which, const std::optional<double>& strength)
{
    // Rounded, not cut: 0.29 * 100 falls just below 29 in binary and a plain cast would store 28.
    if (strength)
        lines << QString::number(which) << QString::number(std::lround(*strength * kHundredths));
}

std::optional<int> integerCell(const TDataTable& table, int column, int row)
{
    bool ok = false;
    const int value = QStringView(table.Cells(column, row)).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}
}

QStringList ProjectStrengthLines(const AnalysisState& state)
{
    QStringList pairs;
    // The division drops an incomplete group of lines at the end of the history.
    const qsizetype graphs =
        std::min<qsizetype>(state.graphHistory.size() / ProjectLine::SlotLines, ProjectLine::Slots);
    for (qsizetype k = 0; k < graphs; ++k) {
        if (state.graphHistory[k * ProjectLine::SlotLines + 1].toInt() == kGraphCode)
            addPair(pairs, static_cast<int>(k) + 1, state.graphStrengths.value(k));
    }
    if (state.phaseBuilt && state.phaseSmoothing == kPortraitCode)
        addPair(pairs, kPhase, state.phaseStrength);
    if (state.pseudoBuilt && state.pseudoSmoothing == kPortraitCode)
        addPair(pairs, kPseudo, state.pseudoStrength);
    if (pairs.isEmpty())
        return {};
    return QStringList{kStrengthsName} + pairs;
}

ProjectStrengths ReadProjectStrengths(const TDataTable& table)
{
    ProjectStrengths found;
    found.graphs.resize(ProjectLine::Slots);
    for (int c = table.ColCount(); c < table.storedColumns(); ++c) {
        if (table.Cells(c, 0) != kStrengthsName)
            continue;
        // Row 0 is the name. With 4 stored rows only rows 1 and 2 make a pair, and row 3 is left
        // unread.
        for (int row = 1; row + 1 < table.storedRows(c); row += 2) {
            const std::optional<int> which = integerCell(table, c, row);
            const std::optional<int> hundredths = integerCell(table, c, row + 1);
            if (!which || !hundredths)
                continue;
            // kHundredths is a double, so 25 becomes 0.25 and not 0. A later pair for the same
            // construction replaces an earlier one.
            const double strength = *hundredths / kHundredths;
            if (*which >= 1 && *which <= ProjectLine::Slots)
                found.graphs[*which - 1] = strength;
            else if (*which == kPhase)
                found.phase = strength;
            else if (*which == kPseudo)
                found.pseudo = strength;
        }
    }
    return found;
}
