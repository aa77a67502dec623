#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// A figure with its standard uncertainty in concise notation: the
// uncertainty rounded to two significant digits and written in brackets in
// units of the value's last digit, the value rounded to the same place
// (halves away from zero): "492.25995(27)", "4269.9(30)". Where the place
// lies left of the point both are whole numbers: "12350(140)".
// Where the uncertainty is zero the value is written as given, without
// brackets. Texts are plain decimals ("-0.00123", "8790.3563", "2.5e-3");
// text that is not one gives an empty result.
std::string ConciseDecimal(std::string_view value, std::string_view uncertainty);

// The same for binary figures: each is first written with 18 significant
// digits, which gives back the decimal a figure read from text came from,
// so a half in the decimal stays a half. A zero uncertainty writes the value
// alone to 18 digits; not finite or a negative uncertainty gives "".
std::string ConciseValue(long double value, long double uncertainty);

} // namespace nuklidor
