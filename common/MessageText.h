#pragma once
#include <QString>

// A text quoted in a failure's message, cut to its first 100 characters
// (and "…") when longer, its control characters written as escapes ("\0",
// "\t", "\n", "\r", "\x1b"): a binary file or a huge line still gives a
// message a user can read, whole on one line, in an error box that opens
// at once.
QString MessageQuote(const QString& text);

// A text as a caption, chooser, title or table cell shows it: its first
// `longest` characters and "…" when longer. Laying out a name of megabytes
// would freeze the window for many seconds, and no screen shows it whole.
QString ShownPrefix(const QString& text, qsizetype longest = 256);
