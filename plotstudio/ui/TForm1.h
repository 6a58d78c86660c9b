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

// Plot studio's window: the "Drawing", "Digitizing" and "Creation" tabs
// under a menu of "Close", "Clear", "Plot studio help" and "About".
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QChar userSeparator, QWidget* parent = nullptr);

    void Close1Click();
    void Clear1Click();
    void About1Click();
    // Opens the help page beside the program: the Russian one when the
    // user's language is Russian, the English one otherwise.
    void Help2Click();

    // How a document is opened with the desktop's default viewer; tests
    // replace it.
    void setDocumentOpener(std::function<bool(const QUrl&)> open) { openDocument_ = std::move(open); }

private:
    QTabWidget* PageControl1;
    DrawingTab* drawing_;
    DigitizingTab* digitizing_;
    CreationTab* creation_;
    TAboutBox* AboutBox;
    std::function<bool(const QUrl&)> openDocument_;
};
