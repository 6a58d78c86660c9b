// The main window's project commands: "Open project", "Save project",
// "Save project as" and a project named on the command line.
#include "AddedCaptions.h"
#include "DataTableModel.h"
#include "DrawingLock.h"
#include "GraphView.h"
#include "MainWindow.h"
#include "PhaseView.h"
#include "ProjectEmptyCells.h"
#include "ProjectFile.h"
#include "ProjectReplay.h"
#include "ProjectSampleInterval.h"
#include "PseudoPhaseView.h"
#include "RecentFilesMenu.h"
#include "UserLocale.h"
#include <QAction>
#include <QFileInfo>

namespace {
QString projectFilter()
{
    return AddedCaption("FilterProject", "TORVELL system project") + QStringLiteral("|*.tsp");
}
const QString kProjectExtension = QStringLiteral("tsp");
}

bool TForm1::OpenProjPostr(ProjectFile&& project)
{
    {
        const DataTableModel::Change change(*model_);
        table_ = std::move(project.table);
    }
    ZapolnenieComboboxov();
    state_.axes = project.axes.axes;
    state_.secondsPerSample = project.secondsPerSample;
    state_.emptyCells = project.emptyCells;
    return ReplayProjectViews(*graph_, *phase_, *pseudo_, state_, project.settings, project.axes.timeColumns,
                              project.strengths);
}

bool TForm1::openProject(const QString& path, std::optional<AxesChoice> axes, std::optional<double> secondsPerSample)
{
    ProjectFile project = LoadProjectFile(path, userDecimalSeparator());
    if (axes)
        project.axes.axes = *axes;
    if (secondsPerSample)
        project.secondsPerSample = *secondsPerSample;
    // One drawing at a time: a drawing in progress ends before its table goes.
    abortDrawings();
    followableFileShown(std::nullopt);
    graph_->redoAction()->setEnabled(false);
    if (state_.dataLoaded) {
        const DataTableModel::Change change(*model_);
        table_.Clear();
        emptyChoosers();
    } else {
        state_.graphHistory.clear();
    }
    state_.dataLoaded = true;
    ClearC2C3();
    if (graph_->clearAction()->isEnabled())
        graph_->clearAction()->trigger();
    if (!OpenProjPostr(std::move(project))) {
        // What is on screen now is neither the project opened before nor
        // the whole of this one: "Save project" must not write it over
        // either, so it asks for a name.
        state_.projectFileName.clear();
        return false;
    }
    state_.projectFileName = path;
    unsaved_ = false;
    setCaptionForFile(path);
    lock_->setConstructEnabled(phase_->constructButton(), true);
    lock_->setConstructEnabled(pseudo_->constructButton(), true);
    saveProjectAs_->setEnabled(true);
    saveProject_->setEnabled(false);
    return true;
}

bool TForm1::openCommandLineProject(const QString& path)
{
    if (!OpenProjPostr(LoadProjectFile(path, userDecimalSeparator())))
        return false;
    state_.projectFileName = path;
    unsaved_ = false;
    return true;
}

void TForm1::OpenProjectActionExecute()
{
    const std::optional<ChosenFile> file = desktop_.chooseFileToOpen(this, dialogTitles_.openProject, projectFilter());
    if (!file || !maySetAnalysisAside())
        return;
    // A project whose replay stopped part way was opened all the same.
    openProject(file->path);
    recent_->add(file->path);
}

void TForm1::saveProjectTo(const QString& path)
{
    // Nothing counts as saved until the file is on the disk: a failed
    // save leaves "Save project" ready for another try.
    try {
        SaveProjectFile(path, ProjectSettingLines(state_, table_), table_,
                        ProjectAxesLines(state_) + ProjectSampleIntervalLines(state_.secondsPerSample)
                            + ProjectStrengthLines(state_) + ProjectEmptyCellsLines(state_.emptyCells));
    } catch (...) {
        saveProject_->setEnabled(true);
        throw;
    }
    saveProject_->setEnabled(false);
    unsaved_ = false;
    recent_->add(path);
}

void TForm1::SaveProjectActionExecute()
{
    // Without a name the command asks for one; a cancelled dialog saves
    // nothing and so leaves the command as it was.
    if (state_.projectFileName.isEmpty()) {
        if (saveProjectAs_->isEnabled())
            SaveProjectasActionExecute();
        return;
    }
    saveProject_->setEnabled(false);
    saveProjectTo(state_.projectFileName);
}

void TForm1::SaveProjectasActionExecute()
{
    const std::optional<ChosenFile> file = desktop_.chooseFileToSave(this, dialogTitles_.saveProject, projectFilter());
    if (!file)
        return;
    QString name = file->path;
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + kProjectExtension;
    state_.projectFileName = name;
    saveProjectTo(name);
}
