#pragma once
#include <QString>

// The messages the analysis program shows, most of them made where no
// caption language is known (the readers, the numbers, the settings store),
// worded in the language shown: a message in one of the known English forms
// is given the named line of its form ("MessageNotFloat" for "'%1' is not a
// valid floating point value"), its own parts (%1, %2: a name, a file, the
// system's reason) put where the line has them. Any other text, and every
// message while no line of its form is loaded (English captions), is shown
// as it is. A notice of several sentences (what a reader adjusted) is
// worded sentence by sentence. A line words a counted part by the language's
// plural rule: "{%2:строка|строки|строк}" is the word for part 2's count.
QString InCaptionLanguage(const QString& message);
