#pragma once
#include <QString>

// A text quoted in a failure's message, cut to its first 100 characters
// (and "…") when longer: a binary file or a huge line still gives a message
// a user can read, and an error box that opens at once.
QString MessageQuote(const QString& text);
