#pragma once
#include <QString>
#include <QStringList>

// The folder each kind of file was last opened from or saved to, so that
// the next dialog for that kind starts there. The three programs share it:
// a workbook opened in the converter sends the analysis program's next
// data dialog to the same folder.
//
// Kept in the settings store under "SoftWare" / "Torvell System" /
// "Folders", one text value per kind; without the installation's key the
// folders are remembered for the run only. The first time, or when the
// remembered folder is gone, a dialog starts in the user's home folder.
class FolderMemory {
public:
    explicit FolderMemory(QString storeRoot);
    // The store of the user.
    FolderMemory();

    QString folderFor(const QString& kind) const;
    // Remembers the folder of a chosen file. A store that cannot be written
    // costs only the memory beyond this run, never the file the user chose.
    void remember(const QString& kind, const QString& chosenFile);

private:
    QString root_;
};

// The kind of file a dialog serves, told by the first pattern of its first
// filter ("Excel files (*.xls *.xlsx)" → "xls"): each dialog of a kind of
// file offers that kind first.
QString FolderKindOfFilters(const QStringList& filters);
