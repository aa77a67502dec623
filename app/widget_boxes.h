#pragma once

#include "box_binding.h"

#include <array>

namespace nuklidor {

class LabelledBox;

// The window's nineteen labelled boxes as the calculator sees them.
class WidgetBoxes : public AtomBoxes {
public:
    void Bind(BoxId box, LabelledBox* widget) { widgets_[Index(box)] = widget; }
    LabelledBox* Widget(BoxId box) const { return widgets_[Index(box)]; }

    std::string Text(BoxId box) const override;
    void SetText(BoxId box, const std::string& text) override;

private:
    static std::size_t Index(BoxId box) { return static_cast<std::size_t>(box); }
    std::array<LabelledBox*, kBoxCount> widgets_{};
};

} // namespace nuklidor
