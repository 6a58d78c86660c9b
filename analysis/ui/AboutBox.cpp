/*
 * Builds the whole dialog in the constructor: picture, product name, six text lines and an OK
 * button, at fixed pixel positions inside a window of fixed size. The child widgets have the
 * dialog as parent, so Qt deletes them with it.
 */
#include "AboutBox.h"
#include "Pictures.h"
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("About"));
    // Wide enough for the longer Russian lines.
    setFixedSize(460, 330);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(AboutPicture());
    picture->setGeometry(16, 16, 128, 128);

    auto* product = new QLabel(QStringLiteral("TORVELL system"), this);
    product->setObjectName(QStringLiteral("ProductName"));
    // The size is set in pixels, not points, so the name fits its 40-pixel-high label whatever the
    // screen's resolution.
    QFont large(QStringLiteral("Verdana"));
    large.setPixelSize(26);
    large.setBold(true);
    product->setFont(large);
    product->setGeometry(156, 56, 256, 40);

    struct Line {
        const char* name;
        const char* text;
    };
    // The array's order is the order on the screen; the object names do not follow it.
    const Line lines[] = {
        {"Label5", "Analysis of measured series"},
        {"Lab10", "Version 1.0"},
        {"Label2", "Time graphs with least-squares and spline smoothing,"},
        {"Label1", "phase and pseudo-phase portraits, five graphs at once."},
        {"Label3", "Opens data bases (.tsdb), workbooks and text series."},
        {"Label4", "Copyright (c) the TORVELL developers"},
    };
    // Line k stands at 156 + 22 * k, so the sixth starts at 266 and ends at 286, just above the
    // button at 292. A seventh line would run into the button.
    int top = 156;
    for (const Line& line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), this);
        label->setObjectName(QString::fromLatin1(line.name));
        label->setGeometry(16, top, 428, 20);
        top += 22;
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setGeometry(190, 292, 80, 27);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
