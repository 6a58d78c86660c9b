#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// One open or save dialog as a program asks for it.
struct FileDialog {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QStringList filters;     // "Caption (*.a *.b)", in the order offered
    int selectedFilter = 0;  // the filter the dialog opens on the first time, from 0
    QString defaultSuffix;   // added to a typed name without extension
    bool confirmOverwrite = true;
    // Starts on the filter last chosen in this dialog; off where the program
    // picks the filter from a choice made elsewhere.
    bool remembersFilter = true;

    static FileDialog open(QString title, QStringList filters);
    // Opens on the first filter.
    static FileDialog save(QString title, QStringList filters, QString defaultSuffix = {});
};

// A file chosen in a dialog, with the filter (from 1) that was selected.
struct ChosenFile {
    QString path;
    int filterIndex = 1;
};

// Runs the dialog modally; nullopt when the user cancels. The dialog starts
// in the folder last used for its kind of file (FolderMemory), on the filter
// it was last left on (FilterMemory; selectedFilter the first time), and
// remembers both. adjust, when
// given, is called on the dialog just before it is shown, for what a
// program adds of its own (for example an extension that follows the
// selected filter).
std::optional<ChosenFile> RunFileDialog(QWidget* parent, const FileDialog& dialog,
                                        const std::function<void(QFileDialog&)>& adjust = {});
