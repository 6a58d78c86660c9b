#pragma once
#include <QString>

// The version line of an About box. A caption that ends in a version number,
// as a language file words it ("Version 1.0", "Версия 1.0"), shows this
// build's number in its place; any other caption is followed by it.
QString CaptionWithVersion(const QString& caption);
