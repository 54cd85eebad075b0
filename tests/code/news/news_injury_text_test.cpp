// The injury news text (type 2000): headlines, illnesses, treatments and injuries in training and
// in matches, as the reader's own club or another club reads them; Swedish words; untrusted ids.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/record_utils.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "tests/code/news/news_text_world.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::item_text;
using test::links_of;
using test::NewsTextWorld;

constexpr int FLU = 1;
constexpr int BROKEN_LEG = 30;
constexpr int BAD_KNEE = 40;
constexpr int SWEDISH_ONLY = 59;
constexpr int FAITH_HEALER = 77;
constexpr int LEAVE = 81;
constexpr int SURGERY = 79;
constexpr int32_t STORED_MATCH = 12;

// The injury module as the texts see it: illness 1, treatments 77-81, injuries otherwise.
struct FakeInjuries {
  static inline int recurring = 255;
  static int area(int type) { return type == FLU ? 0 : type >= 77 ? 12 : 5; }
  static void name(int type, char* text, int size, int) {
    const char* words = type == FLU ? "flu" : type == BAD_KNEE ? "a bad knee" : "a broken leg";
    std::snprintf(text, static_cast<size_t>(size), "%s", words);
  }
  static int grammar(int) { return 0; }
  static int recurring_type(STAFF*) { return recurring; }
  static bool is_fixture(int32_t number, int32_t, int32_t, const DATE&) { return number == STORED_MATCH; }
  FakeInjuries() {
    recurring = 255;
    news_services.injury_body_area = area;
    news_services.injury_name_text = name;
    news_services.injury_name_grammar = grammar;
    news_services.recurring_injury_type = recurring_type;
    news_services.match_is_fixture = is_fixture;
  }
};

// An injury of staff 0 (First0 Second0, born on day 100 of 1970, a player of club 0) on Wednesday
// 10 February 1999, in training.
NEWS_ITEM injury(int type, int32_t days = 20) {
  NEWS_ITEM item(2000);
  int32_t p[] = {0, 0, 0, -1, type, 40, 1999, days, 100, 1970, -1, -1, -1, -1, 0};
  for (size_t k = 0; k < std::size(p); ++k) item.parameters[k] = p[k];
  return item;
}

// The same in a match of club 0 against club 1 in the competition, with the result when given.
NEWS_ITEM match_injury(int32_t comp, const RESULT_REF* result = nullptr) {
  NEWS_ITEM item = injury(BROKEN_LEG);
  item.parameters[10] = 0;
  item.parameters[11] = 1;
  item.parameters[12] = comp;
  if (result) {
    item.parameters[15] = 270569;
    uint8_t cursor = 16;
    record_pack_result(result, &item, &cursor);
  }
  return item;
}

RESULT_REF result(int goals_for, int goals_against, int32_t match_number = STORED_MATCH) {
  RESULT_REF r;
  r.date = DATE::from_day_of_year(40, 1999);
  r.comp_id = 1;  // Friendly
  r.club_id = 0;
  r.opponent_id = 1;
  r.goals_for = static_cast<int8_t>(goals_for);
  r.goals_against = static_cast<int8_t>(goals_against);
  r.match_number = match_number;
  return r;
}

// Every text test: the news test world with the injury module stood in.
class InjuryText : public ::testing::Test {
 protected:
  NewsTextWorld world_;
  FakeInjuries injuries_;
};

STAFF* own_reader() { return NewsTextWorld::manager_of(0); }
STAFF* other_reader() { return NewsTextWorld::manager_of(1); }

TEST_F(InjuryText, Headlines) {
  struct CASE {
    int type;
    int32_t days;
    const char* text;
  };
  // Player 0: the headline's group is the type's remainder by three.
  const CASE cases[] = {
      {BROKEN_LEG, 100, "Second0 injured"},
      {BROKEN_LEG, 101, "Second0 injury shocker"},
      {BROKEN_LEG + 1, 100, "Second0 suffers injury"},
      {BROKEN_LEG + 1, 101, "Injury blow for Second0"},
      {BROKEN_LEG + 2, 101, "Second0 out for about 4 months"},
      {FLU, 5, "Second0 struck down with flu"},
      {FAITH_HEALER, 5, "Second0 to attend faith healing sessions"},
      {78, 5, "Second0 to attend physiotherapy"},
      {SURGERY, 5, "Second0 to undergo surgery"},
      {80, 5, "Second0 is attending radiotherapy sessions"},
      {LEAVE, 5, "Second0 on leave of absence"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    COMP_TEXT out;
    EXPECT_EQ(item_text(injury(c.type, c.days), own_reader(), 0, &out), c.text);
    EXPECT_EQ(links_of(out), "Second0=2008");
  }
  // The name links to the person only while his record still holds him.
  NEWS_ITEM moved_on = injury(BROKEN_LEG);
  moved_on.parameters[8] = 101;
  COMP_TEXT out;
  item_text(moved_on, own_reader(), 0, &out);
  EXPECT_EQ(links_of(out), "");
}

TEST_F(InjuryText, InTrainingByTheReadersClub) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  struct CASE {
    const char* what;
    int type;
    STAFF* reader;
    int recurring;
    const char* text;
  };
  const char* leave_elsewhere =
      "First0 Second0 has been granted two weeks leave from the club.\n\nDuring this time will be unavailable to play "
      "for the club.";
  const CASE cases[] = {
      {"own injury", BROKEN_LEG, own_reader(), 255,
       "First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in training on "
       "Wednesday."},
      {"another club's injury", BROKEN_LEG, other_reader(), 255,
       "Alpha's First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in training "
       "on Wednesday."},
      {"own faith healer", FAITH_HEALER, own_reader(), 255,
       "First0 Second0 will be unavailable for about 2 weeks while he consults with a faith healer."},
      {"own leave", LEAVE, own_reader(), 255,
       "First0 Second0 has been granted two weeks leave from the club.\n\nDuring this time he will be unavailable to "
       "play for the team."},
      {"another club's faith healer", FAITH_HEALER, other_reader(), 255,
       "Alpha's First0 Second0 will be unavailable for about 2 weeks while he consults with a faith healer."},
      {"another club's faith healer for a recurring injury", FAITH_HEALER, other_reader(), BAD_KNEE,
       "Alpha's First0 Second0 will be unavailable for about 2 weeks while a faith healer examines a bad knee."},
      {"another club's surgery for a recurring injury", SURGERY, other_reader(), BAD_KNEE,
       "Alpha's First0 Second0 will be out of action for about 2 weeks because of surgery to cure a bad knee."},
      {"another club's leave", LEAVE, other_reader(), 255, leave_elsewhere},
      {"another club's leave with a recurring injury", LEAVE, other_reader(), BAD_KNEE, leave_elsewhere},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FakeInjuries::recurring = c.recurring;
    COMP_TEXT out;
    EXPECT_EQ(item_text(injury(c.type), c.reader, 1, &out), c.text);
    EXPECT_EQ(links_of(out), "First0 Second0=2008; Alpha=2005");
  }
}

TEST_F(InjuryText, Illnesses) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  NEWS_ITEM item = injury(FLU, 5);
  COMP_TEXT out;
  EXPECT_EQ(item_text(item, own_reader(), 1, &out), "First0 Second0 will be out for a few days with flu.");
  EXPECT_EQ(links_of(out), "First0 Second0=2008; Alpha=2005");
  item.parameters[13] = 2;
  EXPECT_EQ(item_text(item, own_reader(), 1, &out),
            "First0 Second0 will be out for a few days with flu contracted on Alpha's trip to Cor.");
  EXPECT_EQ(links_of(out), "First0 Second0=2008; Cor=2005; Alpha=2005");
  item.parameters[9] = 1971;  // no longer the person of the record
  item_text(item, own_reader(), 1, &out);
  EXPECT_EQ(links_of(out), "Cor=2005; Alpha=2005");
}

TEST_F(InjuryText, InAMatch) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  struct CASE {
    const char* what;
    NEWS_ITEM item;
    const char* text;
    const char* links;
  };
  const RESULT_REF win = result(3, 1), defeat = result(0, 2), draw = result(1, 1, 99);
  const CASE cases[] = {
      {"without the result", match_injury(0),
       "First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in the Premier "
       "League match between Alpha and Bravo on Wednesday.",
       "Premier League=2000; First0 Second0=2008; Alpha=2005; Bravo=2005"},
      {"a win", match_injury(0, &win),
       "First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in Alpha's 3-1 "
       "friendly win over Bravo on Wednesday.",
       "Premier League=2000; First0 Second0=2008; Alpha=2005; Bravo=2005; 3-1=2003; Bravo United=2005"},
      {"a defeat", match_injury(1, &defeat),
       "First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in Alpha's 2-0 "
       "friendly defeat against Bravo on Wednesday.",
       "Friendly=2000; First0 Second0=2008; Alpha=2005; Bravo=2005; 2-0=2003; Bravo United=2005"},
      {"a draw whose match is no longer stored", match_injury(0, &draw),
       "First0 Second0 will be out of action for about 2 weeks after he suffered a broken leg in Alpha's 1-1 "
       "friendly draw against Bravo on Wednesday.",
       "Premier League=2000; First0 Second0=2008; Alpha=2005; Bravo=2005; Bravo United=2005"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    COMP_TEXT out;
    EXPECT_EQ(item_text(c.item, other_reader(), 1, &out), c.text);
    EXPECT_EQ(links_of(out), c.links);
  }
}

TEST_F(InjuryText, SwedishTellsTwoTypesInItsOwnWords) {
  {
    test::ScopedLanguage swedish(LANGUAGE_SWEDISH);
    // "... är borta från spel i ... efter att han fått ... under träningen i Wednesdays."
    EXPECT_EQ(item_text(injury(SWEDISH_ONLY), own_reader(), 1),
              "First0 Second0 \xE4r borta fr\xE5n spel i about 2 weeks efter att han f\xE5tt a broken leg under "
              "tr\xE4ningen i Wednesdays.");
    EXPECT_EQ(item_text(match_injury(0), own_reader(), 1).substr(0, 45),
              "First0 Second0 will be out of action for abou");
    NEWS_ITEM item = match_injury(0);
    item.parameters[4] = 71;
    EXPECT_EQ(item_text(item, own_reader(), 1),
              "First0 Second0 \xE4r borta fr\xE5n spel i about 2 weeks efter att han f\xE5tt a broken leg i Premier "
              "League matchen mellan Alpha och Bravo den Wednesday.");
  }
  // A weekday that already ends in s takes none.
  test::ScopedLanguage swedish(LANGUAGE_SWEDISH, "languages en us fr de it es da nl no pt sv\nkey Wednesday\nsv onsdags\n");
  EXPECT_EQ(item_text(injury(SWEDISH_ONLY), own_reader(), 1),
            "First0 Second0 \xE4r borta fr\xE5n spel i about 2 weeks efter att han f\xE5tt a broken leg under "
            "tr\xE4ningen i onsdags.");
}

TEST_F(InjuryText, IdsThatNameNoRecordAreRefused) {
  struct CASE {
    int k;
    int32_t value;
  };
  const CASE cases[] = {{0, -1}, {0, 6}, {1, 6}, {3, -2}, {4, 82}, {10, 12}, {13, 3}, {14, -7}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.k);
    NEWS_ITEM item = injury(BROKEN_LEG);
    item.parameters[c.k] = c.value;
    EXPECT_EQ(item_text(item, own_reader(), 1), "<failed>");
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
  RESULT_REF beyond = result(1, 0);
  beyond.opponent_id = 1000;
  EXPECT_EQ(item_text(match_injury(0, &beyond), own_reader(), 1), "<failed>");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
