#pragma once
#include <QString>
#include <QStringList>

// A language file of the analysis program: "Eng.ln" or "Rus.ln" in the
// folder "Languages" beside it, one caption a line, lines 0 to 53 used.
inline constexpr int kLanguageFileLines = 54;

// The file of a language ("Eng" or "Rus") in the given folder.
QString LanguageFilePath(const QString& folder, const QString& language);

// Reads the whole file and checks it before any caption changes: fails
// with "Cannot open file \"%s\". %s" when it is missing or unreadable, and
// with a message naming it when it holds fewer than 54 lines or a control
// character other than the tab; a file that is no regular file or holds
// more than 1 MB fails with "Cannot open file \"%s\". %s". Lines are
// kept as they stand, without trimming; a UTF-8 or UTF-16 byte-order mark
// is honoured, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1251.
QStringList ReadLanguageFile(const QString& path);
