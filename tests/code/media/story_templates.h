// The templates the press's story texts format while a test reads items, and the check that every
// one of them is a key of the language source.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/media/story_format.h"
#include "tests/code/comp/nations/language_keys.h"

namespace test {

// Collects every template formatted while it lives.
class STORY_TEMPLATES {
 public:
  STORY_TEMPLATES() {
    collecting() = &seen;
    media::story_template_seen = [](const char* key) { collecting()->insert(key); };
  }
  ~STORY_TEMPLATES() {
    media::story_template_seen = nullptr;
    collecting() = nullptr;
  }
  STORY_TEMPLATES(const STORY_TEMPLATES&) = delete;
  STORY_TEMPLATES& operator=(const STORY_TEMPLATES&) = delete;

  // Every template seen is a key of tools/language/language.txt (new lines written as "\n"), and
  // at least `fewest` were seen.
  void expect_language_keys(size_t fewest) const {
    const std::set<std::string> keys = language_keys();
    ASSERT_FALSE(keys.empty());
    EXPECT_GE(seen.size(), fewest);
    for (const std::string& t : seen) {
      std::string key;
      for (char c : t) key += c == '\n' ? std::string("\\n") : std::string(1, c);
      EXPECT_EQ(keys.count(key), 1u) << key;
    }
  }

  std::set<std::string> seen;

 private:
  static std::set<std::string>*& collecting() {
    static std::set<std::string>* set = nullptr;
    return set;
  }
};

}  // namespace test
