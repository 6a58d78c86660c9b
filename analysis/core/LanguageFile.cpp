#include "LanguageFile.h"
#include "Failure.h"
#include "TextFile.h"
#include <QDir>

QString LanguageFilePath(const QString& folder, const QString& language)
{
    return QDir(folder).filePath(language + QStringLiteral(".ln"));
}

QStringList ReadLanguageFile(const QString& path)
{
    QStringList lines = ReadTextFile(path);
    if (lines.size() < kLanguageFileLines)
        throw Failure(QStringLiteral("The language file \"%1\" holds %2 lines; it needs at least %3. "
                                     "No caption was changed.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(lines.size())
                          .arg(kLanguageFileLines));
    return lines;
}
