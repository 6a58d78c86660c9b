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

    // The list as stored below storeRoot; empty when nothing is stored.
    static RecentFiles Load(const QString& storeRoot);
    // Fails with the store's message when it cannot be written.
    void save(const QString& storeRoot) const;

    const QStringList& paths() const noexcept { return paths_; }
    // Puts the file first, taking it from further down; the oldest beyond
    // the limit drops off.
    void add(const QString& path);
    void remove(const QString& path);

private:
    QStringList paths_;
};
