// Files dropped on the converter's window.
#include "ConverterWindow.h"
#include "Messages.h"
#include <QDir>
#include <QFileInfo>

void TForm1::openDroppedFiles(const QStringList& files)
{
    const QString& path = files.front();
    if (files.size() > 1)
        ShowMessage(this, MessageKind::Information,
                    QStringLiteral("%1 files were dropped; one is opened at a time: \"%2\".")
                        .arg(files.size())
                        .arg(QFileInfo(path).fileName()));
    const std::optional<SourceKind> kind = SourceKindOfPath(path);
    if (!kind) {
        ShowMessage(this, MessageKind::Information,
                    QStringLiteral("\"%1\" is not a workbook, data base or text file.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    openFile(path, *kind);
}
