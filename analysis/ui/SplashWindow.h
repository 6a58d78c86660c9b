#pragma once
#include <QWidget>

// The splash window: borderless, centred on the desktop, its client area
// filled by one picture while the main window is created.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2();

protected:
    void paintEvent(QPaintEvent* event) override;
};
