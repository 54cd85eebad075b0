// The words of the supporters' and the board's reaction to a manager's handling of the press on
// the small news world: the chairman's voice, the telephone poll, the closing paragraphs at their
// limits, the season's aims inside and outside Europe, the reader's forms, hostile cells, and
// every template a key of the language. No language is loaded, so no English word rules apply.
#include "code/media/media_reaction_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/media/story_format.h"
#include "code/media/story_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/media/story_templates.h"
#include "tests/code/news/news_events_world.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

// What a 3040 item carries, as the press relations write it.
struct REACTION {
  bool board = false;
  int code = 60;
  int response = 1;
  int draw = 0;
  int32_t club = 0;
  int level = 3;
  int32_t manager = -1;  // the club's manager
  int32_t subject = -1;
  int32_t chairman = 6;
  int confidence = 5000;
  int32_t expectations = 0;
  bool flags[7] = {};
};

class MediaReactionText : public ::testing::Test, public test::NewsEventsWorld {
 protected:
  MediaReactionText() {
    media_register_media_reaction_text();
    db_staff[6].non_player->interference = 19;  // the chairman speaks whatever the confidence
  }

  static NEWS_ITEM item_of(const REACTION& r) {
    NEWS_ITEM item(media::MEDIA_REACTION_TYPE);
    int k = 0;
    auto put = [&](int32_t v) { item.parameters[k++] = v; };
    auto person = [&](int32_t id) {
      put(id);
      if (id < 0) return;
      put(id);
      put(id);
      put(-1);
    };
    put(r.board ? 1 : 0);
    put(r.code);
    put(r.response);
    put(r.draw);
    put(r.club);
    put(r.level);
    const int32_t manager = r.manager >= 0 ? r.manager : human(0)->id;
    put(manager);
    put(manager);
    put(manager);
    put(-1);
    if (r.subject >= 0) {
      person(r.subject);
      put(8);
    } else {
      put(-1);
    }
    person(r.board ? r.chairman : -1);
    put(r.confidence);
    put(r.expectations ? 1 : 0);
    if (r.expectations) put(r.expectations);
    for (bool f : r.flags) put(r.board && f ? 1 : 0);
    return item;
  }
  // The text for human manager h (0 manages club 0).
  static std::string read(const REACTION& r, int h = 0, int full = 1) {
    const NEWS_ITEM item = item_of(r);
    COMP_TEXT out;
    if (!news_text(&item, human(h), &out, full, 0)) return "<failed>";
    return out.text() ? out.text() : "";
  }
  static bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
};

TEST_F(MediaReactionText, TheChairmanSpeaksWhileHisInterferenceOutweighsTheConfidencesDraw) {
  db_staff[6].non_player->interference = 22;  // 22 mod 20 is 2
  REACTION r;
  r.board = true;
  r.code = 93;
  r.level = 4;
  r.confidence = 5002;  // mod 5 is 2: he speaks
  EXPECT_TRUE(has(read(r), "Chairman First6 Second6 is a little concerned")) << read(r);
  r.confidence = 5003;  // 3: the board speaks
  EXPECT_TRUE(has(read(r), "The board of directors are a little concerned")) << read(r);
  db_staff[6].non_player = nullptr;  // a chairman without a non-playing record never speaks
  r.confidence = 5000;
  EXPECT_TRUE(has(read(r), "The board of directors are a little concerned"));
}

TEST_F(MediaReactionText, ATelephonePollBacksTheManagersCriticism) {
  REACTION r;
  r.code = 31;  // a conduct story
  r.subject = 1;
  r.response = 2;
  r.confidence = 8437;
  EXPECT_EQ(read(r),
            "A telephone poll has shown that 82 percent of Alpha fans are backing First10 Second10 criticism of "
            "First1 Second1 in the light of recent events.");
}

TEST_F(MediaReactionText, TheFansClosingParagraphAppearsOnlyBeyondItsLimits) {
  REACTION r;
  r.code = 93;
  r.level = 2;
  r.confidence = 9501;  // mod 3 is 0
  EXPECT_TRUE(has(read(r), "\n\nIt seems that Second10 managerial performance has impressed")) << read(r);
  r.confidence = 9500;
  EXPECT_FALSE(has(read(r), "\n\n"));
  r.level = 4;
  r.confidence = 4249;  // mod 3 is 1
  EXPECT_TRUE(has(read(r), "\n\nThe fans appear unconvinced that Second10 has what it takes")) << read(r);
  r.confidence = 4250;
  EXPECT_FALSE(has(read(r), "\n\n"));
  r.level = 3;
  r.confidence = 100;
  EXPECT_FALSE(has(read(r), "\n\n"));
  r.level = 5;
  r.code = 1;  // the player's loyalty never gets one
  r.subject = 1;
  r.confidence = 100;
  EXPECT_FALSE(has(read(r), "\n\nThe fans"));
}

TEST_F(MediaReactionText, TheBoardsAimsSkipEuropeOutsideItAndSpeakOnlyToTheManager) {
  REACTION r;
  r.board = true;
  r.code = 93;
  r.level = 2;
  r.expectations = 0x401;
  r.confidence = 6000;      // mod 3 is 0
  named_index::EUROPE = 5;  // the club's continent is another
  EXPECT_TRUE(has(read(r), "\n\nYour response gives the board hope that the club can push for continental honours."));
  r.confidence = 6002;  // mod 3 is 2
  EXPECT_TRUE(has(read(r), "\n\nThe board feel that in the light of your comments they can safely raise"));
  named_index::EUROPE = 0;
  r.confidence = 6000;
  EXPECT_TRUE(has(read(r), "push for a place in Europe next season."));
  r.expectations = 0x400;
  EXPECT_TRUE(has(read(r), "push for European honours."));
  // Another manager reads what is said of the club, and no aims.
  const std::string other = read(r, 1);
  EXPECT_TRUE(has(other, "Alpha chairman First6 Second6 is believed to be delighted with manager First10 Second10"))
      << other;
  EXPECT_FALSE(has(other, "Your response"));
  r.code = 1;
  r.subject = 1;
  EXPECT_FALSE(has(read(r), "Your response"));
}

TEST_F(MediaReactionText, AnEvenDrawBacksThePlayerInTheBoardsOwnWords) {
  db_staff[6].non_player->interference = 0;
  REACTION r;
  r.board = true;
  r.code = 5;  // a form story
  r.subject = 1;
  r.level = 3;
  r.confidence = 5001;  // mod 5 is 1: the board speaks
  r.draw = 2;
  EXPECT_EQ(read(r),
            "We are pleased by your public backing of First1 Second1 and feel confident that the player will repay "
            "the club for your praise in the future.");
  r.draw = 3;
  EXPECT_TRUE(has(read(r), "such displays of loyalty will bear fruit"));
}

TEST_F(MediaReactionText, HeadlinesNameSurnamesAndPraiseComesFirst) {
  REACTION r;
  r.code = 45;
  r.subject = 1;
  r.level = 4;
  EXPECT_EQ(read(r, 0, 0), "Fans worried by your praise of Second1");
  r.board = true;
  r.level = 9;
  r.code = 93;
  r.response = 0;
  EXPECT_EQ(read(r, 0, 0), "Second6 surprised by Second10 silence");
  r.code = 1;
  EXPECT_EQ(read(r, 0, 0), "Board concerned by Second1 revelations");
}

TEST_F(MediaReactionText, AHostileClubCellReadsEmpty) {
  REACTION r;
  r.club = 999;
  EXPECT_EQ(read(r), "");
  EXPECT_EQ(read(r, 0, 0), "");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(MediaReactionText, EveryTemplateIsAKeyOfTheLanguage) {
  test::STORY_TEMPLATES templates;
  const int codes[] = {1, 3, 5, 6, 7, 8, 9, 31, 33, 41, 42, 44, 45, 46, 48, 49, 50, 51, 60, 63, 82, 93};
  const int levels[] = {2, 3, 4, 5, 9};
  for (int board = 0; board < 2; ++board)
    for (int code : codes)
      for (int level : levels)
        for (int response = 0; response < 3; ++response)
          for (int v = 0; v < 72; ++v) {
            REACTION r;
            r.board = board == 1;
            r.code = code;
            r.level = level;
            r.response = response;
            r.draw = v;
            r.club = v / 2 % 2 == 0 ? 0 : 2;
            r.subject = v % 11 == 10 ? -1 : 1;
            const int confidences[] = {9501, 9502, 9503, 100, 101, 102, 5000, 5001, 5002, 5003, 5004, 7600};
            r.confidence = confidences[v % 12];
            const int aim = v / 12 % 6;
            r.expectations = 1 << (aim == 5 ? 10 : aim);
            for (int f = 0; f < 7; ++f) r.flags[f] = ((v >> (f % 4)) & 1) != 0;
            db_staff[6].non_player->interference = static_cast<uint8_t>(v % 3 == 0 ? 0 : 19);
            const uint8_t work_rates[] = {3, 10, 17}, aggressions[] = {20, 5}, professional[] = {1, 5, 12, 18};
            db_staff[1].player->work_rate = work_rates[v % 3];
            db_staff[1].player->aggression = aggressions[v / 3 % 2];
            db_staff[1].professionalism = professional[v / 6 % 4];
            db_staff[1].pressure = static_cast<uint8_t>(v % 2 == 0 ? 3 : 12);
            db_staff[1].ambition = static_cast<uint8_t>(v / 2 % 2 == 0 ? 10 : 18);
            db_staff[1].loyalty = static_cast<uint8_t>(v / 4 % 2 == 0 ? 3 : 10);
            for (int c : {0, 2}) {
              db_clubs[c].reputation = v / 12 % 2 == 0 ? 3000 : 6000;
              db_clubs[c].disliked_staff[0] = v % 4 == 0 ? &db_staff[1] : nullptr;
            }
            named_index::EUROPE = v / 5 % 2 == 0 ? 0 : 5;
            for (int h : {0, 1}) {
              read(r, h, 0);
              read(r, h, 1);
            }
          }
  templates.expect_language_keys(370);
}

}  // namespace
