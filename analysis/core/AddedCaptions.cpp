/*
 * Keeps one shared table of captions by name, refilled whole at each load, whose signal makes the
 * connected controls run their apply again and read the new texts.
 */
#include "AddedCaptions.h"
#include "LanguageFile.h"

AddedCaptions& AddedCaptions::current()
{
    static AddedCaptions captions;
    return captions;
}

void AddedCaptions::load(const QStringList& languageFileLines)
{
    texts_.clear();
    for (qsizetype k = kLanguageFileLines; k < languageFileLines.size(); ++k) {
        const QString& line = languageFileLines[k];
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so "A=b=c" stores "b=c" under "A"; the text keeps its
        // spaces, and of a repeated name the last line wins.
        if (equals > 0)
            texts_.insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    emit changed();
}

QString AddedCaptions::text(const QString& name, const QString& english) const
{
    return texts_.value(name, english);
}

QString AddedCaption(const char* name, const char* english)
{
    return AddedCaptions::current().text(QString::fromLatin1(name), QString::fromUtf8(english));
}

void FollowAddedCaptions(QObject* context, const std::function<void()>& apply)
{
    apply();
    QObject::connect(&AddedCaptions::current(), &AddedCaptions::changed, context, apply);
}
