#pragma once
#include <QStringList>

class QMimeData;

// The local files a drag carries, in the order they were picked; empty
// when it carries none (a text, a web address).
QStringList DroppedFiles(const QMimeData* data);
