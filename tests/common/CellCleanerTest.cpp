#include "CellCleaner.h"
#include "tvcalc.h"
#include <gtest/gtest.h>

namespace {

// Cleaning a cell as the table keeps it gives what the numeric library's
// cleaning gives its text: for texts of every short length with a
// character to change at every place (or none), beside other characters,
// under ASCII separators and one beyond ASCII.
TEST(CellCleaner, CleansAsTheNumericLibraryDoes)
{
    const QString others[] = {QStringLiteral("7"), QStringLiteral("Ж"), QString::fromUtf8("\xF0\x9D\x9C\x8B")};
    for (const QChar separator : {QChar(u','), QChar(u'.'), QChar(u';'), QChar(0x066B)}) {
        CellCleaner cleaner(separator);
        for (const QString& other : others) {
            for (int length = 0; length <= 20; ++length) {
                for (int place = -1; place < length; ++place) {
                    for (const QChar change : {QChar(u' '), QChar(u'.'), QChar(u','), QChar(0x066B)}) {
                        QString cell;
                        for (int k = 0; k < length; ++k)
                            cell += k == place ? QString(change) : other;
                        const QByteArray bytes = cell.toUtf8();
                        const QUtf8StringView cleaned = cleaner.clean(bytes);
                        EXPECT_EQ(QString::fromUtf8(cleaned.data(), cleaned.size()),
                                  TchkVZpt(ProbelDel(cell), separator))
                            << cell.toStdString() << " under " << QString(separator).toStdString();
                    }
                }
            }
        }
    }
}

}
