#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A file chosen in the open or save dialog, with the filter (from 1) that
// was selected.
struct FileChoice {
    QString path;
    int filterIndex = 1;
};

enum class MessageKind { Plain, Information, Error };

// Everything of the converter window that waits for the user, behind one
// replaceable set of functions, so window tests can answer dialogs and read
// message texts without a nested event loop.
struct ConverterDialogs {
    // The open dialog; nullopt when cancelled.
    std::function<std::optional<FileChoice>(QWidget* parent)> open;
    // The save dialog with its default extension ("" for none); nullopt when cancelled.
    std::function<std::optional<FileChoice>(QWidget* parent, const QString& defaultSuffix)> save;
    // A modal message box with one OK button.
    std::function<void(QWidget* parent, MessageKind kind, const QString& text)> message;

    // The real file dialogs and message boxes.
    static ConverterDialogs standard();
};

// The filters of the two dialogs, in their order.
extern const char* const kOpenFilters[3];
extern const char* const kSaveFilters[2];
