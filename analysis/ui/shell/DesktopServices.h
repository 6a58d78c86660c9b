#pragma once
#include "DelimitedTextFile.h"
#include "FileDialog.h"
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

// The answers to "Save the analysis as a project?".
enum class UnsavedAnswer { Save, Discard, Cancel };

// What the main window asks of the desktop: file dialogs, the question
// before an unsaved analysis is set aside, opening a
// document with its default viewer and starting a program. Tests replace
// them to drive the window without modal dialogs or outside processes.
struct DesktopServices {
    // filters: "Excel files|*.xls;*.xlsx|..." pairs of caption and patterns.
    std::function<std::optional<ChosenFile>(QWidget* parent, const QString& title, const QString& filters)>
        chooseFileToOpen;
    std::function<std::optional<ChosenFile>(QWidget* parent, const QString& title, const QString& filters)>
        chooseFileToSave;
    // The import dialog of a delimited text file; nullopt when cancelled.
    std::function<std::optional<DelimitedTextChoice>(QWidget* parent, const QString& path, QChar decimalSeparator)>
        chooseDelimitedImport;
    std::function<UnsavedAnswer(QWidget* parent, const QString& question)> askToSaveAnalysis;
    std::function<bool(const QUrl& document)> openDocument;
    std::function<bool(const QString& program)> startProgram;
};

// The import dialog's captions in the language shown.
struct DelimitedImportCaptions;
DelimitedImportCaptions DelimitedImportDialogCaptions();

// The real dialogs, QDesktopServices and detached processes.
DesktopServices SystemDesktopServices();

// "Caption|*.a;*.b|Other|*.c" as the file dialogs of this toolkit want it:
// "Caption (*.a *.b)", "Other (*.c)".
QStringList DialogFilters(const QString& filters);
