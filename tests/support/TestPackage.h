#pragma once
#include <QString>
#include <string>
#include <utility>
#include <vector>

// Writes a zip package of the given parts (name, content), deflated, so a
// test can say exactly what XML a workbook holds.
using PackageParts = std::vector<std::pair<std::string, std::string>>;
void WritePackage(const QString& path, const PackageParts& parts);

// The parts of a minimal .xlsx whose first sheet is sheetXml; extra parts
// (shared strings, styles, ...) are listed in the workbook's relationships
// by the type given with each.
struct XlsxExtra {
    std::string type;  // "sharedStrings", "styles"
    std::string part;  // "xl/sharedStrings.xml"
    std::string xml;
};
PackageParts XlsxParts(const std::string& sheetXml, const std::vector<XlsxExtra>& extras = {},
                       const std::string& workbookPr = "", const std::string& sheetTarget = "worksheets/sheet1.xml");

// A sheet part whose sheetData holds the given rows XML.
std::string SheetXml(const std::string& rows);

// The bytes of a file, and writing bytes to one.
std::string FileBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);
