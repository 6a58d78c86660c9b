/*
 * Turns a plain description of an open or save dialog into a modal QFileDialog and reports the
 * choice. The starting folder and filter come from two memories under keys derived from the filter
 * list, and are written back only once a file has been accepted, so a cancelled dialog changes
 * neither.
 */
#include "FileDialog.h"
#include "FilterMemory.h"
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
    // Never the program's folder, nor always the first filter: the folder
    // last used for this kind of file, the filter this dialog was left on.
    FolderMemory folders;
    FilterMemory filters;
    const QString kind = FolderKindOfFilters(dialog.filters);
    // Opening and saving share one folder per kind of file, but the prefix keeps their last
    // filters apart.
    const QString filterDialog = (saving ? QStringLiteral("save ") : QStringLiteral("open ")) + kind;
    if (!dialog.filters.isEmpty()) {
        box.setNameFilters(dialog.filters);
        const int remembered = dialog.remembersFilter ? filters.filterFor(filterDialog, dialog.filters) : -1;
        const int selected = remembered >= 0 ? remembered : dialog.selectedFilter;
        // An index outside the list falls back to the first filter; front() is evaluated even for
        // a good index, so the list must not be empty here.
        box.selectNameFilter(dialog.filters.value(selected, dialog.filters.front()));
    }
    box.setDirectory(folders.folderFor(kind));
    // Comes after the settings above, so adjust can override them.
    if (adjust)
        adjust(box);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    folders.remember(kind, box.selectedFiles().front());
    if (dialog.remembersFilter && !dialog.filters.isEmpty())
        filters.remember(filterDialog, box.selectedNameFilter());
    // The third filter has index 2 and is returned as 3; a filter not in the list gives -1, raised
    // to 0 and returned as 1.
    const qsizetype selected = dialog.filters.indexOf(box.selectedNameFilter());
    return ChosenFile{box.selectedFiles().front(), static_cast<int>(std::max<qsizetype>(selected, 0)) + 1};
}
