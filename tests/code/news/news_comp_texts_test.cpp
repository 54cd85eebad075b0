// The competition news texts the news writes itself: fixtures and draws, friendlies, tournament
// hosts, play-off places, reshuffles, the Inter-toto place and the cup bye; untrusted ids; the
// fate texts' route.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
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

NEWS_ITEM item_of(int32_t type, const std::vector<int32_t>& parameters) {
  NEWS_ITEM item(type);
  for (size_t k = 0; k < parameters.size(); ++k) item.parameters[k] = parameters[k];
  return item;
}

struct TEXT_CASE {
  const char* what;
  int32_t type;
  std::vector<int32_t> parameters;
  int full;
  const char* text;
  const char* links;
};

void expect_cases(const std::vector<TEXT_CASE>& cases) {
  for (const TEXT_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    COMP_TEXT out;
    EXPECT_EQ(item_text(item_of(c.type, c.parameters), db_staff, c.full, &out), c.text);
    EXPECT_EQ(links_of(out), c.links);
    EXPECT_EQ(test::take_message_boxes().size(), 0u);
  }
}

// Days of 1999: 40 is Wednesday 10 February, 41 Thursday 11 February, 100 Sunday 11 April.
TEST(CompetitionTexts, FixturesAndDraws) {
  NewsTextWorld world;
  const std::vector<TEXT_CASE> cases = {
      {"1 headline", 1, {0, 1, 0, 0, 0, 40, 1999, -1}, 0, "Alpha vs Bravo match re-arranged",
       "Alpha=2005; Bravo=2005"},
      {"1 for call-ups", 1, {0, 1, 0, 0, 0, 41, 1999, -1, 0, 0, 0, 0, 40, 1999}, 1,
       "The Premier match between Alpha United and Bravo United originally scheduled for Wednesday 10th February has "
       "been moved to Thursday 11th February due to international call-ups.",
       "Alpha United=2005; Bravo United=2005; Premier=2000"},
      {"1 for a clash, a friendly lowered", 1, {0, 1, 1, 0, 0, 41, 1999, 2, 4, 0, 0, 0, 40, 1999}, 1,
       "The Alpha United vs Bravo United friendly match has been re-arranged for Thursday 11th February due to the "
       "clash with the Charlie vs Echo Premier match on Wednesday 10th February.",
       "Alpha United=2005; Bravo United=2005; friendly=2000; Charlie=2005; Echo=2005; Premier=2000"},
      {"3 headline", 3, {0, 1, 0, 0, 0, 40, 0, 1, 40, 1999, 1}, 0, "Alpha vs Bravo match televised",
       "Alpha=2005; Bravo=2005"},
      {"3 same day, same slot", 3, {0, 1, 0, 0, 0, 40, 0, 1, 40, 1999, 1}, 1,
       "The Alpha United vs Bravo United Premier match has been chosen for live television coverage.",
       "Alpha United=2005; Bravo United=2005; Premier=2000"},
      {"3 same day of another year, another slot", 3, {0, 1, 2, 0, 0, 40, 0, 1, 40, 2001, 2}, 1,
       "The Alpha United vs Bravo United reserve match has been moved to the evening for live television coverage.",
       "Alpha United=2005; Bravo United=2005; reserve=2000"},
      {"3 another day", 3, {0, 1, 0, 0, 0, 40, 0, 1, 100, 1999, 1}, 1,
       "The Alpha United vs Bravo United Premier match has been moved to Sunday 11th April for live television "
       "coverage.",
       "Alpha United=2005; Bravo United=2005; Premier=2000"},
      {"13 headline over two years", 13, {0, 0, 1999}, 0, "1999/00 Premier fixture list decided", "Premier=2000"},
      {"13 full", 13, {0, 0, 1999, 40, 1999, 1, 1, 41, 1999, 2, 0, 100, 1999, 4, 1}, 1,
       "Alpha will start with games against Bravo (home), Charlie (away) and Echo (home) on Wednesday 10th February "
       "1999, Thursday 11th February 1999 and Sunday 11th April 1999 respectively.",
       "Premier=2000; Alpha=2005; Bravo=2005; Charlie=2005; Echo=2005"},
      {"20 headline, a friendly lowered", 20, {1, 0, 0, 0, 1, 0, -1, 40, 1999}, 0, "friendly draw", "friendly=2000"},
      {"20 without a stadium", 20, {0, 0, 0, 0, 1, 0, -1, 40, 1999}, 1,
       "Alpha will play Bravo in the Premier.\n\nThe game will be played on Wednesday 10th February 1999.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"20 two legs at a ground and its city", 20, {0, 0, 0, 0, 1, 1, 0, 40, 1999}, 1,
       "Alpha will play Bravo in the Premier.\n\nThe first leg will be played at Ashby Park, Ashby on Wednesday 10th "
       "February 1999.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"20 at a ground named like its city", 20, {0, 0, 0, 0, 1, 0, 1, 40, 1999}, 1,
       "Alpha will play Bravo in the Premier.\n\nThe game will be played at Belford on Wednesday 10th February 1999.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"20 at an unknown ground", 20, {0, 0, 0, 0, 1, 0, 2, 40, 1999}, 1,
       "Alpha will play Bravo in the Premier.\n\nThe game will be played at Corby on Wednesday 10th February 1999.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"20 at a ground without a city", 20, {0, 0, 0, 0, 1, 0, 3, 40, 1999}, 1,
       "Alpha will play Bravo in the Premier.\n\nThe game will be played at Lone Ground on Wednesday 10th February "
       "1999.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"38 one side known", 38, {0, 0, 0, 0, -1, 1, 2}, 1,
       "Alpha will play either Bravo or Charlie in the Premier.", "Alpha=2005; Bravo=2005; Charlie=2005; Premier=2000"},
      {"38 the other side known", 38, {2, 0, 0, 0, 4, 1, -1}, 1, "Alpha or Echo will play Bravo in the reserve.",
       "Alpha=2005; Echo=2005; Bravo=2005; reserve=2000"},
      {"38 neither known", 38, {0, 0, 0, 0, 4, 1, 2}, 1,
       "Alpha or Echo will play either Bravo or Charlie in the Premier.",
       "Alpha=2005; Echo=2005; Bravo=2005; Charlie=2005; Premier=2000"},
      {"38 both known", 38, {0, 0, 0, 0, -1, 1, -1}, 1, "Alpha will play Bravo in the Premier.",
       "Alpha=2005; Bravo=2005; Premier=2000"},
      {"39 headline keeps Friendly", 39, {1, 0, 0, 0}, 0, "Friendly draw today", "Friendly=2000"},
      {"39 general", 39, {1, 0, 0, 0, 0, 0, 0, 1}, 1, "The draw for the Friendly is made today.", "Friendly=2000"},
      {"39 for a club", 39, {0, 0, 0, 2, 0, 0, 0, 0}, 1,
       "Charlie have been entered into the draw for the Premier League which is decided today.",
       "Charlie=2005; Premier League=2000"},
  };
  key_nation_table[KEY_NATION_FIRST_NATION].nation = &db_nations[0];
  key_nation_table[KEY_NATION_FIRST_NATION].two_year_season = 1;
  expect_cases(cases);
}

TEST(CompetitionTexts, PlacesOutsideEnglishPutTheCityInBrackets) {
  NewsTextWorld world;
  test::ScopedLanguage french(LANGUAGE_FRENCH);
  const char* places[] = {"Ashby Park (Ashby)", "Belford", "Corby", "Lone Ground"};
  for (int stadium = 0; stadium < 4; ++stadium) {
    std::string text = item_text(item_of(20, {0, 0, 0, 0, 1, 0, stadium, 40, 1999}), db_staff, 1);
    EXPECT_NE(text.find(std::string(" played at ") + places[stadium] + " on "), std::string::npos) << text;
  }
}

TEST(CompetitionTexts, GroupDrawListsAtMostEightClubs) {
  NewsTextWorld world;
  constexpr int16_t GROUP_2 = 1001;
  NEWS_ITEM item = item_of(21, {test::TEXT_WORLD_FAR_COMP, GROUP_2, 0, 40, 1999, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  COMP_TEXT out;
  EXPECT_EQ(item_text(item, db_staff, 0, &out), "Far Cup groups drawn");
  EXPECT_TRUE(test::take_message_boxes().empty());
  std::string text = item_text(item, db_staff, 1, &out);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(text.substr(0, 36), "Alpha have been drawn in Group 2 of ");
  EXPECT_NE(text.find("the Far Cup along with Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel and India.\n\nGroup "
                      "matches will start on Wednesday 10th February 1999."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Juliet"), std::string::npos);
  // The group links to the competition's round: the id from bit 22 stays whole from 512 up.
  const COMP_TEXT_LINK* group = nullptr;
  for (const COMP_TEXT_LINK& link : out.links())
    if (link.number == LINK_COMPETITION_ROUND) group = &link;
  ASSERT_NE(group, nullptr);
  EXPECT_STREQ(group->text, "Group 2");
  auto packed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(group->pointer));
  EXPECT_EQ(packed >> 22, static_cast<uint32_t>(test::TEXT_WORLD_FAR_COMP));
  EXPECT_EQ((packed >> 11) & 0x7FF, static_cast<uint32_t>(GROUP_2 & 0x7FF));
  EXPECT_EQ(packed & 0x7FF, 0u);
  EXPECT_EQ(out.links().size(), 11u);  // the club, the competition, the group and eight listed clubs

  // Two clubs, no start date; a semi-final group's headline.
  item = item_of(21, {0, 1036, 0, 0, 0, 2, 1, 2});
  EXPECT_EQ(item_text(item, db_staff, 1), "Alpha have been drawn in Semi Final Group 1 of the Premier along with Bravo and Charlie.");
  EXPECT_EQ(item_text(item, db_staff, 0), "Premier Semi Final groups drawn");
}

TEST(CompetitionTexts, HostsPlayoffsReshufflesAndInvitations) {
  NewsTextWorld world;
  const std::vector<TEXT_CASE> cases = {
      {"4 headline", 4, {0, 2002, 0, -1, 1, 0, 2}, 0, "2002 Premier host bids submitted", "Premier=2000"},
      {"4 three bids", 4, {0, 2002, 0, -1, 1, 0, 2}, 1,
       "Ardania, Belmar and Corvada have submitted bids to host the 2002 Premier League.",
       "Ardania=2005; Belmar=2005; Corvada=2005; Premier League=2000"},
      {"4 a joint bid", 4, {0, 2002, 0, 1, 2, 0, 0}, 1,
       "Ardania and Belmar (joint bid), Corvada and Ardania have submitted bids to host the 2002 Premier League.",
       "Ardania=2005; Belmar=2005; Corvada=2005; Premier League=2000"},
      {"5 headline", 5, {0, 2002, 1, -1}, 0, "2002 Premier host chosen", "Premier=2000"},
      {"5 host", 5, {0, 2002, 1, -1}, 1, "Belmar have been chosen to host the 2002 Premier League.",
       "Belmar=2005; Premier League=2000"},
      {"5 co-hosts", 5, {0, 2002, 1, 2}, 1, "Belmar and Corvada have been chosen to co-host the 2002 Premier League.",
       "Belmar=2005; Corvada=2005; Premier League=2000"},
      {"5 no host yet: the link alone", 5, {0, 2002, -1, -1}, 1, "", "Premier League=2000"},
      {"17 headline", 17, {0, 1, 0}, 0, "Alpha win playoff place", "Alpha=2005"},
      {"17 middle third", 17, {0, 2, 0}, 1,
       "Alpha United have been awarded a playoff place as a result of their performance in the middle third of the "
       "Premier League season.",
       "Alpha United=2005; Premier League=2000"},
      {"17 any other part: the last third", 17, {0, 7, 0}, 1,
       "Alpha United have been awarded a playoff place as a result of their performance in the last third of the "
       "Premier League season.",
       "Alpha United=2005; Premier League=2000"},
      {"18 third quarter", 18, {0, 3, 0}, 1,
       "Alpha United have been awarded a playoff place as a result of their performance in the third quarter of the "
       "Premier League season.",
       "Alpha United=2005; Premier League=2000"},
      {"19 headline", 19, {0, 0}, 0, "Ardan leagues reshuffled", "Ardan=2005"},
      {"19", 19, {0, 0}, 1,
       "Alpha United will play in the Premier next season due to the relative location of Ashby in Ardania.",
       "Alpha United=2005; Premier=2000; Ardania=2005"},
      {"19 without a city", 19, {7, 0}, 1, "League reshuffled error message", ""},
      {"19 without a stadium", 19, {3, 0}, 0, "League reshuffled error message", ""},
      {"19 without the competition's nation", 19, {0, 1}, 1, "League reshuffled error message", ""},
      {"22 headline", 22, {0, 2}, 0, "Invitation to the Intertoto", "Intertoto=2000"},
      {"22 open", 22, {0, 2, 0, 0}, 1,
       "Charlie have been invited to apply for the one English place in the Inter-toto Cup.",
       "Charlie=2005; Inter-toto Cup=2000"},
      {"22 applied", 22, {1, 2, 0, 1}, 1,
       "Charlie have been invited to apply for the one English place in the Inter-toto Cup.\n\nThe application has "
       "been made.",
       "Charlie=2005; Inter-toto Cup=2000"},
      {"22 declined", 22, {1, 2, 0, 0}, 1,
       "Charlie have been invited to apply for the one English place in the Inter-toto Cup.\n\nThe invitation has "
       "been declined.",
       "Charlie=2005; Inter-toto Cup=2000"},
      {"23 headline", 23, {4}, 0, "Echo to play in the Intertoto", "Echo=2005; Intertoto=2000"},
      {"23", 23, {4}, 1,
       "Echo have been chosen to play in the Inter-toto Cup this year as the best placed team of all applicants.",
       "Echo=2005; Inter-toto Cup=2000"},
      {"40 headline", 40, {0}, 0, "FA offer Hotel cup place", "Hotel=2005"},
      {"40 accepted", 40, {2}, 1,
       "Hotel have been asked to consider a bye to the fifth round of the FA Cup because of their participation in "
       "the Club World this season.\n\nThe club has accepted the proposal.",
       "Hotel=2005; FA Cup=2000; Club World=2000"},
      {"40 rejected", 40, {3}, 1,
       "Hotel have been asked to consider a bye to the fifth round of the FA Cup because of their participation in "
       "the Club World this season.\n\nThe club has rejected the proposal and will not play in the cup this year.",
       "Hotel=2005; FA Cup=2000; Club World=2000"},
  };
  expect_cases(cases);
}

// ---- Friendlies, with the friendlies' entries played by the test ----
struct FakeFriendlies {
  static inline int open = 1;
  static inline bool with_entry = true;
  static int match_text(CLUB*, CLUB*, CLUB* receiving, const DATE&, FRIENDLY_MATCH*, char* text, int size) {
    if (open) return 1;
    std::snprintf(text, static_cast<size_t>(size), "%s are unavailable for this match.", receiving->short_name);
    return 0;
  }
  static FRIENDLY_TOURNAMENT* tournament(int number, const DATE&) {
    return with_entry && number == 3 ? reinterpret_cast<FRIENDLY_TOURNAMENT*>(&open) : nullptr;
  }
  static const char* name(const FRIENDLY_TOURNAMENT*) { return "Summer Cup"; }
  static bool start(const FRIENDLY_TOURNAMENT*, DATE* date) {
    *date = DATE::from_day_of_year(100, 1999);
    return true;
  }
  static int tournament_text(CLUB*, FRIENDLY_TOURNAMENT*, char* text, int size) {
    if (open) return 1;
    std::snprintf(text, static_cast<size_t>(size), "This competition has been cancelled");
    return 0;
  }
  FakeFriendlies() {
    news_services.friendly_match_news_text = match_text;
    news_services.friendly_tournament_entry = tournament;
    news_services.friendly_tournament_name = name;
    news_services.friendly_tournament_start = start;
    news_services.friendly_tournament_news_text = tournament_text;
  }
};

TEST(CompetitionTexts, Friendlies) {
  NewsTextWorld world;
  FakeFriendlies friendlies;
  const char* offer =
      "Alpha have offered Bravo a friendly match at Ashby Park on Wednesday 10th February 1999.";
  struct CASE {
    TEXT_CASE text;
    int open;
  };
  const std::vector<CASE> cases = {
      {{"6 headline", 6, {0, 1, 0, 40, 1999, 0}, 0, "Alpha - Bravo friendly proposal", "Alpha=2005; Bravo=2005"}, 1},
      {{"6 offered, still open", 6, {0, 1, 0, 40, 1999, 0}, 1, offer, "Alpha=2005; Bravo=2005"}, 1},
      {{"6 offered, no longer open", 6, {0, 1, 0, 40, 1999, 0}, 1,
        "Alpha have offered Bravo a friendly match at Ashby Park on Wednesday 10th February 1999.\n\nBravo are "
        "unavailable for this match.",
        "Alpha=2005; Bravo=2005"},
       0},
      {{"6 challenged, accepted", 6, {0, 1, 1, 40, 1999, 3}, 1,
        "Bravo have challenged Alpha to a friendly match at Ashby Park on Wednesday 10th February 1999.\n\nAlpha "
        "have accepted the proposal.",
        "Alpha=2005; Bravo=2005"},
       1},
      {{"6 offered without a ground, rejected", 6, {3, 1, 3, 40, 1999, 4}, 1,
        "Delta have offered Bravo a friendly match on Wednesday 10th February 1999.\n\nBravo have rejected the "
        "proposal.",
        "Delta=2005; Bravo=2005"},
       1},
      {{"7 headline", 7, {0, 1, 0, 40, 1999, 3}, 0, "Bravo accepts friendly proposal", "Bravo=2005"}, 1},
      {{"7 rejected", 7, {0, 1, 1, 40, 1999, 4}, 1,
        "Alpha United have rejected the offer from Bravo United for a friendly match on Wednesday 10th February 1999.",
        "Alpha United=2005; Bravo United=2005"},
       1},
      {{"8", 8, {0, 1, 40, 1999}, 1,
        "The friendly match between Alpha and Bravo scheduled for the Wednesday 10th February 1999 has been "
        "cancelled.",
        "Alpha=2005; Bravo=2005"},
       1},
      {{"9 headline", 9, {0, 1, 3, 2, 0, 40, 1999}, 0, "Alpha friendly competition invitation", "Alpha=2005"}, 1},
      {{"9 with its entry, open", 9, {0, 1, 3, 2, 0, 40, 1999}, 1,
        "Alpha have invited Bravo to the Summer Cup tournament starting on Sunday 11th April 1999.",
        "Alpha=2005; Bravo=2005; Summer Cup=2001"},
       1},
      {{"9 with its entry, cancelled", 9, {0, 1, 3, 2, 0, 40, 1999}, 1,
        "Alpha have invited Bravo to the Summer Cup tournament starting on Sunday 11th April 1999.\n\nThis "
        "competition has been cancelled",
        "Alpha=2005; Bravo=2005; Summer Cup=2001"},
       0},
      {{"9 without an entry, declined", 9, {0, 1, 5, 4, 0, 40, 1999}, 1,
        "Alpha have invited Bravo to a friendly competition starting on Wednesday 10th February 1999.\n\nBravo have "
        "declined the invitation.",
        "Alpha=2005; Bravo=2005"},
       0},
      {{"10 headline", 10, {0, 1, 40, 1999, 4, 3}, 0, "Bravo rejects friendly competition proposal", "Bravo=2005"}, 1},
      {{"10 accepted with its entry", 10, {0, 1, 40, 1999, 3, 3}, 1,
        "Bravo United have accepted the invitation from Alpha United to the Summer Cup friendly competition starting "
        "on the 10th February 1999.",
        "Bravo United=2005; Alpha United=2005; Summer Cup=2001"},
       1},
      {{"10 declined without an entry", 10, {0, 1, 40, 1999, 4, 5}, 1,
        "Bravo United have declined the invitation from Alpha United to a friendly competition starting on the 10th "
        "February 1999.",
        "Bravo United=2005; Alpha United=2005"},
       1},
      {{"11", 11, {0, 40, 1999}, 1,
        "The friendly competition organised by Alpha scheduled for Wednesday 10th February 1999 has been cancelled.",
        "Alpha=2005"},
       1},
  };
  for (const CASE& c : cases) {
    FakeFriendlies::open = c.open;
    expect_cases({c.text});
  }
  // The tournament link opens the invitations of the invited club.
  COMP_TEXT out;
  item_text(item_of(9, {0, 1, 3, 2, 0, 40, 1999}), db_staff, 1, &out);
  EXPECT_EQ(out.links().back().pointer, &db_clubs[1]);
}

TEST(CompetitionTexts, WithoutTheFriendliesAProposalStandsAlone) {
  NewsTextWorld world;
  EXPECT_EQ(item_text(item_of(6, {0, 1, 1, 40, 1999, 0}), db_staff, 1),
            "Bravo have challenged Alpha to a friendly match at Ashby Park on Wednesday 10th February 1999.");
  EXPECT_EQ(item_text(item_of(9, {0, 1, 3, 2, 0, 40, 1999}), db_staff, 1),
            "Alpha have invited Bravo to a friendly competition starting on Wednesday 10th February 1999.");
  // A state that no answer has has no words.
  EXPECT_EQ(item_text(item_of(7, {0, 1, 0, 40, 1999, 2}), db_staff, 0), "");
}

// Every id an item holds is checked: one that names no record gives no text and the error box.
TEST(CompetitionTexts, IdsThatNameNoRecordAreRefused) {
  NewsTextWorld world;
  const int32_t beyond_clubs = db_club_count;
  struct CASE {
    int32_t type;
    std::vector<int32_t> parameters;
  };
  const std::vector<CASE> cases = {
      {1, {0, beyond_clubs, 0, 0, 0, 40, 1999, -1}},
      {1, {0, 1, 0, 0, 0, 40, 1999, 2, 4, 601}},
      {3, {0, 1, -2}},
      {4, {0, 2002, 0, 3, 1, 0, 2}},
      {5, {0, 2002, 7, -1}},
      {6, {0, 1, -5, 40, 1999, 0}},
      {13, {0, 0, 1999, 40, 1999, 1, 1, 41, 1999, beyond_clubs, 0}},
      {19, {0, 1 << 30}},
      {20, {0, 0, 0, 0, 1, 0, 4, 40, 1999}},
      {21, {0, 1001, 0, 0, 0, 2, 1, -1}},
      {38, {0, 0, 0, 0, -3, 1, -1}},
      {39, {db_comp_count, 0, 0, 0}},
      {40, {0}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    named_index::MANCHESTER_UNITED = c.type == 40 ? -1 : 7;
    EXPECT_EQ(item_text(item_of(c.type, c.parameters), db_staff, 1), "<failed>");
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
}

}  // namespace

namespace {

// The fate texts are the running competition's: a club's fate (12) without it is an error, a tie's
// fate (16) of a competition that has ended simply has no text.
TEST(CompetitionTexts, FatesOfACompetitionThatNoLongerRuns) {
  NewsTextWorld world;
  comp_news_register_texts();
  EXPECT_EQ(item_text(item_of(12, {0, 0, 0, 1, 0, 0}), db_staff, 1), "<failed>");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(item_text(item_of(16, {0, 0, 1, 0, 0}), db_staff, 1), "<failed>");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
