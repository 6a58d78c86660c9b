#pragma once
#include <QDialog>

// The About box: the program's picture and name with six lines about it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
