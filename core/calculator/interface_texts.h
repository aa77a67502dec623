/*
 * Holds the Chinese and English label for each box and the caption for each of six buttons, keyed
 * by BoxId or LanguageButton rather than by position. BoxLabel and ButtonCaption find a row by
 * linear search and pick the language with one flag. Row order need not follow BoxId order:
 * kBoxLabels lists ElecPerMass before ElecCount, and the energies before PMass.
 */
#pragma once

#include "box_binding.h"

#include <array>
#include <string_view>

namespace nuklidor {

// The six buttons whose captions follow the interface language.
enum class LanguageButton { CalcE, CalcPMassE, CalcNMassE, CalcEMassE, CalcEdE, GetResult };
// Sizes the caption table; EachKeyOnce checks only keys below this count, so it has to match the
// number of enumerators.
inline constexpr std::size_t kLanguageButtonCount = 6;

// Each row names its box or button, so a row cannot silently label the
// wrong control: the checks below fail the build on a missing or doubled key.
struct BoxLabelRow {
    BoxId box;
    std::string_view chinese;
    std::string_view english;
};

struct ButtonCaptionRow {
    LanguageButton button;
    std::string_view chinese;
    std::string_view english;
};

// The wording users know, spelling and spacing included ("Per Proton  Mass").
inline constexpr std::array<BoxLabelRow, kBoxCount> kBoxLabels{{
    {BoxId::Name, "原子名称Name", "Atom Name Name"},
    {BoxId::PNum, "质子数量PNum", "Proton Count PNum"},
    {BoxId::PerP, "每个质子的质量PerP(Kg)", "Per Proton  Mass PerP(Kg)"},
    {BoxId::NNum, "中子数量NNum", "Neutron Count NNum"},
    {BoxId::PerN, "每个中子的质量PerN(Kg)", "Per Neutron Mass PerN(Kg)"},
    {BoxId::TotalMass, "粒子的总质量TotalMass(Kg)", "Total Mass TotalMass(Kg)"},
    {BoxId::ElecPerMass, "每个电子的质量ElecPerMass(Kg)", "Mass Per Electron ElecPerMass(Kg)"},
    {BoxId::ElecCount, "电子的数量ElecCount", "Electron Count ElecCount"},
    {BoxId::ProtonE, "质子的总能量ProtonE(J)", "Protons Total Energy ProtonE(J)"},
    {BoxId::NE, "中子的总能量NE(J)", "Neutron Total Energy NE(J)"},
    {BoxId::EE, "电子的总能量EE(J)", "electron Total Energy EE(J)"},
    {BoxId::TotalE, "未质量亏损前的总能量TotalE(J)", "None Einstein Total Energy TotalE(J)"},
    {BoxId::EdE, "爱因斯坦能量EdE(J)", "Einstein Energy EdE(J)"},
    {BoxId::PMass, "质子的总质量PMass(Kg)", "Protons Total Mass PMass(Kg)"},
    {BoxId::NMass, "中子的总质量NMass(Kg)", "Neutron Total Mass NMass(Kg)"},
    {BoxId::EMass, "电子的总质量EMass(Kg)", "Electron Total Mass EMass(Kg)"},
    {BoxId::DE, "产生的能量DeltaE(J)", "Gen energy DeltaE(J)"},
    {BoxId::EJ, "能量(J)", "Energy (J)"},
    {BoxId::EeV, "能量(eV)", "Energy (eV)"},
}};

inline constexpr std::array<ButtonCaptionRow, kLanguageButtonCount> kButtonCaptions{{
    {LanguageButton::CalcE, "计算原子的结合能DeltaE", "Compute The Atom binding energy DeltaE"},
    {LanguageButton::CalcPMassE, "计算质子的总质量和总能量", "Compute Protrons Mass And Energy"},
    {LanguageButton::CalcNMassE, "计算中子的总质量和总能量", "Compute Neutrons Mass And Energy"},
    {LanguageButton::CalcEMassE, "计算电子的总质量和总能量", "Compute Electrons Mass And Energy"},
    {LanguageButton::CalcEdE, "计算爱因斯坦总能量", "Compute Einstein Total Energy"},
    {LanguageButton::GetResult, "得到结果区的数据", "Get Result Content"},
}};

// True when every key from 0 to the table's size stands in exactly one row.
template <class Row, std::size_t N, class Key>
constexpr bool EachKeyOnce(const std::array<Row, N>& rows, Key Row::*key) {
    // For each key k the whole table is scanned and its matches counted. With 19 rows and 19 keys,
    // a doubled BoxId::PNum row forces some other key to be missing: the counts become 2 and 0,
    // and the function returns false.
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t seen = 0;
        for (const Row& row : rows)
            seen += static_cast<std::size_t>(row.*key) == k ? 1 : 0;
        if (seen != 1)
            return false;
    }
    return true;
}
// Fails the build when a label row is missing or doubled; any row order passes.
static_assert(EachKeyOnce(kBoxLabels, &BoxLabelRow::box), "one label row per box");
static_assert(EachKeyOnce(kButtonCaptions, &ButtonCaptionRow::button), "one caption per button");

// The empty result is reached only for a value outside the enumerators, since the static_assert
// guarantees a row for each key from 0 to 18.
constexpr std::string_view BoxLabel(BoxId box, bool chinese) {
    for (const BoxLabelRow& row : kBoxLabels)
        if (row.box == box)
            return chinese ? row.chinese : row.english;
    return {};
}

constexpr std::string_view ButtonCaption(LanguageButton button, bool chinese) {
    for (const ButtonCaptionRow& row : kButtonCaptions)
        if (row.button == button)
            return chinese ? row.chinese : row.english;
    return {};
}

} // namespace nuklidor
