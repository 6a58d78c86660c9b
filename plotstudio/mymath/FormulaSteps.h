#pragma once
#include "StepOperation.h"
#include <cstdint>
#include <optional>
#include <vector>

// A formula read once into the steps by which the text evaluator reduces it,
// in the order it takes them, for the x of one sign (the sign decides how x
// is put into the text). Each step's operands are numbers held in slots:
// slot 0 is the magnitude put in for x, slot k the result of step k (1 for
// the first), and after the steps the constants of the formula.

// An operand: the slot's number, or, when a "~" stands before its text, the
// number negated. A "~" before a negative number's text ("~~2") does not
// convert, so that operand fails.
struct StepOperand {
    std::uint32_t slot = 0;
    bool negated = false;
};

struct FormulaStep {
    StepOperation operation;
    StepOperand a;
    StepOperand b; // unused by a function
};

struct FormulaSteps {
    std::vector<FormulaStep> steps;
    std::vector<long double> constants;
    StepOperand result;
};

// The number the text evaluator's result reads as at x (of the sign the
// steps were made for), each step rounded as its text is. None where a step
// fails: the text evaluator then says how.
std::optional<long double> EvaluateSteps(const FormulaSteps& formula, long double x);
