#pragma once
// What a program's --help must name: every option its parser compares
// arguments with, found in the parser's sources (so that an option added
// there and not to the usage text is caught), and every file kind it takes.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// Every "--name" and "-x" written whole as a text in the files: the
// options a parser compares its arguments with. Messages that start with
// an option ("--size takes ...") are not whole texts and are passed over.
inline QStringList OptionsWrittenIn(const QStringList& sourceFiles)
{
    static const QRegularExpression option(QStringLiteral(R"re("(--?[a-z][a-z0-9-]*)")re"));
    QStringList options;
    for (const QString& path : sourceFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("(cannot read %1)").arg(path)};
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : option.globalMatch(text)) {
            if (!options.contains(match.captured(1)))
                options << match.captured(1);
        }
    }
    return options;
}

// The names the usage text does not hold, each as a word of its own (so
// "--log" is not found in "--log-x").
inline QStringList MissingFromUsage(const QString& usage, const QStringList& names)
{
    QStringList missing;
    for (const QString& name : names) {
        const QRegularExpression word(QStringLiteral("(^|[^a-z0-9.-])") + QRegularExpression::escape(name)
                                      + QStringLiteral("($|[^a-z0-9-])"));
        if (!usage.contains(word))
            missing << name;
    }
    return missing;
}
