#pragma once
#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <optional>

class PictureArea;
class QAction;
class ColourSwatch;
class QSpinBox;

// The "Digitizing" tab: the user opens a bitmap picture of a graph, picks
// the graph's colour with a click, chooses the output file, and Digitize
// writes, for each column of the whole picture that holds the colour, the
// height of its highest pixel of that colour. The tolerance beside the
// swatch lets shades near the colour count as well (0, the start value, is
// the exact colour).
class DigitizingTab : public QWidget {
    Q_OBJECT
public:
    explicit DigitizingTab(QWidget* parent = nullptr);

    void ToolButton1Click();
    void Image1MouseDown(QPoint point);
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton9Click();

private:
    QAction* ToolButton1;
    QAction* ToolButton3;
    QAction* ToolButton4;
    QAction* ToolButton9;
    ColourSwatch* Panel1;
    QSpinBox* Tolerance;
    PictureArea* Image1;

    // The picked colour; none after a click beside the picture, where no
    // pixel of the picture can match. Black until a colour is picked.
    std::optional<QRgb> graphColor = qRgb(0, 0, 0);
    QImage pictureBitmap;
    QString digitizeFileName;
};
