/*
 * Builds the parts common to the About boxes and connects OK to closing, but sets no positions or
 * sizes: a derived box does that through the protected pointers. The dialog is the parent of each
 * part and deletes it.
 */
#include "AboutBoxFrame.h"
#include "DesktopNames.h"
#include "ProgramVersion.h"
#include <QLabel>
#include <QPushButton>

AboutBoxFrame::AboutBoxFrame(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, const QPixmap& picture,
                             const QString& productName, const QFont& productFont)
    : QDialog(parent, flags),
      picture_(new QLabel(this)),
      productName_(new QLabel(productName, this)),
      version_(new QLabel(CaptionWithVersion(QStringLiteral("Version")), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("About"));

    picture_->setObjectName(DesktopNames::kProgramIcon);
    picture_->setPixmap(picture);

    productName_->setObjectName(DesktopNames::kProductName);
    productName_->setFont(productFont);

    version_->setObjectName(DesktopNames::kVersionLabel);

    ok_->setObjectName(DesktopNames::kOkButton);
    // Enter presses OK as well.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

QFont AboutBoxFrame::productFont(int pixelSize)
{
    QFont verdana(QStringLiteral("Verdana"));
    // Pixels, not points, so the height does not change with the screen's resolution setting.
    verdana.setPixelSize(pixelSize);
    verdana.setBold(true);
    return verdana;
}
