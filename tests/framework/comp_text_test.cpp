// Composite texts: the text and its links, the word-wrapped layout and the objects a draw adds.
#include "framework/comp_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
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

// The lines of a text laid out in a width, as texts.
std::vector<std::string> lines_of(const std::string& text, int width, int16_t font = 2) {
  std::vector<COMP_TEXT_LINE> lines;
  comp_text_layout(text.c_str(), font, width, lines);
  std::vector<std::string> out;
  for (const COMP_TEXT_LINE& line : lines) out.push_back(text.substr(line.start, line.length));
  return out;
}

int width_of(const std::string& text, int16_t font = 2) { return font_text_width(font, text.c_str()); }

using LINES = std::vector<std::string>;

TEST(CompText, LayoutBreaksAfterTheLastBlankThatFits) {
  test::ScreenHarness h(true);
  const int w = width_of("Leeds beat");
  struct CASE {
    std::string text;
    int width;
    LINES lines;
  } cases[] = {
      {"Leeds beat", w, {"Leeds beat"}},                // fits whole
      {"Leeds beat Hull", w, {"Leeds beat ", "Hull"}},  // after the blank
      {"Leeds\nbeat", 1000, {"Leeds\n", "beat"}},       // a line feed ends a line
      {"Leeds\n", 1000, {"Leeds\n"}},                  // no empty last line
      {"", 100, {}},
  };
  for (const CASE& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text;
  // A word longer than the width breaks at the last character that fits.
  const std::string word = "Supercalifragilistic";
  const int narrow = width_of("Supercali");
  LINES lines = lines_of(word, narrow);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(width_of(lines[i]), narrow);
    if (i + 1 < lines.size()) {
      EXPECT_GT(width_of(lines[i] + lines[i + 1][0]), narrow);
    }
    joined += lines[i];
  }
  EXPECT_EQ(joined, word);
  // A 51st line is refused: the layout keeps the 50 lines made before it.
  test::take_message_boxes();
  std::string many;
  for (int i = 0; i < 60; ++i) many += "a\n";
  EXPECT_EQ(lines_of(many, 1000).size(), 50u);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// A screen with one area of many rows to draw composite texts into.
class CompTextDraw : public ::testing::Test {
 protected:
  CompTextDraw() : h_(true) {
    h_.push(screen_);
    area_ = screen_manager.display().add_area(100, 100, 700, 500, 1, nullptr, 20, nullptr, 0, 0, -1);
  }
  // The objects of the display: texts and clickable link objects.
  std::vector<GUIO*> objects(int32_t flags) {
    std::vector<GUIO*> out;
    DISPLAY& d = screen_manager.display();
    for (int i = 0; i < d.object_count; ++i)
      if (d.object_table[i].flags == flags) out.push_back(&d.object_table[i]);
    return out;
  }
  test::ScreenHarness h_;
  test::TestScreen screen_;
  int16_t area_ = -1;
};

TEST_F(CompTextDraw, EveryOccurrenceOfALinkIsClickable) {
  int club = 0;
  const std::string text = "Hull beat Hull and Hull lost";
  COMP_TEXT composite(text.c_str());
  composite.add_link("Hull", LINK_CLUB, &club);
  int32_t row = 3;
  ASSERT_EQ(composite.draw(area_, 100, 1000, &row, 2, 0, 0, 0), 1);
  EXPECT_EQ(row, 3);
  std::vector<GUIO*> lines = objects(guio_plain_text), links = objects(guio_clickable);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->row, 3);
  ASSERT_EQ(links.size(), 3u);
  size_t at = 0;
  for (GUIO* link : links) {
    at = text.find("Hull", at);
    EXPECT_EQ(link->fixed_x1, 100 + width_of(text.substr(0, at)));
    EXPECT_EQ(link->fixed_x2, 100 + width_of(text.substr(0, at + 4)));
    EXPECT_EQ(link->code, LINK_CLUB);
    EXPECT_EQ(link->data, reinterpret_cast<intptr_t>(&club));
    ++at;
  }
}

TEST_F(CompTextDraw, ALinkSplitOverTwoLinesGetsTwoObjects) {
  int person = 0;
  const int x2 = 100 + width_of("The coach Anna ") - 1;
  COMP_TEXT composite("The coach Anna Berg left");
  composite.add_link("Anna Berg", LINK_PERSON, &person);
  int32_t row = 0;
  composite.draw(area_, 100, x2, &row, 2, 0, 0, 0);
  std::vector<GUIO*> lines = objects(guio_plain_text), links = objects(guio_clickable);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_STREQ(lines[0]->text, "The coach Anna ");
  EXPECT_EQ(row, 1);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->row, 0);
  EXPECT_EQ(links[0]->fixed_x1, 100 + width_of("The coach "));
  EXPECT_EQ(links[0]->fixed_x2, x2);
  EXPECT_EQ(links[1]->row, 1);
  EXPECT_EQ(links[1]->fixed_x1, 100);
  EXPECT_EQ(links[1]->fixed_x2, 100 + width_of("Berg"));
}

TEST_F(CompTextDraw, AQuestionMarkStaysWithItsWord) {
  COMP_TEXT composite("Will they stay up ?");
  int32_t row = 0;
  composite.draw(area_, 100, 100 + width_of("Will they stay up") + 2, &row, 2, 0, 0, 0);
  std::vector<GUIO*> lines = objects(guio_plain_text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_STREQ(lines[1]->text, "up|?");
  EXPECT_STREQ(composite.text(), "Will they stay up|?");
}

TEST_F(CompTextDraw, StylesAndTheScrollBarsRoom) {
  const std::string text = "one two three four five six seven eight";
  const int w = width_of("one two three");
  {
    // The first line only: the row counter stays.
    COMP_TEXT composite(text.c_str());
    int32_t row = 5;
    composite.draw(area_, 100, 100 + w, &row, 2, 0, COMP_TEXT_FIRST_LINE, 0);
    EXPECT_EQ(objects(guio_plain_text).size(), 1u);
    EXPECT_EQ(row, 5);
  }
  {
    // Centred: each line spans its own width in the middle.
    COMP_TEXT composite("centre");
    int32_t row = 0;
    composite.draw(area_, 100, 299, &row, 2, 0, COMP_TEXT_CENTRED, 0);
    GUIO* line = objects(guio_plain_text).back();
    int width = width_of("centre");
    EXPECT_EQ(line->fixed_x1, 100 + (299 - width - 100 + 1) / 2);
    EXPECT_EQ(line->fixed_x2, line->fixed_x1 + width - 1);
  }
  // More lines than rows: laid out again 22 pixels narrower, once.
  COMP_TEXT composite(text.c_str());
  int32_t row = 0;
  size_t before = objects(guio_plain_text).size();
  composite.draw(area_, 100, 100 + w, &row, 2, 0, 0, 1);
  std::vector<GUIO*> lines = objects(guio_plain_text);
  EXPECT_EQ(static_cast<int>(lines.size() - before), row + 1);
  EXPECT_EQ(lines_of(text, w + 1 - 22).size(), lines.size() - before);
  for (size_t i = before; i < lines.size(); ++i) EXPECT_EQ(lines[i]->fixed_x2, 100 + w - 22);
}

}  // namespace
