#pragma once
// The game's fixed sequence of random values, each 0..65334, evenly spread; the table itself is
// generated into random_table.cpp.
#include <cstdint>

constexpr int RANDOM_TABLE_SIZE = 51000;
extern const int32_t random_table[RANDOM_TABLE_SIZE];
