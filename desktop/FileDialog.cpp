/*
 * Turns a FileDialog description into one modal run of a QFileDialog. The open and save builders
 * fill the description; RunFileDialog copies it into the box, sets the starting folder and lets
 * adjust have the last word before the box runs. The filter list also yields the kind under which
 * FolderMemory looks up and stores the folder.
 */
#include "FileDialog.h"
#include "FolderMemory.h"
#include <QFileDialog>

FileDialog FileDialog::open(QString title, QStringList filters)
{
    FileDialog dialog;
    dialog.title = std::move(title);
    dialog.filters = std::move(filters);
    return dialog;
}

FileDialog FileDialog::save(QString title, QStringList filters, QString defaultSuffix)
{
    FileDialog dialog = open(std::move(title), std::move(filters));
    dialog.mode = Mode::Save;
    dialog.defaultSuffix = std::move(defaultSuffix);
    return dialog;
}

std::optional<ChosenFile> RunFileDialog(QWidget* parent, const FileDialog& dialog,
                                        const std::function<void(QFileDialog&)>& adjust)
{
    QFileDialog box(parent, dialog.title);
    const bool saving = dialog.mode == FileDialog::Mode::Save;
    box.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
    box.setDefaultSuffix(dialog.defaultSuffix);
    if (!dialog.filters.isEmpty()) {
        box.setNameFilters(dialog.filters);
        // An index outside the list falls back to the first filter.
        box.selectNameFilter(dialog.filters.value(dialog.selectedFilter, dialog.filters.front()));
    }
    // Never the program's folder: the one last used for this kind of file.
    FolderMemory folders;
    const QString kind = FolderKindOfFilters(dialog.filters);
    box.setDirectory(folders.folderFor(kind));
    if (adjust)
        adjust(box);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    // A cancelled dialog has returned by now, so it leaves the remembered folder unchanged.
    folders.remember(kind, box.selectedFiles().front());
    // A filter not in the list gives -1, which is raised to 0 and reported as 1; the third filter,
    // at 2, is reported as 3.
    const qsizetype selected = dialog.filters.indexOf(box.selectedNameFilter());
    return ChosenFile{box.selectedFiles().front(), static_cast<int>(std::max<qsizetype>(selected, 0)) + 1};
}
