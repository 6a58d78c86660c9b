#include "DateFormat.h"

namespace {

NumberFormatKind builtInKind(int id)
{
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberFormatKind::Time;
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberFormatKind::Date;
    return NumberFormatKind::Number;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if ((text[i] | 0x20) != prefix[i])
            return false;
    return true;
}

}

NumberFormatKind FormatKind(int formatId, std::string_view code)
{
    if (code.empty())
        return builtInKind(formatId);
    bool date = false;
    bool time = false;
    // An "m" is minutes right after hours or right before seconds, else the
    // month; pending holds an "m" not yet told.
    char previous = '\0';
    bool pending = false;
    // Only the first section (positive numbers) decides.
    for (std::size_t i = 0; i < code.size() && code[i] != ';'; ++i) {
        const char c = code[i];
        switch (c) {
        case '"': {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos)
                return NumberFormatKind::Number;
            i = close;
            continue;
        }
        case '\\':
        case '_':
        case '*':
            ++i;  // the next character is shown literally or as padding
            continue;
        case '[': {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos)
                return NumberFormatKind::Number;
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            const char first = inside.empty() ? '\0' : static_cast<char>(inside.front() | 0x20);
            if (first == 'h' || first == 'm' || first == 's') {
                time = true;  // elapsed hours, minutes or seconds
                previous = first;
                pending = false;
            }
            i = close;
            continue;
        }
        default: break;
        }
        const char letter = static_cast<char>(c | 0x20);
        if (letter == 'a'
            && (startsWithIgnoringCase(code.substr(i), "am/pm") || startsWithIgnoringCase(code.substr(i), "a/p"))) {
            time = true;
            i += code[i + 1] == '/' ? 2 : 4;
            continue;
        }
        switch (letter) {
        case 'y':
        case 'd':
            date = true;
            pending = false;  // an "m" before a day or year is the month
            previous = letter;
            break;
        case 'h':
            time = true;
            date = date || pending;  // an "m" before hours is the month
            pending = false;
            previous = 'h';
            break;
        case 's':
            time = true;
            pending = false;  // the "m" before seconds is minutes
            previous = 's';
            break;
        case 'm':
            while (i + 1 < code.size() && (code[i + 1] | 0x20) == 'm')
                ++i;
            if (previous == 'h')
                time = true;
            else
                pending = true;
            previous = 'm';
            break;
        default: break;
        }
    }
    if (pending)
        date = true;
    if (date)
        return NumberFormatKind::Date;
    return time ? NumberFormatKind::Time : NumberFormatKind::Number;
}
