#pragma once
#include "AboutBoxFrame.h"

// TAboutBox (name kept for the window layout): Plot studio's About box,
// the program's picture and name, and an OK button.
class TAboutBox : public AboutBoxFrame {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
