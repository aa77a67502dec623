// The constants are formed during static initialisation, before main runs.
#include "startup.h"

int main(int argc, char* argv[]) {
    return nuklidor::RunNuklidor(argc, argv);
}
