/*
 * Builds a dialog of fixed size whose parts are child widgets placed by pixel coordinates, without
 * a layout, so a change of size means moving them by hand.
 */
#include "TAboutBox.h"
#include "ImageList.h"
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(331, 182);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(209, 254, 197));
    setPalette(background);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(ProgramPicture());
    picture->setGeometry(8, 8, 128, 128);

    auto* name = new QLabel(QStringLiteral("Plot studio"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont verdana(QStringLiteral("Verdana"));
    // Sized in pixels, unlike the dialog's font in points, so the name keeps its fit in the
    // 40-pixel label at other font resolutions.
    verdana.setPixelSize(21);
    verdana.setBold(true);
    name->setFont(verdana);
    name->setGeometry(148, 40, 175, 40);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Lets Enter press the button.
    ok->setDefault(true);
    ok->setGeometry(248, 148, 75, 25);
    // Accepting hides the dialog without deleting it, so it can be shown again.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
