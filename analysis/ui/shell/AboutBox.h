#pragma once
#include "AboutBoxFrame.h"

// TAboutBox: the name is kept for the window layout; the About box.
//
// The About box: the program's picture and name with six lines about it.
class TAboutBox : public AboutBoxFrame {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
