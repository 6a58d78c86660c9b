/*
 * Describes the program's file dialogs, each built on first use and kept until the program ends,
 * and runs them through one function that can be exchanged.
 */
#include "FileDialogs.h"

namespace {

QString runDialog(QWidget* parent, const FileDialog& dialog)
{
    const std::optional<ChosenFile> chosen = RunFileDialog(parent, dialog);
    // A cancelled dialog becomes the empty text, which callers test with isEmpty.
    return chosen ? chosen->path : QString();
}

// Returns a reference, so that SetFileChooser can replace the stored function in place.
FileChooser& currentChooser()
{
    static FileChooser chooser = runDialog;
    return chooser;
}

}

const FileDialog& SaveDialog1()
{
    static const FileDialog dialog =
        FileDialog::save(QStringLiteral("Save"), {QStringLiteral("TXT (*.txt)")}, QStringLiteral("txt"));
    return dialog;
}

const FileDialog& OpenDialog1()
{
    static const FileDialog dialog = FileDialog::open(
        QStringLiteral("Open picture"),
        {QStringLiteral("Picture (*.bmp *.png *.jpg *.jpeg *.gif)"), QStringLiteral("Bitmap file (*.bmp)")});
    return dialog;
}

const FileDialog& SaveDialog2()
{
    static const FileDialog dialog =
        FileDialog::save(QStringLiteral("Save as..."), {QStringLiteral("TXT (*.txt)")}, QStringLiteral("txt"));
    return dialog;
}

const FileDialog& SaveDialog3()
{
    static const FileDialog dialog =
        FileDialog::save(QStringLiteral("Save as..."), {QStringLiteral("CSV (*.csv)")}, QStringLiteral("csv"));
    return dialog;
}

QString ChooseFile(QWidget* parent, const FileDialog& dialog)
{
    return currentChooser()(parent, dialog);
}

FileChooser SetFileChooser(FileChooser chooser)
{
    // Pass the returned function back in to restore the earlier behaviour. An empty one would make
    // the next ChooseFile throw std::bad_function_call.
    return std::exchange(currentChooser(), std::move(chooser));
}
