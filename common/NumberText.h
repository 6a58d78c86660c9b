#pragma once
#include <QChar>
#include <QStringView>
#include <QUtf8StringView>
#include <optional>

// The number test of the table files: optional leading spaces, an optional
// sign, decimal digits with at most one decimal separator (the user's), an
// optional exponent ("E" or "e", optional sign, digits), optional trailing
// spaces, nothing else, at least one digit before the exponent. Thousands
// separators are not accepted; the empty text is not a number.
bool IsNumberText(QStringView text, QChar decimalSeparator);

// The value of a text that passes the number test, nullopt for any other text.
std::optional<double> NumberFromText(QStringView text, QChar decimalSeparator);

// The same for a text in UTF-8, such as a cell as the table keeps it.
bool IsNumberText(QUtf8StringView text, QChar decimalSeparator);
std::optional<double> NumberFromText(QUtf8StringView text, QChar decimalSeparator);

// The number test under `mark` and the number's text with `userMark` in
// place of its mark, in one pass over the text, as a reader turns a file's
// numbers into the user's: true when the text is a number by the test; its
// new form, of the same size, is then at `out`, which has room for it. Both
// marks are ASCII.
bool ConvertNumberMark(QUtf8StringView text, char mark, char userMark, char* out);

// The number test of a table read from a file: a number under the user's
// separator, "." or ",". A data-base file keeps its columns whichever mark
// the machine that wrote it used, so every place that tells a number from
// other text in a table takes either mark.
bool IsNumberTextUnderEitherMark(QUtf8StringView text, QChar decimalSeparator);
std::optional<double> NumberFromTextUnderEitherMark(QStringView text, QChar decimalSeparator);
