#pragma once
#include <QApplication>

// The application object of the analysis program. Its event delivery is
// the last place a failure can be caught: one that a command let escape is
// shown in the modal error box, and the program goes on.
class TorvellApplication : public QApplication {
    Q_OBJECT
public:
    TorvellApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
