#pragma once
#include <QChar>

// The decimal separator of the user's (system) locale. Only the programs'
// edges ask for it; the logic takes the separator as a value.
QChar userDecimalSeparator();
