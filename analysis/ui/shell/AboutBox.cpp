/*
 * Lays out the About box at fixed pixel positions: the constructor places the picture, name,
 * version line and button inherited from the frame, and adds a label for each remaining line of
 * text.
 */
#include "AboutBox.h"
#include "AboutBoxNames.h"
#include "Pictures.h"
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBoxFrame(parent, {}, AboutBoxNames::kWindow, AboutPicture(), QStringLiteral("TORVELL system"),
                    productFont(26))
{
    setWindowModality(Qt::ApplicationModal);
    // Wide enough for the longer Russian lines.
    setFixedSize(460, 330);
    picture_->setGeometry(16, 16, 128, 128);
    productName_->setGeometry(156, 56, 256, 40);

    // Lines without a text of their own: the frame's version line.
    struct Line {
        ObjectName name;
        const char* text;
    };
    const Line lines[] = {
        {AboutBoxNames::kPurpose, "Analysis of measured series"},
        {AboutBoxNames::kVersion, nullptr},
        {AboutBoxNames::kGraphsLine, "Time graphs with least-squares and spline smoothing,"},
        {AboutBoxNames::kPortraitsLine, "phase and pseudo-phase portraits, five graphs at once."},
        {AboutBoxNames::kFilesLine, "Opens data bases (.tsdb), workbooks and text series."},
        {AboutBoxNames::kCopyright, "Copyright (c) the TORVELL developers"},
    };
    int top = 156;
    for (const Line& line : lines) {
        // The null text picks the inherited version label, which is renamed and placed like the
        // others; new labels belong to the box, which deletes them.
        QLabel* label = line.text ? new QLabel(QString::fromUtf8(line.text), this) : version_;
        label->setObjectName(line.name);
        label->setGeometry(16, top, 428, 20);
        // Six rows start at 156, 178 and so on to 266, so the last ends at 286, just above the
        // button at 292. A seventh would overlap it.
        top += 22;
    }
    ok_->setGeometry(190, 292, 80, 27);
}
