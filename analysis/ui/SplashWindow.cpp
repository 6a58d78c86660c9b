/*
 * Centres a fixed-size frameless window on the primary screen, if there is one, and paints a
 * picture over it.
 */
#include "SplashWindow.h"
#include "Pictures.h"
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TForm2::TForm2() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm2"));
    setFixedSize(831, 263);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm2::paintEvent(QPaintEvent*)
{
    // Loaded at the first paint and kept, as a pixmap needs the running application.
    static const QPixmap picture = SplashPicture();
    QPainter(this).drawPixmap(0, 0, picture);
}
