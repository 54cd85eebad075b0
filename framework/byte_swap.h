#pragma once
// The byte-order marker at the end of files that either byte order may have written, and the
// routines that reverse the bytes of arrays of numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr uint32_t BYTE_ORDER_SWAPPED = 0xF1FFFFF1u;
constexpr uint32_t BYTE_ORDER_NATIVE = 0xF2FFFFF2u;
constexpr uint32_t BYTE_ORDER_NONE = 0xF3FFFFF3u;  // never written

// The marker of the open file (its last four bytes); the file position is kept.
uint32_t utils_file_byte_order(FILE* file);
// The marker read from the end of a block of bytes (a file read whole).
uint32_t utils_byte_order_of(const void* bytes, size_t size);
// Writes the marker at the end of the file; 1 on success, 0 on failure.
int utils_write_byte_order(FILE* file, uint32_t marker);

void swap_array_16(void* values, size_t count);
void swap_array_32(void* values, size_t count);
void swap_array_64(void* values, size_t count);
