#pragma once

#include "atom_record.h"
#include "calc_error.h"
#include "number_text.h"

#include <array>
#include <string>
#include <string_view>

namespace nuklidor {

// The nineteen labelled boxes, in the order ReadAllBoxes reads them.
enum class BoxId {
    Name,
    PNum,
    PerP,
    NNum,
    PerN,
    TotalMass,
    ElecCount,
    ElecPerMass,
    PMass,
    NMass,
    EMass,
    ProtonE,
    NE,
    EE,
    TotalE,
    EdE,
    DE,
    EJ,
    EeV,
};
inline constexpr std::size_t kBoxCount = 19;

struct BoxBinding {
    BoxId box;
    std::string_view boxName; // the control's name, e.g. "EditPNum"
    double TAtomData::*field; // null for the name row, which is text
};

// One row per box, in read order.
inline constexpr std::array<BoxBinding, kBoxCount> kBoxBindings{{
    {BoxId::Name, "EditName", nullptr},
    {BoxId::PNum, "EditPNum", &TAtomData::PNum},
    {BoxId::PerP, "EditPerP", &TAtomData::PerP},
    {BoxId::NNum, "EditNNum", &TAtomData::NNum},
    {BoxId::PerN, "EditPerN", &TAtomData::PerN},
    {BoxId::TotalMass, "EditTotalMass", &TAtomData::TotalMass},
    {BoxId::ElecCount, "EditElecCount", &TAtomData::ElecCount},
    {BoxId::ElecPerMass, "EditElecPerMass", &TAtomData::ElecPerMass},
    {BoxId::PMass, "EditPMass", &TAtomData::PMass},
    {BoxId::NMass, "EditNMass", &TAtomData::NMass},
    {BoxId::EMass, "EditEMass", &TAtomData::EMass},
    {BoxId::ProtonE, "EditProtonE", &TAtomData::ProtonE},
    {BoxId::NE, "EditNE", &TAtomData::NE},
    {BoxId::EE, "EditEE", &TAtomData::EE},
    {BoxId::TotalE, "EditTotalE", &TAtomData::TotalE},
    {BoxId::EdE, "EditEdE", &TAtomData::EdE},
    {BoxId::DE, "EditDE", &TAtomData::DeltaE},
    {BoxId::EJ, "EditEJ", &TAtomData::EJ},
    {BoxId::EeV, "EditEeV", &TAtomData::EeV},
}};

constexpr bool BindingsFollowBoxOrder() {
    for (std::size_t i = 0; i < kBoxCount; ++i)
        if (static_cast<std::size_t>(kBoxBindings[i].box) != i)
            return false;
    return true;
}
static_assert(BindingsFollowBoxOrder(), "a box's row must stand at its BoxId");

inline const BoxBinding& BindingOf(BoxId box) {
    return kBoxBindings[static_cast<std::size_t>(box)];
}

// The window's text boxes as the calculator sees them.
class AtomBoxes {
public:
    virtual ~AtomBoxes() = default;
    virtual std::string Text(BoxId box) const = 0;
    virtual void SetText(BoxId box, const std::string& text) = 0;
};

// Says which box's text an error came from, so the window can take the
// user there. Mixed into the errors reading a box raises; they keep their
// own kind and message.
class FromBox {
public:
    explicit FromBox(BoxId box) : box_(box) {}
    virtual ~FromBox() = default;
    BoxId Box() const { return box_; }

private:
    BoxId box_;
};

class BoxConversionError : public ConversionError, public FromBox {
public:
    BoxConversionError(const ConversionError& error, BoxId box)
        : ConversionError(error), FromBox(box) {}
};

class BoxOverflowError : public OverflowError, public FromBox {
public:
    explicit BoxOverflowError(BoxId box) : FromBox(box) {}
};

// Parses every box into the record in table order; the first bad box stops
// it with the rows before it already stored, raising its error with the box
// named.
void ReadAllBoxes(const AtomBoxes& boxes, TAtomData& record,
                  const NumberFormat& format = NumberFormat());

// Writes every field back; text typed since the last read is overwritten.
void ShowAllBoxes(const TAtomData& record, AtomBoxes& boxes,
                  const NumberFormat& format = NumberFormat());

} // namespace nuklidor
