/*
 * Moves the atom record to and from the window's boxes through kBoxBindings. On reading, parse and
 * overflow errors are rethrown tagged with their box, so the window can point at it.
 */
#include "box_binding.h"

#include "number_text.h"

namespace nuklidor {

namespace {

void ReadBox(const AtomBoxes& boxes, const BoxBinding& row, TAtomData& record,
             const NumberFormat& format) {
    try {
        // If ParseReal or CheckedStore throws, the field keeps its old value, because the
        // assignment never happens.
        CheckedStore(record.*row.field, ParseReal(boxes.Text(row.box), format));
    } catch (const ConversionError& error) {
        throw BoxConversionError(error, row.box);
    } catch (const OverflowError&) {
        throw BoxOverflowError(row.box);
    }
}

} // namespace

void ReadAllBoxes(const AtomBoxes& boxes, TAtomData& record, const NumberFormat& format) {
    for (const BoxBinding& row : kBoxBindings) {
        if (row.field == nullptr)
            record.Name = boxes.Text(row.box);
        else
            ReadBox(boxes, row, record, format);
    }
}

void ShowAllBoxes(const TAtomData& record, AtomBoxes& boxes, const NumberFormat& format) {
    for (const BoxBinding& row : kBoxBindings)
        boxes.SetText(row.box,
                      row.field == nullptr ? record.Name : FormatReal(record.*row.field, format));
}

} // namespace nuklidor
