#include "returned_memory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nuklidor {

// The C library keeps freed blocks for reuse; a large area leaves tens of
// thousands of them scattered over the heap, where they stay resident.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace nuklidor
