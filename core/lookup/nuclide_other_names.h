#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nuklidor {

// Names people use for an element besides the ones kElements gives: the
// American and older British spellings beside the IUPAC ones (and
// "lutecium", as older tables spell lutetium), the German name behind the
// symbol W, and the Traditional Chinese characters where
// they differ from the Simplified (with the Taiwanese forms where those
// differ again: 矽 for silicon, 鎝 for technetium, 鎦 for lutetium), and
// the systematic symbols and names elements 113 to 118 bore until they were
// named (Uut, ununtrium … Uuo, ununoctium), as older tables give them.
struct ElementOtherName {
    std::string_view name;
    std::uint8_t z;
};

inline constexpr std::array kElementOtherNames = {
    ElementOtherName{"aluminum", 13}, ElementOtherName{"cesium", 55},
    ElementOtherName{"sulphur", 16},  ElementOtherName{"wolfram", 74},
    ElementOtherName{"氫", 1},        ElementOtherName{"鋰", 3},
    ElementOtherName{"鈹", 4},        ElementOtherName{"鈉", 11},
    ElementOtherName{"鎂", 12},       ElementOtherName{"鋁", 13},
    ElementOtherName{"矽", 14},       ElementOtherName{"鉀", 19},
    ElementOtherName{"氬", 18},       ElementOtherName{"鈣", 20},
    ElementOtherName{"鈧", 21},       ElementOtherName{"鈦", 22},
    ElementOtherName{"釩", 23},       ElementOtherName{"鉻", 24},
    ElementOtherName{"錳", 25},       ElementOtherName{"鐵", 26},
    ElementOtherName{"鈷", 27},       ElementOtherName{"鎳", 28},
    ElementOtherName{"銅", 29},       ElementOtherName{"鋅", 30},
    ElementOtherName{"鎵", 31},       ElementOtherName{"鍺", 32},
    ElementOtherName{"銣", 37},       ElementOtherName{"鍶", 38},
    ElementOtherName{"釔", 39},       ElementOtherName{"鋯", 40},
    ElementOtherName{"鈮", 41},       ElementOtherName{"鉬", 42},
    ElementOtherName{"鍀", 43},       ElementOtherName{"鎝", 43},
    ElementOtherName{"釕", 44},       ElementOtherName{"銠", 45},
    ElementOtherName{"鈀", 46},       ElementOtherName{"銀", 47},
    ElementOtherName{"鎘", 48},       ElementOtherName{"銦", 49},
    ElementOtherName{"錫", 50},       ElementOtherName{"銻", 51},
    ElementOtherName{"銫", 55},       ElementOtherName{"鋇", 56},
    ElementOtherName{"鑭", 57},       ElementOtherName{"鈰", 58},
    ElementOtherName{"鐠", 59},       ElementOtherName{"釹", 60},
    ElementOtherName{"鉕", 61},       ElementOtherName{"釤", 62},
    ElementOtherName{"銪", 63},       ElementOtherName{"釓", 64},
    ElementOtherName{"鋱", 65},       ElementOtherName{"鏑", 66},
    ElementOtherName{"鈥", 67},       ElementOtherName{"鉺", 68},
    ElementOtherName{"銩", 69},       ElementOtherName{"鐿", 70},
    ElementOtherName{"鑥", 71},       ElementOtherName{"鎦", 71},
    ElementOtherName{"鉿", 72},       ElementOtherName{"鉭", 73},
    ElementOtherName{"鎢", 74},       ElementOtherName{"錸", 75},
    ElementOtherName{"鋨", 76},       ElementOtherName{"銥", 77},
    ElementOtherName{"鉑", 78},       ElementOtherName{"鉈", 81},
    ElementOtherName{"鉛", 82},       ElementOtherName{"鉍", 83},
    ElementOtherName{"釙", 84},       ElementOtherName{"鍅", 87},
    ElementOtherName{"鐳", 88},       ElementOtherName{"錒", 89},
    ElementOtherName{"釷", 90},       ElementOtherName{"鏷", 91},
    ElementOtherName{"鈾", 92},       ElementOtherName{"錼", 93},
    ElementOtherName{"鈽", 94},       ElementOtherName{"鋂", 95},
    ElementOtherName{"鋦", 96},       ElementOtherName{"鉳", 97},
    ElementOtherName{"鉲", 98},       ElementOtherName{"鑀", 99},
    ElementOtherName{"鐨", 100},      ElementOtherName{"鍆", 101},
    ElementOtherName{"鍩", 102},      ElementOtherName{"鐒", 103},
    ElementOtherName{"鑪", 104},      ElementOtherName{"𨧀", 105},
    ElementOtherName{"𨭎", 106},      ElementOtherName{"𨨏", 107},
    ElementOtherName{"𨭆", 108},      ElementOtherName{"䥑", 109},
    ElementOtherName{"鐽", 110},      ElementOtherName{"錀", 111},
    ElementOtherName{"鎶", 112},      ElementOtherName{"鉨", 113},
    ElementOtherName{"鈇", 114},      ElementOtherName{"鏌", 115},
    ElementOtherName{"鉝", 116},      ElementOtherName{"lutecium", 71},
    ElementOtherName{"uut", 113},     ElementOtherName{"ununtrium", 113},
    ElementOtherName{"uuq", 114},     ElementOtherName{"ununquadium", 114},
    ElementOtherName{"uup", 115},     ElementOtherName{"ununpentium", 115},
    ElementOtherName{"uuh", 116},     ElementOtherName{"ununhexium", 116},
    ElementOtherName{"uus", 117},     ElementOtherName{"ununseptium", 117},
    ElementOtherName{"uuo", 118},     ElementOtherName{"ununoctium", 118},
};

// Names of single nuclides: the hydrogen isotopes, with the symbols D and T
// and the Chinese names in both scripts.
struct NuclideOtherName {
    std::string_view name;
    std::uint8_t z;
    std::uint16_t a;
};

inline constexpr std::array kNuclideOtherNames = {
    NuclideOtherName{"protium", 1, 1},   NuclideOtherName{"氕", 1, 1},
    NuclideOtherName{"deuterium", 1, 2}, NuclideOtherName{"d", 1, 2},
    NuclideOtherName{"氘", 1, 2},        NuclideOtherName{"重氢", 1, 2},
    NuclideOtherName{"重氫", 1, 2},      NuclideOtherName{"tritium", 1, 3},
    NuclideOtherName{"t", 1, 3},         NuclideOtherName{"氚", 1, 3},
    NuclideOtherName{"超重氢", 1, 3},    NuclideOtherName{"超重氫", 1, 3},
};

} // namespace nuklidor
