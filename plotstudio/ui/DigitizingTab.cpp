/*
 * Leads the user from a picture of a graph to a file of its curve. Opening a picture enables the
 * choice of an output file, and that choice enables Digitize, which scans the picture, writes the
 * file and resets the tab. Clicks on the picture in between set either an armed calibration mark
 * or the graph colour. Each mark is kept twice, as a coordinate in the calibration bar and as the
 * clicked point in markedAt_, so the two are cleared together. A blank calibration gives a series
 * of heights, any other a CSV file of points.
 */
#include "DigitizingTab.h"
#include "CalibratedCurve.h"
#include "CalibrationBar.h"
#include "ColourSwatch.h"
#include "ColumnScan.h"
#include "FileDialogs.h"
#include "Messages.h"
#include "PictureArea.h"
#include "PictureFile.h"
#include "SeriesFile.h"
#include "TabToolBar.h"
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

DigitizingTab::DigitizingTab(QChar userSeparator, QWidget* parent)
    : QWidget(parent)
    , userSeparator_(userSeparator)
{
    auto* toolBar = new TabToolBar(this);
    ToolButton1 = toolBar->addButton(QStringLiteral("ToolButton1"), ImageIndex::OpenPicture, QStringLiteral("Open picture"));
    ToolButton3 = toolBar->addButton(QStringLiteral("ToolButton3"), ImageIndex::Save, QStringLiteral("Save as..."));
    toolBar->addSeparator();
    ToolButton4 = toolBar->addButton(QStringLiteral("ToolButton4"), ImageIndex::Digitize, QStringLiteral("Digitize"));
    toolBar->addSeparator();
    ToolButton9 = toolBar->addButton(QStringLiteral("ToolButton9"), ImageIndex::Clear, QStringLiteral("Clear"));
    // Nothing can be saved, digitized or cleared until ToolButton1Click has loaded a picture.
    ToolButton3->setEnabled(false);
    ToolButton4->setEnabled(false);
    ToolButton9->setEnabled(false);

    Panel1 = new ColourSwatch(toolBar);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(22, 22);
    Panel1->setToolTip(QStringLiteral("Graph color"));
    toolBar->addWidget(Panel1);

    // How far a pixel's colour may stray from the picked one and still count:
    // anti-aliased and compressed pictures draw a curve in many shades.
    toolBar->addSeparator();
    auto* toleranceLabel = new QLabel(QStringLiteral(" Tolerance "), toolBar);
    toleranceLabel->setObjectName(QStringLiteral("ToleranceLabel"));
    toolBar->addWidget(toleranceLabel);
    Tolerance = new QSpinBox(toolBar);
    Tolerance->setObjectName(QStringLiteral("Tolerance"));
    Tolerance->setRange(0, 255);
    Tolerance->setValue(0);
    const QString toleranceHint = QStringLiteral(
        "Colour tolerance: the largest difference in red, green or blue from the graph color that still "
        "counts as the graph color (0: exactly the color)");
    Tolerance->setToolTip(toleranceHint);
    toleranceLabel->setToolTip(toleranceHint);
    toolBar->addWidget(Tolerance);

    calibrationBar_ = new CalibrationBar(this);

    // A picture larger than the tab scrolls; the area around a smaller one
    // stays white.
    pictureScroll_ = new QScrollArea(this);
    pictureScroll_->setObjectName(QStringLiteral("PictureScroll"));
    pictureScroll_->setBackgroundRole(QPalette::Base);
    pictureScroll_->setFrameShape(QFrame::NoFrame);
    pictureScroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new PictureArea;
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 is created without a parent; the scroll area takes ownership of it here.
    pictureScroll_->setWidget(Image1);
    Image1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(calibrationBar_);
    layout->addWidget(pictureScroll_, 1);

    connect(ToolButton1, &QAction::triggered, this, &DigitizingTab::ToolButton1Click);
    connect(ToolButton3, &QAction::triggered, this, &DigitizingTab::ToolButton3Click);
    connect(ToolButton4, &QAction::triggered, this, &DigitizingTab::ToolButton4Click);
    connect(ToolButton9, &QAction::triggered, this, &DigitizingTab::ToolButton9Click);
    connect(Image1, &PictureArea::mouseDown, this, &DigitizingTab::Image1MouseDown);
    // The bar's zoom list holds the current zoom. A wheel step on the picture moves that list, and
    // its zoomChanged brings the new factor back to Image1, so list and picture stay in step.
    connect(Image1, &PictureArea::zoomSteps, calibrationBar_, &CalibrationBar::stepZoom);
    connect(calibrationBar_, &CalibrationBar::zoomChanged, Image1, &PictureArea::SetZoom);
}

// Hands over the complete list each time, so marks no longer in markedAt_ disappear and an empty
// array removes them all. It must be called after every change of markedAt_.
void DigitizingTab::showMarks()
{
    static const char* const names[] = {"X1", "X2", "Y1", "Y2"};
    QList<PictureArea::Mark> marks;
    for (std::size_t k = 0; k < markedAt_.size(); ++k)
        if (markedAt_[k])
            marks.append({QLatin1String(names[k]), *markedAt_[k]});
    Image1->SetMarks(marks);
}

void DigitizingTab::ToolButton1Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, OpenDialog1());
        if (path.isEmpty())
            return;
        // Loading comes before any other change, so an exception from it would leave the marks,
        // the buttons and the previous picture as they were.
        pictureBitmap = LoadPicture(path);
        Image1->SetPicture(pictureBitmap);
        calibrationBar_->clear();
        markedAt_ = {};
        showMarks();
        ToolButton3->setEnabled(true);
        Image1->show();
        ToolButton9->setEnabled(true);
        ShowMessage(this, MessageKind::Information,
                    QStringLiteral("Choose the color that will be adopted for the color chart(click the mouse on the color)"));
    });
}

void DigitizingTab::Image1MouseDown(QPoint point)
{
    // An armed mark takes the click: a column for the horizontal axis, a
    // height above the bottom edge for the vertical one, as the values of
    // an uncalibrated curve are.
    if (const auto mark = calibrationBar_->armedMark()) {
        const bool horizontal = *mark == PictureCalibration::X1 || *mark == PictureCalibration::X2;
        // In a picture 300 pixels high, a click at y = 20 sets a vertical mark to 280. setMark
        // also disarms the button, so the next click picks a colour again unless another mark is
        // armed.
        calibrationBar_->setMark(*mark, horizontal ? point.x() : pictureBitmap.height() - point.y());
        // The point is kept as clicked, from the top left, because it is used to draw the mark and
        // not to measure.
        markedAt_[*mark] = point;
        showMarks();
        return;
    }
    // The mask drops the alpha byte: opaque red 0xffff0000 is stored as 0x00ff0000. The swatch
    // still shows it opaque, since a QColor made from a QRgb ignores alpha.
    if (pictureBitmap.valid(point))
        graphColor = pictureBitmap.pixel(point) & RGB_MASK;
    else
        graphColor.reset();
    Panel1->SetColour(graphColor);
}

// Only remembers the path and enables Digitize; the file is written in ToolButton4Click.
// Cancelling the dialog keeps a path chosen earlier.
void DigitizingTab::ToolButton3Click()
{
    const QString path = ChooseFile(this, calibrationBar_->calibration().blank() ? SaveDialog2() : SaveDialog3());
    if (path.isEmpty())
        return;
    digitizeFileName = path;
    ToolButton4->setEnabled(true);
    ShowMessage(this, MessageKind::Information,
                QStringLiteral("Nothing is digitized yet: press Digitize to read the curve into \"%1\"").arg(path));
}

void DigitizingTab::ToolButton4Click()
{
    // The method is public and can be called while its button is disabled, so it checks for a file
    // name itself.
    if (digitizeFileName.isEmpty())
        return;
    RunCommand(this, [this] {
        // This refers to the bar's own object, which ToolButton9Click clears below, so it is used
        // only before that call.
        const PictureCalibration& calibration = calibrationBar_->calibration();
        if (calibration.blank()) {
            // With no colour picked the list is empty, and the file is still written.
            const QList<int> heights = graphColor
                ? ColumnHeights(pictureBitmap, pictureBitmap.size(), *graphColor, Tolerance->value())
                : QList<int>{};
            WriteSeriesFile(digitizeFileName, QStringLiteral("default"), heights);
        } else {
            // The axes are worked out before the scan and the write, so an exception here would
            // leave the output file untouched and its name still set for another try.
            const auto [horizontal, vertical] = calibration.axes(userSeparator_);
            const QList<QPoint> columns = graphColor
                ? ColumnPoints(pictureBitmap, pictureBitmap.size(), *graphColor, Tolerance->value())
                : QList<QPoint>{};
            WriteCurveCsv(digitizeFileName, CalibratedCurve(columns, horizontal, vertical));
        }
        digitizeFileName.clear();
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
        ToolButton3->setEnabled(false);
        ToolButton4->setEnabled(false);
        // Does the whole reset but leaves its own button as it is, hence the extra line after it.
        ToolButton9Click();
        ToolButton9->setEnabled(false);
    });
}

// The picture is only hidden: pictureBitmap stays loaded until another one replaces it.
void DigitizingTab::ToolButton9Click()
{
    Image1->hide();
    ToolButton3->setEnabled(false);
    ToolButton4->setEnabled(false);
    digitizeFileName.clear();
    Panel1->SetColour(qRgb(255, 255, 255));
    calibrationBar_->clear();
    markedAt_ = {};
    showMarks();
}
