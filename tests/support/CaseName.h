#pragma once
// Readable names that stay the same from build to build for the cases of a
// parameterised test, made from what the case is about: gtest takes only
// letters, digits and "_" in a name, so every other sign is spelled out
// ("1,5" -> "1Comma5", "-2.5" -> "Minus2Point5", "sin x" -> "sinSpacex").
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

inline std::string CaseName(std::string_view text)
{
    static constexpr struct {
        char sign;
        const char* word;
    } kWords[] = {
        {',', "Comma"}, {'.', "Point"}, {'-', "Minus"}, {'+', "Plus"},  {' ', "Space"},  {'*', "Times"},
        {'/', "Slash"}, {'^', "Caret"}, {'(', "Open"},  {')', "Close"}, {'\'', "Quote"}, {'_', "_"},
    };
    std::string name;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += c;
            continue;
        }
        const char* word = nullptr;
        for (const auto& spelled : kWords)
            if (spelled.sign == c)
                word = spelled.word;
        if (word) {
            name += word;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned char>(c));
            name += code;
        }
    }
    return name.empty() ? "Empty" : name;
}

// A number as the shortest text that reads back the same, spelled for a name.
inline std::string CaseName(double value)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return CaseName(std::string_view(text, written.ptr));
}

// Several numbers, joined by "_".
inline std::string CaseName(const std::vector<double>& values)
{
    std::string name;
    for (const double value : values)
        name += (name.empty() ? "" : "_") + CaseName(value);
    return name;
}
