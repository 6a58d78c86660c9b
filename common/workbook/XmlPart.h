#pragma once
#include "XmlSpace.h"
#include <string_view>

class ZipArchive;
class QString;

// Receives the elements of one XML part as a streaming parser meets them.
// An element's name comes as its vocabulary and its local name, so "c" and
// "x:c" are the same element when both prefixes name SpreadsheetML.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // attributes: name, value, name, value, ..., null (prefixes removed from
    // the names as well).
    virtual void startElement(XmlName name, const char** attributes) = 0;
    virtual void endElement(XmlName name) = 0;
    // Character data of the current element, possibly in several pieces.
    virtual void characters(std::string_view) {}
};

// The value of the attribute of that name (without prefix), or null.
const char* XmlAttribute(const char** attributes, std::string_view name) noexcept;

// Parses the part of the package named partName, piece by piece as it is
// inflated. A missing part, malformed XML or a document type declaration
// (the way entity bombs come in) fails with the workbook's damage message.
void ParseXmlPart(const ZipArchive& archive, std::string_view partName, XmlHandler& handler);
