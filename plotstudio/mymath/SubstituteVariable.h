#pragma once
#include <QString>

// Puts the value in place of every "x" and "X" of a prepared formula (but
// the "x" of the function name "exp"), always
// as a plain decimal number with its 15 significant digits (never in
// exponent form, which the evaluator cannot read: 5,42E-20 goes in as
// "0,0000000000000000000542").
// A negative value needs care where its "-" would meet something else:
// - right after a sign (a "~", or a "-" that opens the text) the two signs
//   cancel, so the magnitude takes the place of the sign and the variable
//   ("-x^2" at -3 is "3^2"; a sign binds tighter than "^");
// - right after "^" or "\", where a "-" reads as a subtraction, the value is
//   written with the evaluator's own sign "~" ("2^x" at -1 is "2^~1").
QString SubstituteVariable(const QString& prepared, long double x);
