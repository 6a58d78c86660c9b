/*
 * Carries a table through the window's three steps: read into the model, given a target path and
 * format, written out. Opening fills model_ and enables saving; the save dialog stores target_,
 * sets the format box and enables conversion; converting reads the format from the box and
 * triggers the matching action, which ends in convertTo. The enabled states and target_ keep these
 * steps in order, so a change to one handler must keep what the next relies on. Reading and
 * writing run inside RunCommand, with a wait cursor held for the file work alone.
 */
#include "ConverterWindow.h"
#include "AboutBox.h"
#include "ConverterNames.h"
#include "DataBaseNotice.h"
#include "FileDrop.h"
#include "Messages.h"
#include "Pictures.h"
#include "TableFiles.h"
#include "TableModel.h"
#include "TitleWidth.h"
#include "UserLocale.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QToolBar>
#include <algorithm>

namespace {

// The table the converter shows before anything is opened.
constexpr int kStartColumns = 5;
constexpr int kStartRows = 5;

// The busy cursor while a whole file is read or written inside one command.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one pop; the destructor
    // gives it even when the file work throws.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop the stack a second time and take away a cursor set elsewhere.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The index counts from 1, so 3 gives Text. Both 1 and any value outside 2 to 4 give Workbook, as
// the switch has no error case.
SourceKind kindOfOpenFilter(int filterIndex)
{
    switch (filterIndex) {
    case 2: return SourceKind::DataBase;
    case 3: return SourceKind::Text;
    case 4: return SourceKind::Delimited;
    default: return SourceKind::Workbook;
    }
}

}

void RunAction(QAction* action)
{
    if (action->isEnabled())
        action->trigger();
}

TForm1::TForm1(ConverterDialogs dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(std::move(dialogs)),
      model_(new TableModel(TDataTable(kStartColumns, kStartRows), this))
{
    setObjectName(ConverterNames::kWindow);
    AcceptFileDrops(this, [this](const QStringList& files) { openDroppedFiles(files); });
    setWindowTitle(QStringLiteral("\"TORVELL\" Converter"));

    openAction_ = makeAction(ConverterNames::kOpenAction, QStringLiteral("Open data base"), &TForm1::OpenActionExecute);
    openAction_->setIcon(Pictures::open());
    saveAction_ = makeAction(ConverterNames::kSaveAction, QStringLiteral("Save as..."), &TForm1::SaveActionExecute);
    saveAction_->setIcon(Pictures::save());
    // openTable enables this once a table has been read into the model.
    saveAction_->setEnabled(false);
    convertAction_ =
        makeAction(ConverterNames::kConvertAction, QStringLiteral("Convert"), &TForm1::ConvertActionExecute);
    convertAction_->setIcon(Pictures::convert());
    convertAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    // Waits for a target: SaveActionExecute enables it after a path is chosen, and openTable
    // disables it again when another table replaces the shown one.
    convertAction_->setEnabled(false);
    convTsdbAction_ = makeAction(ConverterNames::kConvertToDataBase, QStringLiteral("Convert To *.tsdb"),
                                 &TForm1::ConvTSDBActionExecute);
    convXlsAction_ = makeAction(ConverterNames::kConvertToWorkbook, QStringLiteral("Convert To *.xls"),
                                &TForm1::ConvXLSActionExecute);
    convCsvAction_ =
        makeAction(ConverterNames::kConvertToCsv, QStringLiteral("Convert To *.csv"), &TForm1::ConvCSVActionExecute);

    grid_ = new QTableView(this);
    grid_->setObjectName(ConverterNames::kGrid);
    grid_->setModel(model_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(64);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    // Rows keep the 20 pixels set above; with Fixed neither the user nor the cell contents change
    // them.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    setCentralWidget(grid_);

    // Both builders add the actions made above, so those must exist by now.
    buildMenus();
    buildToolBar();
    aboutBox_ = new TAboutBox(this);

    // Never narrower than the whole title needs, which the window manager
    // would otherwise cut in its middle.
    setMinimumWidth(TitleWidth(fontMetrics(), windowTitle()));
    // Relies on the minimum width set just before: a title needing 300 pixels leaves the width at
    // 489, one needing 600 makes it 600. The menu bar's height is added so that it does not eat
    // into the 295 pixels.
    resize(std::max(489, minimumWidth()), 295 + menuBar()->sizeHint().height());
    // rect().center() is the offset from the window's corner to its middle. On an available width
    // of 1920 starting at 0, a window 489 wide goes to 959 - 244 = 715.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QAction* TForm1::makeAction(ObjectName objectName, const QString& caption, void (TForm1::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    action->setToolTip(caption);
    action->setStatusTip(caption);
    // The window is both the action's parent and the receiver, so the action lives as long as the
    // window; the handler takes no argument and the signal's checked flag is dropped.
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TForm1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(ConverterNames::kFileMenu);
    file->addAction(openAction_);
    file->addAction(saveAction_);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("Exit"), this, &TForm1::Exit1Click);
    exit->setObjectName(ConverterNames::kExitItem);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(ConverterNames::kToolsMenu);
    tools->addAction(convertAction_);

    QMenu* service = menuBar()->addMenu(QStringLiteral("Service"));
    service->setObjectName(ConverterNames::kServiceMenu);
    hideToolbar_ = service->addAction(QStringLiteral("Hide toolbar"), this, &TForm1::Hidetoolbar1Click);
    hideToolbar_->setObjectName(ConverterNames::kHideToolbarItem);
    hideToolbar_->setCheckable(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(ConverterNames::kHelpMenu);
    QAction* about = help->addAction(QStringLiteral("About"), this, &TForm1::About1Click);
    about->setObjectName(ConverterNames::kAboutItem);
}

void TForm1::buildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(ConverterNames::kToolBar);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    // The 23 pixels less a margin of 1 above and below leave 21, enough for the format box of 20.
    toolBar_->setFixedHeight(23);
    toolBar_->layout()->setContentsMargins(1, 1, 1, 1);
    // Takes the toolbar out of the main window's own context menu, where hiding it would leave the
    // tick of "Hide toolbar" behind.
    toolBar_->toggleViewAction()->setVisible(false);
    toolBar_->addAction(openAction_);
    toolBar_->addAction(saveAction_);
    toolBar_->addSeparator();
    formatBox_ = new QComboBox(toolBar_);
    formatBox_->setObjectName(ConverterNames::kFormatBox);
    // The user can type here, so the text may be no known format; ConvertActionExecute checks it.
    formatBox_->setEditable(true);
    // Typed text never joins the list, which keeps the three items at the indexes 0 to 2 that
    // SaveActionExecute selects.
    formatBox_->setInsertPolicy(QComboBox::NoInsert);
    formatBox_->addItems({kDataBaseItem, kWorkbookItem, kDelimitedItem});
    formatBox_->setCurrentIndex(0);
    formatBox_->setFixedSize(67, 20);
    toolBar_->addWidget(formatBox_);
    toolBar_->addAction(convertAction_);
}

void TForm1::OpenActionExecute()
{
    const std::optional<ChosenFile> choice = dialogs_.open(this);
    if (!choice)
        return;
    // A delimited text file is read with the settings of the import
    // dialog; its Cancel leaves the shown table as it was.
    const SourceKind kind = kindOfOpenFilter(choice->filterIndex);
    // Stays default-built for the other kinds, which skip the import dialog.
    DelimitedTextChoice delimited;
    if (kind == SourceKind::Delimited) {
        std::optional<DelimitedTextChoice> chosen;
        // The import dialog reads the file while it is being built and can fail there, hence
        // RunCommand. The result is handed out through chosen, which is still empty if the dialog
        // gave no settings.
        RunCommand(this, [&] { chosen = dialogs_.importDelimited(this, choice->path, userDecimalSeparator()); });
        if (!chosen)
            return;
        delimited = *chosen;
    }
    openTable(kind, choice->path, delimited);
}

void TForm1::openCommandLineFile(const QString& path)
{
    const std::optional<SourceKind> kind = SourceKindOfPath(path);
    if (!kind) {
        ShowMessage(
            this, MessageKind::Error,
            QStringLiteral("Cannot tell the kind of \"%1\" by its extension.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    openTable(*kind, path);
}

void TForm1::openTable(SourceKind kind, const QString& path, const DelimitedTextChoice& delimited)
{
    RunCommand(this, [&] {
        // The new table replaces the shown one only once it is read whole;
        // a failed read changes nothing in the window.
        QString notice;
        // The inner lambda bounds the life of the wait cursor: it is gone before the notice below
        // opens a box. A throw from the reader leaves here, ahead of setTable.
        TDataTable table = [&] {
            const WaitCursor busy;
            return ReadTableFile(kind, path, userDecimalSeparator(), &notice, delimited);
        }();
        // A target picked for the earlier table does not carry over: Convert stays disabled until
        // the save dialog is answered again. On the first open loaded_ is false and the action is
        // left as it stands.
        if (loaded_)
            convertAction_->setEnabled(false);
        model_->setTable(std::move(table));
        loaded_ = true;
        saveAction_->setEnabled(true);
        // Shown last, when the new table is already in the grid and the actions are up to date.
        if (!notice.isEmpty())
            ShowMessage(this, MessageKind::Information, notice);
    });
}

void TForm1::SaveActionExecute()
{
    const std::optional<ChosenFile> choice = dialogs_.save(this, saveDefaultSuffix_);
    if (!choice)
        return;
    // Only remembered here; nothing is written until a conversion runs.
    target_ = choice->path;
    // Filter indexes count from 1 and box items from 0, so filter 3 selects item 2. The clamp
    // turns an index of 0 into item 0 instead of -1, which would clear the selection.
    formatBox_->setCurrentIndex(std::clamp(choice->filterIndex - 1, 0, 2));
    convertAction_->setEnabled(true);
}

void TForm1::ConvertActionExecute()
{
    // The text decides, not the current index, since a typed entry need not match the selected
    // item.
    const std::optional<TargetFormat> format = FormatOfBoxText(formatBox_->currentText());
    if (!format) {
        ShowMessage(this, MessageKind::Error,
                    QStringLiteral("\"%1\" is not a format to convert to: choose \"%2\", \"%3\" or \"%4\".")
                        .arg(formatBox_->currentText(), kDataBaseItem, kWorkbookItem, kDelimitedItem));
        return;
    }
    // Later save dialogs offer the extension of the format last converted to.
    switch (*format) {
    case TargetFormat::DataBase:
        saveDefaultSuffix_ = QStringLiteral("tsdb");
        RunAction(convTsdbAction_);
        break;
    case TargetFormat::Workbook:
        saveDefaultSuffix_ = QStringLiteral("xlsx");
        RunAction(convXlsAction_);
        break;
    case TargetFormat::Delimited:
        saveDefaultSuffix_ = QStringLiteral("csv");
        RunAction(convCsvAction_);
        break;
    }
}

void TForm1::convertTo(TargetFormat format)
{
    // No target has been chosen yet, so there is nowhere to write.
    if (target_.isEmpty())
        return;
    RunCommand(this, [&] {
        {
            // The inner block ends the wait cursor before the result box opens. If writing throws,
            // the lambda is left here and "Converting completed" is not shown.
            const WaitCursor busy;
            WriteTableFile(format, model_->table(), OutputPath(target_, format), userDecimalSeparator());
        }
        // What the file would not hold is said with the result, not in a box
        // of its own, in as many lines as a box shows on a screen.
        constexpr int kLinesShown = 12;
        // Only the data-base format is checked for losses; for the other two gaps stays empty and
        // the plain message is shown.
        const QString gaps = format == TargetFormat::DataBase
                                 ? DataBaseLossNotice(model_->table(), userDecimalSeparator(), kLinesShown)
                                 : QString();
        ShowMessage(this, MessageKind::Plain,
                    gaps.isEmpty() ? QStringLiteral("Converting completed")
                                   : QStringLiteral("Converting completed\n\n") + gaps);
    });
}

void TForm1::ConvTSDBActionExecute()
{
    convertTo(TargetFormat::DataBase);
}

void TForm1::ConvXLSActionExecute()
{
    convertTo(TargetFormat::Workbook);
}

void TForm1::ConvCSVActionExecute()
{
    convertTo(TargetFormat::Delimited);
}

void TForm1::Hidetoolbar1Click()
{
    toolBar_->setVisible(!toolBar_->isVisible());
    // The tick is set from the toolbar's state after the switch, so it replaces whatever the
    // checkable item did to itself on the click.
    hideToolbar_->setChecked(!toolBar_->isVisible());
}

void TForm1::About1Click()
{
    aboutBox_->exec();
}

void TForm1::Exit1Click()
{
    close();
}
