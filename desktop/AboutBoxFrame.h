#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// What every program's About box is made of: a dialog titled "About" with
// the program's picture, its name, the tool set's version ("Version " and
// the number) and an "OK" button (the default) that closes it, named as
// DesktopNames says. Each program's box names itself, places them, sizes
// itself and adds its own lines.
class AboutBoxFrame : public QDialog {
    Q_OBJECT
public:
    AboutBoxFrame(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, const QPixmap& picture,
                  const QString& productName, const QFont& productFont);

    // The programs' name type: bold Verdana, pixelSize pixels high.
    static QFont productFont(int pixelSize);

protected:
    QLabel* picture_;
    QLabel* productName_;
    QLabel* version_;
    QPushButton* ok_;
};
