// The idle clubs' behind-the-scenes matches: their groups by reputation, the saved entry and its
// hostile forms, and a day's matches in a whole game (who plays, who rests, and June and July).
#include "code/match_day/simulated_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/modules.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

// A world of `clubs` idle clubs, club c of reputation c + 1.
struct IdleWorld {
  explicit IdleWorld(int clubs) : world(test::SmallWorld::Sizes{.clubs = clubs}) {
    for (int c = 0; c < clubs; ++c) world.club(c).reputation = static_cast<int16_t>(c + 1);
    utils_seed_random(3);
    test::take_message_boxes();
  }
  test::SmallWorld world;
};

std::vector<int> sizes_of(const SIMULATED_STATS& s) {
  std::vector<int> sizes;
  for (int g = 0; g < s.group_count(); ++g) sizes.push_back(s.group(g).count);
  return sizes;
}

TEST(SimulatedGroups, FifteenOrSixteenIdleClubsAGroupTheMostReputableFirst) {
  struct Case {
    int clubs;
    std::vector<int> sizes;
    size_t boxes;
  };
  // Too few clubs to fill every group with 15 make fewer groups (none below 15), never a box.
  std::vector<Case> cases = {{33, {16, 16}, 0}, {29, {16}, 0}, {15, {15}, 0}, {14, {}, 0},
                             {16, {16}, 0}, {0, {}, 0}, {480, std::vector<int>(30, 16), 0}};
  std::vector<int> odd(15, 15);
  odd.insert(odd.end(), 16, 16);
  cases.push_back({481, odd, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clubs);
    IdleWorld idle(c.clubs);
    SIMULATED_STATS stats(nullptr);
    EXPECT_EQ(sizes_of(stats), c.sizes);
    EXPECT_EQ(test::take_message_boxes().size(), c.boxes);
    if (c.clubs == 33) {
      // Fewer than 150 clubs are not mixed: the first group holds the 15 most reputable.
      std::set<int32_t> first(stats.group(0).club_ids, stats.group(0).club_ids + 15);
      for (int32_t id = 18; id < 33; ++id) EXPECT_EQ(first.count(id), 1u) << id;
    }
  }
  // National sides are never idle.
  IdleWorld idle(4);
  EXPECT_FALSE(simulated_stats_idle_club(&idle.world.national_side(0)));
  EXPECT_TRUE(simulated_stats_idle_club(&idle.world.club(0)));
}

TEST(SimulatedGroups, TheSavedEntryAndItsHostileForms) {
  test::TempFolder folder;
  IdleWorld idle(40);
  SIMULATED_STATS stats(nullptr);
  const std::string archive = folder.file("game.sav");
  ASSERT_TRUE(stats.save_to_disk(archive.c_str()));
  const std::string bytes = test::archive_entry_bytes(archive, "simulated_stats.dat");
  ASSERT_EQ(bytes.size(), 4u + 68u * 2);
  SIMULATED_STATS loaded(archive.c_str());
  ASSERT_TRUE(loaded.save_to_disk(folder.file("again.sav").c_str()));
  EXPECT_EQ(test::archive_entry_bytes(folder.file("again.sav"), "simulated_stats.dat"), bytes);

  auto put_int = [](std::string& s, size_t at, int32_t v) { std::memcpy(&s[at], &v, 4); };
  struct Case {
    const char* what;
    void (*change)(std::string&, decltype(put_int)&);
  };
  const Case cases[] = {
      {"a group count beyond the groups", [](std::string& s, auto& put) { put(s, 0, 4); }},
      {"a negative group count", [](std::string& s, auto& put) { put(s, 0, -1); }},
      {"17 clubs in a group", [](std::string& s, auto& put) { put(s, 4, 17); }},
      {"a negative club count", [](std::string& s, auto& put) { put(s, 4, -3); }},
      {"a club id past the table", [](std::string& s, auto& put) { put(s, 8, 1000000); }},
      {"a national side", [](std::string& s, auto& put) { put(s, 8, db_main_national_side_id(0)); }},
      {"short", [](std::string& s, auto&) { s.pop_back(); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string hostile = bytes;
    c.change(hostile, put_int);
    const std::string path = folder.file("bad" + std::to_string(n++) + ".sav");
    test::write_archive_entry(path, "simulated_stats.dat", hostile);
    SIMULATED_STATS probe(nullptr);
    EXPECT_FALSE(probe.load_from_disk(path.c_str()));
    EXPECT_EQ(probe.group_count(), 0);
    SIMULATED_STATS rebuilt(path.c_str());  // a game's load builds the groups afresh
    EXPECT_EQ(sizes_of(rebuilt), (std::vector<int>{16, 16}));
  }
}

// ---- A day's matches in a whole game ----

std::vector<std::pair<int32_t, int32_t>>* pairs = nullptr;
int lent = 0, taken_back = 0;  // temporary players lent to the matches and taken back

void record_pair(FIXTURE* f, MATCH_RECORD* record) {
  EXPECT_EQ(f->comp_id, SIMULATED_COMP);
  EXPECT_EQ(f->comp, nullptr);
  EXPECT_EQ(record->home_id, f->home_id);
  EXPECT_NE(record->teams[0].goals, FIXTURE_NOT_PLAYED);
  pairs->push_back({f->home_id, f->away_id});
}

class SimulatedDayTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    utils_seed_random(11);  // the groups of the day, whatever ran before in the process
    ASSERT_EQ(new_game(0), 1);
    ASSERT_NE(simulated_stats_data, nullptr);
    ASSERT_GT(simulated_stats_data->group_count(), 7);
    pairs = &pairs_;
    match_day_services.player_stats = record_pair;
    match_day_services.add_virtual_players = [](FIXTURE* f, int mode, int) {
      EXPECT_EQ(mode, -2);
      EXPECT_EQ(f->comp_id, SIMULATED_COMP);
      ++lent;
    };
    match_day_services.remove_virtual_players = [](FIXTURE*) { ++taken_back; };
    lent = taken_back = 0;
  }
  void TearDown() override {
    match_day_services = MATCH_DAY_SERVICES{};
    game_services.away_with_national_squad = nullptr;
    pairs = nullptr;
  }
  // The first group whose turn the date is.
  const SIMULATED_GROUP& group_of_the_day() const { return simulated_stats_data->group(current_date.day % 7); }

  std::vector<std::pair<int32_t, int32_t>> pairs_;
};

TEST_F(SimulatedDayTest, IdleClubsOfTheDaysGroupsPlayButNotNearTheirOwnFixturesNorInJuneOrJuly) {
  current_date = DATE::from_day_month_year(12, 8, 2001);  // September
  simulated_stats_data->play_day();  // the day's exchange first, so take the groups after one day
  pairs_.clear();
  lent = taken_back = 0;
  current_date = current_date.add_days(7);
  // A club of today's group gets a friendly tomorrow: it rests today.
  const SIMULATED_GROUP& group = group_of_the_day();
  ASSERT_GT(group.count, 2);
  CLUB* busy = &db_clubs[group.club_ids[0]];
  FIXTURE tomorrow;
  tomorrow.comp_id = named_index::FRIENDLY;
  tomorrow.comp = &db_club_comps[named_index::FRIENDLY];
  tomorrow.home = busy;
  tomorrow.home_id = busy->id;
  tomorrow.away = &db_clubs[group.club_ids[1]];
  tomorrow.away_id = group.club_ids[1];
  fixture_set_date(&tomorrow, current_date.add_days(1));
  tomorrow.time_slot = 1;
  ASSERT_EQ(fixture_calendar->store_fixture(tomorrow), 1);

  simulated_stats_data->play_day();
  EXPECT_GT(simulated_stats_data->matches_played(), 0);
  EXPECT_EQ(static_cast<int>(pairs_.size()), simulated_stats_data->matches_played());
  std::set<int32_t> played;
  for (const auto& [home, away] : pairs_) {
    EXPECT_TRUE(simulated_stats_idle_club(&db_clubs[home]));
    EXPECT_TRUE(simulated_stats_idle_club(&db_clubs[away]));
    EXPECT_TRUE(played.insert(home).second && played.insert(away).second) << "a club plays once a day";
  }
  EXPECT_EQ(played.count(busy->id), 0u);
  EXPECT_EQ(played.count(tomorrow.away_id), 0u);
  EXPECT_EQ(lent, simulated_stats_data->matches_played());
  EXPECT_EQ(taken_back, lent);

  // A week on, the same groups' turn: with every player away with a national squad nobody plays.
  const auto squads_away = game_services.away_with_national_squads;
  game_services.away_with_national_squad = [](const STAFF*, const DATE&, const CLUB*) { return true; };
  game_services.away_with_national_squads = [](STAFF* const*, int count, const DATE&, const CLUB*, bool* away) {
    std::fill(away, away + count, true);
  };
  pairs_.clear();
  current_date = current_date.add_days(7);
  simulated_stats_data->play_day();
  EXPECT_EQ(simulated_stats_data->matches_played(), 0);
  game_services.away_with_national_squad = nullptr;
  game_services.away_with_national_squads = squads_away;

  for (int month : {5, 6}) {
    pairs_.clear();
    current_date = DATE::from_day_month_year(10, month, 2002);
    simulated_stats_data->play_day();
    EXPECT_EQ(simulated_stats_data->matches_played(), 0) << month;
    EXPECT_TRUE(pairs_.empty());
  }
}

// The clubs the first simulated match of the day books for a friendly tomorrow (those of every
// group that plays after the match's own the same day), once.
std::set<int32_t>* booked = nullptr;

void book_friendly(int32_t home, int32_t away) {
  FIXTURE tomorrow;
  tomorrow.comp_id = named_index::FRIENDLY;
  tomorrow.comp = &db_club_comps[named_index::FRIENDLY];
  tomorrow.home = &db_clubs[home];
  tomorrow.home_id = home;
  tomorrow.away = &db_clubs[away];
  tomorrow.away_id = away;
  fixture_set_date(&tomorrow, current_date.add_days(1));
  tomorrow.time_slot = 1;
  ASSERT_EQ(fixture_calendar->store_fixture(tomorrow), 1);
  booked->insert(home);
  booked->insert(away);
}

// The groups' turn (the day's remainder by 7) of the day played below: with this world and seed,
// clubs of a group after the first to play field sides that day, unless booked.
constexpr int PLAYING_TURN = 1;

bool in_group(const SIMULATED_GROUP& g, int32_t id) { return std::count(g.club_ids, g.club_ids + g.count, id) > 0; }

void record_and_book(FIXTURE* f, MATCH_RECORD* record) {
  record_pair(f, record);
  if (!booked->empty()) return;
  bool later = false;
  for (int n = 0; n < simulated_stats_data->group_count(); ++n) {
    const SIMULATED_GROUP& g = simulated_stats_data->group(n);
    if (n % 7 != current_date.day % 7) continue;
    if (later)
      for (int k = 0; k < g.count; ++k) book_friendly(g.club_ids[k], g.club_ids[(k + 1) % g.count]);
    later = later || in_group(g, f->home_id);
  }
}

// A fixture the calendar gets while the day's matches are played counts for the groups that play
// after it: a friendly of tomorrow, booked by the day's first match for every club of the groups
// that play after its own, rests them all (the day's other matches are its own group's).
TEST_F(SimulatedDayTest, AFixtureBookedDuringTheDayRestsTheClubsOfTheLaterGroups) {
  current_date = DATE::from_day_month_year(12, 8, 2001);  // September
  while (current_date.day % 7 != PLAYING_TURN) current_date = current_date.add_days(1);
  std::set<int32_t> booked_here;
  booked = &booked_here;
  match_day_services.player_stats = record_and_book;
  simulated_stats_data->play_day();
  booked = nullptr;
  ASSERT_GT(simulated_stats_data->matches_played(), 1);
  EXPECT_GT(booked_here.size(), 0u);
  const SIMULATED_GROUP* first = nullptr;
  for (int n = 0; n < simulated_stats_data->group_count() && !first; ++n)
    if (in_group(simulated_stats_data->group(n), pairs_.front().first)) first = &simulated_stats_data->group(n);
  ASSERT_NE(first, nullptr);
  for (const auto& [home, away] : pairs_) {
    EXPECT_EQ(booked_here.count(home) + booked_here.count(away), 0u) << home << " v " << away << " booked tomorrow";
    EXPECT_TRUE(in_group(*first, home) && in_group(*first, away)) << home << " v " << away << " of a later group";
  }
}

}  // namespace
