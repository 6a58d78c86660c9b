#pragma once
#include <QDialog>

// The converter's fixed "About" dialog: its picture, its title in Verdana
// and an "OK" button that closes it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
