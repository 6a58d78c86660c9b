#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QUtf8StringView>

// CleanNumberText of TVCALC (ProbelDel, then TchkVZpt) on cells as the
// table keeps them, in UTF-8: the spaces removed, every "." and ","
// rewritten into the user's decimal separator. Spaces and decimal marks are
// single bytes in UTF-8, never part of another character, so with an ASCII
// separator the bytes are cleaned as they stand; any other separator goes
// through the text.
class CellCleaner {
public:
    explicit CellCleaner(QChar decimalSeparator) : separator_(decimalSeparator) {}

    // The cleaned cell, valid until the next call: under an ASCII
    // separator the very cell when cleaning changes nothing.
    QUtf8StringView clean(QUtf8StringView cell);

private:
    QChar separator_;
    QByteArray bytes_;
    QString text_;
    QString cleaned_;
};
