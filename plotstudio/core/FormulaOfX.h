#pragma once
#include "FormulaSteps.h"
#include <QChar>
#include <QString>
#include <optional>
#include <span>

// A formula of x typed by the user, prepared once and evaluated at any x:
// the forms people type are read (TypedFormula), the variable is put in
// (SubstituteVariable), the text evaluated
// (CalcFormula) and its result converted to a number, which fails with
// "'%s' is not a valid floating point value" when the evaluation could not
// reduce it to one. At may run on several threads at once: each thread has
// the evaluator's result record to itself.
//
// The formula is also read once into its reduction steps for each sign of
// x (CompileFormula), which give the same numbers without the texts; a point
// where a step fails, and a formula the steps cannot follow, are evaluated
// as text, so the failure's message is the text evaluator's; for a formula
// the typed forms rewrote, one that does not reduce to a number is told by
// the formula as typed ("The formula '2pi q' does not reduce to a number
// at x = 1: ...").
//
// A formula is at most kLongestFormula characters long; a longer one is
// refused at once, before any point. Within it a point costs about as much
// as the formula is long.
class FormulaOfX {
public:
    static constexpr qsizetype kLongestFormula = 65535;

    FormulaOfX(const QString& formula, QChar userSeparator);
    long double At(long double x) const;
    // The values at xs[at], xs[at + 1], … to the end, in order, into the
    // same places of `values`: `at` moves past each point as it is done, so
    // a failure, rethrown, leaves it on the failing point.
    void AtEach(std::span<const long double> xs, std::span<long double> values, std::size_t& at) const;

    // The value at x by the text evaluator alone, as At gives it where the
    // steps cannot.
    long double AtByText(long double x) const;

private:
    // The formula as typed, kept when the typed forms rewrote it: a text
    // that reduces to no number is then told by it, not by the rewrite.
    QString typed_;
    QChar userSeparator_;
    QString prepared_;
    std::optional<FormulaSteps> negative_;
    std::optional<FormulaSteps> nonNegative_;
};
