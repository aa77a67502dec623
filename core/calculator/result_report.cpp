/*
 * Renders a TAtomData record as the sixteen-line report from a table that pairs each label with a
 * pointer to the record field it shows. The name line alone takes the record's Name string. Every
 * other line formats its double with the caller's decimal separator.
 */
#include "result_report.h"

#include "number_text.h"

#include <array>
#include <string_view>

namespace nuklidor {

namespace {

struct ReportLine {
    std::string_view label;
    // A pointer to member, so one loop can read any double field of the record through
    // record.*field.
    double TAtomData::*field; // null for the name line
};

// The labels as users know them from their printouts, spelling included.
constexpr std::array<ReportLine, 16> kReportLines{{
    {"计算的粒子名称Name:", nullptr},
    {"质子数量PNum:", &TAtomData::PNum},
    {"每个质子的质量PerP(Kg):", &TAtomData::PerP},
    {"中子数量NNum:", &TAtomData::NNum},
    {"每个中子的质量PerN(Kg):", &TAtomData::PerN},
    {"电子的数量EelcCount:", &TAtomData::ElecCount},
    {"每个电子的质量ELecPerMass(Kg):", &TAtomData::ElecPerMass},
    {"未质量亏损的的总质量TotalMass(Kg):", &TAtomData::TotalMass},
    {"质子的总能量ProtonE(J):", &TAtomData::ProtonE},
    {"爱因斯坦能量EdE(J):", &TAtomData::EdE},
    {"中子的总能量NE(J):", &TAtomData::NE},
    {"电子的总能量EE(J):", &TAtomData::EE},
    {"质子的总质量PMass(Kg):", &TAtomData::PMass},
    {"中子的总质量NMass(Kg):", &TAtomData::NMass},
    {"电子的总质量EMass(Kg):", &TAtomData::EMass},
    {"产生的能量DeltaE(J):", &TAtomData::DeltaE},
}};

} // namespace

std::string BuildResultText(const TAtomData& record, const NumberFormat& format) {
    std::string text;
    // Only a capacity hint for the labels and figures; the string grows past it where a report is
    // longer.
    text.reserve(640 + record.Name.size());
    for (const ReportLine& line : kReportLines) {
        text += line.label;
        text += line.field == nullptr ? record.Name : FormatReal(record.*line.field, format);
        // Every line ends in "\r\n", the last one included.
        text += "\r\n";
    }
    return text;
}

} // namespace nuklidor
