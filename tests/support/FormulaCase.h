#pragma once
#include "CaseName.h"
#include "Failure.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// A formula as typed, the x put in (none for formulas without one) and what
// the evaluation gives: its text, or the failure's message.
struct FormulaCase {
    const char* formula;
    long double x;
    const char* expected;
    bool fails = false;
};

inline std::ostream& operator<<(std::ostream& os, const FormulaCase& c)
{
    return os << "«" << c.formula << "» at x = " << static_cast<double>(c.x);
}

// Each case named for its formula and its x: "x^2" at -10 is
// "xCaret2_AtMinus10".
inline std::string FormulaName(const testing::TestParamInfo<FormulaCase>& info)
{
    return CaseName(info.param.formula) + "_At" + CaseName(static_cast<double>(info.param.x));
}

// Checks what `evaluate` gives for the case: the expected text, or a
// failure with the expected message.
inline void ExpectOutcome(const FormulaCase& c, const std::function<QString()>& evaluate)
{
    try {
        const QString result = evaluate();
        EXPECT_FALSE(c.fails) << "gave " << result.toStdString();
        EXPECT_EQ(result.toStdString(), c.expected);
    } catch (const Failure& failure) {
        EXPECT_TRUE(c.fails) << "failed with " << failure.message().toStdString();
        EXPECT_EQ(failure.message().toStdString(), c.expected);
    }
}
