/*
 * Builds the calibration and zoom row and keeps most of its state in the widgets: the checked
 * button is the armed mark, and the fields, boxes and zoom list hold the rest. A clicked pixel
 * goes into calibration_ at once through setMark, but the typed values and log flags are copied
 * there only when calibration() is called. Marks are cast to and from the indexes 0 to 3, so the
 * arrays here must keep the order of PictureCalibration::Mark.
 */
#include "CalibrationBar.h"
#include "PlotStudioNames.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The object names of each mark's button and value field, in the order of
// the marks.
constexpr ObjectName kMarkButtons[] = {PlotStudioNames::kMarkX1, PlotStudioNames::kMarkX2, PlotStudioNames::kMarkY1,
                                       PlotStudioNames::kMarkY2};
constexpr ObjectName kMarkValues[] = {PlotStudioNames::kValueX1, PlotStudioNames::kValueX2, PlotStudioNames::kValueY1,
                                      PlotStudioNames::kValueY2};
// The positions match the items of the zoom list, and stepZoom needs them in ascending order.
// kNaturalSize must follow any change here.
constexpr int kZooms[] = {25, 50, 100, 200, 400};
constexpr int kNaturalSize = 2;  // the index of 100 %

QString markCaption(int k, std::optional<int> pixel)
{
    const QString name = PictureCalibration::markName(static_cast<PictureCalibration::Mark>(k));
    return pixel ? QStringLiteral("%1: %2").arg(name).arg(*pixel) : name;
}

// A push button, so that it shows as one to press (and pressed while it
// waits for the click on the picture), as narrow as its text: the bar's
// other controls keep their room.
void setMarkText(QPushButton* button, const QString& text)
{
    // The width is fixed to the current text, so every change of caption has to come through here;
    // otherwise a longer one such as a name with its pixel would be cut off.
    button->setText(text);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 16);
}

}

CalibrationBar::CalibrationBar(QWidget* parent) : QToolBar(parent)
{
    using namespace PlotStudioNames;
    setObjectName(kCalibrationBar);
    setMovable(false);
    auto* axes = new QLabel(QStringLiteral(" Axes "), this);
    axes->setObjectName(kAxesLabel);
    axes->setToolTip(
        QStringLiteral("Calibrate the axes to read the curve in the graph's units: press X1 and click a "
                       "point of the horizontal axis, type its value; the same for X2, Y1 and Y2"));
    addWidget(axes);
    for (int k = 0; k < 4; ++k) {
        const QString name = PictureCalibration::markName(static_cast<PictureCalibration::Mark>(k));
        auto* button = new QPushButton(this);
        button->setObjectName(kMarkButtons[k]);
        button->setCheckable(true);
        setMarkText(button, name);
        button->setToolTip(k < 2 ? QStringLiteral("Click a point of the horizontal axis whose value you know")
                                 : QStringLiteral("Click a point of the vertical axis whose value you know"));
        // Unchecking the others runs this handler again for each that was on, with `on` false, and
        // the early return ends it there. At most one button is thus armed, and pressing the armed
        // one again leaves none.
        connect(button, &QPushButton::toggled, this, [this, k](bool on) {
            if (!on)
                return;
            for (int other = 0; other < 4; ++other)
                if (other != k)
                    markButtons_[other]->setChecked(false);
        });
        addWidget(button);
        markButtons_[k] = button;
        auto* value = new QLineEdit(this);
        value->setObjectName(kMarkValues[k]);
        value->setFixedWidth(56);
        value->setToolTip(QStringLiteral("The value of the axis at %1").arg(name));
        addWidget(value);
        values_[k] = value;
        if (k == 1 || k == 3) {
            auto* log = new QCheckBox(QStringLiteral("log"), this);
            log->setObjectName(k == 1 ? kLogX : kLogY);
            log->setToolTip(k == 1 ? QStringLiteral("The horizontal axis is logarithmic")
                                   : QStringLiteral("The vertical axis is logarithmic"));
            addWidget(log);
            (k == 1 ? logX_ : logY_) = log;
            addSeparator();
        }
    }
    auto* zoomLabel = new QLabel(QStringLiteral(" Zoom "), this);
    zoomLabel->setObjectName(kZoomLabel);
    addWidget(zoomLabel);
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(kZoom);
    zoom_->setToolTip(QStringLiteral("The picture's zoom (Ctrl and the mouse wheel on the picture)"));
    for (const int percent : kZooms)
        zoom_->addItem(QStringLiteral("%1%").arg(percent));
    // Set before the connection below, so building the bar emits no zoomChanged.
    zoom_->setCurrentIndex(kNaturalSize);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { emit zoomChanged(zoom()); });
    addWidget(zoom_);
}

std::optional<PictureCalibration::Mark> CalibrationBar::armedMark() const
{
    for (int k = 0; k < 4; ++k)
        if (markButtons_[k]->isChecked())
            return static_cast<PictureCalibration::Mark>(k);
    return std::nullopt;
}

void CalibrationBar::setMark(PictureCalibration::Mark mark, int pixel)
{
    calibration_.marks[mark].pixel = pixel;
    setMarkText(markButtons_[mark], markCaption(mark, pixel));
    // Disarming comes last and triggers only the handler's early return; the next click then sets
    // no mark until a button is pressed again.
    markButtons_[mark]->setChecked(false);
}

const PictureCalibration& CalibrationBar::calibration()
{
    // The values are passed on as typed, without being parsed. The returned reference is to the
    // member, so later edits show in it only after another call.
    for (int k = 0; k < 4; ++k)
        calibration_.marks[k].valueText = values_[k]->text();
    calibration_.logX = logX_->isChecked();
    calibration_.logY = logY_->isChecked();
    return calibration_;
}

void CalibrationBar::clear()
{
    // The log boxes and the zoom keep their settings, and the next calibration() reads the log
    // flags back from the boxes.
    calibration_ = PictureCalibration();
    for (int k = 0; k < 4; ++k) {
        markButtons_[k]->setChecked(false);
        setMarkText(markButtons_[k], markCaption(k, std::nullopt));
        values_[k]->clear();
    }
}

double CalibrationBar::zoom() const
{
    // A factor rather than a percentage: index 1, 50 %, gives 0.5.
    return kZooms[zoom_->currentIndex()] / 100.0;
}

void CalibrationBar::stepZoom(int steps)
{
    // From 200 % (index 3), 3 steps up would be index 6 and stop at 4, 400 %. At either end the
    // index stays as it is, so no zoomChanged follows.
    zoom_->setCurrentIndex(std::clamp(zoom_->currentIndex() + steps, 0, static_cast<int>(std::size(kZooms)) - 1));
}
