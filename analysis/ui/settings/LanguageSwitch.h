#pragma once
#include <QStringList>

class QTabWidget;
class QWidget;
struct FileDialogTitles;

// The windows whose captions a language file reaches.
struct LanguageWindows {
    QWidget* main;
    // The main window's tabs, which the lines address as "TabSheet1" ...
    QTabWidget* pages;
    QWidget* options;
    QWidget* about;
    FileDialogTitles* dialogTitles;
};

// Gives every caption, hint and dialog title that a language file reaches
// its line (a file checked whole beforehand: at least 54 lines). Lines 0-33
// and 51 go to the main window, 34-39 to the About box's labels, 40-50, 52
// and 53 to the options dialog; many controls share a line, taking its text
// from the control that received it. Hints and window or dialog titles
// show a caption's text without its access-key "&". The lines after the
// first 54 are the added captions (AddedCaptions), loaded last. A control
// that its name finds not exactly once is skipped with a warning (and so
// are the controls sharing its line when it is the line's first target).
void ApplyLanguage(const QStringList& lines, const LanguageWindows& windows);
