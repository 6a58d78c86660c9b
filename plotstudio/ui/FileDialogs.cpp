#include "FileDialogs.h"
#include <QFileDialog>

namespace {

QString runDialog(QWidget* parent, const FileDialog& dialog)
{
    QFileDialog box(parent, dialog.title, QString(), dialog.filter);
    const bool saving = dialog.mode == FileDialog::Mode::Save;
    box.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setDefaultSuffix(dialog.defaultSuffix);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return QString();
    return box.selectedFiles().front();
}

FileChooser& currentChooser()
{
    static FileChooser chooser = runDialog;
    return chooser;
}

}

const FileDialog& SaveDialog1()
{
    static const FileDialog dialog{FileDialog::Mode::Save, QStringLiteral("Save"), QStringLiteral("TXT (*.txt)"),
                                   QStringLiteral("txt")};
    return dialog;
}

const FileDialog& OpenDialog1()
{
    static const FileDialog dialog{FileDialog::Mode::Open, QStringLiteral("Open picture"),
                                   QStringLiteral("Bitmap file (*.bmp)"), QString()};
    return dialog;
}

const FileDialog& SaveDialog2()
{
    static const FileDialog dialog{FileDialog::Mode::Save, QStringLiteral("Save as..."),
                                   QStringLiteral("TXT (*.txt)"), QStringLiteral("txt")};
    return dialog;
}

QString ChooseFile(QWidget* parent, const FileDialog& dialog)
{
    return currentChooser()(parent, dialog);
}

FileChooser SetFileChooser(FileChooser chooser)
{
    return std::exchange(currentChooser(), std::move(chooser));
}
