/*
 * Holds the interface's wording in Chinese and in English. Each set has the box labels in BoxId
 * order and the six button captions in LanguageButton order, so one index serves both languages.
 * TextsFor picks a set by a single flag.
 */
#pragma once

#include "box_binding.h"

#include <array>
#include <string_view>

namespace nuklidor {

// The six buttons whose captions follow the interface language.
enum class LanguageButton { CalcE, CalcPMassE, CalcNMassE, CalcEMassE, CalcEdE, GetResult };
// This must equal the number of LanguageButton enumerators. A caption list shorter than the array
// would compile and leave the remaining captions empty, so a new button needs a caption in both
// sets.
inline constexpr std::size_t kLanguageButtonCount = 6;

struct InterfaceTexts {
    // Each set lists 19 labels, and their order must follow BoxId.
    std::array<std::string_view, kBoxCount> boxLabels; // indexed by BoxId
    std::array<std::string_view, kLanguageButtonCount> buttonCaptions;
};

// The product's wording, spelling and spacing included ("Per Proton  Mass").
inline constexpr InterfaceTexts kChineseTexts{
    {"原子名称Name", "质子数量PNum", "每个质子的质量PerP(Kg)", "中子数量NNum",
     "每个中子的质量PerN(Kg)", "粒子的总质量TotalMass(Kg)", "电子的数量ElecCount",
     "每个电子的质量ElecPerMass(Kg)", "质子的总质量PMass(Kg)", "中子的总质量NMass(Kg)",
     "电子的总质量EMass(Kg)", "质子的总能量ProtonE(J)", "中子的总能量NE(J)", "电子的总能量EE(J)",
     "未质量亏损前的总能量TotalE(J)", "爱因斯坦能量EdE(J)", "产生的能量DeltaE(J)", "能量(J)",
     "能量(eV)"},
    {"计算原子的结合能DeltaE", "计算质子的总质量和总能量", "计算中子的总质量和总能量",
     "计算电子的总质量和总能量", "计算爱因斯坦总能量", "得到结果区的数据"},
};

// Its entries sit at the same positions as the Chinese set, so a label index means the same box in
// either language.
inline constexpr InterfaceTexts kEnglishTexts{
    {"Atom Name Name", "Proton Count PNum", "Per Proton  Mass PerP(Kg)", "Neutron Count NNum",
     "Per Neutron Mass PerN(Kg)", "Total Mass TotalMass(Kg)", "Electron Count ElecCount",
     "Mass Per Electron ElecPerMass(Kg)", "Protons Total Mass PMass(Kg)",
     "Neutron Total Mass NMass(Kg)", "Electron Total Mass EMass(Kg)",
     "Protons Total Energy ProtonE(J)", "Neutron Total Energy NE(J)", "electron Total Energy EE(J)",
     "None Einstein Total Energy TotalE(J)", "Einstein Energy EdE(J)", "Gen energy DeltaE(J)",
     "Energy (J)", "Energy (eV)"},
    {"Compute The Atom binding energy DeltaE", "Compute Protrons Mass And Energy",
     "Compute Neutrons Mass And Energy", "Compute Electrons Mass And Energy",
     "Compute Einstein Total Energy", "Get Result Content"},
};

// The reference points to an inline constexpr object with static storage, so it stays valid for
// the whole program.
inline const InterfaceTexts& TextsFor(bool chinese) {
    return chinese ? kChineseTexts : kEnglishTexts;
}

} // namespace nuklidor
