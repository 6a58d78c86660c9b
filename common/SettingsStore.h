#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

// The per-user settings store: named values of two types, 32-bit integers
// and texts, kept under key paths such as "SoftWare" / "Torvell System".
//
// On disk every key is a folder under the store's root (by default the
// user's configuration folder, $XDG_CONFIG_HOME or ~/.config), and the
// values of a key are the plain text file "values.conf" in its folder,
// UTF-8, one value a line:
//
//     ; a comment (lines starting with ";" or "#", and empty lines, are skipped)
//     HT=dword:0
//     Languages=sz:Rus
//
// "dword:" holds a decimal 32-bit integer (from -2147483648 to 4294967295;
// values above 2147483647 read back as their negative 32-bit counterparts,
// as a double word does); "sz:" holds a text, everything up to the end of
// the line, with "\\", "\n" and "\r" standing for a backslash, a line feed
// and a carriage return. Spaces around the name and before the type are
// ignored. Value names are matched without regard to case ("PPlegend" and
// "PPLegend" are one value); a name keeps the spelling it was first
// written with. When a name appears twice, the later line counts. A line
// of another form is read as a value of an unknown type (so reading it
// gives "Invalid data type for '%s'") when it has a name, and skipped
// otherwise. Key names are folder names and match exactly.
//
// Every write replaces the values file at once, through a temporary file,
// so a crash or a full disk never leaves half a file; comments a user adds
// by hand are not kept.
//
// An accessor serves one access: create it, open a key, read or write,
// and let it go. It caches nothing between accessors.
class SettingsAccessor {
public:
    // root: the folder the key paths start from.
    explicit SettingsAccessor(QString root = UserSettingsRoot());

    // The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
    static QString UserSettingsRoot();

    // Opens a key below the one open now (below the root when none is).
    // A missing key is created, with its folder, when canCreate is set;
    // otherwise the open fails and returns false, leaving the current key
    // open. Fails with "Cannot open file \"%s\". %s" when the key's values
    // cannot be read (among them a values file that is no regular file or
    // holds more than 16 MB), and with a message naming the folder when the
    // key cannot be created.
    bool OpenKey(const QString& key, bool canCreate);
    // Whether a key exists below the one open now (below the root).
    bool KeyExists(const QString& key) const;
    // Back to no key open.
    void CloseKey();
    // The folder of the key open now (the root when none is).
    QString CurrentKeyFolder() const;
    // The values file of the key open now.
    QString ValuesFile() const;

    bool ValueExists(const QString& name) const;
    // A missing value gives the empty text. A value of another type fails
    // with "Invalid data type for '%s'".
    QString ReadString(const QString& name) const;
    // As ReadString, for a value whose wrong type must cost only itself: it
    // then gives the empty text and adds to `notices` a message naming the
    // values file and the value's line.
    QString ReadStringNoting(const QString& name, QStringList& notices) const;
    // A missing value fails with "Failed to get data for '%s'", a value of
    // another type with "Invalid data type for '%s'".
    qint32 ReadInteger(const QString& name) const;
    // As ReadInteger: any value other than 0 is true.
    bool ReadBool(const QString& name) const;

    // Each write is on the disk when it returns. Fail with
    // "Cannot create file \"%s\". %s" carrying the system's reason, and
    // without a key open or for a name that cannot be kept on one line
    // (empty, holding "=" or a line break, starting with ";" or "#" or a
    // space) with a message naming it.
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, qint32 value);
    // Stored as the integer 1 or 0.
    void WriteBool(const QString& name, bool value);

private:
    enum class Type { Integer, Text, Unknown };
    struct Value {
        QString name;
        Type type;
        qint32 integer;
        QString text;
        // The value's line in the file, made at its first write and kept:
        // each write of a session encodes only the value it changes.
        mutable QByteArray line;
    };

    // The value a line of the file gives; none for a comment, an empty
    // line or one without a name.
    static std::optional<Value> valueOfLine(QStringView line);
    static QByteArray lineOf(const Value& value);

    QString folderOf(const QString& key) const;
    void readValues();
    void writeValues() const;
    const Value* find(const QString& name) const;
    void write(Value value);

    QString root_;
    QString keyPath_;
    bool keyOpen_ = false;
    std::vector<Value> values_;          // in the order of the file
    QHash<QString, std::size_t> index_;  // a value's place by its case-folded name
};
