#pragma once
#include "AboutBoxFrame.h"

// TAboutBox (name kept for the window layout). The About box: the program's
// picture and name with six lines about it.
class TAboutBox : public AboutBoxFrame {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
