/*
 * Sizes a borderless window to its picture and centres it once, on construction.
 */
#include "SplashWindow.h"
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(QPixmap picture, Centre centre, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(std::move(picture))
{
    setFixedSize(picture_.size());
    const QScreen* screen = centre == Centre::Desktop ? QGuiApplication::primaryScreen() : this->screen();
    // rect() must already have the picture's size here, since its centre is subtracted to place
    // the top-left corner.
    if (screen)
        move((centre == Centre::Desktop ? screen->availableGeometry() : screen->geometry()).center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}
