#pragma once
#include <QWidget>

class DrawingArea;
class QAction;

// The "Drawing" tab: the user draws a curve with the mouse and saves it as a
// series file named after the file, one value for each column that the
// curve crosses.
class DrawingTab : public QWidget {
    Q_OBJECT
public:
    explicit DrawingTab(QWidget* parent = nullptr);

    // The handlers keep the window layout's names: the drawing area's
    // mouse, "Save as..." and "Clear".
    void PaintBox1MouseDown(QPoint point);
    void PaintBox1MouseMove(QPoint point);
    void PaintBox1MouseUp();
    void save1Click();
    void ToolButton8Click();

private:
    QAction* save_;
    QAction* clear_;
    DrawingArea* area_;
    // A stroke is in progress.
    bool penDown_ = false;
};
