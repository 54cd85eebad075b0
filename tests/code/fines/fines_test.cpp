// The warnings and fines: which actions a player sees as deserved (by reason, level, his last
// match and rating, his earlier actions), the board's view of undeserved ones up to the sacking,
// the Evening's expiry and the assistant's comment, fine.dat read back with its damage refused,
// and the texts of news 3014, 6020 and 5012.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/fines/fine_manager.h"
#include "code/jobs/job_market.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/people/people_services.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

FINE_LAST_MATCH last;
float rating = 6.5f;
std::vector<NEWS_ITEM> posted;

class Fines : public ::testing::Test {
 protected:
  void SetUp() override {
    current_date = DATE::from_day_of_year(100, 2002);
    utils_seed_random(5);
    last = FINE_LAST_MATCH{};
    rating = 6.5f;
    posted.clear();
    fine_last_match = [](const STAFF&) { return last; };
    people_services.last_rating = [](const PLAYER*) { return rating; };
    market = new MANAGER_MANAGER(nullptr);
    current_manager_manager = market;
    news_store = new NEWS(nullptr);
    news_added_observer = [](const NEWS_ITEM& item, STAFF*) { posted.push_back(item); };
    // Club 0 is run by the first human manager.
    STAFF& human = world.world_.human_manager(0);
    human.club = &world.club(0);
    human.club_job = JOB_MANAGER;
    world.club(0).manager = &human;
    ASSERT_TRUE(fine_create(nullptr));
  }
  void TearDown() override {
    fine_free();
    news_added_observer = nullptr;
    delete news_store;
    news_store = nullptr;
    current_manager_manager = nullptr;
    delete market;
    fine_last_match = fine_last_match_played;
  }
  STAFF& player(int n) { return world.squad_player(n, 0, n % 50); }
  int posted_of(int32_t type) const {
    int n = 0;
    for (const NEWS_ITEM& item : posted) n += item.type_id == type ? 1 : 0;
    return n;
  }
  MANAGER_CLUB_RECORD& board() { return *market->record(&world.club(0)); }
  test::PeopleWorld world;
  MANAGER_MANAGER* market = nullptr;
};

TEST_F(Fines, WhetherAnActionIsDeservedFollowsTheReasonTheLevelTheLastMatchAndTheRating) {
  struct CASE {
    const char* what;
    int reason, level;
    FINE_LAST_MATCH match;
    float rating;
    bool accepted;
  };
  const FINE_LAST_MATCH none{};
  const FINE_LAST_MATCH two_yellows{true, true, true, 2, 0, 3, 3};
  const FINE_LAST_MATCH violent{true, true, true, 1, 1, 11, 0};
  const FINE_LAST_MATCH straight_red{true, true, true, 0, 1, 4, 0};
  const FINE_LAST_MATCH other_club{true, false, false, 0, 0, 0, 0};
  const CASE cases[] = {
      {"no reason, even after violence", FINE_NO_REASON, 1, violent, 6.5f, false},
      {"a warning for a dismissal after two yellows", FINE_DISMISSAL, 1, two_yellows, 6.5f, true},
      {"a two weeks' fine for the same", FINE_DISMISSAL, 3, two_yellows, 6.5f, false},
      {"a week's fine after a straight red", FINE_DISMISSAL, 2, straight_red, 6.5f, true},
      {"a dismissal fine without a match", FINE_DISMISSAL, 1, none, 6.5f, false},
      {"violence after a violent card", FINE_VIOLENT, 3, violent, 6.5f, true},
      {"violence after a plain red", FINE_VIOLENT, 1, straight_red, 6.5f, false},
      {"unprofessional after a violent card", FINE_UNPROFESSIONAL, 3, violent, 6.5f, true},
      {"unprofessional, the last match not his club's", FINE_UNPROFESSIONAL, 1, other_club, 6.5f, false},
      {"a warning for a rating of 5", FINE_POOR_PERFORMANCE, 1, none, 5.0f, true},
      {"two weeks for a rating of 5", FINE_POOR_PERFORMANCE, 3, none, 5.0f, false},
      {"a week for a rating of 4", FINE_POOR_PERFORMANCE, 2, none, 4.0f, true},
      {"two weeks for a rating of 3", FINE_POOR_PERFORMANCE, 3, none, 3.0f, true},
      {"a warning for a rating of 7", FINE_POOR_PERFORMANCE, 1, none, 7.0f, false},
  };
  for (const CASE& c : cases) {
    STAFF& p = player(1);
    last = c.match;
    rating = c.rating;
    EXPECT_EQ(current_fine_manager->is_accepted(&p, c.level, c.reason), c.accepted) << c.what;
  }
}

TEST_F(Fines, AnEarlierResentedActionThatStillCountsMakesTheNextOneResentedToo) {
  STAFF& p = player(1);
  last = FINE_LAST_MATCH{true, true, true, 1, 1, 11, 0};
  ASSERT_TRUE(current_fine_manager->is_accepted(&p, 1, FINE_VIOLENT));
  current_fine_manager->fine_player(&p, 2, FINE_NO_REASON);
  ASSERT_EQ(current_fine_manager->actions().size(), 1u);
  EXPECT_EQ(current_fine_manager->actions()[0].accepted, 0);
  EXPECT_EQ(current_fine_manager->actions()[0].until, current_date.add_days(14));
  EXPECT_FALSE(current_fine_manager->is_accepted(&p, 1, FINE_VIOLENT));
  // Once it has run out, the violent card decides again.
  current_date = current_date.add_days(15);
  current_fine_manager->process_day();
  EXPECT_TRUE(current_fine_manager->actions().empty());
  EXPECT_TRUE(current_fine_manager->is_accepted(&p, 1, FINE_VIOLENT));
}

TEST_F(Fines, TheBoardWarnsAtItsThresholdAndSacksOnTheNextUndeservedActionWithoutReason) {
  STAFF chairman_staff = world.person(40);
  STAFF& chairman = world.world_.make_non_player(world.person(40));
  chairman.non_player->patience = 12;  // threshold (12 >> 2) + 5 = 8
  chairman.non_player->discipline = 3;
  world.club(0).chairman = &chairman;
  (void)chairman_staff;
  struct CASE {
    const char* what;
    int count_before, reason;
    bool sacked;
    int board_fall, staff_fall;
    int concern;  // news 6020's parameter, -1 none
  };
  const CASE cases[] = {
      {"below the threshold", 3, FINE_VIOLENT, false, 0, 50, -1},
      {"at the threshold", 7, FINE_NO_REASON, false, 0, 100, 1},
      {"just above, with a reason", 8, FINE_VIOLENT, false, 300, 250, 0},
      {"just above, without a reason", 8, FINE_NO_REASON, true, 0, 0, 0},
      {"well above, without a reason", 20, FINE_NO_REASON, false, 300, 250, 0},
  };
  for (const CASE& c : cases) {
    FINE_MANAGER& f = *current_fine_manager;
    f.clear_fine_count(&world.club(0));
    for (int i = 0; i < c.count_before; ++i) const_cast<std::vector<int8_t>&>(f.counts())[0]++;
    board() = MANAGER_CLUB_RECORD{};
    board().board_confidence = 4000;
    board().staff_confidence = board().long_term_confidence = 5000;
    market->departures.clear();
    posted.clear();
    STAFF& p = player(2);
    world.contract(2).grievances = 0;
    p.player->current_reputation = 100;
    f.fine_player(&p, 2, c.reason);
    EXPECT_EQ(f.fine_count(&world.club(0)), c.count_before + 1) << c.what;
    EXPECT_EQ(market->departures.size(), c.sacked ? 1u : 0u) << c.what;
    EXPECT_EQ(board().board_confidence, 4000 - c.board_fall) << c.what;
    EXPECT_EQ(board().staff_confidence, 5000 - c.staff_fall) << c.what;
    EXPECT_EQ(board().long_term_confidence, 5000 - c.staff_fall) << c.what;
    const bool concern = posted_of(6020) == 1;
    EXPECT_EQ(concern, c.concern >= 0) << c.what;
    if (concern && c.concern >= 0) {
      for (const NEWS_ITEM& item : posted) {
        if (item.type_id != 6020) continue;
        const int32_t first_concern = item.parameters[0];
        EXPECT_EQ(first_concern, c.concern) << c.what;
      }
    }
  }
}

TEST_F(Fines, AClubsCountStaysAtAHundredAndIsHalvedAndCleared) {
  FINE_MANAGER& f = *current_fine_manager;
  board().board_confidence = 9000;
  STAFF& p = player(3);
  for (int i = 0; i < 110; ++i) f.fine_player(&p, 1, FINE_NO_REASON);
  EXPECT_EQ(f.fine_count(&world.club(0)), FINE_MOST_COUNT);
  EXPECT_EQ(f.halve_fine_count(&world.club(0)), 50);
  EXPECT_EQ(f.halve_fine_count(nullptr), 0);
  f.clear_fine_count(&world.club(0));
  EXPECT_EQ(f.fine_count(&world.club(0)), 0);
}

TEST_F(Fines, EveryActionRunOutAndEveryDueFollowUpGoesTheSameEveningAndANewAssistantKeepsQuiet) {
  FINE_MANAGER& f = *current_fine_manager;
  STAFF& a = player(4);
  STAFF& b = player(5);
  STAFF& quiet = player(6);
  STAFF& speaks = player(11);
  board().board_confidence = 9000;
  f.fine_player(&a, 1, FINE_NO_REASON);
  f.fine_player(&b, 1, FINE_NO_REASON);
  ASSERT_EQ(f.actions().size(), 2u);
  std::vector<uint8_t> bytes = f.save_bytes();
  // Two follow-ups due on the evening 8 days on: an assistant of 30 days says nothing, one of 31
  // days comments.
  const DATE evening = current_date.add_days(8);
  quiet.club_joined = evening.subtract_days(30);
  speaks.club_joined = evening.subtract_days(31);
  const int32_t two = 2;
  std::memcpy(&bytes[bytes.size() - 4], &two, 4);
  for (const STAFF* assistant : {&quiet, &speaks}) {
    const FINE_FOLLOW_UP up{assistant->id, a.id, FINE_WEAR_DOWN, current_date};
    const auto* raw = reinterpret_cast<const uint8_t*>(&up);
    bytes.insert(bytes.end(), raw, raw + sizeof up);
  }
  ASSERT_TRUE(f.read_entry(bytes.data(), bytes.size()));
  posted.clear();
  current_date = evening;
  f.process_day();
  EXPECT_TRUE(f.actions().empty());
  EXPECT_TRUE(f.follow_ups().empty());
  ASSERT_EQ(posted_of(5012), 1);
  const int32_t commenting = posted[0].parameters[0];
  EXPECT_EQ(commenting, speaks.id);
}

TEST_F(Fines, TheEntryReadsBackByteForByteAndRefusesDamage) {
  FINE_MANAGER& f = *current_fine_manager;
  board().board_confidence = 9000;
  f.fine_player(&player(7), 3, FINE_VIOLENT);
  const std::vector<uint8_t> bytes = f.save_bytes();
  FINE_MANAGER copy(nullptr);
  ASSERT_TRUE(copy.read_entry(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
  const size_t clubs_at = 4 + sizeof(FINE_RECORD);
  struct DAMAGE {
    const char* what;
    size_t at;
    int32_t value;
  };
  const DAMAGE damages[] = {{"a club count not the game's", clubs_at, db_club_count - 1},
                            {"an action of a player beyond the table", 4, db_staff_count},
                            {"more actions than the bytes hold", 0, 1000},
                            {"a negative follow-up count", bytes.size() - 4, -1}};
  for (const DAMAGE& d : damages) {
    std::vector<uint8_t> bad = bytes;
    std::memcpy(&bad[d.at], &d.value, 4);
    EXPECT_FALSE(copy.read_entry(bad.data(), bad.size())) << d.what;
  }
  std::vector<uint8_t> bad = bytes;
  bad[4 + 4] = 9;  // a reason beyond 5
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  bad.push_back(0);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
}

// ---- the texts ----

NEWS_ITEM reaction_item(const STAFF& p, int reason, int reaction, bool warning) {
  NEWS_ITEM item(3014, 0);
  item.parameters[0] = p.id;
  item.parameters[1] = p.first_name ? p.first_name->id : -1;
  item.parameters[2] = p.second_name ? p.second_name->id : -1;
  item.parameters[3] = p.common_name ? p.common_name->id : -1;
  item.parameters[4] = reason;
  item.parameters[5] = reaction;
  item.parameters[8] = warning;
  return item;
}

std::string text_of(const NEWS_ITEM& item, int full, const STAFF* reader) {
  COMP_TEXT out;
  EXPECT_EQ(news_text(&item, reader, &out, full, 0), 1);
  return out.text();
}

TEST_F(Fines, TheReactionTextsFollowTheReactionTheReasonAndTheFlags) {
  STAFF& p = player(8);
  const STAFF* reader = &world.world_.human_manager(0);
  struct CASE {
    int reason, reaction;
    bool warning;
    int flag, flag_value;  // a parameter set before the text is written (0: none)
    const char* headline;
    const char* body;
  };
  const CASE cases[] = {
      {FINE_VIOLENT, FINE_ACCEPTED, true, 0, 0, " accepts his warning", " has accepted his warning without comment."},
      {FINE_VIOLENT, FINE_ACCEPTED, false, 0, 0, " accepts his fine", " has accepted his fine for violent conduct without comment."},
      {FINE_DISMISSAL, FINE_ACCEPTED, true, 7, 1, " accepts his warning",
       " has grudgingly accepted that he deserved an official warning for his dismissal."},
      {FINE_DISMISSAL, FINE_ACCEPTED, false, 0, 0, " accepts his fine", " has accepted that he deserved the fine for his dismissal."},
      {FINE_UNPROFESSIONAL, FINE_ACCEPTED, true, 11, FINE_MORE_PROFESSIONAL, " accepts his warning",
       "He has indicated a willingness to improve his behaviour in future."},
      {FINE_POOR_PERFORMANCE, FINE_ACCEPTED, false, 0, 0, " accepts his fine",
       " has accepted the fine for his poor performance without comment."},
      {FINE_NO_REASON, FINE_UNFAIR, true, 0, 0, " feels warning was harsh", " feels your official warning for no reason was unfair."},
      {FINE_REASON_ABSENT, FINE_UNFAIR, false, 0, 0, " feels fine was unfair", " feels that his fine for no reason was unfair."},
      {FINE_POOR_PERFORMANCE, FINE_UNFAIR, false, 9, 1, " feels fine was unfair",
       " is shocked that you have fined him for poor performance. He believes that this fine is totally undeserved and feels you are trying to force him out of the club."},
      {FINE_VIOLENT, FINE_UNREST, false, 6, 0, "Players protest over ",
       "The fine you imposed on "},
      {FINE_VIOLENT, FINE_UNREST, true, 6, 1, " warning",
       "Several team members have commented that they feel that the official warning given to "},
  };
  for (const CASE& c : cases) {
    NEWS_ITEM item = reaction_item(p, c.reason, c.reaction, c.warning);
    if (c.flag) item.parameters[c.flag] = c.flag_value;
    EXPECT_NE(text_of(item, 0, reader).find(c.headline), std::string::npos) << c.headline;
    EXPECT_NE(text_of(item, 1, reader).find(c.body), std::string::npos) << text_of(item, 1, reader);
  }
  // Leaving and not needed: the leaving sentence wins.
  NEWS_ITEM item = reaction_item(p, FINE_UNPROFESSIONAL, FINE_UNFAIR, false);
  item.parameters[9] = item.parameters[10] = 1;
  EXPECT_NE(text_of(item, 1, reader).find("because he is leaving the club in the near future."), std::string::npos);
}

TEST_F(Fines, TheBoardAndTheAssistantSpeakInTheirOwnWords) {
  const STAFF* reader = &world.world_.human_manager(0);
  NEWS_ITEM board_item(6020, 0);
  EXPECT_EQ(text_of(board_item, 0, reader), "The board make concerns known");
  EXPECT_NE(text_of(board_item, 1, reader).find("If you continue to disregard"), std::string::npos);
  board_item.parameters[0] = 1;
  EXPECT_NE(text_of(board_item, 1, reader).find("more lenient stance"), std::string::npos);
  STAFF& assistant = player(9);
  STAFF& p = player(10);
  NEWS_ITEM item(5012, 0);
  const NEWS_ITEM a = reaction_item(assistant, 0, 0, false), b = reaction_item(p, 0, 0, false);
  for (int k = 0; k < 4; ++k) {
    item.parameters[k] = a.parameters[k];
    item.parameters[4 + k] = b.parameters[k];
  }
  item.parameters[8] = FINE_WEAR_DOWN;
  const std::string headline = text_of(item, 0, reader);
  EXPECT_NE(headline.find(" pleased by "), std::string::npos);
  EXPECT_NE(headline.find(" reaction"), std::string::npos);
  char first[200], second[200];
  staff_name(&assistant, first, sizeof first, 5);
  staff_name(&p, second, sizeof second, 5);
  EXPECT_NE(headline.find(first), std::string::npos) << headline;
  EXPECT_NE(headline.find(second), std::string::npos) << headline;
  item.parameters[9] = 1;
  EXPECT_NE(text_of(item, 1, reader).find("first one into training this morning."), std::string::npos);
  item.parameters[8] = FINE_WEAR_UP;
  EXPECT_NE(text_of(item, 0, reader).find(" can't handle the pressure"), std::string::npos);
}

}  // namespace
