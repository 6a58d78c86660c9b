/*
 * Paints the picture once, at construction, and hands it to SplashWindow.
 */
#include "Splash.h"
#include "ConverterNames.h"
#include "Pictures.h"

TForm2::TForm2(QWidget* parent) : SplashWindow(Pictures::splash(837, 269), Centre::Screen, parent)
{
    setObjectName(ConverterNames::kSplash);
}
