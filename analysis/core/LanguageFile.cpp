#include "LanguageFile.h"
#include "Failure.h"
#include "RegularFile.h"
#include "TextFile.h"
#include <QDir>

namespace {

// A language file holds a few kilobytes of captions; this leaves room for
// many more lines, yet refuses a file that would freeze the window.
constexpr qint64 kLargestLanguageFile = 1 << 20;

Failure refused(const QString& path, const QString& why)
{
    return Failure(QStringLiteral("The language file \"%1\" %2. No caption was changed.")
                       .arg(QDir::toNativeSeparators(path), why));
}

// A caption holds no control character but the tab. A file that does is
// no text of captions: most often UTF-16 without its byte-order mark, whose
// every other byte is a zero, which would blank every caption. Says why the
// lines are none, or gives the empty text.
QString controlCharacterFound(const QStringList& lines)
{
    for (qsizetype k = 0; k < lines.size(); ++k) {
        for (const QChar c : lines[k]) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return QStringLiteral(
                           "holds the control character %1 in line %2, so it is no text of "
                           "captions (a file in UTF-16 needs its byte-order mark)")
                    .arg(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper())
                    .arg(k + 1);
        }
    }
    return {};
}

}

QString LanguageFilePath(const QString& folder, const QString& language)
{
    return QDir(folder).filePath(language + QStringLiteral(".ln"));
}

QStringList ReadLanguageFile(const QString& path)
{
    RequireRegularFile(path, kLargestLanguageFile, QStringLiteral("language file"));
    QStringList lines = ReadTextFile(path);
    if (lines.size() < kLanguageFileLines)
        throw refused(path,
                      QStringLiteral("holds %1 lines; it needs at least %2").arg(lines.size()).arg(kLanguageFileLines));
    if (const QString why = controlCharacterFound(lines); !why.isEmpty())
        throw refused(path, why);
    return lines;
}
