#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// The local files a drag carries, in the order they were picked; empty
// when it carries none (a text, a web address).
QStringList DroppedFiles(const QMimeData* data);

// Lets a window take files dropped on it: a drag that carries files is
// accepted, and a drop calls open with them (one file is opened at a time,
// so a window opens the first and tells the user about the others).
void AcceptFileDrops(QWidget* window, std::function<void(const QStringList& files)> open);
