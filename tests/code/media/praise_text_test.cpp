// The words of a press story praising a player: stories by situation and variant for readers at
// home and abroad, the great person and the built-in names, hosts, closing clubs, tournament
// matches, headlines, the answer sentence and bad cells.
#include <gtest/gtest.h>

#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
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
#include "tests/support/test_env.h"

namespace {

using test::NewsEventsWorld;

constexpr int ARDANIA_SIDE = 4;

// Staff 0 (First0 Second0) plays for Alpha (club 0, Ardania) and for the Ardanian side (club 4);
// human 0 manages Alpha, human 2 manages Delta in Belmar. Competition 0 is the "World Cup".
class PraiseText : public ::testing::Test, public NewsEventsWorld {
 protected:
  PraiseText() {
    media_register_praise_text();
    test::set_text(db_clubs[ARDANIA_SIDE].name, "Ardania");
    test::set_text(db_clubs[ARDANIA_SIDE].short_name, "Ardania");
    test::set_text(db_club_comps[0].name, "World Cup");
    test::set_text(db_club_comps[0].short_name, "World Cup");
  }

  // The cells after the match block, from n on.
  static void closing_block(NEWS_ITEM& item, int n) {
    item.parameters[n] = 0;  // Alpha
    item.parameters[n + 1] = 0;
    item.parameters[n + 2] = item.parameters[n + 3] = -1;
    item.parameters[n + 4] = 0;
    for (int k = n + 5; k <= n + 10; ++k) item.parameters[k] = -1;
    item.parameters[n + 11] = 0;
    item.parameters[n + 12] = item.parameters[n + 13] = -1;
    item.parameters[n + 14] = 1;  // a national newspaper
    item.parameters[n + 15] = -1;
    item.parameters[n + 16] = 25;
    item.parameters[n + 17] = 0;
  }
  static NEWS_ITEM praise(int situation, int variant, int reply = 0) {
    NEWS_ITEM item(NEWS_PLAYER_PRAISED);
    for (int k = 0; k < NEWS_PARAMETERS; ++k) item.parameters[k] = 0;
    news_event::put_person(item, 0, person(0));
    item.parameters[4] = situation == 51 || situation == 52 ? ARDANIA_SIDE : 0;
    item.parameters[5] = situation;
    item.parameters[7] = 0;
    item.parameters[8] = variant;
    news_event::put_person(item, 9, human(0));
    item.parameters[13] = reply;
    item.parameters[16] = 0;
    item.parameters[17] = 0;
    closing_block(item, 18);
    return item;
  }
  // A tournament match of the Ardanian side against Delta (club 3).
  static NEWS_ITEM tournament(int variant, int goals_for, int goals_against, int shoot_out) {
    NEWS_ITEM item = praise(52, variant);
    item.parameters[17] = 1;
    RESULT_REF ref;
    ref.date = DATE::from_day_of_year(160, 2002);
    ref.comp_id = 0;
    ref.venue = 3;
    ref.club_id = ARDANIA_SIDE;
    ref.opponent_id = 3;
    ref.goals_for = static_cast<int8_t>(goals_for);
    ref.goals_against = static_cast<int8_t>(goals_against);
    uint8_t cursor = 18;
    record_pack_result(&ref, &item, &cursor);
    closing_block(item, 29);
    item.parameters[29 + 11] = shoot_out;
    return item;
  }
  static std::string text(const NEWS_ITEM& item, int reader, int full = 1, COMP_TEXT* out = nullptr) {
    return test::item_text(item, human(reader), full, out);
  }
  // The story without the answer's space.
  static std::string story(const NEWS_ITEM& item, int reader) {
    const std::string body = text(item, reader);
    return body.size() >= 3 ? body.substr(0, body.size() - 3) : body;
  }
  test::ScopedLanguage english_{LANGUAGE_ENGLISH};
};

TEST_F(PraiseText, ReadersAtHomeAndAbroadReadTheirForms) {
  EXPECT_EQ(text(praise(44, 0), 0).substr(0, 80),
            "Several national papers have been lavishing praise upon Alpha's First0 Second0. ");
  EXPECT_EQ(text(praise(44, 0), 2).substr(0, 80),
            "Several Ardanian papers have been lavishing praise upon Alpha's First0 Second0. ");
  EXPECT_EQ(story(praise(30, 0), 2), story(praise(44, 0), 2)) << "an unknown situation tells 44's story";
  EXPECT_EQ(story(praise(41, 3), 0),
            "One of today's daily newspapers claims that a first full cap for Alpha's First0 Second0 is in the offing.");
  EXPECT_EQ(story(praise(41, 9), 2),
            "One of Ardania's daily newspapers claims that a first full cap for Alpha's First0 Second0 is in the "
            "offing.")
      << "the last variant applies above";
  EXPECT_EQ(story(praise(50, 0), 2),
            "An Ardanian national newspaper has been praising the impact Alpha's recent signing First0 Second0 has "
            "made since signing for the club.");
}

TEST_F(PraiseText, InFormVariantsRunTheStrikerTestsOnlyOffTheMultiplesOfFour) {
  NEWS_ITEM five = praise(43, 5), four = praise(43, 4), zero = praise(43, 0);
  five.parameters[14] = four.parameters[14] = 0x2c0040 | 0x240040;
  EXPECT_EQ(story(five, 0).substr(0, 15), "Alpha's lethal ") << story(five, 0);
  // Variant 4 skips the tests; without the inspired bit it starts again at club 0 % 4 = 0, naming
  // the style phrase rather than the position.
  EXPECT_EQ(story(four, 0).substr(0, 60), "Various journalists have hailed the recent performances of A");
  four.parameters[14] = zero.parameters[14] = 0x1000000;
  EXPECT_EQ(story(four, 0).substr(0, 47), "The media have been full of praise for Alpha's ");
  EXPECT_EQ(story(zero, 0),
            "A national newspaper has praised the form of Alpha's First0 Second0. \n\nSecond0's inspired performances "
            "are said to be attracting the attention of rival clubs.");
}

TEST_F(PraiseText, TheGreatPersonOrTheBuiltInNameSpeaks) {
  // Player 10, variant 3: the built-in name at (10 + 3) % 4 = 1, and no link for it.
  NEWS_ITEM item = tournament(3, 2, 0, 0);
  item.parameters[0] = 10;
  COMP_TEXT out;
  const std::string body = text(item, 0, 1, &out);
  EXPECT_NE(body.find("and Sven Kallendorf named First0 Second0 as one of the stars of the match."), std::string::npos)
      << body;
  EXPECT_EQ(test::links_of(out).find("Sven"), std::string::npos);
  // A database person with a team speaks by his team and job.
  NEWS_ITEM world = praise(48, 0);
  news_event::put_person(world, 18 + 5, person(9));
  world.parameters[18 + 12] = JOB_MANAGER;
  world.parameters[18 + 13] = 2;
  COMP_TEXT linked;
  EXPECT_EQ(story(world, 0).substr(0, 40), "Charlie manager First9 Second9 has indic");
  text(world, 0, 1, &linked);
  EXPECT_NE(test::links_of(linked).find("First9 Second9=2007; Charlie=2005"), std::string::npos) << test::links_of(linked);
  // Without a team, (9 + 0 + 0) % 3 = 0: a former world cup winning manager.
  world.parameters[18 + 13] = -1;
  EXPECT_EQ(story(world, 0).substr(0, 42), "A former world cup winning manager has ind");
}

TEST_F(PraiseText, TournamentTipsNameTheHostsAndTheClosingClub) {
  NEWS_ITEM item = praise(51, 1);
  item.parameters[18 + 9] = 1;  // Belmar hosts
  // Read abroad, the closing club is named; without a great person (-1 is no multiple of 3) his form there.
  EXPECT_EQ(story(item, 2),
            "Former international star Sven Kallendorf has predicted that Ardania's First0 Second0 will make a big "
            "impact at the World Cup in Belmar.\n\nSecond0 has been showing good form for Alpha United in recent "
            "games.");
  item.parameters[18 + 10] = 0;  // with Ardania
  EXPECT_NE(story(item, 2).find("in his own country."), std::string::npos);
  // The reader lives where the closing club plays: without a transfer, interest or great person only
  // one player in four is told where he plays.
  item.parameters[18 + 10] = -1;
  item.parameters[0] = 13;
  EXPECT_EQ(story(item, 0).find("\n\n"), std::string::npos);
  item.parameters[0] = 12;
  EXPECT_NE(story(item, 0).find("in Belmar.\n\nSecond0 has been showing good form for Alpha United in recent games."),
            std::string::npos)
      << story(item, 0);
  item.parameters[0] = 13;
  item.parameters[18 + 1] = 1;
  item.parameters[18 + 2] = 200;
  item.parameters[18 + 3] = 2002;
  EXPECT_NE(story(item, 0).find("\n\nSecond0 is due to sign for Alpha United on "), std::string::npos) << story(item, 0);
}

TEST_F(PraiseText, TournamentMatchesAndTheirShootOuts) {
  EXPECT_EQ(story(tournament(1, 3, 1, 1), 2),
            "After First0 Second0 starred in Ardania's 3-1 World Cup win over Delta United, the Alpha player was being "
            "hailed as one of the best players in the competition by pundits all over the world.");
  const std::string drawn = story(tournament(0, 1, 1, 1), 2);
  EXPECT_NE(drawn.find("draw with Delta United.\n\nThe Alpha player is being hailed as one of the stars of the "
                       "tournament.\n\nArdania eventually won the game after a penalty shootout."),
            std::string::npos)
      << drawn;
  EXPECT_EQ(story(tournament(2, 2, 0, 1), 2).find("shootout"), std::string::npos);
  // A friendly reads in small letters.
  test::set_text(db_club_comps[0].name, "Friendly");
  EXPECT_NE(story(tournament(2, 2, 0, 0), 2).find("2-0 friendly win over"), std::string::npos);
  // Without its match the story is empty, told in the log, not in a box.
  test::take_message_boxes();
  EXPECT_EQ(text(praise(52, 0), 0), "\n\n ");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(PraiseText, TheAnswerEndsTheStoryInTheReadersPerson) {
  NEWS_ITEM item = praise(47, 0, 2);
  EXPECT_NE(text(item, 0).find(".\n\nYou have indicated that while Second0 is an experienced professional it is "
                               "yourself who guides the team."),
            std::string::npos);
  EXPECT_NE(text(item, 2).find(" it is he who guides the team."), std::string::npos);
}

TEST_F(PraiseText, HeadlinesByTheirModuloRules) {
  // Variant 9 % 8 = 1 = 8 % 7: the praise headline with the position.
  NEWS_ITEM item = praise(43, 9);
  item.parameters[0] = 8;
  EXPECT_EQ(text(item, 0, 0).substr(0, 17), "Praise for Alpha ");
  struct CASE {
    int situation, variant;
    const char* want;
  };
  const CASE cases[] = {
      {41, 2, "Second0 set for call-up ?"},   // (0 + 2) % 3 = 2
      {42, 4, "Talented Second0 given boost"},  // 4 % 3 = 1
      {50, 2, "Second0 impresses at Alpha"},
      {52, 2, "Second0 stars in World Cup"},  // 0 x 2 % 17 = 0
      {47, 1, "Second0 attitude praised"},
  };
  for (const CASE& c : cases) EXPECT_EQ(text(praise(c.situation, c.variant), 0, 0), c.want) << c.situation;
  NEWS_ITEM lights = praise(52, 3);
  lights.parameters[0] = 9;  // 27 % 17 = 10
  EXPECT_EQ(text(lights, 0, 0), "Second0 lights up World Cup");
}

TEST_F(PraiseText, CellsNamingNoRecordGiveNoText) {
  for (auto [k, value] : {std::pair{4, 99}, {7, 50}, {16, 70}, {18, 1000}, {18 + 9, 8}}) {
    NEWS_ITEM item = praise(43, 1);
    item.parameters[k] = value;
    EXPECT_EQ(text(item, 0), "<failed>") << k;
    EXPECT_EQ(text(item, 0, 0), "<failed>") << k;
  }
  NEWS_ITEM item = praise(48, 0);
  item.parameters[18 + 13] = 5000;  // a great person's team outside the table counts as none
  EXPECT_NE(text(item, 0), "<failed>");
}

}  // namespace
