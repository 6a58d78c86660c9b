#pragma once
#include <QList>

class AnalysisState;
class GraphView;
class PhaseView;
class ProjectSettings;
struct ProjectStrengths;
class PseudoPhaseView;

// The views' part of replaying a project, once the table and the column
// choosers hold the project's table: the Animate boxes cleared so that
// every construction draws at once, each recorded graph set up and drawn
// through the Graph view's own Construct (which records it in the history
// again), then the phase and pseudo-phase portraits through their own
// Construct. Radio buttons, check boxes, degree controls and labels are set
// as a user's clicks set them; the Construct commands run whatever the
// enabled state of their buttons.
//
// timeColumns: the time column of each recorded graph (-1 for samples),
// chosen in the Graph view's time chooser before its Construct; a graph
// beyond the list is drawn against samples.
//
// strengths: the manual strength of each smoothing spline, set in its
// view's strength box before its Construct; one without is automatic.
//
// Returns false when a construction failed: its message has been shown and
// the replay stops there, with what was drawn so far. A column holding no
// number is no such failure: its message shows and the replay goes on.
bool ReplayProjectViews(GraphView& graph, PhaseView& phase, PseudoPhaseView& pseudo, AnalysisState& state,
                        const ProjectSettings& settings, const QList<int>& timeColumns,
                        const ProjectStrengths& strengths);
