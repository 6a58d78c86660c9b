/*
 * Arranges the widgets of the base class into the converter's About dialog: the picture at the
 * left, the product name above the version beside it, the button centred below.
 */
#include "AboutBox.h"
#include "ConverterNames.h"
#include "Pictures.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : AboutBoxFrame(parent, {}, ConverterNames::kAboutBox, Pictures::about(128),
                    QStringLiteral("\"TORVELL\"  Converter"), QFont(QStringLiteral("Verdana"), 14, QFont::Bold))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    picture_->setFixedSize(128, 128);

    auto* names = new QVBoxLayout;
    // This stretch and the one after the version keep both labels at mid-height beside the
    // picture.
    names->addStretch();
    names->addWidget(productName_);
    names->addWidget(version_);
    names->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture_);
    top->addLayout(names, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
