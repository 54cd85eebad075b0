// Text matching of the searches and the news filter.
#include <gtest/gtest.h>

#include "code/search/search_text.h"
#include "tests/support/test_env.h"

namespace {

TEST(SearchText, AFragmentMatchesWithoutRegardToCaseOrAccents) {
  struct Case {
    const char* text;
    const char* fragment;
    bool found;
  };
  const Case cases[] = {
      {"Manchester United", "united", true},
      {"Manchester United", "CHESTER", true},
      {"Atl\xe9tico Madrid", "atletico", true},  // Atlético
      {"Atletico Madrid", "ATL\xc9TICO", true},  // ATLÉTICO
      {"Ajax", "Ajax Amsterdam", false},          // longer than the text
      {"Ajax", "jaz", false},
      {"Ajax", "", true},
      {"", "a", false},
      {"Bid for player", "player", true},        // at the very end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    EXPECT_EQ(search_text_contains(c.text, c.fragment), c.found);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_FALSE(search_text_contains(nullptr, "a"));
  EXPECT_FALSE(search_text_contains("a", nullptr));
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

}  // namespace
