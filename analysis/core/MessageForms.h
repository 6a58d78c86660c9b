#pragma once
#include <span>

// A message of the analysis program in one of its known English forms: the
// named line that words it in the language shown, and the English text with
// its parts as %1, %2, ... (a name, a file, a count, the system's reason).
struct MessageForm {
    const char* name;
    const char* english;
};

// Every form the program's messages and the readers' notices take, the
// more particular form before the more general one it also matches.
std::span<const MessageForm> MessageForms();

// The forms of a list of row numbers inside a notice ("2, 3 and 4", "2, 3,
// 4 and 5 more"): worded only where a part is such a list.
std::span<const MessageForm> RowListForms();
