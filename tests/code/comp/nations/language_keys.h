// The keys of the language source, for the tests that check a nation's texts are among them.
#pragma once
#include <gtest/gtest.h>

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

// Expects each template to be a key of the language source, whose text is UTF-8 with new lines
// written "\n" (the templates' bytes above 0x9F are Latin-1).
inline void expect_language_keys(const std::set<std::string>& templates) {
  const std::set<std::string> keys = language_keys();
  ASSERT_FALSE(keys.empty());
  for (const std::string& t : templates) {
    std::string key;
    for (char c : t) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '\n') key += "\\n";
      else if (b >= 0xA0) key += {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
      else key += c;
    }
    EXPECT_EQ(keys.count(key), 1u) << "not a language key: " << key;
  }
}

}  // namespace test
