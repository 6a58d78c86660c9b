#pragma once
#include <QString>

// A text quoted in a failure's message, cut to its first 100 characters
// (and "…") when longer, its control characters written as escapes ("\0",
// "\t", "\n", "\r", "\x1b"): a binary file or a huge line still gives a
// message a user can read, whole on one line, in an error box that opens
// at once.
QString MessageQuote(const QString& text);
