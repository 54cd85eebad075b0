// Where the screens' printouts go: the options' destination, the manager's printout folder and
// the check that a path the file screen gave is a plain ".txt" name directly inside it.
#pragma once
#include <cstdint>

// The print destinations of the options.
constexpr uint32_t PRINTOUT_TO_PRINTER = 0x1000000;
constexpr uint32_t PRINTOUT_TO_BOTH = 0x4000000;
constexpr const char* PRINTOUT_EXTENSION = ".txt";

// The options' flags (0 without options).
uint32_t printout_destination();
// The current player's manager's printout folder ("" without one).
const char* printout_folder();
// Whether the path is a plain ".txt" name directly inside the printout folder.
bool printout_path_is_safe(const char* path);
