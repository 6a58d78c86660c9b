/*
 * Builds the main window: the menus, the three tabs and the About box, and connects the menu items
 * to their handlers. The tabs do their own work and the window calls into them only for clearing.
 * The help page is looked up beside the program and opened through openDocument_, a stored
 * function that by default asks the desktop to show it.
 */
#include "MainWindow.h"
#include "AboutBox.h"
#include "CreationTab.h"
#include "DigitizingTab.h"
#include "DrawingTab.h"
#include "Failure.h"
#include "ImageList.h"
#include "Messages.h"
#include "PlotStudioNames.h"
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

QMenu* addMenu(QMenuBar* bar, ObjectName name, const QString& caption)
{
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    return m;
}

// Adds an item with its picture and object name, and returns it so that the caller can connect it.
QAction* menuItem(QMenu* menu, ObjectName name, const QString& caption, ImageIndex picture)
{
    QAction* item = menu->addAction(ImageListIcon(picture), caption);
    item->setObjectName(name);
    return item;
}

}

TForm1::TForm1(QChar userSeparator, QWidget* parent)
    : QMainWindow(parent), openDocument_([](const QUrl& page) { return QDesktopServices::openUrl(page); })
{
    using namespace PlotStudioNames;
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("Plot studio"));
    setWindowIcon(QIcon(ProgramPicture()));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QMenu* file = addMenu(menuBar(), kFileMenu, QStringLiteral("File"));
    connect(menuItem(file, kCloseItem, QStringLiteral("Close"), ImageIndex::Close), &QAction::triggered, this,
            &TForm1::Close1Click);
    QMenu* edit = addMenu(menuBar(), kEditMenu, QStringLiteral("Edit"));
    connect(menuItem(edit, kClearItem, QStringLiteral("Clear"), ImageIndex::Clear), &QAction::triggered, this,
            &TForm1::Clear1Click);
    QMenu* help = addMenu(menuBar(), kHelpMenu, QStringLiteral("Help"));
    QAction* helpPage = help->addAction(QStringLiteral("Plot studio help"));
    helpPage->setObjectName(kHelpPageItem);
    helpPage->setShortcut(QKeySequence(Qt::Key_F1));
    // openHelpPage reports problems by throwing Failure, and Qt does not support exceptions
    // leaving a slot, so it runs inside RunCommand.
    connect(helpPage, &QAction::triggered, this, [this] { RunCommand(this, [this] { openHelpPage(); }); });
    connect(menuItem(help, kAboutItem, QStringLiteral("About"), ImageIndex::About), &QAction::triggered, this,
            &TForm1::About1Click);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(kTabs);
    drawing_ = new DrawingTab(tabs_);
    drawing_->setObjectName(kDrawingTab);
    digitizing_ = new DigitizingTab(userSeparator, tabs_);
    digitizing_->setObjectName(kDigitizingTab);
    creation_ = new CreationTab(userSeparator, tabs_);
    creation_->setObjectName(kCreationTab);
    // A page fills its own background with the window's white palette colour instead of letting
    // the tab widget's style show through.
    for (QWidget* page :
         {static_cast<QWidget*>(drawing_), static_cast<QWidget*>(digitizing_), static_cast<QWidget*>(creation_)})
        page->setAutoFillBackground(true);
    tabs_->addTab(drawing_, QStringLiteral("Drawing"));
    tabs_->addTab(digitizing_, QStringLiteral("Digitizing"));
    tabs_->addTab(creation_, QStringLiteral("Creation"));
    tabs_->setCurrentWidget(drawing_);
    setCentralWidget(tabs_);

    aboutBox_ = new TAboutBox(this);

    // The client area below the menu is 754 by 465 at start.
    resize(754, 465 + menuBar()->sizeHint().height());
    setMinimumSize(500, 300);
    // There may be no screen, and then the window system chooses the place. A frame 754 wide on an
    // available area 1920 wide starts at x 583.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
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
    if (tabs_->currentWidget() == drawing_)
        drawing_->ToolButton8Click();
    else
        digitizing_->ToolButton9Click();
}

void TForm1::About1Click()
{
    aboutBox_->exec();
}

void TForm1::openHelpPage()
{
    // Takes the first of the user's interface languages: "ru-RU" selects the Russian page. An
    // empty list yields an empty text and so the English page.
    const bool russian = QLocale::system().uiLanguages().value(0).startsWith(u"ru");
    const QString page = russian ? QStringLiteral("Help/Rus/Plot studio help rus.htm")
                                 : QStringLiteral("Help/Eng/Plot studio help eng.htm");
    // The path starts from the program's folder, since the current directory can be anywhere.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(page);
    // Checked before opening, so that a missing page and a missing viewer give different messages.
    if (!QFileInfo(path).isFile())
        throw Failure(QStringLiteral("The help page \"%1\" is missing; reinstall Plot studio.").arg(path));
    if (!openDocument_(QUrl::fromLocalFile(path)))
        throw Failure(QStringLiteral("No program is set up to show the help page \"%1\".").arg(path));
}
