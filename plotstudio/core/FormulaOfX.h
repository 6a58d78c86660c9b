#pragma once
#include <QChar>
#include <QString>

// A formula of x typed by the user, prepared once and evaluated at any x:
// the variable is put in (SubstituteVariable), the text evaluated
// (CalcFormula) and its result converted to a number, which fails with
// "'%s' is not a valid floating point value" when the evaluation could not
// reduce it to one. Evaluations share the evaluator's result record, so one
// runs at a time.
//
// A formula is at most kLongestFormula characters long (the evaluator counts
// positions in 16 bits); a longer one is refused at once, before any point.
class FormulaOfX {
public:
    static constexpr qsizetype kLongestFormula = 65535;

    FormulaOfX(const QString& formula, QChar userSeparator);
    long double At(long double x) const;

private:
    QString prepared_;
};
