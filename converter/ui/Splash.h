#pragma once
#include "SplashWindow.h"

// TForm2 (name kept for the window layout): the splash window shown while
// the converter starts, borderless, centred on the screen, one picture of
// 837 x 269 pixels.
class TForm2 : public SplashWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
