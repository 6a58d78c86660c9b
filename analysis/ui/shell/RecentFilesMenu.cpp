#include "RecentFilesMenu.h"
#include "AddedCaptions.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "SettingsStore.h"
#include <QDir>
#include <QFileInfo>

RecentFilesMenu::RecentFilesMenu(std::function<void(const QString& path)> open, QWidget* parent)
    : QMenu(parent), open_(std::move(open))
{
    setObjectName(MainWindowNames::kRecentFilesMenu);
    menuAction()->setObjectName(MainWindowNames::kRecentFilesMenu);
    setToolTipsVisible(true);
    FollowAddedCaptions(this, [this] {
        setTitle(AddedCaption("RecentFilesMenu", "Recent files"));
        rebuild();
    });
    RunCommand(parent, [this] { files_ = RecentFiles::Load(SettingsAccessor::UserSettingsRoot()); });
    rebuild();
}

void RecentFilesMenu::add(const QString& path)
{
    files_.add(path);
    rebuild();
    store();
}

void RecentFilesMenu::choose(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        open_(path);
        return;
    }
    files_.remove(path);
    rebuild();
    store();
    ShowMessage(parentWidget(), MessageKind::Information,
                AddedCaption("RecentFileGone", "The file \"%1\" no longer exists; it is taken off the recent files.")
                    .arg(QDir::toNativeSeparators(path)));
}

void RecentFilesMenu::rebuild()
{
    clear();
    const QStringList& paths = files_.paths();
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const QString path = paths[k];
        QAction* item =
            addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(item->toolTip());
        connect(item, &QAction::triggered, this, [this, path] { choose(path); });
    }
    if (paths.isEmpty()) {
        QAction* none = addAction(AddedCaption("RecentFilesNone", "(none)"));
        none->setEnabled(false);
    }
}

void RecentFilesMenu::store()
{
    RunCommand(parentWidget(), [this] { files_.save(SettingsAccessor::UserSettingsRoot()); });
}
