#pragma once
#include <string_view>

// Whether a cell's number format shows its number as a date or a time, so
// that the reader gives the date's text instead of the serial number.
// formatId is the number format id (built-in ids 14-22, 27-36, 45, 47, 50-58
// are dates and times); code is the format's own code, empty for built-ins.
// Elapsed-time formats ("[h]:mm") show durations, not dates, and stay numbers.
bool IsDateFormat(int formatId, std::string_view code);
