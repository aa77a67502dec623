/*
 * Checks the atom record's text report and the print area's line adding. BuildResultText writes
 * sixteen CRLF-ended lines, each a Chinese label with the field's name, a colon and its value.
 * AtomCalculator over InMemoryBoxes fills a sample record, computes it and renders the same
 * report. TextToAddAsLine returns only what to append to the area's current text, turning CRLF
 * into LF.
 */
#include "atom_calculator.h"
#include "in_memory_boxes.h"
#include "print_area_text.h"
#include "result_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace nuklidor {
namespace {

// Only CRLF splits; a lone LF stays inside a line, and text after the last CRLF is dropped and
// recorded as a failure.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the report ends with a line break";
    return lines;
}

TEST(ResultReport, AFreshRecordReportsItsNameAndZeros) {
    const std::vector<std::string> expected = {
        "计算的粒子名称Name:未命名原子",
        "质子数量PNum:0",
        "每个质子的质量PerP(Kg):0",
        "中子数量NNum:0",
        "每个中子的质量PerN(Kg):0",
        "电子的数量EelcCount:0",
        "每个电子的质量ELecPerMass(Kg):0",
        "未质量亏损的的总质量TotalMass(Kg):0",
        "质子的总能量ProtonE(J):0",
        "爱因斯坦能量EdE(J):0",
        "中子的总能量NE(J):0",
        "电子的总能量EE(J):0",
        "质子的总质量PMass(Kg):0",
        "中子的总质量NMass(Kg):0",
        "电子的总质量EMass(Kg):0",
        "产生的能量DeltaE(J):0",
    };
    EXPECT_EQ(SplitCrLf(BuildResultText(TAtomData{})), expected);
}

// LoadSample must precede CalcEinsteinTotal, and both precede ResultText; the figures print as
// plain decimal exponents.
TEST(ResultReport, HydrogenAfterTheBindingEnergy) {
    InMemoryBoxes boxes;
    AtomCalculator calculator(boxes);
    calculator.LoadSample();
    calculator.CalcEinsteinTotal();
    const std::vector<std::string> lines = SplitCrLf(calculator.ResultText());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "计算的粒子名称Name:氢原子");
    EXPECT_EQ(lines[5], "电子的数量EelcCount:1");
    EXPECT_EQ(lines[7], "未质量亏损的的总质量TotalMass(Kg):1.6737235385484E-27");
    EXPECT_EQ(lines[8], "质子的总能量ProtonE(J):1.50327867319983E-10");
    EXPECT_EQ(lines[9], "爱因斯坦能量EdE(J):1.50409738431663E-10");
    EXPECT_EQ(lines[11], "电子的总能量EE(J):8.18711116800682E-14");
    EXPECT_EQ(lines[15], "产生的能量DeltaE(J):-1.70313727455127E-14");
}

// TotalE, EJ and EeV never reach the report; testing for absent digits works only because every
// other figure of this record prints as 0.
TEST(ResultReport, TheNameIsCopiedVerbatimAndLeftOutFieldsStayOut) {
    TAtomData record;
    record.Name = "  H2 %s <b>x</b>  ";
    record.TotalE = 7;
    record.EJ = 8;
    record.EeV = 9;
    const std::string text = BuildResultText(record);
    EXPECT_EQ(SplitCrLf(text)[0], "计算的粒子名称Name:  H2 %s <b>x</b>  ");
    EXPECT_EQ(text.find('7'), std::string::npos);
    EXPECT_EQ(text.find('8'), std::string::npos);
    EXPECT_EQ(text.find('9'), std::string::npos);
}

struct AddLineCase {
    const char* what;
    const char* current;
    const char* line;
    const char* after;
};

// A multi-line report after text ending in a newline gets a blank line after it; after unbroken
// typed text a newline comes first and no blank line follows.
TEST(PrintAreaText, AddingALineFollowsTheLastLine) {
    const AddLineCase cases[] = {
        {"empty area", "", "就绪", "就绪\n"},
        {"report below the initial line", "就绪\n", "A\r\nB\r\n", "就绪\nA\nB\n\n"},
        {"second report after one empty line", "A\nB\n\n", "C\r\n", "A\nB\n\nC\n\n"},
        {"typed text without a break", "typed", "A\r\nB\r\n", "typed\nA\nB\n"},
        {"lone CR kept", "", "a\rb", "a\rb\n"},
    };
    for (const AddLineCase& c : cases)
        EXPECT_EQ(std::string(c.current) + TextToAddAsLine(c.current, c.line), c.after) << c.what;
}

} // namespace
} // namespace nuklidor
