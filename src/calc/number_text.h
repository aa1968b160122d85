#pragma once
// Reading and writing numbers as text, and rounding to whole units, by the
// program's own fixed rules (never the C library's locale-dependent ones).

#include "extended.h"
#include "separators.h"

#include <array>
#include <string>
#include <string_view>

namespace calc {

// Reads a number: blanks (code 32) around it, one optional sign, digits with
// one optional decimal separator, an optional exponent ("E" or "e", a sign,
// digits). No thousands separators. Throws EConvertError quoting the whole text.
Extended StrToFloat(std::string_view text, const Separators& separators);

// StrToFloat(text, separators).toFloat(): the number read and stored as a
// single, the same value and the same errors; a plain text (digits and at most
// one decimal separator) takes a shorter road to the same single.
float StrToSingle(std::string_view text, const Separators& separators);

enum class TFloatFormat { ffNumber };

// Writes a value with `digits` decimals and thousands grouping, keeping at most
// `precision` significant digits; more than `precision` integer digits switch
// to the exponent form (1.234568E7). Precision 1..18, digits 0..18.
std::string FloatToStrF(float value, TFloatFormat format, int precision, int digits, const Separators& separators);

// Room for any text FloatToStrF writes.
using NumberBuffer = std::array<char, 128>;
// The same text written into `buffer`, without a string of its own.
std::string_view FloatToStrF(float value, TFloatFormat format, int precision, int digits, const Separators& separators,
                             NumberBuffer& buffer);
// The general road, without the shorter one for the program's own format;
// `value` is finite and the precision and digits are in range. Declared for
// the ShortRoads tests, which hold the short road to it.
std::string_view FloatToStrFGeneral(float value, int precision, int digits, const Separators& separators,
                                    NumberBuffer& buffer);

// Rounds to whole units, ties to even; beyond the signed 64-bit range throws
// EInvalidOp.
Extended RoundTo(float value, int digit);

}  // namespace calc
