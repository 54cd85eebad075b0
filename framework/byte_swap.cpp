// The byte-order marker of a file read and written, and the byte reversal of 16-, 32- and 64-bit
// arrays.
#include "framework/byte_swap.h"

#include <algorithm>
#include <cstring>

namespace {
uint32_t marker_of(uint32_t value) {
  return value == BYTE_ORDER_SWAPPED || value == BYTE_ORDER_NATIVE ? value : BYTE_ORDER_NONE;
}

void reverse_elements(void* values, size_t count, size_t width) {
  auto* bytes = static_cast<unsigned char*>(values);
  for (size_t i = 0; i < count; ++i) std::reverse(bytes + i * width, bytes + (i + 1) * width);
}
}  // namespace

uint32_t utils_file_byte_order(FILE* file) {
  if (!file) return BYTE_ORDER_NONE;
  long position = std::ftell(file);
  uint32_t value = 0;
  bool read = std::fseek(file, -4, SEEK_END) == 0 && std::fread(&value, 4, 1, file) == 1;
  std::fseek(file, position, SEEK_SET);
  return read ? marker_of(value) : BYTE_ORDER_NONE;
}

uint32_t utils_byte_order_of(const void* bytes, size_t size) {
  if (!bytes || size < 4) return BYTE_ORDER_NONE;
  uint32_t value;
  std::memcpy(&value, static_cast<const unsigned char*>(bytes) + size - 4, 4);
  return marker_of(value);
}

int utils_write_byte_order(FILE* file, uint32_t marker) {
  if (!file || std::fseek(file, 0, SEEK_END) != 0) return 0;
  return static_cast<int>(std::fwrite(&marker, 4, 1, file));
}

void swap_array_16(void* values, size_t count) { reverse_elements(values, count, 2); }
void swap_array_32(void* values, size_t count) { reverse_elements(values, count, 4); }
void swap_array_64(void* values, size_t count) { reverse_elements(values, count, 8); }
