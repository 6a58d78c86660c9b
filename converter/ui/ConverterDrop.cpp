// Files dropped on the converter's window.
#include "ConverterWindow.h"
#include "Messages.h"
#include <QFileInfo>

// The list must hold at least one file. The first goes the command line's way: its extension alone
// decides the kind, and delimited text is read with detected settings, without the import dialog.
void TForm1::openDroppedFiles(const QStringList& files)
{
    const QString& path = files.front();
    if (files.size() > 1)
        ShowMessage(this, MessageKind::Information,
                    QStringLiteral("%1 files were dropped; one is opened at a time: \"%2\".")
                        .arg(files.size())
                        .arg(QFileInfo(path).fileName()));
    openCommandLineFile(path);
}
