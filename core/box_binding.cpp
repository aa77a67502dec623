/*
 * Copies the atom record between the boxes and its fields row by row through kBoxBindings: the row
 * with a null field carries the name as text, and every other row is parsed into, or formatted
 * from, its double.
 */
#include "box_binding.h"

#include "number_text.h"

namespace nuklidor {

void ReadAllBoxes(const AtomBoxes& boxes, TAtomData& record, const NumberFormat& format) {
    for (const BoxBinding& row : kBoxBindings) {
        // A failing parse or store throws out of the loop, leaving the rows before it already
        // written to the record.
        if (row.field == nullptr)
            record.Name = boxes.Text(row.box);
        else
            CheckedStore(record.*row.field, ParseReal(boxes.Text(row.box), format));
    }
}

void ShowAllBoxes(const TAtomData& record, AtomBoxes& boxes, const NumberFormat& format) {
    for (const BoxBinding& row : kBoxBindings)
        boxes.SetText(row.box,
                      row.field == nullptr ? record.Name : FormatReal(record.*row.field, format));
}

} // namespace nuklidor
