/*
 * Lets the user turn the curve in a picture into a file of numbers, step by step. Opening a
 * picture enables Save, choosing a file there stores its path and enables Digitize, and Digitize
 * scans the picture and writes to that path. Clicks on the picture reach one handler, which gives
 * them to an armed calibration mark first and otherwise reads the curve's colour from them. The
 * calibration decides the output: heights alone while it is blank, x,y pairs once it holds
 * something. Heights count up from the picture's bottom edge, while clicks and drawn points count
 * down from its top, so the code converts between the two.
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
#include "PlotStudioNames.h"
#include "SeriesFile.h"
#include "TabToolBar.h"
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

DigitizingTab::DigitizingTab(QChar userSeparator, QWidget* parent) : QWidget(parent), userSeparator_(userSeparator)
{
    using namespace PlotStudioNames;
    auto* toolBar = new TabToolBar(this);
    QAction* open = toolBar->addButton(kOpenPicture, ImageIndex::OpenPicture, QStringLiteral("Open picture"));
    save_ = toolBar->addButton(kDigitizingSave, ImageIndex::Save, QStringLiteral("Save as..."));
    toolBar->addSeparator();
    digitize_ = toolBar->addButton(kDigitize, ImageIndex::Digitize, QStringLiteral("Digitize"));
    toolBar->addSeparator();
    clear_ = toolBar->addButton(kDigitizingClear, ImageIndex::Clear, QStringLiteral("Clear"));
    // Nothing can be saved or digitized before a picture is open; the handlers enable these step
    // by step.
    save_->setEnabled(false);
    digitize_->setEnabled(false);
    clear_->setEnabled(false);

    swatch_ = new ColourSwatch(toolBar);
    swatch_->setObjectName(kColourSwatch);
    swatch_->setFixedSize(22, 22);
    swatch_->setToolTip(QStringLiteral("Graph color"));
    toolBar->addWidget(swatch_);

    // How far a pixel's colour may stray from the picked one and still count:
    // anti-aliased and compressed pictures draw a curve in many shades.
    toolBar->addSeparator();
    auto* toleranceLabel = new QLabel(QStringLiteral(" Tolerance "), toolBar);
    toleranceLabel->setObjectName(kToleranceLabel);
    toolBar->addWidget(toleranceLabel);
    tolerance_ = new QSpinBox(toolBar);
    tolerance_->setObjectName(kTolerance);
    // One colour channel spans 0 to 255. With a tolerance of 10, a picked red of 200 accepts reds
    // from 190 to 210, and green and blue must each pass the same test.
    tolerance_->setRange(0, 255);
    tolerance_->setValue(0);
    const QString toleranceHint = QStringLiteral(
        "Colour tolerance: the largest difference in red, green or blue from the graph color that still "
        "counts as the graph color (0: exactly the color)");
    tolerance_->setToolTip(toleranceHint);
    toleranceLabel->setToolTip(toleranceHint);
    toolBar->addWidget(tolerance_);

    calibrationBar_ = new CalibrationBar(this);

    // A picture larger than the tab scrolls; the area around a smaller one
    // stays white.
    auto* pictureScroll = new QScrollArea(this);
    pictureScroll->setObjectName(kPictureScroll);
    pictureScroll->setBackgroundRole(QPalette::Base);
    pictureScroll->setFrameShape(QFrame::NoFrame);
    pictureScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureArea_ = new PictureArea;
    pictureArea_->setObjectName(kPictureArea);
    // The scroll area becomes the parent of the picture area here, which is why that was created
    // without one.
    pictureScroll->setWidget(pictureArea_);
    pictureArea_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(calibrationBar_);
    layout->addWidget(pictureScroll, 1);

    connect(open, &QAction::triggered, this, &DigitizingTab::ToolButton1Click);
    connect(save_, &QAction::triggered, this, &DigitizingTab::ToolButton3Click);
    connect(digitize_, &QAction::triggered, this, &DigitizingTab::ToolButton4Click);
    connect(clear_, &QAction::triggered, this, &DigitizingTab::ToolButton9Click);
    connect(pictureArea_, &PictureArea::mouseDown, this, &DigitizingTab::Image1MouseDown);
    // Zoom requests from the picture go through the calibration bar, and the picture changes its
    // scale only when the bar reports the new zoom, so the two stay in step.
    connect(pictureArea_, &PictureArea::zoomSteps, calibrationBar_, &CalibrationBar::stepZoom);
    connect(calibrationBar_, &CalibrationBar::zoomChanged, pictureArea_, &PictureArea::SetZoom);
}

// Hands the picture area the complete list of clicked marks, leaving out those not set. Call it
// after each change to markedAt_; with no mark set it passes an empty list, which takes the old
// marks away.
void DigitizingTab::showMarks()
{
    QList<PictureArea::Mark> marks;
    for (std::size_t k = 0; k < markedAt_.size(); ++k)
        if (markedAt_[k])
            marks.append({PictureCalibration::markName(static_cast<PictureCalibration::Mark>(k)), *markedAt_[k]});
    pictureArea_->SetMarks(marks);
}

void DigitizingTab::ToolButton1Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, OpenDialog1());
        if (path.isEmpty())
            return;
        // If loading throws, the assignment does not happen and the previous picture, marks and
        // calibration stay as they were.
        pictureBitmap_ = LoadPicture(path);
        pictureArea_->SetPicture(pictureBitmap_);
        // Marks and their values belong to the picture they were clicked on, so a new picture
        // starts without them.
        calibrationBar_->clear();
        markedAt_ = {};
        showMarks();
        save_->setEnabled(true);
        pictureArea_->show();
        clear_->setEnabled(true);
        ShowMessage(
            this, MessageKind::Information,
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
        // In a picture 200 high, a click on the top row (y 0) gives height 200 and one on the
        // bottom row (y 199) gives 1.
        calibrationBar_->setMark(*mark, horizontal ? point.x() : pictureBitmap_.height() - point.y());
        // The clicked point itself is kept besides the converted value, because the mark is drawn
        // at that point.
        markedAt_[*mark] = point;
        showMarks();
        return;
    }
    // QImage::pixel has no defined result outside the image, so the point is tested first. The
    // mask drops the alpha byte and leaves red, green and blue.
    if (pictureBitmap_.valid(point))
        graphColor_ = pictureBitmap_.pixel(point) & RGB_MASK;
    else
        graphColor_.reset();
    swatch_->SetColour(graphColor_);
}

void DigitizingTab::ToolButton3Click()
{
    // A blank calibration offers a TXT file, any other a CSV file. Cancelling keeps a path chosen
    // earlier.
    const QString path = ChooseFile(this, calibrationBar_->calibration().blank() ? SaveDialog2() : SaveDialog3());
    if (path.isEmpty())
        return;
    digitizeFileName_ = path;
    digitize_->setEnabled(true);
    ShowMessage(this, MessageKind::Information,
                QStringLiteral("Nothing is digitized yet: press Digitize to read the curve into \"%1\"").arg(path));
}

void DigitizingTab::ToolButton4Click()
{
    // The path is emptied after each successful run, so every Digitize needs a newly chosen file.
    if (digitizeFileName_.isEmpty())
        return;
    RunCommand(this, [this] {
        const PictureCalibration& calibration = calibrationBar_->calibration();
        // Without a picked colour the list is empty, and the file is still written, with no points
        // in it.
        const QList<QPoint> columns =
            graphColor_ ? ColumnPoints(pictureBitmap_, pictureBitmap_.size(), *graphColor_, tolerance_->value())
                        : QList<QPoint>{};
        if (calibration.blank()) {
            QList<int> heights;
            // Only the height is kept here, so columns without the colour leave no gap: heights 5
            // in column 10 and 7 in column 12 become the neighbours 5 and 7.
            for (const QPoint& column : columns)
                heights << column.y();
            WriteSeriesFile(digitizeFileName_, QStringLiteral("default"), heights);
        } else {
            const auto [horizontal, vertical] = calibration.axes(userSeparator_);
            WriteCurveCsv(digitizeFileName_, CalibratedCurve(columns, horizontal, vertical));
        }
        // The picture stays with what was read drawn over it, so that the
        // user sees what the file holds; Clear puts it away.
        QList<QPoint> read;
        for (const QPoint& column : columns)
            read << QPoint(column.x(), pictureBitmap_.height() - column.y());
        // Turns heights back into picture rows, the reverse of the conversion for marks: in a
        // picture 200 high, height 1 is drawn on row 199.
        pictureArea_->SetReadPoints(read);
        // Reached only when writing succeeded. An exception from the writer skips these lines, so
        // the path and the Digitize button remain for another try.
        digitizeFileName_.clear();
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
        save_->setEnabled(true);
        digitize_->setEnabled(false);
    });
}

void DigitizingTab::ToolButton9Click()
{
    // The picture is only hidden; its image stays in pictureBitmap_ until another is opened.
    pictureArea_->hide();
    save_->setEnabled(false);
    digitize_->setEnabled(false);
    digitizeFileName_.clear();
    swatch_->SetColour(qRgb(255, 255, 255));
    calibrationBar_->clear();
    markedAt_ = {};
    showMarks();
    pictureArea_->SetReadPoints({});
}
