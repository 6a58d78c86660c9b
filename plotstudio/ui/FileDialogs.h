#pragma once
#include "FileDialog.h"
#include <QString>
#include <functional>

class QWidget;

// The open and save dialogs of Plot studio. They are run through one
// replaceable function, so tests choose files without a nested event loop.

// The drawing's save dialog.
const FileDialog& SaveDialog1();
// The picture's open dialog.
const FileDialog& OpenDialog1();
// The save dialog of the Digitizing and Creation tabs.
const FileDialog& SaveDialog2();
// The save dialog of a calibrated curve on the Digitizing tab.
const FileDialog& SaveDialog3();

using FileChooser = std::function<QString(QWidget* parent, const FileDialog& dialog)>;

// The chosen file's path, or the empty text when the user cancels.
QString ChooseFile(QWidget* parent, const FileDialog& dialog);

// Replaces the function that runs the dialogs; returns the previous one.
FileChooser SetFileChooser(FileChooser chooser);
