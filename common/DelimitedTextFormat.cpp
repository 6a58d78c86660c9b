#include "DelimitedTextFormat.h"
#include "DelimitedRecords.h"
#include "NumberText.h"
#include <algorithm>
#include <map>

namespace {

using Records = std::vector<std::vector<QByteArray>>;

Records splitAll(const std::vector<QByteArray>& lines, char delimiter)
{
    Records records;
    DelimitedRecords splitter(delimiter);
    for (const QByteArray& line : lines) {
        // Empty lines are no rows (unless inside a quoted field).
        if (line.isEmpty() && !splitter.open())
            continue;
        if (!splitter.take(QUtf8StringView(line)))
            continue;
        std::vector<QByteArray> fields;
        for (const QUtf8StringView field : splitter.fields())
            fields.emplace_back(field.data(), field.size());
        records.push_back(std::move(fields));
    }
    return records;
}

// The number of fields most records have, and whether nearly all have it
// (a cut or ragged line or two does not change the verdict).
std::pair<std::size_t, bool> usualFieldCount(const Records& records)
{
    std::map<std::size_t, int> counts;
    for (const auto& record : records)
        ++counts[record.size()];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == counts.end())
        return {0, false};
    const int total = static_cast<int>(records.size());
    return {most->first, most->first > 1 && most->second * 10 >= total * 9};
}

bool isNumber(const QByteArray& field, char mark)
{
    return IsNumberText(QUtf8StringView(field), QChar::fromLatin1(mark));
}

// A row of numbers (empty fields are gaps in the data, not texts).
bool allNumbers(const std::vector<QByteArray>& record, char mark)
{
    return std::all_of(record.begin(), record.end(),
                       [mark](const QByteArray& field) { return field.trimmed().isEmpty() || isNumber(field, mark); });
}

char decimalMarkOf(const Records& records, char delimiter)
{
    if (delimiter == ',')
        return '.';
    int points = 0, commas = 0;
    for (const auto& record : records)
        for (const QByteArray& field : record) {
            points += field.contains('.') && isNumber(field, '.');
            commas += field.contains(',') && isNumber(field, ',');
        }
    if (points != commas)
        return points > commas ? '.' : ',';
    return delimiter == ';' ? ',' : '.';
}

// Whether the row below the names is a units row: it holds a text in a
// column whose values below are numbers.
bool isUnitsRow(const Records& records, char mark)
{
    // Two rows of values at least show what a column holds.
    if (records.size() < 4 || allNumbers(records[1], mark))
        return false;
    for (std::size_t c = 0; c < records[1].size(); ++c) {
        const QByteArray& unit = records[1][c];
        if (unit.trimmed().isEmpty() || isNumber(unit, mark))
            continue;
        int numbers = 0, texts = 0;
        for (std::size_t r = 2; r < records.size(); ++r) {
            if (c >= records[r].size() || records[r][c].trimmed().isEmpty())
                continue;
            ++(isNumber(records[r][c], mark) ? numbers : texts);
        }
        if (numbers >= 2 && numbers >= texts * 9)
            return true;
    }
    return false;
}

}

DelimitedTextFormat DetectDelimitedTextFormat(const std::vector<QByteArray>& lines)
{
    DelimitedTextFormat format;
    Records records;
    bool found = false;
    for (const char candidate : {'\t', ';', ',', ' '}) {
        Records split = splitAll(lines, candidate);
        if (usualFieldCount(split).second) {
            format.delimiter = candidate;
            records = std::move(split);
            found = true;
            break;
        }
    }
    format.consistent = found;
    if (!found)
        records = splitAll(lines, format.delimiter);
    format.decimalMark = decimalMarkOf(records, format.delimiter);
    if (records.empty() || allNumbers(records[0], format.decimalMark))
        format.headerRows = 0;
    else
        format.headerRows = isUnitsRow(records, format.decimalMark) ? 2 : 1;
    return format;
}

QString DelimiterName(char delimiter)
{
    switch (delimiter) {
    case '\t': return QStringLiteral("tab");
    case ' ': return QStringLiteral("space");
    default: return QString(QLatin1Char(delimiter));
    }
}

char DelimiterOfName(const QString& name)
{
    for (const char delimiter : {',', ';', '\t', ' '})
        if (name.compare(DelimiterName(delimiter), Qt::CaseInsensitive) == 0)
            return delimiter;
    if (name == QLatin1String("\\t"))
        return '\t';
    return 0;
}
