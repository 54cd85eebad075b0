// One entry of a saved-game archive read as bytes, the entry names listed, and entries copied to
// another archive.
#include "tests/support/archive_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/zipdir.h"
#include "tests/support/test_env.h"

namespace test {

std::string archive_entry_bytes(const std::string& archive, const char* entry_name) {
  ZIP_HANDLE* entry =
      zopen(archive.c_str(), entry_name, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return "<missing>";
  std::string bytes;
  char buffer[4096];
  int32_t got;
  while ((got = zread(buffer, 1, sizeof buffer, entry)) > 0) bytes.append(buffer, got);
  zclose(&entry);
  return bytes;
}

void write_archive_entry(const std::string& archive, const char* entry_name,
                         const std::string& bytes) {
  ZIP_HANDLE* entry =
      zopen(archive.c_str(), entry_name, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(zwrite(bytes.data(), 1, static_cast<int32_t>(bytes.size()), entry),
            static_cast<int32_t>(bytes.size()));
  ASSERT_EQ(zclose(&entry), 0);
}

std::vector<std::string> archive_entry_names(const std::string& archive) {
  constexpr size_t HEADER = 12, SLOT = 268, SLOTS = 1000, NAME = 260;
  const std::string bytes = read_file(archive);
  std::vector<std::string> names;
  if (bytes.size() < HEADER + SLOT * SLOTS) return names;
  int32_t count = 0;
  std::memcpy(&count, bytes.data() + 8, 4);
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(SLOTS); ++i) {
    const char* name = bytes.data() + HEADER + SLOT * static_cast<size_t>(i) + 8;
    names.emplace_back(name, strnlen(name, NAME));
  }
  return names;
}

void copy_archive_entries(const std::string& from, const std::string& to, const char* left_out) {
  for (const std::string& name : archive_entry_names(from))
    if (name != left_out) write_archive_entry(to, name.c_str(), archive_entry_bytes(from, name.c_str()));
}

}  // namespace test
