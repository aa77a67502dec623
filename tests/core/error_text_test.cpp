/*
 * Checks WithClosingPeriod: a period is added when the last byte sorts after '.', as letters,
 * digits, ']' and UTF-8 bytes do. Text ending in '.', a space, a quote, ')' or ',' is left alone,
 * and so is empty text.
 */
#include "error_text.h"

#include <gtest/gtest.h>

namespace nuklidor {
namespace {

TEST(ErrorText, APeriodClosesMessagesEndingAfterPeriodInByteOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"ends with a digit 7", "ends with a digit 7."},
        {"ends with ]", "ends with ]."},
        {"以中文结尾", "以中文结尾."},
        {"already closed.", "already closed."},
        {"quoted '", "quoted '"},
        {"blank ", "blank "},
        {"parenthesis )", "parenthesis )"},
        {"comma ,", "comma ,"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(WithClosingPeriod(message), shown) << message;
}

} // namespace
} // namespace nuklidor
