#pragma once
#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class CalibrationBar;
class PictureArea;
class QAction;
class ColourSwatch;
class QSpinBox;

// The "Digitizing" tab: the user opens a picture of a graph, picks the
// graph's colour with a click, chooses the output file, and Digitize
// writes, for each column of the whole picture that holds the colour, the
// height of its highest pixel of that colour. The tolerance beside the
// swatch lets shades near the colour count as well (0, the start value, is
// the exact colour). With the axes calibrated (two marks on each, with
// their values) it writes the curve's x,y pairs in the axes' units as a
// CSV file instead. The picture scrolls and zooms.
class DigitizingTab : public QWidget {
    Q_OBJECT
public:
    explicit DigitizingTab(QChar userSeparator, QWidget* parent = nullptr);

    // The handlers keep the window layout's names: "Open picture", a click
    // on the picture, "Save as...", "Digitize" and "Clear".
    void ToolButton1Click();
    void Image1MouseDown(QPoint point);
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton9Click();

private:
    void showMarks();

    const QChar userSeparator_;
    QAction* save_;
    QAction* digitize_;
    QAction* clear_;
    ColourSwatch* swatch_;
    QSpinBox* tolerance_;
    CalibrationBar* calibrationBar_;
    PictureArea* pictureArea_;
    // Where each calibration mark was clicked, to draw it on the picture.
    std::array<std::optional<QPoint>, 4> markedAt_;

    // The picked colour; none after a click beside the picture, where no
    // pixel of the picture can match. Black until a colour is picked.
    std::optional<QRgb> graphColor_ = qRgb(0, 0, 0);
    QImage pictureBitmap_;
    // The file the next Digitize writes; empty when none is chosen.
    QString digitizeFileName_;
};
