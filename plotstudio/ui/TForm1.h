#pragma once
#include <QMainWindow>

class CreationTab;
class DigitizingTab;
class DrawingTab;
class QAction;
class QTabWidget;
class TAboutBox;

// Plot studio's window: the "Drawing", "Digitizing" and "Creation" tabs
// under a menu of "Close", "Clear" and "About".
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QChar userSeparator, QWidget* parent = nullptr);

    void Close1Click();
    void Clear1Click();
    void About1Click();

private:
    QTabWidget* PageControl1;
    DrawingTab* drawing_;
    DigitizingTab* digitizing_;
    CreationTab* creation_;
    TAboutBox* AboutBox;
};
