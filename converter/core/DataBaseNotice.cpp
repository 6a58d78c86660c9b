#include "DataBaseNotice.h"
#include "CellCleaner.h"
#include "NamedRows.h"
#include "NumberText.h"
#include "Utf8Text.h"
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

bool blank(QUtf8StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Digits with an optional sign and at most one "." or ",", nothing else:
// how nearly every value of a logger's table is written, told at a glance
// (any other form goes through the full number test).
bool plainNumber(QUtf8StringView cell) noexcept
{
    const char* c = cell.data();
    const char* const end = c + cell.size();
    if (c < end && (*c == '-' || *c == '+'))
        ++c;
    bool digits = false;
    bool mark = false;
    for (; c < end; ++c) {
        if (*c >= '0' && *c <= '9')
            digits = true;
        else if ((*c == '.' || *c == ',') && !mark)
            mark = true;
        else
            return false;
    }
    return digits;
}

// Whether the line the writer writes for the cell reads back as a number:
// the cell cleaned when that makes it one, else the cell as it stands.
class WrittenNumbers {
public:
    explicit WrittenNumbers(QChar decimalSeparator) : separator_(decimalSeparator), cleaner_(decimalSeparator) {}

    bool isNumber(QUtf8StringView cell)
    {
        if (plainNumber(cell) || IsNumberTextUnderEitherMark(cell, separator_))
            return true;
        const QUtf8StringView cleaned = cleaner_.clean(cell);
        return cleaned.data() != cell.data() && IsNumberText(cleaned, separator_);
    }

private:
    QChar separator_;
    CellCleaner cleaner_;
};

QString columnLabel(const TDataTable& table, int column)
{
    const QString name = table.Cells(column, 0);
    return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : QStringLiteral("column '%1'").arg(name);
}

QString cells(int count, const char* what)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(what)).arg(count == 1 ? "" : "s");
}

}

namespace {

// The lines said of one column; last: its last row that holds a value.
QStringList columnLosses(const TDataTable& table, int c, int last, WrittenNumbers& numbers)
{
    QStringList lines;
    const QUtf8StringView name = last >= 0 ? table.cellUtf8(c, 0) : QUtf8StringView();
    const QString label = columnLabel(table, c);
    if (name.isEmpty() && last < 1)
        return {label + QStringLiteral(": it is empty; in a data-base file the columns after it move left")};
    if (name.isEmpty())
        lines << label
                     + (c == 0 ? QStringLiteral(": it has no name; in a data-base file its first value takes the "
                                                "name's place")
                               : QStringLiteral(": it has no name; in a data-base file its values join the column "
                                                "before it"));
    else if (HoldsLineBreak(name))
        lines << label
                     + QStringLiteral(
                         ": its name holds a line break; in a data-base file it reads back as several "
                         "lines");
    else if (c > 0 && numbers.isNumber(name))
        lines << label
                     + QStringLiteral(
                         ": its name is a number; in a data-base file the column joins the one before "
                         "it");
    NamedRows gaps, texts, broken;
    for (int r = 1; r <= last; ++r) {
        const QUtf8StringView cell = table.cellUtf8(c, r);
        if (plainNumber(cell))
            continue;
        if (blank(cell))
            gaps.add(r);
        else if (HoldsLineBreak(cell))
            broken.add(r);
        else if (!numbers.isNumber(cell))
            texts.add(r);
    }
    if (gaps.count() > 0)
        lines << label
                     + QStringLiteral(": %1; in a data-base file the values below each gap move up")
                           .arg(cells(gaps.count(), "empty cell"));
    if (texts.count() > 0)
        lines << label
                     + QStringLiteral(": %1 (%2); in a data-base file each opens a column of its own")
                           .arg(cells(texts.count(), "text cell"), texts.text());
    if (broken.count() > 0)
        lines << label
                     + QStringLiteral(
                           ": %1 holding a line break (%2); in a data-base file each reads back as "
                           "several lines")
                           .arg(cells(broken.count(), "cell"), broken.text());
    return lines;
}

}

QString DataBaseLossNotice(const TDataTable& table, QChar decimalSeparator, int maxLines)
{
    const int columns = std::min(table.ColCount(), table.storedColumns());
    // The last row of each column that holds a value, and the last column
    // that holds anything: empty columns after it are the table's end, not
    // a gap between columns.
    int lastHeld = -1;
    std::vector<int> lastValue(static_cast<std::size_t>(std::max(columns, 0)), 0);
    for (int c = 0; c < columns; ++c) {
        int last = std::min(table.RowCount(), table.storedRows(c)) - 1;
        while (last > 0 && blank(table.cellUtf8(c, last)))
            --last;
        lastValue[static_cast<std::size_t>(c)] = last;
        if (last > 0 || (last == 0 && !table.cellUtf8(c, 0).isEmpty()))
            lastHeld = c;
    }
    // The columns are looked through on all cores, each by one worker, and
    // said in their order; the table is only read.
    std::vector<QStringList> said(static_cast<std::size_t>(lastHeld + 1));
    std::atomic<int> next{0};
    const auto work = [&] {
        WrittenNumbers numbers(decimalSeparator);
        for (int c = next++; c <= lastHeld; c = next++)
            said[static_cast<std::size_t>(c)] = columnLosses(table, c, lastValue[static_cast<std::size_t>(c)], numbers);
    };
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, lastHeld + 1) - 1;
    std::vector<std::jthread> helpers;
    for (int k = 0; k < workers; ++k)
        helpers.emplace_back(work);
    work();
    helpers.clear();
    QStringList lines;
    for (const QStringList& column : said)
        lines << column;
    if (maxLines >= 0 && lines.size() > maxLines) {
        const qsizetype more = lines.size() - maxLines;
        lines.resize(maxLines);
        lines << QStringLiteral("... and %1 more %2 like these").arg(more).arg(more == 1 ? "line" : "lines");
    }
    return lines.join(QLatin1Char('\n'));
}
