// The words of a press story questioning a player: headline and story for a reader at home and
// abroad, the variant tables, the match pieces, the answer sentence, the links and bad cells.
#include <gtest/gtest.h>

#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/media/reply_sentence.h"
#include "code/media/story_texts.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "tests/code/news/news_events_world.h"
#include "tests/code/news/news_text_world.h"
#include "tests/code/news/news_world.h"
#include "tests/support/language_fixture.h"

namespace {

using test::NewsEventsWorld;

// Staff 0 (First0 Second0) plays for Alpha (club 0, Ardania), whose manager is human 0; human 2
// manages Delta in Belmar and reads every story from abroad.
class QuestionedText : public ::testing::Test, public NewsEventsWorld {
 protected:
  QuestionedText() { media_register_questioned_text(); }

  static NEWS_ITEM story(int situation, int variant, int reply = 0) {
    NEWS_ITEM item(NEWS_PLAYER_QUESTIONED);
    for (int k = 0; k < NEWS_PARAMETERS; ++k) item.parameters[k] = 0;
    news_event::put_person(item, 0, person(0));
    item.parameters[4] = 0;
    item.parameters[5] = variant;
    item.parameters[6] = 1;  // a national newspaper
    item.parameters[7] = 0;
    item.parameters[8] = 0;
    item.parameters[9] = situation;
    item.parameters[10] = reply;
    for (int k = 11; k <= 14; ++k) item.parameters[k] = -1;
    item.parameters[16] = 2;
    item.parameters[17] = 25;
    news_event::put_person(item, 23, human(0));
    item.parameters[27] = -1;
    item.parameters[31] = -1;
    for (int k = 35; k <= 38; ++k) item.parameters[k] = -1;
    return item;
  }
  // The story after a match against Bravo (club 1), goals from Alpha's side.
  static NEWS_ITEM after_match(int situation, int variant, int goals_for, int goals_against, int shoot_out) {
    NEWS_ITEM item = story(situation, variant);
    item.parameters[28] = 1;
    RESULT_REF ref;
    ref.date = DATE::from_day_of_year(100, 2001);
    ref.comp_id = 0;
    ref.venue = 1;
    ref.club_id = 0;
    ref.opponent_id = 1;
    ref.goals_for = static_cast<int8_t>(goals_for);
    ref.goals_against = static_cast<int8_t>(goals_against);
    uint8_t cursor = 29;
    record_pack_result(&ref, &item, &cursor);
    item.parameters[40] = shoot_out;
    item.parameters[43] = -1;
    return item;
  }
  static std::string text(const NEWS_ITEM& item, int reader, int full = 1, COMP_TEXT* out = nullptr) {
    return test::item_text(item, human(reader), full, out);
  }
  static std::string manager_name() {
    char name[120];
    staff_name(human(0), name, sizeof name, news_event::FULL_STYLE);
    return name;
  }
  test::ScopedLanguage english_{LANGUAGE_ENGLISH};
};

TEST_F(QuestionedText, ReadersAtHomeAndAbroadReadTheirFormsOfTheStory) {
  struct CASE {
    int situation, variant, reader;
    const char* want;
  };
  const CASE cases[] = {
      {2, 0, 0, "A national newspaper has raised doubts over First0 Second0's claims for a place in the Alpha squad."},
      {2, 0, 2,
       "An Ardanian national newspaper has raised doubts over First0 Second0's claims for a place in the Alpha squad."},
      {6, 0, 0,
       "A newspaper article questioned whether First0 Second0's undoubted ability on the pitch is worth the problems "
       "that his poor discipline brings to Alpha."},
      {6, 0, 2,
       "A newspaper article in Ardania questioned whether First0 Second0's undoubted ability on the pitch is worth the "
       "problems that his poor discipline brings to Alpha."},
      {1, 1, 2,
       "An estate agent has told an Ardanian national newspaper that First0 Second0 has asked him to find him a "
       "property in Ardania as he has no intention of staying in Ardania much longer."},
      {3, 9, 0,
       "A national newspaper has reported that First0 Second0's career at Alpha is effectively over after falling out "
       "of favour with his manager."},
      {1, 3, 0,
       "First0 Second0 is reported to be unhappy with the people, the food and the weather in Ashby, according to a "
       "national newspaper."},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(text(story(c.situation, c.variant), c.reader), c.want + std::string("\n\n"))
        << c.situation << "/" << c.variant << "/" << c.reader;
}

TEST_F(QuestionedText, UnlistedSituationsTakeTheUntranslatedFallbackWithTheNameAsAnArgument) {
  const std::string fallback =
      "A newspaper article questioned whether First0 Second0's ability to program computer games meant he could "
      "remember to do all the media rumour text.\n\n";
  EXPECT_EQ(text(story(11, 0), 0), fallback);
  EXPECT_EQ(text(story(10, 0), 0), fallback) << "the substitution needs its match";
  EXPECT_EQ(text(story(-3, 0), 0), fallback);
  test::set_text(person(0)->first_name->text, "100%s%n");
  EXPECT_EQ(text(story(25, 0), 0).substr(0, 50), "A newspaper article questioned whether 100%s%n Sec");
}

TEST_F(QuestionedText, FormStoriesFollowTheProfileTestsAndFallBackOnTheIdModuloEight) {
  // Situation 18 tells what 0 tells, for every variant and weakness.
  for (int variant = 0; variant < 12; ++variant)
    for (int32_t weakness : {0, 0x2, 0x8, 0x40000, 0x40010, 0x400200}) {
      NEWS_ITEM zero = story(0, variant), eighteen = story(18, variant);
      zero.parameters[18] = eighteen.parameters[18] = weakness;
      for (int reader : {0, 2}) EXPECT_EQ(text(zero, reader), text(eighteen, reader)) << variant << "/" << weakness;
    }
  // No test holds: player 16 takes fixed story 16 % 8 = 0.
  NEWS_ITEM nine = story(0, 9), fixed = story(0, 0);
  nine.parameters[0] = fixed.parameters[0] = 16;
  EXPECT_EQ(text(nine, 0), text(fixed, 0));
  // Bit 0x2 alone is the local reporter's story at home only; abroad the fallback takes player 0's story 0.
  nine.parameters[0] = fixed.parameters[0] = 0;
  nine.parameters[18] = 0x2;
  EXPECT_EQ(text(nine, 0),
            "A local newspaper reporter has claimed that First0 Second0 is unable to last ninety minutes for "
            "Alpha.\n\n");
  EXPECT_EQ(text(nine, 2), text(fixed, 2));
  // The earlier test wins when two hold; unwillingness to run needs neither 0x10 nor 0x20.
  nine.parameters[18] = 0x400200 | 0x100200;
  EXPECT_EQ(text(nine, 0).substr(0, 80),
            "A national newspaper has claimed that First0 Second0's poor movement off the bal");
  nine.parameters[18] = 0x40000 | 0x10;
  EXPECT_EQ(text(nine, 0), text(fixed, 0));
}

TEST_F(QuestionedText, MatchPiecesScoreFromTheClubsSideAndEndDrawsWithTheShootOut) {
  EXPECT_EQ(text(after_match(10, 0, 0, 2, 0), 0),
            "A national newspaper reported that Alpha's First0 Second0 was clearly unhappy at being substituted during "
            "the 2-0 defeat by Bravo United.\n\nThis has caused rumours of friction between him and manager " +
                manager_name() + ".\n\n");
  EXPECT_EQ(text(after_match(17, 0, 1, 1, 1), 0),
            "After Alpha's 1-1 draw with Bravo United, a national newspaper claimed that First0 Second0 is not showing "
            "the form that he is clearly capable of this season.\n\nAlpha eventually won the game after a penalty "
            "shootout.\n\n");
  EXPECT_EQ(text(after_match(17, 2, 2, 2, 4), 2).substr(0, 60), "A television pundit in Ardania has blamed First0 Second0 for");
  EXPECT_NE(text(after_match(17, 2, 2, 2, 4), 2).find("eventually lost the match on a shootout.\n\n"), std::string::npos);
  EXPECT_EQ(text(after_match(17, 0, 3, 1, 1), 0).find("shootout"), std::string::npos) << "a win has no shoot-out";
  EXPECT_EQ(text(story(17, 0), 0),
            "Alpha supporters have told a national newspaper that First0 Second0 is not showing the form that he is "
            "clearly capable of this season.\n\n");
}

TEST_F(QuestionedText, TheStoryEndsWithTheManagersAnswerInHisPersonOrTheThird) {
  NEWS_ITEM item = story(14, 3, 1);
  const std::string own = text(item, 0), other = text(item, 2);
  EXPECT_NE(own.find("Alpha defenders have no confidence in goalkeeper First0 Second0.\n\nYou have told the press "
                     "that you have faith in your goalkeeper."),
            std::string::npos)
      << own;
  EXPECT_NE(other.find(".\n\nHis manager " + manager_name() + " told the press that he has faith in his goalkeeper."), std::string::npos) << other;
  item.parameters[10] = 3;
  EXPECT_EQ(text(item, 0).substr(own.find("\n\n")), "\n\nYou have decided to ignore this news report.");
  EXPECT_EQ(text(item, 2).substr(other.find("\n\n")), "\n\n") << "no sentence for other readers";
}

TEST_F(QuestionedText, LinksNameOnlyRecordsThatStillCarryTheStoredNames) {
  NEWS_ITEM item = story(9, 0);
  news_event::put_person(item, 11, person(9));
  item.parameters[27] = 2;
  COMP_TEXT out;
  const std::string body = text(item, 0, 1, &out);
  EXPECT_EQ(body.substr(0, 40), "Charlie boss First9 Second9 has been quo");
  EXPECT_EQ(test::links_of(out),
            "First9 Second9=2007; First0 Second0=2007; Second0=2007; Ardania=2005; Ardanian=2005; Alpha=2005; Alpha "
            "United=2005");
  // Staff 0 renamed since: still named from the stored ids, but no longer linked.
  person(0)->first_name = person(1)->first_name;
  COMP_TEXT renamed;
  EXPECT_EQ(text(item, 0, 1, &renamed), body);
  EXPECT_EQ(test::links_of(renamed).find("First0 Second0=2007"), std::string::npos);
}

TEST_F(QuestionedText, HeadlinesBySituationWithTheirModuloRules) {
  struct CASE {
    int situation, variant;
    const char* want;
  };
  const CASE cases[] = {
      {0, 4, "Second0 under fire"},
      {6, 0, "Second0 indiscipline costs Alpha dear"},
      {9, 3, "Media question purchase of Second0"},
      {19, 0, "Unrest reported at Alpha"},
      {8, 0, "Media question Second0's attitude"},
      {25, 0, "Speculation over Second0 future"},
  };
  for (const CASE& c : cases) EXPECT_EQ(text(story(c.situation, c.variant), 0, 0), c.want);
  // (10 + 7 / 3) % 3 = 0: the contribution headline.
  NEWS_ITEM item = story(17, 2);
  item.parameters[0] = 10;
  item.parameters[4] = 7;
  EXPECT_EQ(text(item, 0, 0), "Media question Second0's contribution");
  item.parameters[5] = -1;
  EXPECT_EQ(text(item, 0, 0), "Media disappointed in Second0 this season") << "(10 + 7) % 3 = 2";
}

TEST_F(QuestionedText, CellsNamingNoRecordGiveNoText) {
  for (auto [k, value] : {std::pair{4, 99}, {7, 50}, {8, -7}, {27, 1000}}) {
    NEWS_ITEM item = story(2, 0);
    item.parameters[k] = value;
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, human(0), &out, 1, 0), 0) << k;
    EXPECT_EQ(out.text(), nullptr);
  }
  NEWS_ITEM item = after_match(10, 0, 1, 0, 0);
  item.parameters[29 + 7] = 5000;  // the opponent
  EXPECT_EQ(text(item, 0), "<failed>");
}

}  // namespace
