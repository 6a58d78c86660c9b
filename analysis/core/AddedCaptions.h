#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The captions of the analysis program that came after the language file's
// first 54 lines. Each has a line of its own after them, "Name=text", in any
// order; a file without such a line (or an older file that stops at line
// 54) still works, and that caption is then shown in English, as written
// where it is used.
//
// The language switch loads the lines of the chosen file; whoever shows an
// added caption asks for it by name with its English text, and follows the
// switch through changed().
class AddedCaptions : public QObject {
    Q_OBJECT
public:
    // The captions of the language shown now.
    static AddedCaptions& current();

    // Takes the "Name=text" lines after the first 54 of a language file;
    // other lines there are passed over. Emits changed().
    void load(const QStringList& languageFileLines);

    // The caption of that name in the language shown, else english.
    QString text(const QString& name, const QString& english) const;

signals:
    void changed();

private:
    QHash<QString, QString> texts_;
};

// The added caption of that name in the language shown, else english.
QString AddedCaption(const char* name, const char* english);

// Runs apply now and again after every language switch, for as long as
// context lives: for a control that shows added captions.
void FollowAddedCaptions(QObject* context, const std::function<void()>& apply);
