/*
 * Adds file drops to a window through an event filter, so the window needs no subclass. The filter
 * asks DroppedFiles what a drag carries, accepts it on entering and calls open only on the drop
 * itself. Drags without local files go on to the window's own handling.
 */
#include "FileDrop.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
class FileDropFilter : public QObject {
public:
    FileDropFilter(QWidget* window, std::function<void(const QStringList&)> open)
        : QObject(window), open_(std::move(open))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
            return false;
        // QDragEnterEvent derives from QDropEvent, so one cast serves both types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            open_(files);
        return true;
    }

private:
    std::function<void(const QStringList&)> open_;
};
}

QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

void AcceptFileDrops(QWidget* window, std::function<void(const QStringList& files)> open)
{
    window->setAcceptDrops(true);
    // The filter is the window's child and is deleted with it.
    window->installEventFilter(new FileDropFilter(window, std::move(open)));
}
