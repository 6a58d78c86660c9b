/*
 * Builds the lines of a project file from the analysis state, writes them around the table body,
 * and reads such a file back into one checked ProjectFile. Settings have fixed line numbers, while
 * optional blocks travel as extra table columns past the declared count. Loading therefore goes in
 * a fixed order: settings, body, restored cells, then the blocks.
 */
#include "ProjectFile.h"
#include "AnalysisState.h"
#include "DataBaseFile.h"
#include "Failure.h"
#include "MessageText.h"
#include "ProjectBodyLines.h"
#include "ProjectEmptyCells.h"
#include "ProjectSampleInterval.h"
#include "ProjectTableCells.h"
#include "ProjectTimeColumns.h"
#include "ReadFailure.h"
#include "TextFileWriter.h"
#include <algorithm>
#include <optional>

namespace {
const QString kNone = QStringLiteral("-1");
const QString kAxesName = QStringLiteral("Axes of the graphs");
constexpr int kDataUnitsCode = 2;

int integerLine(const QString& line)
{
    bool ok = false;
    const int value = QStringView(line).trimmed().toInt(&ok, 10);
    if (!ok)
        throw Failure(QStringLiteral("''%1'' is not a valid integer value").arg(MessageQuote(line)));
    return value;
}
}

ProjectSettings::ProjectSettings(QStringList lines) : lines_(std::move(lines))
{
    // Lines past 33 are dropped before parsing. The count is checked last, so a bad integer is
    // reported ahead of a short file; 10 good lines fail with index 10, the first one absent.
    const qsizetype checked = std::min<qsizetype>(lines_.size(), ProjectLine::Settings);
    lines_.resize(checked);
    values_.reserve(static_cast<std::size_t>(checked));
    for (const QString& line : std::as_const(lines_))
        values_.push_back(integerLine(line));
    if (checked < ProjectLine::Settings)
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(checked));
}

QStringList ProjectSettingLines(const AnalysisState& state, const TDataTable& table)
{
    QStringList lines{QString::number(table.ColCount()), QString::number(table.RowCount())};
    for (int k = ProjectLine::FirstSlot; k <= ProjectLine::Settings; ++k)
        lines << kNone;
    const qsizetype historyLines =
        std::min<qsizetype>(state.graphHistory.size(), qsizetype{ProjectLine::Slots} * ProjectLine::SlotLines);
    for (qsizetype k = 0; k < historyLines && !state.graphHistory[k].isEmpty(); ++k)
        lines[ProjectLine::FirstSlot - 1 + k] = state.graphHistory[k];
    auto set = [&lines](int line, int value) { lines[line - 1] = QString::number(value); };
    if (state.phaseBuilt) {
        set(ProjectLine::PhaseColumn, state.phaseColumn);
        set(ProjectLine::PhaseSmoothing, state.phaseSmoothing);
        set(ProjectLine::PhaseDegree, state.phaseDegree);
    }
    if (state.pseudoBuilt) {
        set(ProjectLine::PseudoXColumn, state.pseudoXColumn);
        set(ProjectLine::PseudoYColumn, state.pseudoYColumn);
        set(ProjectLine::PseudoSmoothing, state.pseudoSmoothing);
        set(ProjectLine::PseudoDegree, state.pseudoDegree);
    }
    return lines;
}

QStringList ProjectAxesLines(const AnalysisState& state)
{
    if (state.axes == AxesChoice::Normalised)
        return {};
    QStringList lines{kAxesName, QString::number(kDataUnitsCode)};
    // Whole records of four lines count as graphs, six at most: 10 history lines give 2. A graph
    // without a recorded time column is written as -1.
    const qsizetype graphs =
        std::min<qsizetype>(state.graphHistory.size() / ProjectLine::SlotLines, ProjectLine::Slots);
    for (qsizetype k = 0; k < graphs; ++k)
        lines << QString::number(state.graphTimeColumns.value(k, -1));
    return lines;
}

ProjectAxes ReadProjectAxes(const TDataTable& table, const ProjectBodyLines& lines, int graphs)
{
    ProjectAxes found;
    for (int c = table.ColCount(); c < table.storedColumns(); ++c) {
        if (table.Cells(c, 0) != kAxesName)
            continue;
        // Text that is not a number converts to 0, so anything but 2 leaves the axes normalised.
        // The time columns are read either way.
        if (table.Cells(c, 1).trimmed().toInt() == kDataUnitsCode)
            found.axes = AxesChoice::DataUnits;
        found.timeColumns = ReadProjectTimeColumns(table, c, lines.line(c, 0), graphs);
    }
    return found;
}

void SaveProjectFile(const QString& path, const QStringList& settingLines, const TDataTable& table,
                     const QStringList& trailingLines)
{
    TextFileWriter writer(path);
    for (const QString& line : settingLines)
        writer.writeLine(line);
    WriteProjectTable(writer, table, !trailingLines.isEmpty());
    for (const QString& line : trailingLines)
        writer.writeLine(line);
    writer.commit();
}

ProjectFile LoadProjectFile(const QString& path, QChar decimalSeparator)
{
    std::optional<ProjectSettings> settings;
    TDataTable table;
    // Fills in settings, which the code below dereferences, and checks both counts before the
    // table is sized by them, so an excessive count fails first.
    const auto settingsRead = [&](const QStringList& lines) {
        settings.emplace(lines);
        CheckDeclaredCount(settings->value(ProjectLine::ColCount), TDataTable::kMaxShownColumns, "columns");
        CheckDeclaredCount(settings->value(ProjectLine::RowCount), TDataTable::kMaxShownRows, "rows");
        table.setColCount(settings->value(ProjectLine::ColCount));
        table.setRowCount(settings->value(ProjectLine::RowCount));
    };
    ReadHeadedTableFile(path, ProjectLine::Settings, settingsRead, table, decimalSeparator);
    ProjectAxes axes;
    double secondsPerSample = 0.5;
    EmptyCells emptyCells = EmptyCells::EndColumn;
    // The block readers raise a ReadFailure that does not know the file; it is given the path in
    // the catch below.
    try {
        // The lines as the body placed them, before the block's cells move.
        ProjectBodyLines lines(table);
        // Erasing the same columns from the line starts keeps both numberings in step. With 3
        // declared columns and 2 taken by the block, the axes column moves from index 5 to 3, and
        // its line start moves with it. The readers below rely on this having been done.
        lines.removeColumns(table.ColCount(), RestoreProjectTable(table));
        axes = ReadProjectAxes(table, lines, ReplayedGraphs(*settings));
        secondsPerSample = ReadProjectSampleInterval(table);
        emptyCells = ReadProjectEmptyCells(table);
    } catch (const ReadFailure& failure) {
        throw failure.naming(path);
    }
    ProjectStrengths strengths = ReadProjectStrengths(table);
    return ProjectFile{std::move(*settings), std::move(table),     std::move(axes),
                       secondsPerSample,     std::move(strengths), emptyCells};
}
