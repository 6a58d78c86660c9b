#pragma once
#include <QDialog>

// The About box: the program's picture and name, and an OK button.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
