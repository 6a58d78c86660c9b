#pragma once
// A main window driven as a user would, with the desktop replaced: the
// open and save dialogs answer with what the test chose, documents and
// programs are only recorded, and message boxes are collected as texts.
#include "DataTable.h"
#include "DesktopServices.h"
#include "MainWindow.h"
#include "Messages.h"
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

struct TableColumn {
    QString name;
    QStringList values;
};

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    TForm1& window() { return *window_; }
    template <class T>
    T* find(const QString& name) const
    {
        return window_->findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return find<QAction>(name); }

    // Writes a data-base file of the columns into the fixture's folder.
    QString writeDataBase(const QString& fileName, const std::vector<TableColumn>& columns) const;
    QString writeFile(const QString& fileName, const QStringList& lines) const;
    QString path(const QString& fileName) const { return dir_.filePath(fileName); }

    // Runs "Open data base" with the dialog answering this file and filter.
    void open(const QString& path, int filterIndex);
    // Runs "Open project" with the dialog answering this file.
    void openProject(const QString& path);
    // The save dialog's next answer (empty: the user cancels) and the
    // filter it reports chosen (1-based).
    void answerSave(const QString& name, int filterIndex = 1)
    {
        saveAnswer_ = name;
        saveFilter_ = filterIndex;
    }

    // Numbers 1 .. n as the table's texts.
    static QStringList counting(int n);
    // A decimal number in the user's form.
    static QString number(double value);

    // The import dialog's answer for a delimited text file (nullopt: the
    // user cancels; by default OK with the detected settings), and the
    // files it was shown for.
    std::optional<DelimitedTextChoice> importAnswer = DelimitedTextChoice{};
    QStringList importedFiles;

    QStringList messages;
    // The answer to "Save the analysis as a project?", and how often it
    // was asked.
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
    int unsavedQuestions = 0;
    // The filters the open dialog offered last.
    QString offeredOpenFilters;
    std::vector<QUrl> openedDocuments;
    QStringList startedPrograms;

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> window_;
    std::optional<ChosenFile> openAnswer_;
    QString saveAnswer_;
    int saveFilter_ = 1;
};

// Clicks a check box or radio button on its indicator, where a user clicks it.
void ClickIndicator(QAbstractButton* button);
// Clicks a button or radio button in its middle.
void Click(QWidget* widget);
// The notice line of the view a chart is drawn in, which stands beside it.
QLabel* NoticeBeside(const QWidget* chart);
