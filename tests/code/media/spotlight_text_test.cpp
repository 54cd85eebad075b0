// The words of a club in the spotlight on the small news world: score wordings, the shoot-out
// line, the winning result's paragraph, headlines, replies for the manager and for other
// readers, hostile cells, and every template a key of the language. No language is loaded, so
// the texts come out without the English word rules ("Charlie" for "{}Charlie{s}").
#include "code/media/spotlight_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "code/comp/comp.h"
#include "code/database/db_tables.h"
#include "code/database/record_utils.h"
#include "code/media/pundit_list.h"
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

// What a 3039 item carries, as the trigger writes it.
struct STORY {
  int32_t club = 2;
  int code = 63;
  int variant = 0;
  int reply = 0;
  int32_t manager = 9;
  int32_t person = -1;
  bool result = false;
  int goals_for = 0, goals_against = 0;
  int16_t stage = 0;
  int run = 7;
  bool holder = false;
  int32_t hosts[2] = {-1, -1};
  int32_t money = 0;
  int32_t person_club = -1, person_job = -1;
  bool caps = false;
  int shoot_out = 0;
  int32_t outlet = -1;
  bool bold = false, cautious = false;
};

class SpotlightText : public ::testing::Test, public test::NewsEventsWorld {
 protected:
  SpotlightText() {
    test::set_text(db_club_comps[0].name, "Ardanian League");
    test::set_text(db_club_comps[0].short_name, "League");
    db_clubs[2].division = &db_club_comps[0];
    test::set_text(db_continents[0].name, "Europe");
    for (int c = 4; c < db_club_count; ++c) {
      test::set_text(db_clubs[c].name, "Ardania");
      test::set_text(db_clubs[c].short_name, "Ardania");
    }
    media_register_spotlight_text();
  }

  static NEWS_ITEM item_of(const STORY& s) {
    NEWS_ITEM item(media::SPOTLIGHT_TYPE);
    int32_t cells[NEWS_PARAMETERS] = {};
    cells[0] = -1;
    cells[1] = s.variant;
    cells[2] = 1;
    cells[3] = 0;
    cells[4] = s.club;
    cells[5] = s.bold;
    cells[6] = s.cautious;
    cells[7] = 0;
    cells[9] = s.code;
    cells[10] = s.reply;
    // A person by his staff id and the name ids of his own index (none for an id outside the table).
    auto person = [&](int k, int32_t id) {
      cells[k] = id;
      const bool named = id >= 0 && id < db_staff_count;
      for (int i = 1; i < 4; ++i) cells[k + i] = named && i < 3 ? id : -1;
    };
    person(11, s.manager);
    person(15, s.person);
    cells[19] = s.result ? 1 : 0;
    for (int k = 0; k < NEWS_PARAMETERS; ++k) item.parameters[k] = cells[k];
    int k = 20;
    if (s.result) {
      RESULT_REF r;
      r.comp_id = 0;
      r.stage_code = s.stage;
      r.club_id = s.club;
      r.opponent_id = 1;
      r.goals_for = static_cast<int8_t>(s.goals_for);
      r.goals_against = static_cast<int8_t>(s.goals_against);
      uint8_t cursor = 20;
      record_pack_result(&r, &item, &cursor);
      k = cursor;
    }
    const int32_t tail[] = {s.run,         s.holder,     s.hosts[0], s.hosts[1],  s.money,
                            s.person_club, s.person_job, s.caps,     s.shoot_out, s.outlet};
    for (int32_t v : tail) item.parameters[k++] = v;
    return item;
  }
  // The text for the reader (human manager h).
  static std::string read(const STORY& s, int h, int full = 1) {
    const NEWS_ITEM item = item_of(s);
    COMP_TEXT out;
    if (!news_text(&item, human(h), &out, full, 0)) return "<failed>";
    return out.text() ? out.text() : "";
  }
  static int32_t manager_of(int club) { return db_clubs[club].manager ? db_clubs[club].manager->id : -1; }
};

TEST_F(SpotlightText, AnEndedUnbeatenRunIsWordedByTheScore) {
  struct CASE {
    int goals_for, goals_against;
    const char* story;
  };
  const CASE cases[] = {
      {0, 4,
       "Charlie 7 game unbeaten run has finally come to an end after a convincing 4-0 defeat at the hands of Bravo United."},
      {3, 4,
       "Charlie 7 game unbeaten run has finally come to an end after a thrilling 4-3 defeat at the hands of Bravo United."},
      {0, 2, "Charlie 7 game unbeaten run has finally come to an end after a 2-0 defeat at the hands of Bravo United."},
  };
  for (const CASE& c : cases) {
    STORY s;
    s.code = 80;
    s.variant = 2;
    s.result = true;
    s.goals_for = c.goals_for;
    s.goals_against = c.goals_against;
    // No reply in this situation: the story ends with the blank line.
    EXPECT_EQ(read(s, 0), std::string(c.story) + "\n\n") << c.goals_for << "-" << c.goals_against;
  }
  STORY without;
  without.code = 80;
  EXPECT_EQ(read(without, 0), "\n\n");
}

TEST_F(SpotlightText, AContinentalWinAddsItsParagraphByTheScore) {
  STORY s;
  s.code = 92;
  s.variant = 1;
  s.result = true;
  s.goals_for = 5;
  s.goals_against = 1;
  // (club 2 + variant 1) mod 3 is 0: the "added weight" family.
  EXPECT_EQ(read(s, 0),
            "Charlie are being touted as potential Ardanian League winners by the media.\n\nA convincing 5-1 win over "
            "Bravo United in the competition appears to have added weight to the claims.\n\n");
  s.goals_for = 4;
  s.goals_against = 3;
  EXPECT_NE(read(s, 0).find("A thrilling 4-3 win over Bravo United"), std::string::npos);
  s.goals_for = 1;
  s.goals_against = 2;
  EXPECT_EQ(read(s, 0), "Charlie are being touted as potential Ardanian League winners by the media.\n\n");
}

TEST_F(SpotlightText, ClubFourInItsSecondVariantMakesItsMarkAndAddsWeight) {
  STORY s;
  s.club = 4;  // (4 + 2) mod 3 is 0
  s.code = 92;
  s.variant = 2;
  s.result = true;
  s.goals_for = 2;
  EXPECT_EQ(read(s, 0, 0), "Ardania make their mark on Europe");
  EXPECT_NE(read(s, 0).find("\n\nA 2-0 win over Bravo United in the competition appears to have added weight"),
            std::string::npos);
}

TEST_F(SpotlightText, OnlyADrawGetsTheShootOutLineAndADefeatReadsLargerFirst) {
  STORY s;
  s.code = 61;
  s.result = true;
  s.goals_for = 1;
  s.goals_against = 1;
  s.shoot_out = 1;
  EXPECT_EQ(read(s, 0),
            "Charlie were booed and jeered by their own supporters towards the end of the 1-1 draw with Bravo "
            "United.\n\nCharlie eventually won the game after a penalty shootout.\n\n");
  s.goals_against = 3;
  EXPECT_EQ(read(s, 0),
            "Charlie were booed and jeered by their own supporters towards the end of the 3-1 defeat at the hands of "
            "Bravo United.\n\n");
  s.result = false;
  EXPECT_EQ(read(s, 0), "\n\n");
}

TEST_F(SpotlightText, NoCommentAfterSupportersAngerDependsOnTheClubId) {
  STORY s;
  s.code = 61;
  s.reply = 3;
  s.result = true;
  const char* spokesman =
      "A spokesman for the supporters' club stated afterwards that the fans have every right to vent their feelings "
      "if the players fail to show sufficient commitment on the pitch.";
  s.club = 0;  // divisible by 3 and 4
  EXPECT_EQ(read(s, 1).substr(read(s, 1).rfind("\n\n") + 2), spokesman);
  s.club = 6;  // by 3 only
  const std::string woman = read(s, 1);
  EXPECT_EQ(woman.substr(woman.rfind("\n\n") + 2), std::string("A spokeswoman") + (spokesman + 11));
  s.club = 7;
  s.manager = human(0)->id;
  const std::string manager = read(s, 0), other = read(s, 1);
  EXPECT_EQ(manager.substr(manager.rfind("\n\n") + 2), "You have decided to ignore this news report.");
  EXPECT_EQ(other.substr(other.size() - 2), "\n\n");
}

TEST_F(SpotlightText, EveryReaderReadsTheStanceTheManagerTook) {
  STORY s;
  s.club = 0;
  s.manager = human(0)->id;
  s.reply = 1;
  EXPECT_NE(
      read(s, 0).find("You have said that you believe your players have the ability to get the club out of trouble."),
      std::string::npos);
  EXPECT_NE(read(s, 1).find("said that he believes that his players have the ability to get out of trouble"),
            std::string::npos);
  s.reply = 2;
  EXPECT_NE(read(s, 0).find("You have admitted that your side is unlilkely to escape the drop this year."),
            std::string::npos);
  EXPECT_NE(read(s, 1).find("admitted that his side is unlikely to escape the drop this year."), std::string::npos);
  // The striker's situation: the second answer is the bold one for everybody.
  s.code = 82;
  s.reply = 2;
  EXPECT_NE(read(s, 0).find("You have denied"), std::string::npos);
  EXPECT_NE(read(s, 1).find("denied that his side is responsible"), std::string::npos);
}

TEST_F(SpotlightText, HeadlinesFollowTheirRules) {
  STORY s;
  s.code = 90;
  s.club = 4;  // an even national side: the pundit's tip in every variant
  for (int v = 0; v < 3; ++v) {
    s.variant = v;
    EXPECT_EQ(read(s, 0, 0), "Pundit tips Ardania for glory") << v;
  }
  s.club = 5;
  s.variant = 0;
  EXPECT_EQ(read(s, 0, 0), "Press tip Ardania as contenders");
  s.club = 2;
  s.code = 93;
  s.person = 4;
  EXPECT_EQ(read(s, 0, 0), "Second4 tips Charlie for glory");
  s.code = 12;
  EXPECT_EQ(read(s, 0, 0), "Charlie in the spotlight");
}

TEST_F(SpotlightText, TheReaderAbroadReadsOfTheClubsNation) {
  STORY s;
  s.code = 62;
  s.variant = 1;
  EXPECT_EQ(read(s, 0),
            "A media pundit has claimed that it will take a miracle for Charlie to avoid relegation from "
            "the Ardanian League this season.\n\n");
  // Human 2 manages a club of Belmar.
  EXPECT_EQ(read(s, 2),
            "Ardanian media pundit has claimed that it will take a miracle for Charlie to avoid "
            "relegation from the Ardanian League this season.\n\n");
  // Without a club a reader belongs to his nationality's country.
  human(2)->club = nullptr;
  human(2)->nation = &db_nations[0];
  EXPECT_EQ(read(s, 2).rfind("A media pundit", 0), 0u);
}

TEST_F(SpotlightText, TheOutletFollowsTheShootOutCellWithOrWithoutAResult) {
  test::TempFolder folder;
  test::write_file(folder.file("pundit.eng"), "\"0\" \"Ardania Daily\" \"NATIONAL_DAILY\" \"Ardania\"\n");
  PUNDIT_LIST list;
  std::FILE* file = std::fopen(folder.file("pundit.eng").c_str(), "r");
  ASSERT_TRUE(file);
  list.read(file);
  std::fclose(file);
  pundit_list = &list;
  STORY s;
  s.code = 92;
  s.variant = 2;
  s.outlet = 0;
  for (bool result : {false, true}) {
    s.result = result;
    s.goals_for = 2;
    EXPECT_EQ(read(s, 0).rfind(
                  "Charlie Ardanian League campaign is set to end in glory, according to Ardania Daily today.", 0),
              0u)
        << read(s, 0);
  }
  // A reader abroad reads the kind of outlet with the club's nationality.
  EXPECT_NE(read(s, 2).find("according to Ardanian national newspaper today"), std::string::npos) << read(s, 2);
  pundit_list = nullptr;
}

TEST_F(SpotlightText, AHostileClubCellReadsEmpty) {
  STORY s;
  s.club = 999;
  EXPECT_EQ(read(s, 0), "");
  EXPECT_EQ(read(s, 0, 0), "");
  s.club = 2;
  s.person = 123456;  // an id outside the staff table names nobody
  s.code = 63;
  s.person_club = 1;
  s.person_job = 5;
  EXPECT_NE(read(s, 0).find("Bravo manager  has predicted"), std::string::npos);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(SpotlightText, EveryTemplateIsAKeyOfTheLanguage) {
  test::STORY_TEMPLATES templates;
  const int codes[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 80, 81, 82, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 12};
  for (int code : codes)
    for (int variant = 0; variant < 4; ++variant)
      for (int speaker = 0; speaker < 3; ++speaker)
        for (int hosting = 0; hosting < 4; ++hosting)
          for (int result = 0; result < 6; ++result)
            for (int reply = 0; reply < 4; ++reply) {
              STORY s;
              s.code = code;
              s.variant = variant;
              s.club = code == 68 || code == 90 ? 4 + speaker % 2 : (hosting % 2 == 0 ? 0 : 6);
              s.manager = human(0)->id;
              s.reply = reply;
              s.holder = (variant + result) % 2 == 1;
              s.bold = result == 1;
              s.cautious = result == 2;
              s.person = speaker == 2 ? -1 : 4;
              s.person_club = speaker == 0 ? 1 : -1;
              s.person_job = speaker == 0 ? 5 : -1;
              s.caps = speaker == 1;
              const int32_t hosts[4][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 1}};
              s.hosts[0] = hosts[hosting][0];
              s.hosts[1] = hosts[hosting][1];
              s.result = result > 0;
              const int scores[6][2] = {{0, 0}, {2, 0}, {1, 1}, {0, 5}, {4, 3}, {5, 1}};
              s.goals_for = scores[result][0];
              s.goals_against = scores[result][1];
              s.stage = static_cast<int16_t>(hosting % 2);
              s.shoot_out = result == 2 ? hosting + 1 : 0;
              for (int h : {0, 1, 2}) {
                read(s, h, 0);
                read(s, h, 1);
              }
            }
  templates.expect_language_keys(380);
}

}  // namespace
