#pragma once
#include <QDialog>

class QGroupBox;
class QRadioButton;

// The options dialog, created hidden with the main window and shown
// modally by the Options command. Its "Language" group is disabled while a
// view constructs or draws (see DrawingLock).
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QGroupBox* languageGroup() const noexcept { return languageGroup_; }

private:
    QGroupBox* languageGroup_;
    QRadioButton* english_;
    QRadioButton* russian_;
};
