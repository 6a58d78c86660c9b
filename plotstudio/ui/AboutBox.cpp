/*
 * Sets up a fixed-size About window: the base class receives the flags, picture, name and font,
 * and the constructor then places the inherited widgets at absolute coordinates.
 */
#include "AboutBox.h"
#include "ImageList.h"
#include "PlotStudioNames.h"
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBoxFrame(parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                    PlotStudioNames::kAboutBox, ProgramPicture(), QStringLiteral("Plot studio"), productFont(21))
{
    setFixedSize(331, 182);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(209, 254, 197));
    setPalette(background);
    setAutoFillBackground(true);

    // The coordinates depend on the 331 by 182 size: texts and button both end at 323, 8 pixels
    // from the right edge.
    picture_->setGeometry(8, 8, 128, 128);
    productName_->setGeometry(148, 40, 175, 40);
    version_->setGeometry(148, 84, 175, 20);
    ok_->setGeometry(248, 148, 75, 25);
}
