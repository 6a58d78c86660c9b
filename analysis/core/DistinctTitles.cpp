/*
 * Renames repeats in one pass, keeping the order and number of titles.
 */
#include "DistinctTitles.h"
#include <QHash>
#include <QSet>

QStringList DistinctTitles(const QStringList& titles)
{
    // Holds later titles too: in "A", "A", "A (2)" the second becomes "A (3)".
    QSet<QString> taken(titles.begin(), titles.end());
    QHash<QString, int> seen;
    QStringList distinct;
    distinct.reserve(titles.size());
    for (const QString& title : titles) {
        int& count = seen[title];
        if (++count == 1) {
            distinct << title;
            continue;
        }
        QString renamed;
        do
            renamed = QStringLiteral("%1 (%2)").arg(title).arg(count++);
        while (taken.contains(renamed));
        // The loop leaves count one past the number used.
        --count;
        taken.insert(renamed);
        distinct << renamed;
    }
    return distinct;
}
