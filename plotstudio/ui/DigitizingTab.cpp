#include "DigitizingTab.h"
#include "BitmapPicture.h"
#include "ColourSwatch.h"
#include "ColumnScan.h"
#include "FileDialogs.h"
#include "Messages.h"
#include "PictureArea.h"
#include "SeriesFile.h"
#include "TabToolBar.h"
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

DigitizingTab::DigitizingTab(QWidget* parent)
    : QWidget(parent)
{
    auto* toolBar = new TabToolBar(this);
    ToolButton1 = toolBar->addButton(QStringLiteral("ToolButton1"), ImageIndex::OpenPicture, QStringLiteral("Open picture"));
    ToolButton3 = toolBar->addButton(QStringLiteral("ToolButton3"), ImageIndex::Save, QStringLiteral("Save as..."));
    toolBar->addSeparator();
    ToolButton4 = toolBar->addButton(QStringLiteral("ToolButton4"), ImageIndex::Digitize, QStringLiteral("Digitize"));
    toolBar->addSeparator();
    ToolButton9 = toolBar->addButton(QStringLiteral("ToolButton9"), ImageIndex::Clear, QStringLiteral("Clear"));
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

    Image1 = new PictureArea(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(Image1, 1);
    layout->addStretch(0);

    connect(ToolButton1, &QAction::triggered, this, &DigitizingTab::ToolButton1Click);
    connect(ToolButton3, &QAction::triggered, this, &DigitizingTab::ToolButton3Click);
    connect(ToolButton4, &QAction::triggered, this, &DigitizingTab::ToolButton4Click);
    connect(ToolButton9, &QAction::triggered, this, &DigitizingTab::ToolButton9Click);
    connect(Image1, &PictureArea::mouseDown, this, &DigitizingTab::Image1MouseDown);
}

void DigitizingTab::ToolButton1Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, OpenDialog1());
        if (path.isEmpty())
            return;
        pictureBitmap = LoadBitmapPicture(path);
        Image1->SetPicture(pictureBitmap);
        ToolButton3->setEnabled(true);
        Image1->show();
        ToolButton9->setEnabled(true);
        ShowMessage(this, MessageKind::Information,
                    QStringLiteral("Choose the color that will be adopted for the color chart(click the mouse on the color)"));
    });
}

void DigitizingTab::Image1MouseDown(QPoint point)
{
    if (pictureBitmap.valid(point))
        graphColor = pictureBitmap.pixel(point) & RGB_MASK;
    else
        graphColor.reset();
    Panel1->SetColour(graphColor);
}

void DigitizingTab::ToolButton3Click()
{
    const QString path = ChooseFile(this, SaveDialog2());
    if (path.isEmpty())
        return;
    digitizeFileName = path;
    ToolButton4->setEnabled(true);
}

void DigitizingTab::ToolButton4Click()
{
    if (digitizeFileName.isEmpty())
        return;
    RunCommand(this, [this] {
        const QList<int> heights =
            graphColor ? ColumnHeights(pictureBitmap, pictureBitmap.size(), *graphColor, Tolerance->value()) : QList<int>{};
        WriteSeriesFile(digitizeFileName, QStringLiteral("default"), heights);
        digitizeFileName.clear();
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
        ToolButton3->setEnabled(false);
        ToolButton4->setEnabled(false);
        ToolButton9Click();
        ToolButton9->setEnabled(false);
    });
}

void DigitizingTab::ToolButton9Click()
{
    Image1->hide();
    ToolButton3->setEnabled(false);
    ToolButton4->setEnabled(false);
    digitizeFileName.clear();
    Panel1->SetColour(qRgb(255, 255, 255));
}
