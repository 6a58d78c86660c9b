#pragma once
#include "AboutBoxFrame.h"

// TAboutBox (name kept for the window layout): the converter's fixed
// "About" dialog, its picture, its title in Verdana and an "OK" button that
// closes it.
class TAboutBox : public AboutBoxFrame {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
