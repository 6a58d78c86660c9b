#include "BiffGlobals.h"
#include "BiffRecords.h"
#include "WorkbookFailure.h"
#include <map>
#include <string>

using namespace Biff;

namespace {

// The shared strings: two counts, then the texts, spilling into CONTINUE
// records. A table shorter than its count of unique texts keeps the texts
// it holds; cells beyond them are refused when they refer to them.
std::vector<QString> sharedStrings(const Record& record, RecordReader& reader)
{
    ContinuedData data(record, reader);
    std::uint32_t total = 0, unique = 0;
    if (!data.dword(total) || !data.dword(unique))
        throw cutShort(record);
    std::vector<QString> strings;
    QString text;
    while (strings.size() < unique && !data.atEnd()) {
        if (!data.unicodeText(text, true))
            throw cutShort(record);
        strings.push_back(text);
    }
    return strings;
}

// The code of a FORMAT record. Of a BIFF5 code only its ASCII letters
// matter (they tell dates), so its bytes are taken as they stand.
std::string formatCode(const Record& record, bool biff8)
{
    ContinuedData data(record.data);
    QString code;
    QByteArray bytes;
    if (!data.skip(2) || !(biff8 ? data.unicodeText(code, true) : data.byteText(bytes, false)))
        throw cutShort(record);
    return biff8 ? code.toStdString() : bytes.toStdString();
}

}

BiffGlobals ReadBiffGlobals(std::span<const unsigned char> stream)
{
    BiffGlobals globals;
    RecordReader reader(stream, 0);
    Record record;
    if (!reader.next(record) || record.type != kBof)
        throw WorkbookFailure::damaged(QStringLiteral("its workbook stream does not begin with a BOF record"));
    if (record.data.size() < 4)
        throw cutShort(record);
    const std::uint16_t version = u16(record.data.data());
    if (version != 0x0600 && version != 0x0500)
        throw WorkbookFailure::damaged(QStringLiteral("its workbook stream is of the unknown BIFF version 0x%1")
                                           .arg(version, 4, 16, QLatin1Char('0')));
    globals.biff8 = version == 0x0600;
    std::uint16_t codePage = 0;

    std::map<int, std::string> formats;
    bool sheetFound = false;
    while (reader.next(record) && record.type != kEof) {
        const auto& d = record.data;
        switch (record.type) {
        case kFilePass: throw WorkbookFailure::encrypted();
        case kCodePage:
            if (d.size() < 2)
                throw cutShort(record);
            codePage = u16(d.data());
            break;
        case kDateMode:
            if (d.size() < 2)
                throw cutShort(record);
            globals.date1904 = u16(d.data()) != 0;
            break;
        case kFormat:
            if (d.size() < 2)
                throw cutShort(record);
            formats[u16(d.data())] = formatCode(record, globals.biff8);
            break;
        case kXf: {
            if (d.size() < 4)
                throw cutShort(record);
            const int id = u16(d.data() + 2);
            const auto code = formats.find(id);
            globals.formatKinds.push_back(FormatKind(id, code == formats.end() ? std::string_view() : code->second));
            break;
        }
        case kBoundSheet:
            if (d.size() < 6)
                throw cutShort(record);
            if (!sheetFound && d[5] == 0) {
                globals.firstSheet = u32(d.data());
                sheetFound = true;
            }
            break;
        case kSst:
            if (globals.biff8)
                globals.sharedStrings = sharedStrings(record, reader);
            break;
        default: break;
        }
    }
    if (record.type != kEof)
        throw WorkbookFailure::damaged(QStringLiteral("its workbook stream ends before the end of its globals"));
    if (!sheetFound)
        throw WorkbookFailure::damaged(QStringLiteral("it holds no worksheet"));
    globals.codePage = codePageDecoder(codePage);
    return globals;
}
