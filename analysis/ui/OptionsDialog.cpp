/*
 * Builds the options dialog at fixed pixel positions: a General group holding the Language group
 * with its two radio buttons, and an OK button that accepts the dialog. It keeps pointers to the
 * language widgets.
 */
#include "OptionsDialog.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(396, 268);
    setAutoFillBackground(true);
    // palette() gives a read-only reference, so a copy is changed and set back.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(227, 242, 251));
    setPalette(background);

    auto* general = new QGroupBox(QStringLiteral("General"), this);
    general->setObjectName(QStringLiteral("GroupBox8"));
    general->setGeometry(8, 8, 185, 110);

    // The group is a child of General, so its position counts from that box and not from the
    // dialog.
    languageGroup_ = new QGroupBox(QStringLiteral("Language"), general);
    languageGroup_->setObjectName(QStringLiteral("GroupBox3"));
    languageGroup_->setGeometry(8, 20, 169, 80);
    english_ = new QRadioButton(QStringLiteral("English"), languageGroup_);
    english_->setObjectName(QStringLiteral("RadioButton3"));
    english_->setGeometry(10, 22, 150, 22);
    // Both buttons share one parent, which makes them exclusive: checking Russian unchecks
    // English.
    english_->setChecked(true);
    russian_ = new QRadioButton(QStringLiteral("Russian"), languageGroup_);
    russian_->setObjectName(QStringLiteral("RadioButton4"));
    russian_->setGeometry(10, 48, 150, 22);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(158, 232, 80, 27);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
