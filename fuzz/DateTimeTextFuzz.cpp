// Any bytes as a date-time text, under every layout: a text reads as a
// stamp whose fraction of a second is one, or not at all, and the layout it
// is said to read under reads it.
#include "DateTimeText.h"
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const DateTimeLayout layout : {DateTimeLayout::Iso, DateTimeLayout::YearSlashed, DateTimeLayout::DayFirst,
                                        DateTimeLayout::MonthFirst, DateTimeLayout::TimeOfDay}) {
        const std::optional<DateTimeStamp> stamp = ReadDateTime(text, layout);
        if (stamp && (!std::isfinite(stamp->fraction) || stamp->fraction < 0 || stamp->fraction >= 1))
            std::abort();
    }
    for (const bool dayFirst : {true, false}) {
        const std::optional<DateTimeLayout> layout = DateTimeLayoutOf(text, dayFirst);
        if (layout && !ReadDateTime(text, *layout))
            std::abort();
    }
    return 0;
}
