#pragma once
// Reading and writing one entry of a saved-game archive as plain bytes, for tests of the modules'
// saved entries.
#include <string>

namespace test {

// The entry's bytes; "<missing>" when the archive or the entry cannot be opened.
std::string archive_entry_bytes(const std::string& archive, const char* entry_name);
// Appends the entry with the bytes (a test failure when it cannot).
void write_archive_entry(const std::string& archive, const char* entry_name,
                         const std::string& bytes);

}  // namespace test
