#include "DateFormat.h"

namespace {

bool builtInDate(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || id == 45 || id == 47 || (id >= 50 && id <= 58);
}

}

bool IsDateFormat(int formatId, std::string_view code)
{
    if (code.empty())
        return builtInDate(formatId);
    // Only the first section (positive numbers) decides.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        switch (c) {
        case ';':
            return false;
        case '"': {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
            break;
        }
        case '\\':
        case '_':
        case '*':
            ++i;  // the next character is shown literally or as padding
            break;
        case '[': {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos)
                return false;
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            const char first = inside.empty() ? '\0' : static_cast<char>(inside.front() | 0x20);
            if (first == 'h' || first == 'm' || first == 's')
                return false;  // elapsed time: a duration
            i = close;
            break;
        }
        default:
            switch (c | 0x20) {
            case 'y':
            case 'd':
            case 'h':
            case 's':
            case 'm':
                return true;
            default:
                break;
            }
        }
    }
    return false;
}
