#pragma once

#include "box_binding.h"

#include <array>
#include <string>

namespace nuklidor {

// Nineteen boxes held as plain strings: the calculator without a window.
class InMemoryBoxes : public AtomBoxes {
public:
    std::string Text(BoxId box) const override { return texts_[Index(box)]; }
    void SetText(BoxId box, const std::string& text) override { texts_[Index(box)] = text; }

private:
    static std::size_t Index(BoxId box) { return static_cast<std::size_t>(box); }
    std::array<std::string, kBoxCount> texts_;
};

} // namespace nuklidor
