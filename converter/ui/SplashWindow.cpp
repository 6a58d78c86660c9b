/*
 * Paints the splash picture once in the constructor and keeps it, so a repaint only copies it out.
 * The size is fixed before centring, which reads rect().
 */
#include "SplashWindow.h"
#include "Pictures.h"
#include <QPainter>
#include <QScreen>

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(Pictures::splash(837, 269))
{
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(picture_.size());
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void TForm2::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}
