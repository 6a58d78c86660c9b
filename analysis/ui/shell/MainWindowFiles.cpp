// The main window's ways to a file besides the open dialogs: a file dropped
// on the window or chosen from "Recent files"; and the question before an
// unsaved analysis gives way to another.
#include "AddedCaptions.h"
#include "FileKind.h"
#include "MainWindow.h"
#include "Messages.h"
#include "RecentFilesMenu.h"
#include <QDir>
#include <QFileInfo>

bool TForm1::maySetAnalysisAside()
{
    if (!unsaved_)
        return true;
    const QString question = AddedCaption("UnsavedAnalysisQuestion", "Save the analysis as a project?");
    switch (desktop_.askToSaveAnalysis(this, question)) {
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    case UnsavedAnswer::Save: break;
    }
    // A save dialog cancelled, or a save that failed, keeps the analysis.
    return RunCommand(this, [this] { SaveProjectActionExecute(); }) && !unsaved_;
}

void TForm1::openFileOfItsKind(const QString& path)
{
    RunCommand(this, [&] {
        const FileKind kind = FileKindOf(path);
        if (kind == FileKind::None) {
            ShowMessage(this, MessageKind::Information,
                        AddedCaption("OpenedFileOfNoKind", "\"%1\" is not a workbook, data base, text file or project.")
                            .arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (!maySetAnalysisAside())
            return;
        if (kind == FileKind::Project) {
            openProject(path);
            recent_->add(path);
            return;
        }
        // The reader the open dialog's filter of that kind would pick.
        const OpenFilter filter = kind == FileKind::Workbook    ? OpenFilter::Workbook
                                  : kind == FileKind::DataBase  ? OpenFilter::DataBase
                                  : kind == FileKind::Delimited ? OpenFilter::Delimited
                                                                : OpenFilter::Text;
        openDataFile(ChosenFile{path, static_cast<int>(filter)});
    });
}

void TForm1::openDroppedFiles(const QStringList& files)
{
    if (files.size() > 1)
        ShowMessage(this, MessageKind::Information,
                    AddedCaption("DroppedSeveralFiles", "%1 files were dropped; one is opened at a time: \"%2\".")
                        .arg(files.size())
                        .arg(QFileInfo(files.front()).fileName()));
    openFileOfItsKind(files.front());
}
