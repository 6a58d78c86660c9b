#pragma once
#include "XmlSpace.h"
#include <QString>
#include <string>
#include <string_view>

// Gathers the text of a string item of an Office Open XML sheet (a shared
// string "si" or an inline string "is"): plain "t", or the "t" of each
// rich-text run "r" joined in order; phonetic guides ("rPh") are left out.
// Characters XML cannot carry come escaped as "_xHHHH_" and are restored.
class OoxmlText {
public:
    void startElement(XmlName name);
    void endElement(XmlName name);
    void characters(std::string_view text)
    {
        if (inText_)
            utf8_.append(text);
    }
    // The text gathered since the last take.
    QString take();

private:
    std::string utf8_;
    int phonetic_ = 0;
    bool inText_ = false;
};
