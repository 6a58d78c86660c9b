#pragma once

// Floating-point division by zero, invalid operations and overflow end the
// command with the system's message instead of leaving infinities or NaNs
// in a series; underflow and rounding are not failures. A computation
// clears the flags before a step and checks them after it, once per step or
// after every operation where the first failing one decides the message.

// Clears the division-by-zero, invalid-operation and overflow flags.
void clearFloatingPointFailures();

// Throws Failure with "Floating point overflow", "Floating point division
// by zero" or "Invalid floating point operation" when the corresponding
// flag is set, in that order: an overflow or a division by zero leaves an
// infinity that a later operation turns into an invalid one, so the cause
// is named rather than its consequence.
void checkFloatingPointFailures();
