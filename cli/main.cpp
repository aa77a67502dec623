// nuklidor-cli: the window's figures from a terminal, a pipeline or a
// spreadsheet, without Qt.
#include "cli_run.h"
#include "interface_language.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Answers go out in large blocks; in a batch each is flushed as it is done.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    return nuklidor::RunCli(arguments, nuklidor::ChineseLocaleFromEnvironment(), stdin, stdout,
                            stderr);
}
