#pragma once
#include "DelimitedTextFile.h"
#include "FileDialog.h"
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The converter window's open and save dialogs, behind one replaceable set
// of functions, so window tests can answer them without a nested event
// loop. (Its message boxes go through Messages.h, as in every program.)
struct ConverterDialogs {
    // The open dialog; nullopt when cancelled.
    std::function<std::optional<ChosenFile>(QWidget* parent)> open;
    // The save dialog with its default extension ("" for none); nullopt when cancelled.
    std::function<std::optional<ChosenFile>(QWidget* parent, const QString& defaultSuffix)> save;
    // The import dialog of a delimited text file; nullopt when cancelled.
    std::function<std::optional<DelimitedTextChoice>(QWidget* parent, const QString& path, QChar decimalSeparator)>
        importDelimited;

    // The real file dialogs.
    static ConverterDialogs standard();
};

// The filters of the two dialogs, in their order.
extern const char* const kOpenFilters[4];
extern const char* const kSaveFilters[3];
