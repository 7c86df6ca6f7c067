// The run-time library's power of a real number.
#pragma once

// Base raised to Exponent, in extended precision: 1 for the exponent 0, 0 for the base 0 and
// a positive exponent; a whole exponent within the 32-bit range by repeated squaring, its
// reciprocal taken last for a negative exponent (so 10 to the -2 is exactly 1 / 100); any
// other exponent as exp(Exponent × ln(Base)). A fault raises EInvalidOp (a negative base with
// a fractional exponent), EZeroDivide (the base 0 with a negative exponent) or EOverflow.
long double Power(long double Base, long double Exponent);
