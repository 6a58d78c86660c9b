#pragma once
#include <QLatin1StringView>

// An object name of a control: the name tests, language files and the
// project replay know it by. Converts to a QString where Qt asks for one.
using ObjectName = QLatin1StringView;
