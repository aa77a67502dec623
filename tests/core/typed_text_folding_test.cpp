// Folding typed and pasted text for matching.
#include "typed_text_folding.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// One row of the table: name is streamed into the failure message, typed is the input, and folded
// is the expected result.
struct FoldCase {
    const char* name;
    const char* typed;
    const char* folded;
};

// The rows pin the folding rules. Capitals are lowered and full-width and compatibility forms
// become ASCII. Separators, quotes, brackets and sentence stops are dropped. Each digit run loses
// its leading zeros, but a lone "0" stays. A point or comma stays only between digits, even across
// dropped spaces. Han characters pass unchanged, and any input that is not valid UTF-8 folds to
// empty.
constexpr FoldCase kFolds[] = {
    {"capitals", "FE-56", "fe56"},
    {"full-width", "Ｆｅ５６", "fe56"},
    {"superscript digits", "\u00b2\u00b3\u2075U", "235u"},
    {"ligature", "\ufb01", "fi"},
    {"circled digit", "\u2460", "1"},
    {"Chinese kept", "铁－５６", "铁56"},
    {"Traditional kept", "鐵56", "鐵56"},
    {"leading zeros of each run", "0056fe007", "56fe7"},
    {"a left-out character does not end a number", "0 5-6", "56"},
    {"a lone zero stays", "0", "0"},
    {"zeros inside a number stay", "Fe-100", "fe100"},
    {"brackets and mark", "(56)[Fe] #", "56fe"},
    {"underscore", "Fe_56", "fe56"},
    {"quotes of every kind", "\"'`\u2018\u2019\u201c\u201d\u300c\u300d\u00ab\u00bbFe", "fe"},
    {"stops of a sentence", "Fe-56.,;:!?\u3001\u3002\uff0e", "fe56"},
    {"a point inside a number stays", "Fe-5.6", "fe5.6"},
    {"a comma inside a number stays", "Fe 5,6", "fe5,6"},
    {"a full-width point inside a number", "5\uff0e6", "5.6"},
    {"a point between spaced digits", "5 . 6", "5.6"},
    {"a comma between names goes", "U-235, U-238", "u235u238"},
    {"a point before letters goes", "5.Fe", "5fe"},
    {"a percent sign stays", "%s", "%s"},
    {"only separators", " \t\u3000-\u2014\u200b", ""},
    {"empty", "", ""},
    {"invalid byte", "fe\x80", ""},
    {"overlong encoding", "\xc0\xaf", ""},
    {"surrogate encoded in UTF-8", "\xed\xa0\x80", ""},
    {"cut-short sequence", "\xe9\x93", ""},
};

TEST(TypedTextFolding, FoldsAsInputMethodsAndPastingProduceText) {
    // Streaming row.name after the check makes a failing row name itself.
    for (const FoldCase& row : kFolds)
        EXPECT_EQ(FoldedTypedText(row.typed), row.folded) << row.name;
}

// Only the lowering of capitals is left out; the other rules still apply, and invalid UTF-8 still
// gives an empty result.
TEST(TypedTextFolding, KeepingCaseFoldsAllButCase) {
    EXPECT_EQ(FoldedTypedTextKeepingCase("Ｎ－１"), "N1");
    EXPECT_EQ(FoldedTypedTextKeepingCase(" n_1. "), "n1");
    EXPECT_EQ(FoldedTypedTextKeepingCase("Fe\xff"), "");
}

// 256 bytes is the longest input that is still folded; one byte more and the whole result is
// empty.
TEST(TypedTextFolding, TextLongerThanAnyNameFoldsToNothing) {
    EXPECT_EQ(FoldedTypedText(std::string(256, 'a')), std::string(256, 'a'));
    EXPECT_EQ(FoldedTypedText(std::string(257, 'a')), "");
}

} // namespace
} // namespace nuklidor
