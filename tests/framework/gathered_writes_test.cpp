// Writes held back in extents: whatever the order of the writes, the file and what a reader sees
// through the waiting bytes match the same writes made straight to the file.
#include "framework/gathered_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_env.h"

namespace {

struct WRITE {
  int64_t offset;
  size_t size;
};

struct CASE {
  const char* name;
  size_t extents;
  size_t bytes;
  std::vector<WRITE> writes;
};

const CASE cases[] = {
    {"records one after another", 2, 100, {{0, 10}, {10, 10}, {20, 10}}},
    {"a write over waiting bytes replaces them", 2, 100, {{0, 10}, {5, 10}, {2, 3}}},
    {"a write just before an extent grows it at the front", 2, 100, {{20, 10}, {15, 5}, {10, 8}}},
    {"a write that reaches a second extent folds the two, its own bytes on top", 3, 100, {{0, 5}, {10, 5}, {4, 8}}},
    {"more runs than extents write the oldest out", 2, 100, {{0, 4}, {10, 4}, {20, 4}, {1, 2}, {30, 4}, {11, 1}}},
    {"an extent that reaches its limit goes out", 1, 8, {{0, 4}, {4, 4}, {8, 4}, {40, 12}, {2, 1}}},
};

// The bytes of the i-th write: each write's own, each byte in its place.
std::string bytes_of(size_t i, size_t size) {
  std::string bytes(size, '\0');
  for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>('A' + (i * 7 + k) % 58);
  return bytes;
}

void lay(std::string& image, int64_t offset, const std::string& bytes) {
  if (image.size() < offset + bytes.size()) image.resize(offset + bytes.size(), '\0');
  image.replace(static_cast<size_t>(offset), bytes.size(), bytes);
}

// The file as a reader sees it: its bytes with the waiting ones laid over.
std::string seen(const std::string& path, const GATHERED_WRITES& waiting, size_t size) {
  std::string bytes = test::read_file(path);
  bytes.resize(size, '\0');
  waiting.overlay(0, bytes.data(), bytes.size());
  return bytes;
}

TEST(GatheredWrites, TheFileAndItsReadersSeeWhatWritesMadeOneByOneLeave) {
  test::TempFolder folder;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file("gathered.bin");
    std::string image(48, '.');
    test::write_file(path, image);
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    GATHERED_WRITES waiting(c.extents, c.bytes);
    for (size_t i = 0; i < c.writes.size(); ++i) {
      const std::string bytes = bytes_of(i, c.writes[i].size);
      ASSERT_TRUE(waiting.write(file, c.writes[i].offset, bytes.data(), bytes.size()));
      lay(image, c.writes[i].offset, bytes);
      EXPECT_EQ(seen(path, waiting, image.size()), image) << "after write " << i;
    }
    EXPECT_FALSE(waiting.empty());
    ASSERT_TRUE(waiting.flush(file));
    EXPECT_TRUE(waiting.empty());
    std::fclose(file);
    EXPECT_EQ(test::read_file(path), image);
  }
}

TEST(GatheredWrites, TheCheckFindsAFileThatDoesNotHoldTheWaitingBytes) {
  test::TempFolder folder;
  const std::string path = folder.file("gathered.bin");
  test::write_file(path, std::string(16, '.'));
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  GATHERED_WRITES waiting(2, 100);
  ASSERT_TRUE(waiting.write(file, 4, "abcd", 4));
  EXPECT_FALSE(waiting.file_holds(file));
  ASSERT_TRUE(platform::write_at(file, 4, "abcd", 4));
  EXPECT_TRUE(waiting.file_holds(file));
  std::fclose(file);
}

}  // namespace
