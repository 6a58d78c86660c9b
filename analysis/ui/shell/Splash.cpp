/*
 * Passes the picture and desktop centring to the base splash window.
 */
#include "Splash.h"
#include "Pictures.h"

TForm2::TForm2() : SplashWindow(SplashPicture(), Centre::Desktop)
{
    setObjectName(QStringLiteral("TForm2"));
}
