#pragma once
#include <QString>
#include <QStringList>

// The data files and projects the user opened last, newest first, at most
// eight, each path once: File → "Recent files" of the analysis program.
//
// Kept in the settings store under "SoftWare" / "Torvell System" /
// "Recent files" as the texts "File1" (the newest) to "File8"; without the
// installation's key the list lasts for the run only.
class RecentFiles {
public:
    static constexpr int kLimit = 8;

    // The list as stored below storeRoot; empty when nothing is stored. An
    // entry of the wrong type is left out and told in `notices` (when given).
    static RecentFiles Load(const QString& storeRoot, QStringList* notices = nullptr);
    // Writes the list merged with the one stored now: another window may
    // have added files since this one read it. This window's files come
    // first, then the stored ones it neither holds nor took off, up to the
    // limit; the list becomes the merged one. Fails with the store's message
    // when it cannot be written.
    void save(const QString& storeRoot);

    const QStringList& paths() const noexcept { return paths_; }
    // Puts the file first, taking it from further down; the oldest beyond
    // the limit drops off.
    void add(const QString& path);
    void remove(const QString& path);

private:
    QStringList paths_;
    QStringList removed_;  // taken off in this run: a merge does not bring them back
};
