#pragma once
#include <string_view>

// How a cell's number format shows its number: as a number, as a date
// (possibly with a time of day), or as a time alone, so that the reader
// gives the date's or the time's text instead of the serial number.
enum class NumberFormatKind { Number, Date, Time };

// formatId is the number format id (built-in ids 14-17, 22, 27-36 and 50-58
// are dates, 18-21 and 45-47 times); code is the format's own code, empty
// for built-ins. A format with a day, month or year is a date; one with
// hours, minutes or seconds only, elapsed ones ("[h]:mm") included, a time.
NumberFormatKind FormatKind(int formatId, std::string_view code);
