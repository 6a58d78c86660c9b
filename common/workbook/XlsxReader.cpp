/*
 * Finds the parts of an Office Open XML package that the first worksheet needs and has them read
 * in order of dependence. The package relationships lead to the workbook part, whose sheet list
 * and own relationships lead to the worksheet, shared strings and styles. Strings and format kinds
 * are loaded before the sheet, because its cells refer to them by index while they stream into the
 * SheetBuilder.
 */
#include "XlsxReader.h"
#include "OpcRelationships.h"
#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include "XlsxSharedStrings.h"
#include "XlsxSheet.h"
#include "XlsxStyles.h"
#include "XmlPart.h"
#include "ZipArchive.h"

namespace {

// What the workbook part says: its root, the date system and the
// relationship ids of its sheets in tab order.
class WorkbookHandler : public XmlHandler {
public:
    void startElement(XmlName name, const char** attributes) override
    {
        // The first element met is the root; its name decides whether the part is a workbook at
        // all.
        if (!rootSeen) {
            rootSeen = true;
            isWorkbook = name.is(XmlSpace::Spreadsheet, "workbook");
        }
        // Only SpreadsheetML's own workbookPr says which date system holds.
        if (name.is(XmlSpace::Spreadsheet, "workbookPr")) {
            const char* value = XmlAttribute(attributes, "date1904");
            date1904 = value && (std::string_view(value) == "1" || std::string_view(value) == "true");
        } else if (name.is(XmlSpace::Spreadsheet, "sheet")) {
            // XmlAttribute compares names without prefix, so this finds "r:id" and not "sheetId".
            if (const char* id = XmlAttribute(attributes, "id"))
                sheetIds.emplace_back(id);
        }
    }
    void endElement(XmlName) override {}

    bool rootSeen = false;
    bool isWorkbook = false;
    bool date1904 = false;
    std::vector<std::string> sheetIds;
};

std::string workbookPart(const ZipArchive& archive)
{
    const auto relationships = ReadRelationships(archive, "");
    if (const OpcRelationship* document = FindRelationship(relationships, "officeDocument"))
        return document->target;
    // The customary place, used when the package relationships name no main document.
    return "xl/workbook.xml";
}

}

bool IsXlsxPackage(const ZipArchive& archive)
{
    return archive.find(workbookPart(archive)) != nullptr;
}

TDataTable ReadXlsx(const ZipArchive& archive, QChar decimalSeparator, int& unreadFormulas)
{
    const std::string workbook = workbookPart(archive);
    WorkbookHandler book;
    ParseXmlPart(archive, workbook, book);
    if (!book.isWorkbook)
        throw WorkbookFailure::notWorkbook();

    const auto relationships = ReadRelationships(archive, workbook);
    const OpcRelationship* sheet = nullptr;
    // Sheets are tried in tab order, and an id that leads to something other than a worksheet,
    // such as a chart sheet, is passed over. The pointer refers into relationships, which must
    // stay unchanged until the sheet has been read.
    for (const std::string& id : book.sheetIds) {
        for (const OpcRelationship& relationship : relationships)
            if (relationship.id == id && IsRelationshipOf(relationship, "worksheet"))
                sheet = &relationship;
        if (sheet)
            break;
    }
    if (!sheet)
        throw WorkbookFailure::damaged(QStringLiteral("it holds no worksheet"));

    std::vector<QString> sharedStrings;
    // The part may be absent. The list is then empty, and a cell that does refer to a shared
    // string fails as damaged.
    if (const OpcRelationship* strings = FindRelationship(relationships, "sharedStrings");
        strings && archive.find(strings->target))
        sharedStrings = ReadSharedStrings(archive, strings->target);
    std::vector<NumberFormatKind> formatKinds;
    // Without styles every cell format index falls outside the list, and numbers are shown as
    // plain numbers.
    if (const OpcRelationship* styles = FindRelationship(relationships, "styles");
        styles && archive.find(styles->target))
        formatKinds = ReadFormatKinds(archive, styles->target);

    SheetBuilder builder;
    unreadFormulas =
        ReadXlsxSheet(archive, sheet->target, {sharedStrings, formatKinds, book.date1904, decimalSeparator}, builder);
    return builder.finish();
}
