#pragma once

#include "decimal_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {

// Every figure below writes its minus as U+2212, as print does: "−779.66(49)".
std::string WithMinusSign(std::string text);

// A figure with its standard uncertainty in concise notation: the
// uncertainty rounded to two significant digits and written in brackets in
// units of the value's last digit, the value rounded to the same place
// (halves away from zero), each rounded once from the exact decimal:
// "492.25995(27)", "4269.9(30)". Where the place lies left of the point both
// are whole numbers: "12350(140)". Where the uncertainty is zero the value is
// written alone.
std::string ConciseFigure(Decimal value, Decimal uncertainty, int uncertaintyDigits = 2);

// A figure of the evaluations in concise notation with its unit, the '#' of
// one from systematics right after the figure: "8790.3563(48) keV",
// "11400(2000)# keV".
std::string FigureText(const ExactFigure& figure, std::string_view unit);
// The same for a figure exactly as a table writes it: never more digits of
// uncertainty than the table gives ("782.3470", "0.0004" stays 782.3470(4),
// not 782.34700(40)).
std::string TabulatedFigureText(const ExactFigure& figure, std::string_view unit);

// The same with a mantissa of one digit before the point and a power of ten:
// "9.288214565(48)×10⁻²⁶"; `mark` ("#") stands after the mantissa. With a
// zero uncertainty the mantissa keeps `valueDigits` digits: "1.0×10⁻¹¹";
// with one, `valueDigits` (0: no limit) caps the digits shown, so that a
// figure converted from a coarser one gains none: 58.61(10) h is
// 2.110(4)×10⁵ s.
std::string ScientificFigure(Decimal value, Decimal uncertainty, int uncertaintyDigits = 2,
                             int valueDigits = 0, std::string_view mark = "");

// "×10⁻²⁶" for -26; nothing for 0.
std::string PowerOfTenText(int exponent);

// A figure as NUBASE prints it, no digit added or taken: the value as
// written, the uncertainty in units of its last digit. An uncertainty
// written without a point already counts those units ("99.2742", "10" is
// 99.2742(10)); one with a point is the uncertainty itself ("609.8", "0.6"
// is 609.8(6); "83.4", "13.2" is 83.4(132)). A value in exponent form keeps
// its power of ten: "5.44e-5", "7" is 5.44(7)×10⁻⁵. Limits that differ
// above and below keep both: "0.13", "+18-8" is 0.13(+18−8). "" for text
// that is no decimal.
std::string PrintedFigure(std::string_view value, std::string_view uncertainty);
// A value NUBASE gives without an uncertainty, its digits kept: "6e-4" is
// 6×10⁻⁴, "3.310e-5" 3.310×10⁻⁵. "" for text that is no decimal.
std::string PrintedValue(std::string_view value);
// The uncertainty such a pair means, as a decimal of the value's own unit.
std::optional<Decimal> PrintedUncertainty(std::string_view value, std::string_view uncertainty);

// Concise notation of decimal texts ("-0.00123", "8790.3563", "2.5e-3");
// text that is not a decimal gives an empty result; a zero uncertainty gives
// the value as written.
std::string ConciseDecimal(std::string_view value, std::string_view uncertainty);

} // namespace nuklidor
