// Advice to the system about how the game's large tables of records are read. Nothing here
// includes a system header.
#pragma once
#include <cstddef>

namespace platform {

// Asks the system to back the whole pages inside the block with huge pages where it offers them
// on request: the game reads records of its large tables at random, and huge pages spare most of
// the address translations those reads wait on. Advice only: nothing changes where the system
// does not take it. Pages already written are gathered into huge pages by the system later.
void advise_huge_pages(void* block, size_t bytes);

}  // namespace platform
