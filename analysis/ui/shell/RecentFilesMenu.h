#pragma once
#include "RecentFiles.h"
#include <QMenu>
#include <functional>

// File → "Recent files": the data files and projects opened last, newest
// first, each by its name with its full path as the tooltip. A file that
// is gone when chosen is taken off the list, and the user is told which.
class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    // open: what choosing a listed file that exists does.
    RecentFilesMenu(std::function<void(const QString& path)> open, QWidget* parent);

    // A file opened or saved: first in the list from now on.
    void add(const QString& path);
    const RecentFiles& files() const noexcept { return files_; }

private:
    void choose(const QString& path);
    void rebuild();
    void store();

    std::function<void(const QString&)> open_;
    RecentFiles files_;
};
