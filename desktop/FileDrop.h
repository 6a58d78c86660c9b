#pragma once
#include <QStringList>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;

// The local files a drag carries, in the order they were picked; empty
// when it carries none (a text, a web address).
QStringList DroppedFiles(const QMimeData* data);

// A window that opens dropped files: accepts a drag that carries files.
void AcceptFileDrag(QDragEnterEvent* event);
// The files of a drop, accepting it when it carries any.
QStringList TakeDroppedFiles(QDropEvent* event);
