/*
 * Turns the drawing area's mouse reports into pen strokes and saves the finished curve as a series
 * file. A press moves the pen, moves draw while penDown is set, and the release ends the stroke
 * and enables both buttons. A successful save ends in the same handler as the clear button, so the
 * tab returns to its starting state.
 */
#include "DrawingTab.h"
#include "DrawingArea.h"
#include "FileDialogs.h"
#include "ImageList.h"
#include "Messages.h"
#include "SeriesFile.h"
#include "TabToolBar.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Margin to the left and right of the paper: a page 750 wide less 2 on each side leaves 746.
constexpr int kPaperSide = 2;
}

DrawingTab::DrawingTab(QWidget* parent)
    : QWidget(parent)
{
    auto* toolBar = new TabToolBar(this);
    save1 = toolBar->addButton(QStringLiteral("save1"), ImageIndex::Save, QStringLiteral("Save as..."));
    toolBar->addSeparator();
    ToolButton8 = toolBar->addButton(QStringLiteral("ToolButton8"), ImageIndex::Clear, QStringLiteral("Clear"));
    save1->setEnabled(false);
    ToolButton8->setEnabled(false);

    PaintBox1 = new DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));

    // The page is 750 wide: the area keeps the 746 by 414 it is designed
    // for at the start size, since a drawn curve's values are heights in it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    auto* paper = new QHBoxLayout;
    paper->setContentsMargins(kPaperSide, 0, kPaperSide, 0);
    paper->addWidget(PaintBox1);
    layout->addLayout(paper, 1);

    connect(save1, &QAction::triggered, this, &DrawingTab::save1Click);
    connect(ToolButton8, &QAction::triggered, this, &DrawingTab::ToolButton8Click);
    connect(PaintBox1, &DrawingArea::mouseDown, this, &DrawingTab::PaintBox1MouseDown);
    connect(PaintBox1, &DrawingArea::mouseMoved, this, &DrawingTab::PaintBox1MouseMove);
    connect(PaintBox1, &DrawingArea::mouseUp, this, &DrawingTab::PaintBox1MouseUp);
}

void DrawingTab::PaintBox1MouseDown(QPoint point)
{
    // Saving stays off while a stroke is under way; the release turns it on again.
    save1->setEnabled(false);
    penDown = true;
    PaintBox1->MoveTo(point);
}

void DrawingTab::PaintBox1MouseMove(QPoint point)
{
    if (penDown)
        PaintBox1->LineTo(point);
}

void DrawingTab::PaintBox1MouseUp()
{
    penDown = false;
    save1->setEnabled(true);
    ToolButton8->setEnabled(true);
}

void DrawingTab::save1Click()
{
    RunCommand(this, [this] {
        const QString path = ChooseFile(this, SaveDialog1());
        // An empty path means a cancelled dialog: the drawing and the buttons stay as they are.
        if (path.isEmpty())
            return;
        // If this throws, the steps below are skipped, so the drawing stays on the paper and can
        // be saved again.
        WriteSeriesFile(path, QFileInfo(path).fileName(), PaintBox1->RedColumnHeights());
        save1->setEnabled(false);
        ShowMessage(this, MessageKind::Information, QStringLiteral("Ready"));
        ToolButton8Click();
    });
}

void DrawingTab::ToolButton8Click()
{
    PaintBox1->Clear();
    save1->setEnabled(false);
    ToolButton8->setEnabled(false);
}
