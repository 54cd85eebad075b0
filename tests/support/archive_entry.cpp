#include "tests/support/archive_entry.h"

#include <gtest/gtest.h>

#include "framework/zipdir.h"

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

}  // namespace test
