/*
 * Holds the values of one open key in memory and mirrors them to its file. OpenKey extends the key
 * path and parses the file into values_, while index_ maps case-folded names to places in that
 * vector; the two must change together. Reads are answered from memory through find. A write
 * changes one value in memory, then rewrites the whole file, and undoes the change if that fails.
 * A key must be open before a write.
 */
#include "SettingsStore.h"
#include "AtomicFile.h"
#include "Failure.h"
#include "MessageText.h"
#include "RegularFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace {
const QString kValuesFile = QStringLiteral("values.conf");
const QString kIntegerTag = QStringLiteral("dword:");
const QString kTextTag = QStringLiteral("sz:");
// The values file is read whole at every access: a hand-edited file of a
// million values still loads at once, and /dev/zero linked in its place
// gives a message instead of exhausting the memory.
constexpr qint64 kLargestValuesFile = qint64(16) << 20;

// Names are matched without regard to case through their case-folded form.
QString lookupKey(const QString& name)
{
    return name.toCaseFolded();
}

const char kHeader[] =
    "; Settings of TORVELL system, one value a line: Name=dword:<32-bit integer>\n"
    "; (booleans are 1 or 0) or Name=sz:<text>. Names are matched without regard\n"
    "; to case. Delete this folder to reset the options (TORVELL_setup creates\n"
    "; them again). Comments added here are not kept.\n";

// Keeps a text on one line of the file. The backslash is doubled too, so that a typed backslash
// followed by n does not come back as a line feed.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else {
            // An escape of no meaning stands as written.
            out += c;
            // Skips the extra step below, so the character after the backslash is handled in its
            // own turn: a hand-written C:\temp comes back unchanged.
            continue;
        }
        // Steps over the second character of the escape just decoded.
        ++i;
    }
    return out;
}

// A double word written in decimal, signed or not.
std::optional<qint32> parseInteger(QStringView text)
{
    const QByteArray digits = text.trimmed().toLatin1();
    long long value = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, error] = std::from_chars(digits.constData(), end, value);
    // The whole text must be the number: "12x" stops early and is refused, and so is "+5", since
    // from_chars takes no plus sign.
    if (digits.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    // Going through the unsigned type folds both accepted ranges into 32 bits: 4294967295 becomes
    // -1, 2147483648 becomes -2147483648, and -1 stays -1.
    return static_cast<qint32>(static_cast<quint32>(value));
}

// Refuses names that valueOfLine would not give back: "=" would end the name early, spaces around
// it would be trimmed, a leading ";" or "#" would make the line a comment, and a line break would
// split it.
void checkName(const QString& name)
{
    const bool unfit = name.isEmpty() || name.contains(QLatin1Char('=')) || name.contains(QLatin1Char('\n'))
                       || name.contains(QLatin1Char('\r')) || name.front().isSpace() || name.back().isSpace()
                       || name.startsWith(QLatin1Char(';')) || name.startsWith(QLatin1Char('#'));
    if (unfit)
        throw Failure(QStringLiteral("The name '%1' cannot be kept in the settings store.").arg(name));
}

// A key is a single folder step. Deeper keys are reached by one OpenKey after another, and "." or
// ".." cannot lead out of the current folder.
bool isValidKey(const QString& key)
{
    return !key.isEmpty() && key != QStringLiteral(".") && key != QStringLiteral("..")
           && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}
}

SettingsAccessor::SettingsAccessor(QString root) : root_(std::move(root)) {}

QString SettingsAccessor::UserSettingsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsAccessor::CurrentKeyFolder() const
{
    return keyPath_.isEmpty() ? root_ : QDir(root_).filePath(keyPath_);
}

QString SettingsAccessor::folderOf(const QString& key) const
{
    return QDir(CurrentKeyFolder()).filePath(key);
}

QString SettingsAccessor::ValuesFile() const
{
    return QDir(CurrentKeyFolder()).filePath(kValuesFile);
}

bool SettingsAccessor::KeyExists(const QString& key) const
{
    return isValidKey(key) && QFileInfo(folderOf(key)).isDir();
}

bool SettingsAccessor::OpenKey(const QString& key, bool canCreate)
{
    if (!isValidKey(key))
        throw Failure(QStringLiteral("'%1' is not a valid key of the settings store.").arg(key));
    const QString folder = folderOf(key);
    if (!QFileInfo(folder).isDir()) {
        if (!canCreate)
            return false;
        if (!QDir().mkpath(folder))
            throw Failure(QStringLiteral("Cannot create the settings folder \"%1\".").arg(folder));
    }
    // Keys nest: opening "SoftWare" and then "Torvell System" gives the path "SoftWare/Torvell
    // System". The path must be set before readValues, which finds its file through it.
    keyPath_ = keyPath_.isEmpty() ? key : keyPath_ + QLatin1Char('/') + key;
    keyOpen_ = true;
    readValues();
    return true;
}

// The values go with the key, so reads after this find nothing until another key is opened.
void SettingsAccessor::CloseKey()
{
    keyPath_.clear();
    keyOpen_ = false;
    values_.clear();
    index_.clear();
}

void SettingsAccessor::readValues()
{
    values_.clear();
    index_.clear();
    const QString path = ValuesFile();
    QFile file(path);
    // A key without a values file is simply empty; the file appears with the first write.
    if (!file.exists())
        return;
    // Kind and size are checked before opening, because readAll below takes in the whole file.
    RequireRegularFile(path, kLargestValuesFile, QStringLiteral("settings file"));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QString content = QString::fromUtf8(file.readAll());
    const QList<QStringView> lines = QStringView(content).split(QLatin1Char('\n'));
    values_.reserve(static_cast<std::size_t>(lines.size()));
    index_.reserve(lines.size());
    bool superseded = false;
    for (const QStringView line : lines) {
        std::optional<Value> value = valueOfLine(line);
        if (!value)
            continue;
        // A later line of the same name counts: the earlier one is marked
        // (its name emptied) and left out below.
        const qsizetype known = index_.size();
        // The lookup adds a missing name, so an unchanged size means the name was already there
        // and at still points to its earlier value. With the lines A=dword:1, B=sz:x, a=dword:2,
        // the third finds place 0, empties that name and sets the place to 2.
        std::size_t& at = index_[lookupKey(value->name)];
        if (index_.size() == known) {
            values_[at].name.clear();
            superseded = true;
        }
        at = values_.size();
        values_.push_back(std::move(*value));
    }
    // valueOfLine never gives an empty name, so an empty one can only be the mark set above.
    // Erasing shifts the places, so the index is built anew: in the example B moves to 0 and a to
    // 1.
    if (superseded) {
        std::erase_if(values_, [](const Value& v) { return v.name.isEmpty(); });
        index_.clear();
        for (std::size_t k = 0; k < values_.size(); ++k)
            index_.insert(lookupKey(values_[k].name), k);
    }
}

std::optional<SettingsAccessor::Value> SettingsAccessor::valueOfLine(QStringView line)
{
    // Lets files with CR LF line ends be read. A carriage return inside a text is written as an
    // escape, so this one belongs to the line end.
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QStringView start = line.trimmed();
    if (start.isEmpty() || start.startsWith(QLatin1Char(';')) || start.startsWith(QLatin1Char('#')))
        return std::nullopt;
    // The first "=" divides the line; later ones belong to the data, so Path=sz:a=b holds the text
    // a=b.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0 || line.left(equals).trimmed().isEmpty())
        return std::nullopt;
    Value value{line.left(equals).trimmed().toString(), Type::Unknown, 0, {}, {}};
    QStringView data = line.mid(equals + 1);
    // Spaces are dropped before the type only. Those after "sz:" and at the end of the line are
    // part of the text.
    while (!data.isEmpty() && data.front().isSpace())
        data = data.mid(1);
    if (data.startsWith(kIntegerTag)) {
        // A number that does not parse leaves the type Unknown, and the data is then kept with its
        // "dword:" tag, so a later write of the key does not lose it.
        if (const std::optional<qint32> number = parseInteger(data.mid(kIntegerTag.size()))) {
            value.type = Type::Integer;
            value.integer = *number;
        }
    } else if (data.startsWith(kTextTag)) {
        value.type = Type::Text;
        value.text = unescaped(data.mid(kTextTag.size()));
    }
    if (value.type == Type::Unknown)
        value.text = data.toString();  // written back as it stands
    return value;
}

// The reverse of valueOfLine. Data of an unknown type is not escaped, because it was never
// unescaped.
QByteArray SettingsAccessor::lineOf(const Value& value)
{
    QString line = value.name + QLatin1Char('=');
    if (value.type == Type::Integer)
        line += kIntegerTag + QString::number(value.integer);
    else if (value.type == Type::Text)
        line += kTextTag + escaped(value.text);
    else
        line += value.text;
    return line.toUtf8() + '\n';
}

void SettingsAccessor::writeValues() const
{
    QByteArray bytes(kHeader);
    for (const Value& value : values_) {
        // An empty line means not encoded yet; lineOf always gives at least "=" and a line feed.
        // Whoever changes a value must leave its line empty, or the old text is written again.
        if (value.line.isEmpty())
            value.line = lineOf(value);
        bytes += value.line;
    }
    WriteFileWhole(ValuesFile(), bytes);
}

// The pointer leads into values_, so it must not be kept across a write or the opening or closing
// of a key.
const SettingsAccessor::Value* SettingsAccessor::find(const QString& name) const
{
    const auto found = index_.constFind(lookupKey(name));
    return found == index_.cend() ? nullptr : &values_[*found];
}

bool SettingsAccessor::ValueExists(const QString& name) const
{
    return find(name) != nullptr;
}

QString SettingsAccessor::ReadString(const QString& name) const
{
    const Value* value = find(name);
    if (!value)
        return {};
    if (value->type != Type::Text)
        throw Failure(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->text;
}

QString SettingsAccessor::ReadStringNoting(const QString& name, QStringList& notices) const
{
    const Value* value = find(name);
    if (!value || value->type == Type::Text)
        return value ? value->text : QString();
    // The line is rebuilt from the value, since its stored line may still be empty when nothing
    // has been written.
    notices << QStringLiteral("The settings file \"%1\" holds \"%2\" where a text belongs; that value is left out.")
                   .arg(QDir::toNativeSeparators(ValuesFile()),
                        MessageQuote(QString::fromUtf8(lineOf(*value)).trimmed()));
    return {};
}

qint32 SettingsAccessor::ReadInteger(const QString& name) const
{
    const Value* value = find(name);
    if (!value)
        throw Failure(QStringLiteral("Failed to get data for '%1'").arg(name));
    if (value->type != Type::Integer)
        throw Failure(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->integer;
}

bool SettingsAccessor::ReadBool(const QString& name) const
{
    return ReadInteger(name) != 0;
}

void SettingsAccessor::write(Value value)
{
    // Without this check the values would land in a values file directly in the root, which is
    // what ValuesFile names when no key is open.
    if (!keyOpen_)
        throw Failure(QStringLiteral("No key of the settings store is open to write '%1' into.").arg(value.name));
    // Checked before anything changes, so a refused name leaves the values as they were.
    checkName(value.name);
    const QString key = lookupKey(value.name);
    const auto found = index_.constFind(key);
    const bool added = found == index_.cend();
    const std::size_t at = added ? values_.size() : *found;
    std::optional<Value> before;
    if (added) {
        index_.insert(key, at);
        values_.push_back(std::move(value));
    } else {
        // The stored spelling wins: with "PPlegend" in the file, writing "PPLegend" changes the
        // value and leaves the name.
        value.name = values_[at].name;
        // The new value comes with an empty line and is encoded afresh. The old one is set aside
        // whole, with its encoded line, for the undoing below.
        before = std::exchange(values_[at], std::move(value));
    }
    try {
        writeValues();
    } catch (...) {
        // What the accessor holds stays what the disk holds.
        if (added) {
            // An added value is the last one, so removing it moves no other place in the index.
            values_.pop_back();
            index_.remove(key);
        } else {
            values_[at] = std::move(*before);
        }
        throw;
    }
}

void SettingsAccessor::WriteString(const QString& name, const QString& value)
{
    write({name, Type::Text, 0, value, {}});
}

void SettingsAccessor::WriteInteger(const QString& name, qint32 value)
{
    write({name, Type::Integer, value, {}, {}});
}

void SettingsAccessor::WriteBool(const QString& name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}
