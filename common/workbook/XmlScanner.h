#pragma once
#include "XmlSpace.h"
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class XmlHandler;

// A streaming XML reader for the parts of a workbook package, fed piece by
// piece as a part is inflated. It checks what the parts rely on (tags
// nested and closed in order, one root, quoted attributes, known entities)
// and hands elements and text to the handler with entities resolved and
// each element's prefix resolved to its vocabulary. A
// document type declaration is refused: it is how entity bombs come in,
// and no workbook part has one. Faster than a general parser because it
// keeps no more state than that.
class XmlScanner {
public:
    // part names the part in messages.
    XmlScanner(XmlHandler& handler, const QString& part);

    void feed(std::string_view piece);
    // Ends the document: fails when it is incomplete.
    void finish();

private:
    std::size_t scan(const char* begin, const char* end);
    const char* startTag(const char* at, const char* end);
    const char* endTag(const char* at, const char* end);
    void text(const char* begin, const char* end);
    void decodeInto(std::string& out, const char* begin, const char* end, bool attribute);
    [[noreturn]] void fail(const QString& problem) const;
    void bindNamespaces();
    XmlName resolve(std::string_view qualifiedName) const;
    void closeElement(XmlName name);

    // A namespace prefix ("" for the default) declared on the open element
    // at that depth.
    struct Binding {
        std::string prefix;
        XmlSpace space;
        std::size_t depth;
    };

    XmlHandler& handler_;
    std::string buffer_;
    std::uint64_t consumed_ = 0;  // bytes of the part scanned before buffer_
    // The open elements, each with the vocabulary its start resolved, so
    // that its end needs no second look through the bindings.
    struct OpenElement {
        std::string name;
        XmlSpace space;
    };
    std::vector<OpenElement> open_;
    std::vector<Binding> bindings_;
    std::string scratch_;
    std::vector<std::size_t> attributeOffsets_;
    std::vector<const char*> attributes_;
    std::string decoded_;
    bool rootSeen_ = false;
    bool started_ = false;
    QString part_;  // for messages only: kept after what the scan uses
};
