// Composite texts: the text and its links.
#include "framework/comp_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_env.h"

namespace {

TEST(CompText, TextIsSetAppendedAndCleared) {
  COMP_TEXT text;
  EXPECT_EQ(text.text(), nullptr);
  EXPECT_EQ(text.append_text("Leeds "), 1);
  EXPECT_EQ(text.append_text("win"), 1);
  EXPECT_STREQ(text.text(), "Leeds win");
  EXPECT_EQ(text.set_text(nullptr), 0);
  EXPECT_EQ(text.append_text(nullptr), 0);
  EXPECT_STREQ(text.text(), "Leeds win");
  EXPECT_EQ(text.clear(), 1);
  EXPECT_EQ(text.text(), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(CompText, TheFirstLinkOfATextWins) {
  COMP_TEXT text("Club 1 beat Club 2");
  int club_1 = 0, club_2 = 0;
  EXPECT_EQ(text.add_link("Club 1", LINK_CLUB, &club_1), 1);
  EXPECT_EQ(text.add_link("Club 1", LINK_CLUB, &club_1), 1);   // the same link again
  EXPECT_EQ(text.add_link("Club 1", LINK_CLUB, &club_2), 0);   // another record
  EXPECT_EQ(text.add_link("Club 1", LINK_PERSON, &club_1), 0);  // another kind
  EXPECT_EQ(text.add_link("Club 2", LINK_CLUB, &club_2), 1);
  EXPECT_EQ(text.links().size(), 2u);
  EXPECT_EQ(text.add_link(std::string(199, 'x').c_str(), LINK_CLUB, &club_1), 1);
  EXPECT_EQ(text.add_link(std::string(200, 'x').c_str(), LINK_CLUB, &club_1), 0);
  EXPECT_EQ(text.add_link(nullptr, LINK_CLUB, &club_1), 0);
  EXPECT_EQ(text.links().size(), 3u);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

}  // namespace
