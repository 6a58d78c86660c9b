#pragma once
#include <QString>

// A counted text takes the form of its number: English has one form for 1
// and one for any other number; Russian three, by the last digits ("1
// значение", "2 значения", "5 значений", "11 значений", "21 значение").
enum class PluralForm { One, Few, Many };
enum class PluralRule { English, Russian };

PluralForm PluralFormOf(PluralRule rule, long long count);

// The rule of the language shown: its file's line "PluralRule=ru" or "en"
// (English without it).
PluralRule ShownPluralRule();

// The added caption NAME for a count, in the language shown: the line
// "NAME#one", "NAME#few" or "NAME#many" of the form the count takes by the
// language file's rule (its line "PluralRule=ru" or "en"; English without
// it); without that line, for many the line "NAME" (a file of before
// counted forms), else the English text (englishOne for 1, englishMany for
// any other count).
QString CountedCaption(const char* name, long long count, const char* englishOne, const char* englishMany);
