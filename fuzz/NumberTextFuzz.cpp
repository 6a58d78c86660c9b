// Any text through the number test, and any double through the number form
// and back: the test and the value agree with the C library's reading.
#include "NumberFormat.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto value = NumberFromText(text, QLatin1Char(','));
    if (value.has_value() != IsNumberText(text, QLatin1Char(',')))
        std::abort();
    if (value) {
        // The same text in the C spelling, read by the C library.
        std::string c = text.trimmed().toStdString();
        for (char& ch : c)
            if (ch == ',')
                ch = '.';
        if (!c.empty() && c[0] == '+')
            c.erase(0, 1);
        const double expected = std::strtod(c.c_str(), nullptr);
        if (std::isinf(expected) || *value != expected)
            std::abort();
    }

    if (size >= sizeof(double)) {
        double number;
        std::memcpy(&number, data, sizeof number);
        if (std::isfinite(number)) {
            const QString shown = NumberToText(number, QLatin1Char(','));
            const auto back = NumberFromText(shown, QLatin1Char(','));
            // The largest doubles are shown rounded down (see NumberToText).
            char rounded[40];
            std::snprintf(rounded, sizeof rounded, "%.15g",
                          std::clamp(number, -1.79769313486231e308, 1.79769313486231e308));
            if (!back || *back != std::strtod(rounded, nullptr))
                std::abort();
        }
    }
    return 0;
}
