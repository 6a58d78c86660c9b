#pragma once
#include "ConversionFormat.h"
#include "ConverterDialogs.h"
#include "ObjectName.h"
#include "TableFiles.h"
#include <QMainWindow>

class QAction;
class QComboBox;
class QTableView;
class QToolBar;
class TAboutBox;
class TableModel;

// TForm1 (name kept for the window layout): the converter's main window.
// A table opened from a workbook, a data-base file or a text file, shown in
// a grid and written out as a data-base file or as a workbook. Use: open,
// "Save as..." (target and format), "Convert". Its handlers keep the
// layout's names: each action's Execute and each menu item's Click.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(ConverterDialogs dialogs = ConverterDialogs::standard(), QWidget* parent = nullptr);

    const TableModel& tableModel() const noexcept { return *model_; }

    void OpenActionExecute();
    // The file named on the command line, read as "Open data base" reads
    // the kind its extension tells; an extension of no kind is reported.
    void openCommandLineFile(const QString& path);
    void SaveActionExecute();
    void ConvertActionExecute();
    void ConvTSDBActionExecute();
    void ConvXLSActionExecute();
    void ConvCSVActionExecute();
    void Hidetoolbar1Click();
    void About1Click();
    void Exit1Click();

private:
    // A workbook, data-base or text file dropped on the window opens as
    // "Open data base" would open it; of several, the first, with a notice.
    void openDroppedFiles(const QStringList& files);
    QAction* makeAction(ObjectName objectName, const QString& caption, void (TForm1::*handler)());
    void buildMenus();
    void buildToolBar();
    void convertTo(TargetFormat format);
    // A delimited text file is read with `delimited` (detected settings by
    // default, as the command line opens it).
    void openTable(SourceKind kind, const QString& path, const DelimitedTextChoice& delimited = {});

    ConverterDialogs dialogs_;
    TableModel* model_;
    QTableView* grid_;
    QToolBar* toolBar_;
    QComboBox* formatBox_;
    TAboutBox* aboutBox_;
    QAction* openAction_;
    QAction* saveAction_;
    QAction* convertAction_;
    QAction* convTsdbAction_;
    QAction* convXlsAction_;
    QAction* convCsvAction_;
    QAction* hideToolbar_;
    bool loaded_ = false;
    QString target_;
    QString saveDefaultSuffix_;
};

// Triggers the action only when it is enabled, as a disabled command run
// from code does nothing.
void RunAction(QAction* action);
