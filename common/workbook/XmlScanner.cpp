/*
 * A streaming XML scanner that checks nesting, decodes references, resolves namespaces and reports
 * elements and text to an XmlHandler. feed() takes input in pieces of any size and scan() consumes
 * as many complete constructs as it can; an unfinished tail stays in buffer_ and is scanned again
 * with the next piece. Open elements and namespace bindings form two stacks that grow in
 * startTag() and shrink in closeElement(). finish() must follow the last piece, because only it
 * can tell an incomplete tail from a cut part.
 */
#include "XmlScanner.h"
#include "WorkbookFailure.h"
#include "XmlPart.h"
#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isNameEnd(char c)
{
    return isSpace(c) || c == '>' || c == '/' || c == '=';
}

// Null means "not in this range yet", which scan() takes as a request for more input.
const char* find(const char* begin, const char* end, std::string_view what)
{
    const std::string_view range(begin, static_cast<std::size_t>(end - begin));
    const std::size_t at = range.find(what);
    return at == std::string_view::npos ? nullptr : begin + at;
}

// Writes one code point as one to four bytes. 0x20AC, for example, becomes 0xE2 0x82 0xAC: the top
// 4 bits, then twice 6 bits. The caller has already ruled out surrogates and values above
// 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}

XmlScanner::XmlScanner(XmlHandler& handler, const QString& part) : handler_(handler), part_(part) {}

void XmlScanner::fail(const QString& problem) const
{
    throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" is not well-formed XML (%2)").arg(part_, problem));
}

void XmlScanner::feed(std::string_view piece)
{
    if (!started_) {
        buffer_.append(piece);
        // A byte order mark takes up to three bytes, and the first piece may be shorter than that.
        if (buffer_.size() < 3)
            return;
        started_ = true;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
        if ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))
            fail(QStringLiteral("it is written in UTF-16, which workbooks do not use"));
        if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
            buffer_.erase(0, 3);
            // The mark counts as consumed, so that reported byte positions refer to the part as
            // stored.
            consumed_ += 3;
        }
        // The piece is already in buffer_; without this it would be appended a second time below.
        piece = {};
    }
    if (buffer_.empty()) {
        // The usual case: scan the piece where it lies, keep only its tail.
        const std::size_t used = scan(piece.data(), piece.data() + piece.size());
        buffer_.assign(piece.substr(used));
        consumed_ += used;
        return;
    }
    // A construct begun in an earlier piece has to lie in one stretch of memory, so the new piece
    // is joined to the kept tail before scanning.
    buffer_.append(piece);
    const std::size_t used = scan(buffer_.data(), buffer_.data() + buffer_.size());
    buffer_.erase(0, used);
    consumed_ += used;
}

void XmlScanner::finish()
{
    // Fewer than three bytes arrived in all. Marking the start as done lets an empty feed() scan
    // what was held back.
    if (!started_) {
        started_ = true;
        feed({});
    }
    for (char c : buffer_)
        if (!isSpace(c))
            fail(QStringLiteral("it ends inside markup at byte %1").arg(consumed_));
    // This also catches an empty part, which leaves no tail but has no root either.
    if (!rootSeen_ || !open_.empty())
        fail(QStringLiteral("it ends before its elements are closed"));
}

// Returns how many bytes are finished with. A construct that is not complete is left untouched
// from its "<" and read again from there, so the tag functions must change no state before they
// have found the closing ">".
std::size_t XmlScanner::scan(const char* begin, const char* end)
{
    const char* at = begin;
    while (at < end) {
        if (*at != '<') {
            const char* markup = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
            if (!markup) {
                // Text up to the end, short of an entity the next piece completes.
                const char* stop = end;
                // Looks back over at most 12 bytes, enough for any reference that decodeInto()
                // accepts. A text ending in "R&am" is passed on as "R", and "&am" waits for the
                // rest. A ";" met first shows that the last reference is complete.
                for (const char* p = end; p > at && end - p < 12;) {
                    --p;
                    if (*p == ';')
                        break;
                    if (*p == '&') {
                        stop = p;
                        break;
                    }
                }
                text(at, stop);
                return static_cast<std::size_t>(stop - begin);
            }
            text(at, markup);
            at = markup;
            continue;
        }
        // The character after "<" decides the kind of markup, so it must have arrived.
        if (end - at < 2)
            break;
        const char* next = nullptr;
        if (at[1] == '/') {
            next = endTag(at, end);
        } else if (at[1] == '?') {
            const char* close = find(at + 2, end, "?>");
            next = close ? close + 2 : nullptr;
        } else if (at[1] == '!') {
            const std::string_view rest(at, static_cast<std::size_t>(end - at));
            if (rest.starts_with("<!--")) {
                // The search begins behind the opening dashes, so they cannot serve as part of the
                // closing ones.
                const char* close = find(at + 4, end, "-->");
                next = close ? close + 3 : nullptr;
            } else if (rest.starts_with("<![CDATA[")) {
                const char* close = find(at + 9, end, "]]>");
                if (close) {
                    if (open_.empty())
                        fail(QStringLiteral("text outside the root element"));
                    // CDATA is handed over as it stands, since "&" has no special meaning in it.
                    handler_.characters({at + 9, static_cast<std::size_t>(close - at - 9)});
                    next = close + 3;
                }
            } else if (rest.starts_with("<!DOCTYPE")) {
                throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" declares a document type").arg(part_));
            } else if (rest.size() >= 9) {
                fail(QStringLiteral("unknown markup at byte %1").arg(consumed_ + (at - begin)));
            }
        } else {
            next = startTag(at, end);
        }
        if (!next)
            break;  // the construct continues in the next piece
        at = next;
    }
    return static_cast<std::size_t>(at - begin);
}

void XmlScanner::text(const char* begin, const char* end)
{
    if (begin == end)
        return;
    // Around the root element, white space is dropped and other text is an error.
    if (open_.empty()) {
        for (const char* p = begin; p < end; ++p)
            if (!isSpace(*p))
                fail(QStringLiteral("text outside the root element"));
        return;
    }
    // Text without references goes to the handler without being copied. Either way the view is
    // good only during the call.
    if (!std::memchr(begin, '&', static_cast<std::size_t>(end - begin))) {
        handler_.characters({begin, static_cast<std::size_t>(end - begin)});
        return;
    }
    decoded_.clear();
    decodeInto(decoded_, begin, end, false);
    handler_.characters(decoded_);
}

// Appends to out without clearing it, which lets startTag() gather all attributes in one string.
// Decoded characters are not looked at again: "&amp;lt;" gives the text "&lt;".
void XmlScanner::decodeInto(std::string& out, const char* begin, const char* end, bool attribute)
{
    for (const char* p = begin; p < end; ++p) {
        if (*p != '&') {
            // Attribute values have their white space normalised to blanks.
            out += attribute && (*p == '\n' || *p == '\r' || *p == '\t') ? ' ' : *p;
            continue;
        }
        const char* semicolon = static_cast<const char*>(std::memchr(p, ';', static_cast<std::size_t>(end - p)));
        // The longest reference needed, "&#1114111;", has its semicolon 9 characters after the
        // "&". The limit also stops a lone "&" from pairing with a distant semicolon.
        if (!semicolon || semicolon - p > 10)
            fail(QStringLiteral("a stray \"&\""));
        const std::string_view name(p + 1, static_cast<std::size_t>(semicolon - p - 1));
        if (name == "lt") {
            out += '<';
        } else if (name == "gt") {
            out += '>';
        } else if (name == "amp") {
            out += '&';
        } else if (name == "quot") {
            out += '"';
        } else if (name == "apos") {
            out += '\'';
        } else if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            std::uint32_t code = 0;
            for (std::size_t i = hex ? 2 : 1; i < name.size(); ++i) {
                const char c = name[i];
                const int digit = c >= '0' && c <= '9'                            ? c - '0'
                                  : hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                                  : -1;
                // Testing the value before each multiplication keeps it within 32 bits: at most
                // 0x10FFFF * 16 + 15. "&#x41;" gives 4 * 16 + 1 = 65, the letter A.
                if (digit < 0 || code > 0x10FFFF)
                    fail(QStringLiteral("a bad character reference"));
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
            // Zero also stands for a reference without digits, such as "&#x;". A zero byte would
            // moreover end an attribute value early.
            if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                fail(QStringLiteral("a bad character reference"));
            appendUtf8(out, code);
        } else {
            fail(QStringLiteral("the undefined entity \"%1\"")
                     .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
        }
        // The loop's own step then moves past the semicolon.
        p = semicolon;
    }
}

const char* XmlScanner::endTag(const char* at, const char* end)
{
    const char* close = static_cast<const char*>(std::memchr(at, '>', static_cast<std::size_t>(end - at)));
    if (!close)
        return nullptr;
    const char* nameEnd = at + 2;
    while (nameEnd < close && !isSpace(*nameEnd))
        ++nameEnd;
    const std::string_view name(at + 2, static_cast<std::size_t>(nameEnd - at - 2));
    // Names are compared with their prefix, as XML demands: "x:c" is not closed by "</c>", even if
    // both mean the same element.
    if (open_.empty() || open_.back().name != name)
        fail(QStringLiteral("\"</%1>\" closes no open element")
                 .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    const std::size_t colon = name.find(':');
    // The vocabulary was stored when the element opened, so it need not be resolved again.
    closeElement({open_.back().space, colon == std::string_view::npos ? name : name.substr(colon + 1)});
    return close + 1;
}

const char* XmlScanner::startTag(const char* at, const char* end)
{
    // The tag ends at the first ">" outside quotes.
    const char* close = nullptr;
    // Holds the quote character that is open, or zero. A ">" in a value like "a>b" does not end
    // the tag, and the other kind of quote inside a value is ordinary text.
    char quote = 0;
    for (const char* p = at + 1; p < end; ++p) {
        if (quote) {
            if (*p == quote)
                quote = 0;
        } else if (*p == '"' || *p == '\'') {
            quote = *p;
        } else if (*p == '>') {
            close = p;
            break;
        }
    }
    if (!close)
        return nullptr;
    const bool empty = close[-1] == '/';
    const char* tagEnd = empty ? close - 1 : close;

    const char* p = at + 1;
    while (p < tagEnd && !isNameEnd(*p))
        ++p;
    if (p == at + 1)
        fail(QStringLiteral("a tag without a name at byte %1").arg(consumed_));
    if (open_.empty() && rootSeen_)
        fail(QStringLiteral("a second root element"));
    rootSeen_ = true;
    // Pushed before the attributes are read, so that error messages can name the element and
    // bindNamespaces() finds its depth in open_.size().
    open_.push_back({std::string(at + 1, p), XmlSpace::None});

    // Attribute names and decoded values, each ending in a zero, in one
    // scratch string; the pointers are taken once it has stopped growing.
    scratch_.clear();
    attributeOffsets_.clear();
    while (true) {
        while (p < tagEnd && isSpace(*p))
            ++p;
        if (p >= tagEnd)
            break;
        const char* nameBegin = p;
        while (p < tagEnd && !isNameEnd(*p))
            ++p;
        const char* nameEnd = p;
        while (p < tagEnd && isSpace(*p))
            ++p;
        if (nameBegin == nameEnd || p >= tagEnd || *p != '=')
            fail(QStringLiteral("an attribute without a value in <%1>").arg(QString::fromStdString(open_.back().name)));
        ++p;
        while (p < tagEnd && isSpace(*p))
            ++p;
        if (p >= tagEnd || (*p != '"' && *p != '\''))
            fail(QStringLiteral("an unquoted attribute in <%1>").arg(QString::fromStdString(open_.back().name)));
        // The value ends at the same kind of quote that began it.
        const char quoteChar = *p++;
        const char* valueEnd =
            static_cast<const char*>(std::memchr(p, quoteChar, static_cast<std::size_t>(tagEnd - p)));
        if (!valueEnd)
            fail(QStringLiteral("an unclosed attribute in <%1>").arg(QString::fromStdString(open_.back().name)));
        attributeOffsets_.push_back(scratch_.size());
        scratch_.append(nameBegin, nameEnd);
        scratch_ += '\0';
        attributeOffsets_.push_back(scratch_.size());
        decodeInto(scratch_, p, valueEnd, true);
        scratch_ += '\0';
        p = valueEnd + 1;
    }
    attributes_.clear();
    for (const std::size_t offset : attributeOffsets_)
        attributes_.push_back(scratch_.data() + offset);
    // The null ends the list for XmlAttribute(), also when the tag has no attributes.
    attributes_.push_back(nullptr);

    // Must come before resolve(), because an element's own xmlns attributes already apply to its
    // name.
    bindNamespaces();
    const XmlName name = resolve(open_.back().name);
    open_.back().space = name.space;
    handler_.startElement(name, attributes_.data());
    // "<c/>" is reported as a start and an end, so handlers need no special case for it.
    if (empty)
        closeElement(name);
    return close + 1;
}

void XmlScanner::bindNamespaces()
{
    for (std::size_t i = 0; i + 1 < attributeOffsets_.size(); i += 2) {
        const std::string_view name(scratch_.data() + attributeOffsets_[i]);
        if (name != "xmlns" && !name.starts_with("xmlns:"))
            continue;
        // "xmlns:x" declares the prefix "x", which starts at character 6. Plain "xmlns" has five
        // characters and sets the default namespace, stored under an empty prefix.
        const std::string_view prefix = name.size() > 5 ? name.substr(6) : std::string_view();
        bindings_.push_back(
            {std::string(prefix), XmlSpaceOf(scratch_.data() + attributeOffsets_[i + 1]), open_.size()});
    }
}

// Splits "x:c" into prefix "x" and local name "c". The bindings are searched from the newest back,
// so an inner declaration hides an outer one for the same prefix. The local name is a view into
// the given string and lasts only as long as that does.
XmlName XmlScanner::resolve(std::string_view qualifiedName) const
{
    const std::size_t colon = qualifiedName.find(':');
    const std::string_view prefix =
        colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding)
        if (binding->prefix == prefix)
            return {binding->space, local};
    // An undeclared prefix names no vocabulary a reader knows.
    return {prefix.empty() ? XmlSpace::None : XmlSpace::Other, local};
}

void XmlScanner::closeElement(XmlName name)
{
    // The handler is told before the pop, because for an empty element the name is a view into the
    // entry of open_ that is about to go.
    handler_.endElement(name);
    // Drops the bindings this element declared, which carry its depth. They must go while open_
    // still has that size.
    while (!bindings_.empty() && bindings_.back().depth == open_.size())
        bindings_.pop_back();
    open_.pop_back();
}
