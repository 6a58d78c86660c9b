#pragma once
#include "StepOperation.h"
#include <cstdint>
#include <optional>
#include <span>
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
    StepOperand b;  // unused by a function
};

struct FormulaSteps {
    std::vector<FormulaStep> steps;
    std::vector<long double> constants;
    StepOperand result;
};

// The numbers the text evaluator's results read as at each x of the run
// (all of the sign the steps were made for), each step rounded as its text
// is: values[i] is set where solved[i] comes out true, and solved[i] is
// false where a step fails at xs[i] (the text evaluator then says how).
// The points are taken a few dozen at a time, step by step across them, so
// the processor works on several at once.
void EvaluateSteps(const FormulaSteps& formula, std::span<const long double> xs, std::span<long double> values,
                   std::span<bool> solved);

// The same at one x: none where a step fails.
std::optional<long double> EvaluateSteps(const FormulaSteps& formula, long double x);
