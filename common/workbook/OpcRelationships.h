#pragma once
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class ZipArchive;

// The relationships of one part of an Office Open XML package, with each
// target resolved to a part name of the archive: targets may be relative to
// the source part's folder ("worksheets/sheet1.xml", "../media/x.png") or
// absolute from the package root ("/xl/worksheets/sheet1.xml").
struct OpcRelationship {
    std::string id;
    std::string type;    // the type URI; compared by its last segment
    std::string target;  // the resolved part name, without a leading "/"
};

// The relationships of sourcePart ("" for the package itself). A package
// without the relationships part gives an empty list.
std::vector<OpcRelationship> ReadRelationships(const ZipArchive& archive, std::string_view sourcePart);

// The part name a target of sourcePart's relationships stands for.
std::string ResolvePartName(std::string_view sourcePart, std::string_view target);

// Whether the relationship's type URI ends with "/" + kind ("worksheet",
// "sharedStrings", ...).
bool IsRelationshipOf(const OpcRelationship& relationship, std::string_view kind) noexcept;

// The first relationship of that kind, or null.
const OpcRelationship* FindRelationship(const std::vector<OpcRelationship>& relationships, std::string_view kind);
