/*
 * Builds the main window with its menus, three tabs and About box, and carries out the menu
 * commands. Clearing is passed on to a tab, while the help command finds a page on disk and gives
 * it to openDocument_. Help failures are thrown as Failure, and the menu runs that command through
 * RunCommand, which shows them.
 */
#include "TForm1.h"
#include "CreationTab.h"
#include "DigitizingTab.h"
#include "DrawingTab.h"
#include "ImageList.h"
#include "Failure.h"
#include "Messages.h"
#include "TAboutBox.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

namespace {

// Adds an item with its picture and an object name by which it can be found, and returns it for
// the caller to connect.
QAction* menuItem(QMenu* menu, const char* name, const QString& caption, ImageIndex picture)
{
    QAction* item = menu->addAction(ImageListIcon(picture), caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

}

// The opener starts as the desktop's own and can be replaced through setDocumentOpener before help
// is asked for.
TForm1::TForm1(QChar userSeparator, QWidget* parent)
    : QMainWindow(parent), openDocument_([](const QUrl& page) { return QDesktopServices::openUrl(page); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Plot studio"));
    setWindowIcon(QIcon(ProgramPicture()));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    connect(menuItem(file, "Close1", QStringLiteral("Close"), ImageIndex::Close), &QAction::triggered, this,
            &TForm1::Close1Click);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    connect(menuItem(edit, "Clear1", QStringLiteral("Clear"), ImageIndex::Clear), &QAction::triggered, this,
            &TForm1::Clear1Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction* helpPage = help->addAction(QStringLiteral("Plot studio help"));
    helpPage->setObjectName(QStringLiteral("Help2"));
    helpPage->setShortcut(QKeySequence(Qt::Key_F1));
    // Help2Click can throw, and an exception must not escape into Qt's event loop, so it runs
    // under the general handler.
    connect(helpPage, &QAction::triggered, this, [this] { RunCommand(this, [this] { Help2Click(); }); });
    connect(menuItem(help, "About1", QStringLiteral("About"), ImageIndex::About), &QAction::triggered, this,
            &TForm1::About1Click);

    // The window owns the tab widget, which in turn owns the pages, so nothing here is deleted by
    // hand.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    drawing_ = new DrawingTab(PageControl1);
    drawing_->setObjectName(QStringLiteral("TabSheet1"));
    digitizing_ = new DigitizingTab(userSeparator, PageControl1);
    digitizing_->setObjectName(QStringLiteral("TabSheet2"));
    creation_ = new CreationTab(userSeparator, PageControl1);
    creation_->setObjectName(QStringLiteral("TabSheet3"));
    for (QWidget* page : {static_cast<QWidget*>(drawing_), static_cast<QWidget*>(digitizing_),
                          static_cast<QWidget*>(creation_)})
        page->setAutoFillBackground(true);
    PageControl1->addTab(drawing_, QStringLiteral("Drawing"));
    PageControl1->addTab(digitizing_, QStringLiteral("Digitizing"));
    PageControl1->addTab(creation_, QStringLiteral("Creation"));
    PageControl1->setCurrentWidget(drawing_);
    setCentralWidget(PageControl1);

    // Made once and shown again on each request; as a child it goes with the window.
    AboutBox = new TAboutBox(this);

    // The client area below the menu is 754 by 465 at start.
    resize(754, 465 + menuBar()->sizeHint().height());
    setMinimumSize(500, 300);
    // Without a screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // Centred in the part of the screen that task bars leave free: in an area 1920 wide that
        // starts at 0, a frame 754 wide gets its left edge at 583.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::Close1Click()
{
    close();
}

void TForm1::Clear1Click()
{
    // Uses the handler of the tab's own button, so the Drawing tab's buttons are switched off
    // along with the wipe.
    if (PageControl1->currentWidget() == drawing_)
        drawing_->ToolButton8Click();
    else
        digitizing_->ToolButton9Click();
}

void TForm1::About1Click()
{
    // Blocks until the box is closed.
    AboutBox->exec();
}

void TForm1::Help2Click()
{
    // Only the first preferred language counts: "ru-RU" selects the Russian page. An empty list
    // gives an empty text and so the English one.
    const bool russian = QLocale::system().uiLanguages().value(0).startsWith(u"ru");
    const QString page = russian ? QStringLiteral("Help/Rus/Plot studio help rus.htm")
                                 : QStringLiteral("Help/Eng/Plot studio help eng.htm");
    // Taken from the program's own directory, so the directory it was started from does not
    // matter.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(page);
    // Checked before opening, so that a missing page and a missing viewer get different messages.
    if (!QFileInfo(path).isFile())
        throw Failure(QStringLiteral("The help page \"%1\" is missing; reinstall Plot studio.").arg(path));
    // The path becomes a file URL, which takes care of the spaces in the page's name.
    if (!openDocument_(QUrl::fromLocalFile(path)))
        throw Failure(QStringLiteral("No program is set up to show the help page \"%1\".").arg(path));
}
