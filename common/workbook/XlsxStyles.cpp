/*
 * Works out for each cell format whether it shows numbers, dates or times. Custom format codes are
 * gathered by id first, and each "xf" inside "cellXfs" then looks up its id and adds one entry to
 * the list. This relies on the order of a styles part, where "numFmts" stands before "cellXfs".
 */
#include "XlsxStyles.h"
#include "XmlPart.h"
#include <cstdlib>
#include <map>
#include <string>

namespace {

class StylesHandler : public XmlHandler {
public:
    explicit StylesHandler(std::vector<NumberFormatKind>& kinds) : kinds_(kinds) {}

    void startElement(XmlName name, const char** attributes) override
    {
        if (name.space != XmlSpace::Spreadsheet)
            return;
        if (name.local == "numFmt") {
            const char* id = XmlAttribute(attributes, "numFmtId");
            const char* code = XmlAttribute(attributes, "formatCode");
            // The code is copied into the map because attribute values last only for this call.
            if (id && code)
                codes_[std::atoi(id)] = code;
        } else if (name.local == "cellXfs") {
            // "cellStyleXfs" holds "xf" elements too. Counting those would shift the indexes that
            // cells use.
            inCellFormats_ = true;
        } else if (name.local == "xf" && inCellFormats_) {
            const char* id = XmlAttribute(attributes, "numFmtId");
            const int formatId = id ? std::atoi(id) : 0;
            const auto code = codes_.find(formatId);
            // An id without a custom code, such as a built-in format, is judged by its number and
            // an empty code.
            kinds_.push_back(FormatKind(formatId, code == codes_.end() ? std::string_view() : code->second));
        }
    }
    void endElement(XmlName name) override
    {
        if (name.is(XmlSpace::Spreadsheet, "cellXfs"))
            inCellFormats_ = false;
    }

private:
    std::vector<NumberFormatKind>& kinds_;
    std::map<int, std::string> codes_;
    bool inCellFormats_ = false;
};

}

std::vector<NumberFormatKind> ReadFormatKinds(const ZipArchive& archive, std::string_view part)
{
    std::vector<NumberFormatKind> kinds;
    StylesHandler handler(kinds);
    ParseXmlPart(archive, part, handler);
    return kinds;
}
