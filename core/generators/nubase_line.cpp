/*
 * Checks and copies one NUBASE data line into a NubaseLine. ParseNubaseLine first refuses any
 * character unfit for the generated source, then reads A, Z and the level. It requires the nuclide
 * column to spell A and the element of Z, and ties the isomer letter and the excitation energy to
 * the level. It validates the order marks, the half-life with its unit and the decay modes before
 * copying each as text into the state's fixed fields. Every refusal raises DataLineError naming
 * the column.
 */
#include "nubase_line.h"

#include "decay_modes.h"
#include "nuclide_elements.h"

#include <algorithm>
#include <array>
#include <string>

namespace nuklidor {

namespace {

// Columns of the file's header, 0-based.
constexpr FixedColumn kA{0, 3, "A"};
constexpr FixedColumn kZ{4, 3, "Z"};
constexpr FixedColumn kLevel{7, 1, "state"};
constexpr FixedColumn kNuclide{11, 5, "nuclide"};
constexpr FixedColumn kLabel{16, 1, "isomer letter"};
constexpr FixedColumn kExcitation{42, 12, "excitation energy"};
constexpr FixedColumn kExcitationUncertainty{54, 11, "excitation energy uncertainty"};
constexpr FixedColumn kOrigin{65, 2, "origin of the excitation energy"};
constexpr FixedColumn kOrderUncertain{67, 1, "uncertain order mark"};
constexpr FixedColumn kOrderReversed{68, 1, "reversed order mark"};
constexpr FixedColumn kHalfLife{69, 9, "half-life"};
constexpr FixedColumn kHalfLifeUnit{78, 2, "half-life unit"};
constexpr FixedColumn kHalfLifeUncertainty{81, 7, "half-life uncertainty"};
constexpr FixedColumn kSpinParity{88, 14, "spin and parity"};
constexpr FixedColumn kDecays{119, 90, "decay modes"};

// A unit is matched whole against this list, so a number with a blank or unlisted unit is refused.
constexpr std::array<std::string_view, 21> kUnits{"ys", "zs", "as", "fs", "ps", "ns", "us",
                                                  "ms", "s",  "m",  "h",  "d",  "y",  "ky",
                                                  "My", "Gy", "Ty", "Py", "Ey", "Zy", "Yy"};

// Passes digits with at most one '.' and at least one digit: "0.1" and "45" pass, while "." and
// "1.2.3" do not.
bool IsNumber(std::string_view text) {
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// "138.376", ">45", "~0.1", "9#" with a unit; "stbl", "p-unst" or nothing
// without one.
void ReadHalfLife(std::string_view line, NuclideState& state) {
    const std::string_view value = ColumnText(line, kHalfLife);
    const std::string_view unit = ColumnText(line, kHalfLifeUnit);
    // A blank half-life counts along with the words, and none of them may carry a unit.
    const bool word = value.empty() || value == "stbl" || value == "p-unst";
    if (word) {
        if (!unit.empty())
            FailColumn(kHalfLifeUnit, unit, "is given for no half-life");
    } else {
        std::string_view number = value;
        // One leading bound or '~' and one trailing '#' are stripped only for the check: ">45"
        // tests "45", while the stored text keeps ">45".
        if (number.starts_with('>') || number.starts_with('<') || number.starts_with('~'))
            number.remove_prefix(1);
        if (number.ends_with('#'))
            number.remove_suffix(1);
        if (!IsNumber(number))
            FailColumn(kHalfLife, value, "is not a half-life");
        if (std::find(kUnits.begin(), kUnits.end(), unit) == kUnits.end())
            FailColumn(kHalfLifeUnit, unit, "is not a unit of time");
    }
    CopyField(state.halfLife, value, kHalfLife);
    CopyField(state.halfLifeUnit, unit, kHalfLifeUnit);
    CopyField(state.halfLifeUncertainty, ColumnText(line, kHalfLifeUncertainty),
              kHalfLifeUncertainty);
}

// Text that goes into the program as it stands: printable ASCII only.
void RequirePlain(std::string_view text, const FixedColumn& column) {
    // Checking the whole line once covers every field copied from it later. '"' and '\' are
    // refused along with control and non-ASCII bytes.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }))
        FailColumn(column, text, "holds a character the table does not take");
}

} // namespace

NubaseLine ParseNubaseLine(std::string_view line) {
    NubaseLine result;
    RequirePlain(line, FixedColumn{0, line.size(), "line"});
    result.a = ColumnInteger(line, kA);
    result.z = ColumnInteger(line, kZ);
    result.level = ColumnInteger(line, kLevel);
    // Z must index kElements, and A must be at least Z and at least 1; failing any of these names
    // the Z column.
    if (result.z < 0 || result.z >= static_cast<int>(kElementCount) || result.a < result.z ||
        result.a < 1)
        FailColumn(kZ, ColumnText(line, kZ), "or A is out of range");
    if (ColumnText(line, kNuclide) !=
        std::to_string(result.a) + std::string(kElements[result.z].symbol))
        FailColumn(kNuclide, ColumnText(line, kNuclide), "is not the nuclide of A and Z");

    NuclideState& state = result.state;
    // The one-column level reads as 0 to 9, so it fits the byte.
    state.level = static_cast<std::uint8_t>(result.level);
    const std::string_view label = ColumnText(line, kLabel);
    // A ground state has no isomer letter and every other level has one; either mismatch fails.
    if ((result.level == 0) != label.empty())
        FailColumn(kLabel, label, "does not agree with the state");
    state.label = label.empty() ? '\0' : label.front();

    // A state shown not to exist is marked and keeps no excitation, whatever its level.
    if (ColumnText(line, kExcitation) == "non-exist") {
        result.nonExistent = true;
    } else if (result.level != 0) {
        state.excitation = ColumnFigure(line, kExcitation, kExcitationUncertainty);
        if (!state.excitation.Present())
            FailColumn(kExcitation, ColumnText(line, kExcitation), "is missing");
    } else if (!ColumnText(line, kExcitation).empty()) {
        // A ground state's excitation column must be blank unless it reads "non-exist".
        FailColumn(kExcitation, ColumnText(line, kExcitation), "is given for a ground state");
    }

    CopyField(state.origin, ColumnText(line, kOrigin), kOrigin);
    const std::string_view uncertainOrder = ColumnText(line, kOrderUncertain);
    const std::string_view reversedOrder = ColumnText(line, kOrderReversed);
    // Each mark column holds its one sign or nothing, and the flags below record only whether it
    // is there.
    if (!uncertainOrder.empty() && uncertainOrder != "*")
        FailColumn(kOrderUncertain, uncertainOrder, "is not '*'");
    if (!reversedOrder.empty() && reversedOrder != "&")
        FailColumn(kOrderReversed, reversedOrder, "is not '&'");
    state.orderUncertain = !uncertainOrder.empty();
    state.orderReversed = !reversedOrder.empty();

    ReadHalfLife(line, state);
    CopyField(state.spinParity, ColumnText(line, kSpinParity), kSpinParity);
    const std::string_view decays = ColumnText(line, kDecays);
    // The decay modes are parsed only to check them, and their text is stored as it stands. A
    // parse failure is rethrown as DataLineError with its message.
    try {
        ParseDecayModes(decays);
    } catch (const DecayFieldError& error) {
        throw DataLineError(error.what());
    }
    CopyField(state.decays, decays, kDecays);
    return result;
}

} // namespace nuklidor
