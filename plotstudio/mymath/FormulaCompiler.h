#pragma once
#include "FormulaSteps.h"
#include <QString>
#include <optional>

// Reads a prepared formula (PrepareFormula's text, x not yet put in) into
// the steps by which CalcFormula reduces it once x of the given sign is put
// in. The text's rewriting is followed with each number that is known only
// at run time (x, a step's result) standing as one symbol, so the steps come
// out in the order the rewriting takes them.
//
// None when that cannot be shown for every x of the sign: an operand that
// joins such a number with other characters ("x2" reads as one number, «52»
// at x = 5), a constant or an operand that never converts, a group that
// keeps characters no rule reduces, parentheses that close before they open.
// Such a formula is for the text evaluator alone.
std::optional<FormulaSteps> CompileFormula(const QString& prepared, bool negativeX);
