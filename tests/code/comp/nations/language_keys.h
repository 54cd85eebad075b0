// The keys of the language source, for the tests that check a nation's texts are among them.
#pragma once
#include <fstream>
#include <set>
#include <string>

namespace test {

// Every key of tools/language/language.txt (empty when the file cannot be read).
inline std::set<std::string> language_keys() {
  std::ifstream source(std::string(KZ_SOURCE_DIR) + "/tools/language/language.txt");
  std::set<std::string> keys;
  for (std::string line; std::getline(source, line);)
    if (line.rfind("key ", 0) == 0) keys.insert(line.substr(4));
  return keys;
}

}  // namespace test
