/*
 * Places the parts that the frame base class made and stacks six text lines between the picture
 * and the OK button, all at fixed pixel positions.
 */
#include "AboutBox.h"
#include "Pictures.h"
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBoxFrame(parent, {}, QStringLiteral("TAboutBox"), AboutPicture(), QStringLiteral("TORVELL system"), productFont(26))
{
    setWindowModality(Qt::ApplicationModal);
    // Wide enough for the longer Russian lines.
    setFixedSize(460, 330);
    picture_->setGeometry(16, 16, 128, 128);
    productName_->setGeometry(156, 56, 256, 40);

    // Lines without a text of their own: the frame's version line.
    struct Line {
        const char* name;
        const char* text;
    };
    const Line lines[] = {
        {"Label5", "Analysis of measured series"},
        {"Lab10", nullptr},
        {"Label2", "Time graphs with least-squares and spline smoothing,"},
        {"Label1", "phase and pseudo-phase portraits, five graphs at once."},
        {"Label3", "Opens data bases (.tsdb), workbooks and text series."},
        {"Label4", "Copyright (c) the TORVELL developers"},
    };
    int top = 156;
    for (const Line& line : lines) {
        // The null text picks the frame's existing version label, so it is only named and placed
        // here, with its text left alone.
        QLabel* label = line.text ? new QLabel(QString::fromUtf8(line.text), this) : version_;
        label->setObjectName(QString::fromLatin1(line.name));
        label->setGeometry(16, top, 428, 20);
        // The lines start at 156, 178, 200, 222, 244 and 266; the last ends at 286, just above the
        // button at 292.
        top += 22;
    }
    ok_->setGeometry(190, 292, 80, 27);
}
