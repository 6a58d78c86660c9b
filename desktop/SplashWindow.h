#pragma once
#include <QPixmap>
#include <QWidget>

// A splash window: borderless, centred, its client area exactly one
// picture, shown while a program's main window is created.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Desktop: centred in the part of the primary screen that windows may
    // use; Screen: centred on the whole screen the window is on.
    enum class Centre { Desktop, Screen };

    SplashWindow(QPixmap picture, Centre centre, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
