#pragma once
#include "SplashWindow.h"

// TForm2 (name kept for the window layout). The analysis program's splash
// window: borderless, centred on the desktop, its client area of 831 x 263
// filled by one picture while the main window is created.
class TForm2 : public SplashWindow {
    Q_OBJECT
public:
    TForm2();
};
