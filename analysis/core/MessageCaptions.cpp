#include "MessageCaptions.h"
#include "AddedCaptions.h"
#include "CountedCaptions.h"
#include "MessageForms.h"
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The English form as a pattern: its parts %1, %2, ... any text.
QRegularExpression patternOf(const char* english)
{
    static const QRegularExpression part(QStringLiteral("%[1-9]"));
    QStringList pieces = QString::fromUtf8(english).split(part);
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral("(.*?)")) + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

struct Form {
    QString name;
    QString english;
    QRegularExpression pattern;
};

std::vector<Form> compiled(std::span<const MessageForm> forms)
{
    std::vector<Form> made;
    for (const MessageForm& form : forms)
        made.push_back({QString::fromLatin1(form.name), QString::fromUtf8(form.english), patternOf(form.english)});
    return made;
}

const std::vector<Form>& messageForms()
{
    static const std::vector<Form> forms = compiled(MessageForms());
    return forms;
}

const std::vector<Form>& rowListForms()
{
    static const std::vector<Form> forms = compiled(RowListForms());
    return forms;
}

std::optional<QString> wordedBy(const std::vector<Form>& forms, const QString& text);

// A part as the line shows it: a list of row numbers in the list's words, a
// part that is itself a whole message in one of the forms (a reader's
// reason) worded too, anything else (a name, a file) as it is.
QString wordedPart(const QString& part)
{
    static const QRegularExpression rowList(QStringLiteral("^\\d+(, \\d+)* and \\d+( more)?$"));
    const std::optional<QString> worded =
        wordedBy(rowList.match(part).hasMatch() ? rowListForms() : messageForms(), part);
    return worded.value_or(part);
}

// "{%2:строка|строки|строк}": the word for part 2's count, by the plural
// rule of the language shown (one, few, many; the last for a part that is
// no count).
QString countedWord(const QString& choice, const QRegularExpressionMatch& parts)
{
    const QStringList words = choice.mid(3).split(QLatin1Char('|'));
    bool isCount = false;
    const long long count = parts.captured(choice[1].digitValue()).toLongLong(&isCount);
    if (!isCount)
        return words.back();
    const PluralForm form = PluralFormOf(ShownPluralRule(), count);
    const qsizetype at = form == PluralForm::One ? 0 : form == PluralForm::Few ? 1 : words.size() - 1;
    return words[std::min(at, words.size() - 1)];
}

bool isPartAt(const QString& line, qsizetype k)
{
    return line[k] == QLatin1Char('%') && k + 1 < line.size() && line[k + 1] >= QLatin1Char('1')
           && line[k + 1] <= QLatin1Char('9');
}

// The line with its parts put in, in one pass: a part that itself holds
// "%1" is not taken for another place.
QString filledIn(const QString& line, const QRegularExpressionMatch& parts)
{
    QString text;
    for (qsizetype k = 0; k < line.size(); ++k) {
        if (isPartAt(line, k)) {
            text += wordedPart(parts.captured(line[k + 1].digitValue()));
            ++k;
        } else if (line[k] == QLatin1Char('{') && k + 3 < line.size() && isPartAt(line, k + 1)
                   && line[k + 3] == QLatin1Char(':') && line.indexOf(QLatin1Char('}'), k) > 0) {
            const qsizetype end = line.indexOf(QLatin1Char('}'), k);
            text += countedWord(line.mid(k + 1, end - k - 1), parts);
            k = end;
        } else {
            text += line[k];
        }
    }
    return text;
}

std::optional<QString> wordedBy(const std::vector<Form>& forms, const QString& text)
{
    for (const Form& form : forms) {
        const QString line = AddedCaptions::current().text(form.name, form.english);
        if (line == form.english)
            continue;
        const QRegularExpressionMatch parts = form.pattern.match(text);
        if (parts.hasMatch())
            return filledIn(line, parts);
    }
    return std::nullopt;
}

// A message is worded by the shortest run of its sentences that is a form,
// then the next run: a notice of several sentences (what a reader adjusted,
// one sentence each) is worded sentence by sentence, never as one form whose
// last part swallowed the sentences after it. A sentence in no form stays.
QString sentenceBySentence(const QString& message)
{
    std::vector<qsizetype> ends;
    for (qsizetype k = 1; k <= message.size(); ++k) {
        const bool closes = message[k - 1] == QLatin1Char('.') || message[k - 1] == QLatin1Char('!');
        if (k == message.size() || (closes && message[k] == QLatin1Char(' ')))
            ends.push_back(k);
    }
    QStringList said;
    qsizetype from = 0;
    while (from < message.size()) {
        std::optional<QString> worded;
        qsizetype to = message.size();
        for (const qsizetype end : ends) {
            if (end <= from)
                continue;
            worded = wordedBy(messageForms(), message.mid(from, end - from));
            if (worded) {
                to = end;
                break;
            }
        }
        if (!worded)
            to = *std::upper_bound(ends.begin(), ends.end(), from);
        said << worded.value_or(message.mid(from, to - from));
        from = to + 1;
    }
    return said.join(QLatin1Char(' '));
}
}

QString InCaptionLanguage(const QString& message)
{
    return sentenceBySentence(message);
}
