#pragma once
#include "SplashWindow.h"

// The splash window shown while the converter starts: borderless, centred
// on the screen, one picture of 837 x 269 pixels.
class TForm2 : public SplashWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
