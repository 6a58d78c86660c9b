#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// What every program's About box is made of: a dialog titled "About" with
// the program's picture ("ProgramIcon"), its name ("ProductName"), the
// tool set's version ("VersionLabel": "Version " and the number) and an
// "OK" button ("OKButton", the default) that closes it. Each program's box
// places them, sizes itself and adds its own lines.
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
