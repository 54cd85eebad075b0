// Byte-order markers read from a file's end and written back, and the swap routines.
#include "framework/byte_swap.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/test_env.h"

namespace {

uint32_t marker_of_file(const std::string& bytes, long position = 0) {
  test::TempFolder folder;
  std::string path = folder.file("f.bin");
  test::write_file(path, bytes);
  FILE* file = std::fopen(path.c_str(), "rb");
  std::fseek(file, position, SEEK_SET);
  uint32_t marker = utils_file_byte_order(file);
  EXPECT_EQ(std::ftell(file), position);
  std::fclose(file);
  return marker;
}

TEST(ByteOrder, MarkersReadFromTheFileEnd) {
  struct Case { std::string bytes; uint32_t want; };
  const Case cases[] = {
      {std::string(96, 'x') + "\xF2\xFF\xFF\xF2", BYTE_ORDER_NATIVE},
      {std::string(96, 'x') + "\xF1\xFF\xFF\xF1", BYTE_ORDER_SWAPPED},
      {std::string(96, 'x') + std::string(4, '\0'), BYTE_ORDER_NONE},
      {std::string(96, 'x') + "\xF1\xFF\xFF\xF2", BYTE_ORDER_NONE},
      {"\xF2\xFF", BYTE_ORDER_NONE},  // shorter than a marker
      {"", BYTE_ORDER_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(marker_of_file(c.bytes), c.want) << c.bytes.size();
  EXPECT_EQ(marker_of_file(std::string(996, 'y') + "\xF2\xFF\xFF\xF2", 100), BYTE_ORDER_NATIVE);
}

TEST(ByteOrder, WrittenMarkerReadsBackNative) {
  test::TempFolder folder;
  std::string path = folder.file("w.bin");
  FILE* file = std::fopen(path.c_str(), "w+b");
  std::fputs("content", file);
  std::fseek(file, 0, SEEK_SET);
  EXPECT_EQ(utils_write_byte_order(file, BYTE_ORDER_NATIVE), 1);
  EXPECT_EQ(std::ftell(file), 11);
  EXPECT_EQ(utils_file_byte_order(file), BYTE_ORDER_NATIVE);
  std::fclose(file);
  EXPECT_EQ(test::read_file(path), std::string("content\xF2\xFF\xFF\xF2"));
}

TEST(ByteOrder, SwapRoutinesReverseEachElement) {
  uint8_t two[] = {0x12, 0x34, 0x56, 0x78};
  swap_array_16(two, 2);
  EXPECT_EQ(std::vector<uint8_t>(two, two + 4), (std::vector<uint8_t>{0x34, 0x12, 0x78, 0x56}));
  uint8_t four[] = {1, 2, 3, 4, 5, 6, 7, 8};
  swap_array_32(four, 2);
  EXPECT_EQ(std::vector<uint8_t>(four, four + 8), (std::vector<uint8_t>{4, 3, 2, 1, 8, 7, 6, 5}));
  swap_array_32(four, 2);
  EXPECT_EQ(four[0], 1);
  uint8_t eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
  swap_array_64(eight, 1);
  EXPECT_EQ(std::vector<uint8_t>(eight, eight + 8), (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
  swap_array_64(eight, 0);
  EXPECT_EQ(eight[0], 8);
}

}  // namespace
