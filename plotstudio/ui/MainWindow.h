#pragma once
#include <QMainWindow>
#include <QUrl>
#include <functional>

class CreationTab;
class DigitizingTab;
class DrawingTab;
class QAction;
class QTabWidget;
class TAboutBox;

// TForm1 (name kept for the window layout): Plot studio's main window.
// It holds the "Drawing", "Digitizing" and "Creation" tabs under a menu of
// "Close", "Clear", "Plot studio help" and "About"; its handlers keep the
// layout's names too.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QChar userSeparator, QWidget* parent = nullptr);

    void Close1Click();
    void Clear1Click();
    void About1Click();
    // Opens the help page beside the program: the Russian one when the
    // user's language is Russian, the English one otherwise.
    void openHelpPage();

    // How a document is opened with the desktop's default viewer; tests
    // replace it.
    void setDocumentOpener(std::function<bool(const QUrl&)> open) { openDocument_ = std::move(open); }

private:
    QTabWidget* tabs_;
    DrawingTab* drawing_;
    DigitizingTab* digitizing_;
    CreationTab* creation_;
    TAboutBox* aboutBox_;
    std::function<bool(const QUrl&)> openDocument_;
};
