#include "DelimitedTextFormat.h"
#include "DelimitedRecords.h"
#include "NumberText.h"
#include <algorithm>
#include <optional>

namespace {

struct Record {
    std::vector<QByteArray> fields;
    bool quoted = false;  // whether any field was quoted
};
using Records = std::vector<Record>;

Records splitAll(const std::vector<QByteArray>& lines, char delimiter)
{
    Records records;
    DelimitedRecords splitter(delimiter);
    for (const QByteArray& line : lines) {
        // Empty lines are no rows, and comment lines among the rows tell
        // nothing of the layout (unless inside a quoted field).
        if (!splitter.open() && (line.isEmpty() || line.startsWith('#')))
            continue;
        // Which break a quoted field holds tells nothing of the layout.
        if (!splitter.take(QUtf8StringView(line), "\n"))
            continue;
        Record record;
        for (std::size_t k = 0; k < splitter.fields().size(); ++k) {
            const QUtf8StringView field = splitter.fields()[k];
            record.fields.emplace_back(field.data(), field.size());
            record.quoted |= splitter.quoted(k);
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool blank(const QByteArray& field)
{
    return field.trimmed().isEmpty();
}

// The fields of a record up to its last one that holds anything: a
// delimiter at the end of every line adds no column.
std::size_t heldFields(const Record& record)
{
    std::size_t held = record.fields.size();
    while (held > 0 && blank(record.fields[held - 1]))
        --held;
    return held;
}

// How steadily a delimiter splits the records: the field count (more than
// one) that most of them fit, empty fields at a record's end fitting any
// count, and how many fit it. Ragged, cut and short rows only lower the
// share.
struct Steadiness {
    std::size_t fields = 0;
    std::size_t fitting = 0;
};

Steadiness steadinessOf(const Records& records)
{
    std::vector<std::size_t> counts;
    for (const auto& record : records)
        counts.push_back(record.fields.size());
    Steadiness best;
    for (const std::size_t count : counts) {
        if (count <= 1)
            continue;
        const auto fitting = static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
            return heldFields(r) <= count && count <= r.fields.size();
        }));
        if (fitting > best.fitting || (fitting == best.fitting && count < best.fields))
            best = {count, fitting};
    }
    return best;
}

// The records as one delimiter splits them, and how steadily.
struct Split {
    Split(const std::vector<QByteArray>& lines, char by)
        : delimiter(by), records(splitAll(lines, by)), steadiness(steadinessOf(records))
    {
    }
    // Half the records or more fit one count.
    bool steadyEnough() const noexcept { return steadiness.fitting > 0 && steadiness.fitting * 2 >= records.size(); }

    char delimiter;
    Records records;
    Steadiness steadiness;
};

bool isNumber(const QByteArray& field, char mark)
{
    return IsNumberText(QUtf8StringView(field), QChar::fromLatin1(mark));
}

// A row of numbers (empty fields are gaps in the data, not texts).
bool allNumbers(const Record& record, char mark)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [mark](const QByteArray& field) { return blank(field) || isNumber(field, mark); });
}

// "1,234" reads as a thousand and more as well as one with three decimals:
// it tells nothing of the mark.
bool thousandsLike(const QByteArray& field)
{
    const QByteArray text = field.trimmed();
    const qsizetype comma = text.indexOf(',');
    const qsizetype sign = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    return comma - sign >= 1 && comma - sign <= 3 && text.size() - comma - 1 == 3;
}

// The mark that the numbers written with one use; quoted numbers count too
// (in a "," delimited file only they can hold a ","). Where they tell
// nothing: "," with ";" between fields, else ".".
char decimalMarkOf(const Records& records, char delimiter)
{
    int points = 0, commas = 0;
    for (const auto& record : records)
        for (const QByteArray& field : record.fields) {
            points += field.contains('.') && isNumber(field, '.');
            commas += field.contains(',') && isNumber(field, ',') && !thousandsLike(field);
        }
    if (points != commas)
        return points > commas ? '.' : ',';
    return delimiter == ';' ? ',' : '.';
}

// A unit as loggers write one: a short text on one line, no quotes in it,
// not made of digits alone ("°C", "m/s²", "[kPa]").
bool unitLike(const QByteArray& field)
{
    constexpr qsizetype kLongestUnit = 24;
    // Digits, signs and marks alone are a value, such as "1 234.5" or "-".
    const bool named = std::any_of(field.begin(), field.end(), [](char c) {
        return !(c >= '0' && c <= '9') && c != ' ' && c != '+' && c != '-' && c != '.' && c != ',';
    });
    return named && field.size() <= kLongestUnit && !field.contains('"') && !field.contains('\n')
           && !field.contains('\r');
}

// A quoted text is a value: that is how this program's own files keep a
// row of texts below the names from reading as units.
bool isUnitsRow(const Records& records, char mark)
{
    if (records.size() < 3 || records[1].quoted)
        return false;
    return IsUnitsRow(
        records.size(),
        [&records](std::size_t row, std::size_t column) {
            const std::vector<QByteArray>& fields = records[row].fields;
            return column < fields.size() ? fields[column] : QByteArray();
        },
        records[1].fields.size(), mark);
}

}

bool IsUnitsRow(std::size_t rows, const std::function<QByteArray(std::size_t, std::size_t)>& fieldAt,
                std::size_t columns, char mark)
{
    if (rows < 3)
        return false;
    bool unitOverNumbers = false;
    for (std::size_t c = 0; c < columns; ++c) {
        const QByteArray unit = fieldAt(1, c);
        if (blank(unit))
            continue;
        if (isNumber(unit, mark) || !unitLike(unit))
            return false;
        int numbers = 0, texts = 0;
        for (std::size_t r = 2; r < rows; ++r) {
            const QByteArray value = fieldAt(r, c);
            if (!blank(value))
                ++(isNumber(value, mark) ? numbers : texts);
        }
        unitOverNumbers |= numbers >= 1 && numbers >= texts * 9;
    }
    return unitOverNumbers;
}

DelimitedTextFormat DetectDelimitedTextFormat(const std::vector<QByteArray>& lines)
{
    // The delimiter that fits most records: tab, ";" or "," (the first of
    // them on a tie); runs of spaces only where none of them splits half
    // the records steadily; "," where nothing splits.
    std::optional<Split> best;
    for (const char candidate : {'\t', ';', ','}) {
        Split split(lines, candidate);
        if (!best || split.steadiness.fitting > best->steadiness.fitting)
            best = std::move(split);
    }
    if (!best->steadyEnough()) {
        Split spaces(lines, ' ');
        if (spaces.steadyEnough())
            best = std::move(spaces);
        else if (best->steadiness.fitting == 0)
            best = Split(lines, ',');
    }
    DelimitedTextFormat format;
    format.delimiter = best->delimiter;
    format.consistent = best->steadyEnough();
    const Records& records = best->records;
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
    // Also takes the two characters backslash and "t", as typed in an option.
    if (name == QLatin1String("\\t"))
        return '\t';
    return 0;
}
