#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace nuklidor {

// The exit statuses.
inline constexpr int kAllAnswered = 0;
inline constexpr int kSomeItemFailed = 1; // or the output could not be written
inline constexpr int kUsageError = 2;

// The whole command: `arguments` after the program's name, `chinese` the
// locale's choice of language.
int RunCli(const std::vector<std::string>& arguments, bool chinese, std::FILE* input,
           std::FILE* output, std::FILE* errors);

} // namespace nuklidor
