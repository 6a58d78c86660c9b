/*
 * Keeps a submenu in step with a stored list of paths. The constructor loads the list into files_;
 * add() and choose() change it, then call store() to save it and rebuild() to make the items anew.
 * Triggering an item runs choose(), which hands the path to the open_ callback or drops it with a
 * message.
 */
#include "RecentFilesMenu.h"
#include "AddedCaptions.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "RegularFile.h"
#include "SettingsStore.h"
#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kReadableNameChars = 60;
}

RecentFilesMenu::RecentFilesMenu(std::function<void(const QString& path)> open, QWidget* parent)
    : QMenu(parent), open_(std::move(open))
{
    setObjectName(MainWindowNames::kRecentFilesMenu);
    menuAction()->setObjectName(MainWindowNames::kRecentFilesMenu);
    setToolTipsVisible(true);
    // The "(none)" entry is a caption as well, so the callback renews the items along with the
    // title.
    FollowAddedCaptions(this, [this] {
        setTitle(AddedCaption("RecentFilesMenu", "Recent files"));
        rebuild();
    });
    // Load's notices are collected first and shown once the command is over, a message for each.
    QStringList notices;
    RunCommand(parent,
               [this, &notices] { files_ = RecentFiles::Load(SettingsAccessor::UserSettingsRoot(), &notices); });
    for (const QString& notice : std::as_const(notices))
        ShowMessage(parent, MessageKind::Error, notice);
    rebuild();
}

void RecentFilesMenu::add(const QString& path)
{
    files_.add(path);
    store();
    rebuild();
}

void RecentFilesMenu::choose(const QString& path)
{
    // The path is examined at the moment of the choice, since the file may have gone after the
    // menu was built.
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::RegularFile) {
        open_(path);
        return;
    }
    files_.remove(path);
    store();
    rebuild();
    const QString message =
        kind == PathKind::Missing
            ? AddedCaption("RecentFileGone", "The file \"%1\" no longer exists; it is taken off the recent files.")
            : AddedCaption("RecentFileNotRegular",
                           "\"%1\" is not a regular file (a folder, a device or a pipe); it is taken off the recent "
                           "files.");
    ShowMessage(parentWidget(), MessageKind::Information, message.arg(QDir::toNativeSeparators(path)));
}

void RecentFilesMenu::rebuild()
{
    clear();
    const QStringList& paths = files_.paths();
    for (qsizetype k = 0; k < paths.size(); ++k) {
        // The item's handler runs long after this loop, so it captures its own copy of the path.
        const QString path = paths[k];
        // A name of any length keeps the menu readable: its middle gives way.
        const QString name = fontMetrics().elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle,
                                                      fontMetrics().averageCharWidth() * kReadableNameChars);
        // The number is the mnemonic, and an ampersand in the name is doubled so that it shows as
        // itself: the third file "a&b.csv" becomes "&3 a&&b.csv".
        QAction* item = addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(QString(name).replace('&', "&&")));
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
