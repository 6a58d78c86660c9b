/*
 * Connects the drawing area's mouse signals to a pen and saves the drawn curve as a series. A
 * press sets the pen's position, moves draw lines while the pen is down, and the release ends the
 * stroke and enables Save and Clear. Saving writes the column heights and then clears the area for
 * the next curve.
 */
#include "DrawingTab.h"
#include "DrawingArea.h"
#include "FileDialogs.h"
#include "ImageList.h"
#include "Messages.h"
#include "PlotStudioNames.h"
#include "SeriesFile.h"
#include "TabToolBar.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Left and right margin beside the drawing area: 750 - 2 * 2 = 746.
constexpr int kPaperSide = 2;
}

DrawingTab::DrawingTab(QWidget* parent) : QWidget(parent)
{
    auto* toolBar = new TabToolBar(this);
    save_ = toolBar->addButton(PlotStudioNames::kDrawingSave, ImageIndex::Save, QStringLiteral("Save as..."));
    toolBar->addSeparator();
    clear_ = toolBar->addButton(PlotStudioNames::kDrawingClear, ImageIndex::Clear, QStringLiteral("Clear"));
    save_->setEnabled(false);
    clear_->setEnabled(false);

    area_ = new DrawingArea(this);
    area_->setObjectName(PlotStudioNames::kDrawingArea);

    // The page is 750 wide: the area keeps the 746 by 414 it is designed
    // for at the start size, since a drawn curve's values are heights in it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    auto* paper = new QHBoxLayout;
    paper->setContentsMargins(kPaperSide, 0, kPaperSide, 0);
    paper->addWidget(area_);
    layout->addLayout(paper, 1);

    connect(save_, &QAction::triggered, this, &DrawingTab::save1Click);
    connect(clear_, &QAction::triggered, this, &DrawingTab::ToolButton8Click);
    connect(area_, &DrawingArea::mouseDown, this, &DrawingTab::PaintBox1MouseDown);
    connect(area_, &DrawingArea::mouseMoved, this, &DrawingTab::PaintBox1MouseMove);
    connect(area_, &DrawingArea::mouseUp, this, &DrawingTab::PaintBox1MouseUp);
}

void DrawingTab::PaintBox1MouseDown(QPoint point)
{
    // Save stays disabled during a stroke, until the release enables it again.
    save_->setEnabled(false);
    penDown_ = true;
    area_->MoveTo(point);
}

void DrawingTab::PaintBox1MouseMove(QPoint point)
{
    // Each move draws from the last position to the new one, so a stroke is a chain of short
    // lines; moves without a press draw nothing.
    if (penDown_)
        area_->LineTo(point);
}

void DrawingTab::PaintBox1MouseUp()
{
    penDown_ = false;
    save_->setEnabled(true);
    clear_->setEnabled(true);
}

void DrawingTab::save1Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, SaveDialog1());
        // Cancelling leaves the drawing and the buttons as they are.
        if (path.isEmpty())
            return;
        // The series is named after the file without its folder but with its extension, such as
        // "wave.txt". If writing throws, the steps below are skipped and the drawing is kept.
        WriteSeriesFile(path, QFileInfo(path).fileName(), area_->RedColumnHeights());
        save_->setEnabled(false);
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
        ToolButton8Click();
    });
}

// Also called after a successful save and from the window's Edit menu.
void DrawingTab::ToolButton8Click()
{
    area_->Clear();
    save_->setEnabled(false);
    clear_->setEnabled(false);
}
