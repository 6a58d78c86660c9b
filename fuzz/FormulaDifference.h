#pragma once
// Both ways of evaluating a formula of x at one x: the text evaluator alone
// (FormulaOfX::AtByText), and FormulaOfX::At, which goes through the
// formula's steps where it can (both read the forms people type, rewritten
// as the evaluator reads them). They must agree on the number to the last
// bit, or fail with the same message.
// The input is x on its first line (a C number text) and the formula as
// typed on the rest.
#include "ExtendedText.h"
#include "Failure.h"
#include "FormulaOfX.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace formula_difference {

// What an evaluation gives: the number's text (its sign of zero included),
// or the failure's message.
inline std::string outcome(auto evaluate)
{
    try {
        const long double value = evaluate();
        return (std::signbit(value) ? "-" : "+") + ExtendedToText(value, QLatin1Char(',')).toStdString();
    } catch (const Failure& failure) {
        return "failure: " + failure.message().toStdString();
    }
}

// Empty when both agree or the input is not one x and a formula; else a
// description of the difference.
inline std::string Difference(const std::string& input)
{
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos)
        return {};
    const long double x = std::strtold(input.substr(0, lineEnd).c_str(), nullptr);
    if (!std::isfinite(x))
        return {};
    const QString typed =
        QString::fromUtf8(input.data() + lineEnd + 1, static_cast<qsizetype>(input.size() - lineEnd - 1));
    if (typed.size() > FormulaOfX::kLongestFormula)
        return {};
    const FormulaOfX formula(typed, QLatin1Char(','));
    const std::string bySteps = outcome([&] { return formula.At(x); });
    const std::string byText = outcome([&] { return formula.AtByText(x); });
    if (bySteps == byText)
        return {};
    return "«" + typed.toStdString() + "» at x = " + input.substr(0, lineEnd) + ": the text evaluator gives " + byText
           + ", the steps " + bySteps;
}

}
