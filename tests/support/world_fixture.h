#pragma once
// The small sample world, generated once per test program into a private folder that is removed
// when the program ends. Tests read it and never write into it.
#include <string>

namespace test {

// The folder holding the small world of seed 2001 (index.dat, the tables and eng.lng).
const std::string& small_world_folder();

}  // namespace test
