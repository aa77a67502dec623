#pragma once

#include <string>

namespace nuklidor {

// Writes a generator's source file whole; the exit status for the build:
// 0 when written, 1 (with the reason on standard error) when not.
int WriteGeneratedSource(const char* path, const std::string& source);

} // namespace nuklidor
