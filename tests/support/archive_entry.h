#pragma once
// Reading and writing one entry of a saved-game archive as plain bytes, for tests of the modules'
// saved entries.
#include <string>
#include <vector>

namespace test {

// The entry's bytes; "<missing>" when the archive or the entry cannot be opened.
std::string archive_entry_bytes(const std::string& archive, const char* entry_name);
// Appends the entry with the bytes (a test failure when it cannot).
void write_archive_entry(const std::string& archive, const char* entry_name,
                         const std::string& bytes);

// The names of the archive's entries in the order stored (read from its directory; empty when the
// file is not an archive of 1,000 slots).
std::vector<std::string> archive_entry_names(const std::string& archive);
// Copies every entry of `from` into a new archive `to`, leaving out the entry named `left_out`.
void copy_archive_entries(const std::string& from, const std::string& to, const char* left_out);

}  // namespace test
