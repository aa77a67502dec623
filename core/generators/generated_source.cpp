/*
 * Writes generated text to `path`, truncating any old file, and reports failure as exit status 1.
 */
#include "generated_source.h"

#include <fstream>
#include <iostream>

namespace nuklidor {

int WriteGeneratedSource(const char* path, const std::string& source) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output << source;
    // Closing first lets a failed final flush show in the check below.
    output.close();
    if (!output) {
        std::cerr << path << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace nuklidor
