#pragma once
#include <QString>

// The forms people type that the rewriting rules do not read, written as
// forms they do read, before the formula is prepared:
// - a function name directly followed by "(" is a call, in parentheses of
//   its own: "sin(x)" is read as "(sin (x))", "sin(x)^2" as
//   "(sin (x))^2", the square of the sine;
// - "pi" is the number pi, in parentheses of its own so that it takes part
//   in implicit products as x does ("2pi" is 2&pi, and "2pi x", spaces and
//   all, is 2&pi&x); "-pi" and "-(pi)" are its negative.
// No formula that the rules read changes: today each of these forms leaves
// letters that no rule removes, so every formula holding one fails. A
// formula whose parentheses do not nest is left alone: it evaluates to "0".
QString TypedFormula(const QString& formula);
