// Number text: the one way numbers are read from and written to text.
//
// Independent of the C library locale: a German locale must not turn "0.5" into "0,5".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads blanks, an optional sign, digits with at most one point (at least one digit or the
// point), an optional exponent ("E" or "e", optional sign, any number of digits) and blanks;
// nothing else. The value must lie within the range of long double.
bool TryStrToFloat(std::string_view S, long double& Value);

// As TryStrToFloat; raises EConvertError, whose message quotes the text, when it is refused.
long double StrToFloat(std::string_view S);

// As TryStrToFloat; gives Default when the text is refused.
long double StrToFloatDef(std::string_view S, long double Default);

// StrToFloat, then held as a double: raises EOverflow when the value exceeds the double range.
double StrToDouble(std::string_view S);

// StrToDouble(FloatToStr(Value)) without the text: the value that a result held as number
// text reads back as. False, leaving Held alone, where the text has to be made and read after
// all: an infinity or NaN, whose text is no number, and the magnitudes next to the limits of the
// double range, whose text may read back as an overflow or a denormal.
bool HeldNumberText(double Value, double& Held);

// A decimal integer of 32 bits, blanks around it allowed; raises EConvertError otherwise.
int StrToInt(std::string_view S);

// The number text: at most 15 significant digits, correctly rounded from the exact binary
// value, trailing zeros dropped, the point as separator; exponent form ("5E-5", "1E15") for
// magnitudes below 0.0001 other than zero and from 1E15 on, decided on the rounded digits.
constexpr std::size_t FloatTextMax = 32;
std::size_t FloatToText(long double Value, char* Buffer); // Buffer of FloatTextMax; no NUL
std::size_t FloatToText(double Value, char* Buffer);
std::string FloatToStr(long double Value);
std::string FloatToStr(double Value);

// The same digits, always positional, never an exponent: 0.00004, 1000000000000000.
constexpr std::size_t PlainTextMax = 400;
std::size_t FloatToPlainText(double Value, char* Buffer); // Buffer of PlainTextMax; no NUL
std::string FloatToPlainStr(double Value);
