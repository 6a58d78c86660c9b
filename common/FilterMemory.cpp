/*
 * Keeps each dialog's last filter as its pattern text, in the settings store and in a map that
 * lasts for the run. Remembering fills the map and tries the store; looking up asks the store
 * first and falls back on the map when the subkey does not open or the read throws Failure.
 */
#include "FilterMemory.h"
#include "Failure.h"
#include "TorvellSettingsKey.h"
#include <QHash>

namespace {
const QString kFilters = QStringLiteral("Filters");

// What this run chose, for a store that is missing or cannot be read.
QHash<QString, QString>& chosenThisRun()
{
    static QHash<QString, QString> filters;
    return filters;
}

QString stored(const QString& root, const QString& dialog)
{
    try {
        SettingsAccessor accessor(root);
        if (OpenTorvellSubkey(accessor, kFilters))
            return accessor.ReadString(dialog);
    } catch (const Failure&) {
    }
    return chosenThisRun().value(root + QLatin1Char('\n') + dialog);
}
}

FilterMemory::FilterMemory(QString storeRoot) : root_(std::move(storeRoot)) {}

FilterMemory::FilterMemory() : FilterMemory(SettingsAccessor::UserSettingsRoot()) {}

int FilterMemory::filterFor(const QString& dialog, const QStringList& filters) const
{
    const QString patterns = stored(root_, dialog);
    // Tested first because a filter with empty parentheses also reduces to an empty text and would
    // match.
    if (patterns.isEmpty())
        return -1;
    for (int k = 0; k < filters.size(); ++k) {
        if (FilterPatterns(filters[k]) == patterns)
            return k;
    }
    return -1;
}

void FilterMemory::remember(const QString& dialog, const QString& chosenFilter)
{
    const QString patterns = FilterPatterns(chosenFilter);
    // Goes in before the store is tried, so the choice is kept even if that throws.
    chosenThisRun().insert(root_ + QLatin1Char('\n') + dialog, patterns);
    try {
        SettingsAccessor accessor(root_);
        if (OpenTorvellSubkey(accessor, kFilters))
            accessor.WriteString(dialog, patterns);
    } catch (const Failure&) {
    }
}

QString FilterPatterns(const QString& filter)
{
    // The last parentheses count: "Data (old) (*.csv *.tsv)" gives "*.csv *.tsv".
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return filter.trimmed();
    return filter.mid(open + 1, close - open - 1).simplified();
}
