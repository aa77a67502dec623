#pragma once

namespace nuklidor {

// Hands memory the program has freed back to the system, so that emptying a
// large print area lowers the program's footprint and not only its use.
void ReturnFreedMemory();

} // namespace nuklidor
