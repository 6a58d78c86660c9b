// Any bytes as a project file: it is read and checked, or refused with a
// message; one it accepts is replayed as the views would replay it, without
// a window: each recorded graph's column (and time column) extracted and
// smoothed as recorded, then the phase and pseudo-phase portraits'. Every
// index the file gives is checked before use, so nothing reads out of
// bounds and no number overflows; a failure of the arithmetic is a message.
#include "AnalysisState.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "ProjectFile.h"
#include "ProjectTimeColumns.h"
#include <algorithm>

namespace {

// What a view's Construct does with a column and a smoothing code of the
// project (1 LSM, 2 spline for the portraits; 2 LSM, 3 spline for graphs).
void construct(const ProjectFile& project, int column, bool lsm, bool spline, int degree)
{
    AnalysisState state;
    try {
        if (!state.CM(project.table, column, QLatin1Char('.')))
            return;  // "There is no number in column!"
        // The degree's up-down holds it within 1 to 10.
        if (lsm)
            state.mnk(std::clamp(degree, 1, 10));
        if (spline)
            state.spline();
    } catch (const Failure&) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<ProjectFile> project;
    try {
        project.emplace(LoadProjectFile(inputFile(data, size, ".tsp"), QLatin1Char('.')));
    } catch (const Failure&) {
        return 0;
    }
    const ProjectSettings& settings = project->settings;
    const int graphs = ReplayedGraphs(settings);
    for (int slot = 0; slot < graphs; ++slot) {
        const int a = ProjectLine::FirstSlot + ProjectLine::SlotLines * slot;
        const int smoothing = settings.value(a + 1);
        construct(*project, settings.value(a), smoothing == 2, smoothing == 3, settings.value(a + 3));
        const int time = project->axes.timeColumns.value(slot, -1);
        if (time < -1 || time >= project->table.ColCount())
            std::abort();  // the load lets no time column through that is not one
        if (time >= 0)
            construct(*project, time, false, false, 0);
    }
    if (settings.value(ProjectLine::PhaseColumn) >= 0) {
        const int smoothing = settings.value(ProjectLine::PhaseSmoothing);
        construct(*project, settings.value(ProjectLine::PhaseColumn), smoothing == 1, smoothing == 2,
                  settings.value(ProjectLine::PhaseDegree));
    }
    if (settings.value(ProjectLine::PseudoXColumn) >= 0 && settings.value(ProjectLine::PseudoYColumn) >= 0) {
        const int smoothing = settings.value(ProjectLine::PseudoSmoothing);
        for (const int line : {ProjectLine::PseudoXColumn, ProjectLine::PseudoYColumn})
            construct(*project, settings.value(line), smoothing == 1, smoothing == 2,
                      settings.value(ProjectLine::PseudoDegree));
    }
    return 0;
}
