#pragma once
#include <QString>
#include <QStringList>

// The filter each open and save dialog was last left on, so that the next
// one starts there: a user who opens data-base files keeps finding the
// data-base filter selected, and the reader it picks, instead of the first.
// A dialog is told by its direction and its kind of file (FolderKindOfFilters);
// a filter by its patterns ("*.tsdb"), which stay the same whatever the
// caption language.
//
// Kept in the settings store under "SoftWare" / "Torvell System" /
// "Filters", one text value per dialog, beside the folders; without the
// installation's key the filters are remembered for the run only.
class FilterMemory {
public:
    explicit FilterMemory(QString storeRoot);
    // The store of the user.
    FilterMemory();

    // The index in filters of the one last chosen in this dialog, or -1
    // when none was chosen or it is no longer offered.
    int filterFor(const QString& dialog, const QStringList& filters) const;
    // Remembers the chosen filter. A store that cannot be written costs only
    // the memory beyond this run.
    void remember(const QString& dialog, const QString& chosenFilter);

private:
    QString root_;
};

// "*.csv *.tsv" of "Delimited text (*.csv *.tsv)": what tells one filter
// from another in any language.
QString FilterPatterns(const QString& filter);
