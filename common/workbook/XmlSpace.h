#pragma once
#include <cstdint>
#include <string_view>

// The XML vocabularies the workbook readers understand. A generator may put
// elements of the same local name in other vocabularies (Excel for Mac adds
// an "x14:workbookPr" extension after the workbook's own "workbookPr"), so a
// reader matches an element by its vocabulary and its local name together.
enum class XmlSpace : std::uint8_t {
    None,                  // no namespace declared for the element
    Other,                 // a vocabulary no reader looks at
    Spreadsheet,           // SpreadsheetML, transitional and strict
    PackageRelationships,  // the relationship parts of a package
    OdfOffice,
    OdfTable,
    OdfText,
    OdfManifest,
};

// The vocabulary a namespace name stands for.
XmlSpace XmlSpaceOf(std::string_view uri) noexcept;

// An element's vocabulary and its name without prefix.
struct XmlName {
    XmlSpace space;
    std::string_view local;

    bool is(XmlSpace inSpace, std::string_view localName) const noexcept
    {
        return space == inSpace && local == localName;
    }
};
