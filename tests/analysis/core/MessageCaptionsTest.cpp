// Messages made where no caption language is known, worded in the language
// shown: each known English form takes its named line with its own parts in
// place; any other text, and every text under English captions, stays. A
// reader's notice of several sentences is worded sentence by sentence, its
// counts in their plural forms.
#include "AddedCaptions.h"
#include "DataTable.h"
#include "DelimitedTextFile.h"
#include "LanguageFile.h"
#include "MessageCaptions.h"
#include "MessageForms.h"
#include "TempFolder.h"
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
class MessageCaptionsTest : public ::testing::Test {
protected:
    static void load(const char* language)
    {
        AddedCaptions::current().load(
            ReadLanguageFile(LanguageFilePath(QStringLiteral(TORVELL_LANGUAGES_DIR), QString::fromLatin1(language))));
    }
    void TearDown() override { AddedCaptions::current().load({}); }
};

struct WordingCase {
    const char* english;
    const char* russian;
};

const WordingCase kCases[] = {
    {"There is no number in column!", "В столбце нет ни одного числа!"},
    {"'1,5x' is not a valid floating point value", "'1,5x' — не число с плавающей точкой"},
    {"Cannot open file \"/data/a.tsdb\". No such file or directory",
     "Не удаётся открыть файл \"/data/a.tsdb\". No such file or directory"},
    // The particular form before the general one.
    {"Cannot create file \"/p/g.png\". The picture could not be made.",
     "Не удаётся создать файл \"/p/g.png\". Рисунок не удалось построить."},
    // A part that holds "%1" is put in as it is.
    {"'%1 and %2' is not a valid floating point value", "'%1 and %2' — не число с плавающей точкой"},
    // Not a known form: as it is.
    {"Something else happened.", "Something else happened."},
    // A reader's reason inside the message is worded too.
    {"Cannot open file \"/d/a.csv\". It has 1 row(s), fewer than the 2 header row(s) asked for.",
     "Не удаётся открыть файл \"/d/a.csv\". В нём 1 строка — меньше заданных строк заголовка (2)."},
    {"Cannot open file \"/d/a. b.csv\". It is not a regular file.",
     "Не удаётся открыть файл \"/d/a. b.csv\". Это не обычный файл."},
    // A notice of several sentences, a list of rows among them.
    {"Rows 2, 3 and 5 have more fields than the header; their extra fields are columns 4–6. Row 7 has fewer "
     "fields than the header; their last cells are empty.",
     "В строках 2, 3 и 5 больше полей, чем в заголовке; их лишние поля — в столбцах 4–6. В строке 7 меньше полей, "
     "чем в заголовке; её последние ячейки пусты."},
    {"Rows 2, 3, 4, 5, 6 and 20 more have fewer fields than the header; their last cells are empty.",
     "В строках 2, 3, 4, 5, 6 и ещё 20 меньше полей, чем в заголовке; их последние ячейки пусты."},
    {"The file declares 2 column(s) and 1 row(s), but holds 3 column(s) and 22 row(s): the table was enlarged to 3 "
     "column(s) and 22 row(s) to show them. The cells beyond them are kept but not shown.",
     "Файл объявляет 2 столбца и 1 строку, но содержит 3 столбца и 22 строки: таблица расширена до 3 столбцов и 22 "
     "строк, чтобы их показать. Ячейки за их пределами сохранены, но не показаны."},
    // A sentence in no form stays among worded ones.
    {"Row 9 has fewer fields than the header; their last cells are empty. Something else.",
     "В строке 9 меньше полей, чем в заголовке; её последние ячейки пусты. Something else."},
};

struct CountCase {
    int rows;
    const char* russian;
};

// A count takes its plural form inside a notice (one, few, many).
const CountCase kCounts[] = {
    {1, "1 строка"},   {2, "2 строки"},  {5, "5 строк"},     {11, "11 строк"},      {21, "21 строка"},
    {22, "22 строки"}, {25, "25 строк"}, {111, "111 строк"}, {1001, "1001 строка"},
};

// The texts the analysis program's failures throw and the readers' notices
// say, as written in their sources (parts as %1, %2).
QStringList thrownTexts(const QString& folder)
{
    static const QRegularExpression thrown(QStringLiteral(
        R"re((?:Failure\(|cannotOpen\(|(?:said|notices?)\s*(?:<<|\+?=))\s*QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList texts;
    QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& call : thrown.globalMatch(source)) {
            QString text;
            for (const QRegularExpressionMatch& piece : literal.globalMatch(call.captured(1)))
                text += piece.captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            texts << text.trimmed();
        }
    }
    return texts;
}

const char* const kTextsWithoutForm[] = {
    // Told only while a language file is being read, before any caption of it.
    "The language file \"%1\" %2. No caption was changed.",
    // Templates whose part is one of a few phrases, each whole text a form.
    "It declares %1 %2, more than the %3 a table can show.",
    "Line %1, the time column of graph %2, %3.",
    "%1 %2 more fields than the header; their extra fields are %3.",
    "%1 %2 fewer fields than the header; their last cells are empty.",
};
}

TEST_F(MessageCaptionsTest, KnownFormsTakeTheirRussianLines)
{
    load("Rus");
    for (const WordingCase& c : kCases)
        EXPECT_EQ(InCaptionLanguage(QString::fromUtf8(c.english)), QString::fromUtf8(c.russian)) << c.english;
}

TEST_F(MessageCaptionsTest, EnglishCaptionsLeaveEveryMessageAsItIs)
{
    for (const char* language : {"Eng", ""}) {
        if (*language)
            load(language);
        else
            AddedCaptions::current().load({});
        for (const WordingCase& c : kCases)
            EXPECT_EQ(InCaptionLanguage(QString::fromUtf8(c.english)), QString::fromUtf8(c.english)) << c.english;
    }
}

TEST_F(MessageCaptionsTest, CountsInNoticesTakeTheirPluralForm)
{
    load("Rus");
    for (const CountCase& c : kCounts) {
        const QString english = QStringLiteral(
                                    "The file ends inside a quoted field that starts on line 7: it may be cut. The "
                                    "table holds the %1 row(s) before it.")
                                    .arg(c.rows);
        EXPECT_EQ(InCaptionLanguage(english),
                  QStringLiteral("Файл кончается внутри поля в кавычках, которое начинается в строке 7: возможно, он "
                                 "обрезан. В таблице %1 перед этим полем.")
                      .arg(QString::fromUtf8(c.russian)))
            << c.rows;
    }
}

class ReaderNoticeTest : public TempFolder {
protected:
    void TearDown() override { AddedCaptions::current().load({}); }
};

// The notice as the delimited-text reader words it today, so that a change
// of its English is caught here.
TEST_F(ReaderNoticeTest, DelimitedTextNoticeIsWordedInRussian)
{
    TDataTable table;
    const QString notice = LoadDelimitedTextFile(write(QStringLiteral("ragged.csv"), "a,b,c\n1,2,3,4\n5,6\n7,8,9\n"),
                                                 table, QLatin1Char('.'))
                               .notice;
    ASSERT_FALSE(notice.isEmpty());
    AddedCaptions::current().load(
        ReadLanguageFile(LanguageFilePath(QStringLiteral(TORVELL_LANGUAGES_DIR), QStringLiteral("Rus"))));
    EXPECT_EQ(InCaptionLanguage(notice).toStdString(),
              "В строке 1 больше полей, чем в заголовке; лишние поля — в столбце 4. В строке 2 меньше полей, чем в "
              "заголовке; её последние ячейки пусты.")
        << notice.toStdString();
}

// The next message thrown or notice told without a form of its own is
// caught here: every such text of the analysis program or of the code it
// shares takes one of the forms, and each form has its Russian line.
TEST_F(MessageCaptionsTest, EveryThrownTextHasAFormWithARussianLine)
{
    QStringList texts;
    for (const char* folder : {"common", "analysis", "desktop"})
        texts << thrownTexts(QStringLiteral(TORVELL_SOURCE_DIR "/") + QLatin1String(folder));
    ASSERT_GT(texts.size(), 0);
    for (const char* without : kTextsWithoutForm)
        texts.removeAll(QString::fromUtf8(without));
    load("Rus");
    for (const QString& text : std::as_const(texts))
        EXPECT_NE(InCaptionLanguage(text), text) << "no form words: " << text.toStdString();
    for (const MessageForm& form : MessageForms())
        EXPECT_NE(AddedCaptions::current().text(QString::fromLatin1(form.name), {}), QString()) << form.name;
}
