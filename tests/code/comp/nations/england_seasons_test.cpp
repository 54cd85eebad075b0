// England's pyramid over two whole seasons of the game's loop on the small world, with and without
// the extra leagues: at each season change the clubs move as the fates say, the play-offs pair the
// specified places and promote their winner, every division keeps its size and no club plays two
// matches on one date. Every cup fills its entries on its day, plays to a winner that the history
// records and starts again. A game saved mid-season plays on as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/nations/england/england.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/game/modules.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/season_run.h"

namespace {

using namespace named_index;

const int32_t* const PYRAMID[] = {&ENGLISH_PREMIER_DIVISION, &ENGLISH_FIRST_DIVISION, &ENGLISH_SECOND_DIVISION,
                                  &ENGLISH_THIRD_DIVISION, &ENGLISH_CONFERENCE};
constexpr int SIZES[] = {20, 24, 24, 24, 22};
constexpr int CONFERENCE = 4;
constexpr int16_t FIRST_LEG = 3;  // a first leg's round code is its round's plus 3

// One division's table as the season ends: clubs in table order with their fates, and the clubs
// of its play-off stage in entry order with the stage's winner.
struct DIVISION_END {
  std::vector<CLUB*> clubs;
  std::vector<uint8_t> fates;
  std::vector<CLUB*> playoff;
  CLUB* playoff_winner = nullptr;
};

DIVISION_END end_of(LEAGUE* league) {
  DIVISION_END end;
  for (int i = 0; league && league->table && i < league->team_count; ++i) {
    end.clubs.push_back(league->table[i].club);
    end.fates.push_back(league->table[i].fate);
  }
  auto* stage = league && league->last_stage >= 0 ? dynamic_cast<CUP*>(league->next_stages[0]) : nullptr;
  for (int i = 0; stage && i < stage->team_count; ++i) {
    end.playoff.push_back(stage->entries[i].club);
    if (stage->entries[i].fate == CUP_FATE_WINNER) end.playoff_winner = stage->entries[i].club;
  }
  return end;
}

CLUB_COMP* record(int level) { return &db_club_comps[*PYRAMID[level]]; }

bool moves_up(uint8_t fate) { return fate == FATE_PROMOTED || fate == FATE_CHAMPIONS; }

// England's cups: the clubs each fills (the lower-league trophy's in each section).
struct ENGLISH_CUP {
  const int32_t* index;
  int clubs;
  bool extra_leagues_only;
};
const ENGLISH_CUP CUPS[] = {{&ENGLISH_FA_CUP, 152, false},
                            {&ENGLISH_LEAGUE_CUP, 92, false},
                            {&ENGLISH_AUTOGLASS_TROPHY, 28, false},
                            {&ENGLISH_CHARITY_SHIELD, 2, false},
                            {&ENGLISH_FA_TROPHY, 32, true}};
constexpr int CUP_COUNT = 5;

CUP* running_cup(int c) { return cup_cast(comp_table_get(*CUPS[c].index)); }

// The clubs the cup holds (both sections of the lower-league trophy), or 0 while any place is empty.
int filled(CUP* cup) {
  int clubs = 0;
  for (int s = -1; cup && s <= cup->last_stage && s < 1; ++s) {
    CUP* part = cup_cast(cup->get_stage(s));
    for (int i = 0; part && part->entries && i < part->team_count; ++i) {
      if (!part->entries[i].club) return 0;
      ++clubs;
    }
  }
  return clubs;
}

// The winner of the cup's season: its final's entry that won.
CLUB* winner_of(CUP* cup) {
  CUP* final = cup && cup->stage_count > 1 && cup->has_stage(1) ? cup_cast(cup->get_stage(1)) : cup;
  for (int i = 0; final && final->entries && i < final->team_count; ++i)
    if (final->entries[i].fate == CUP_FATE_WINNER) return final->entries[i].club;
  return nullptr;
}

class EnglandSeasonsTest : public test::EnglandWorldTest {
 protected:
  bool cup_runs(int c) const { return extra_ || !CUPS[c].extra_leagues_only; }

  // After every time slot: the most clubs each cup has held this season.
  void watch_cups() {
    for (int c = 0; c < CUP_COUNT; ++c)
      if (CUP* cup = running_cup(c); cup && cup->active) most_filled_[c] = std::max(most_filled_[c], filled(cup));
    // The FA cup waits with its places empty until the evening of 3 October fills them.
    if (time_of_day != 0) return;
    CUP* fa = running_cup(0);
    if (current_date == DATE::from_day_month_year(3, 9, current_date.year)) {
      EXPECT_EQ(fa->active, 0);
      EXPECT_EQ(fa->team_count, 152);
      EXPECT_EQ(filled(fa), 0);
    }
    if (current_date == DATE::from_day_month_year(4, 9, current_date.year)) {
      EXPECT_EQ(fa->active, 1);
      EXPECT_EQ(filled(fa), 152);
      ++fa_cup_days_;
    }
  }

  void snapshot_cups() {
    for (int c = 0; c < CUP_COUNT; ++c) {
      CUP* cup = running_cup(c);
      if (!cup_runs(c)) {
        EXPECT_EQ(cup, nullptr) << c;
        continue;
      }
      ASSERT_NE(cup, nullptr) << c;
      EXPECT_TRUE(cup->is_finished(1, 1)) << c;
      winners_[c] = winner_of(cup);
    }
  }

  // Each cup filled its places, played to a winner that the history keeps, and started again.
  void check_cups() {
    for (int c = 0; c < CUP_COUNT; ++c) {
      if (!cup_runs(c)) continue;
      SCOPED_TRACE(testing::Message() << "cup " << c);
      CUP* cup = running_cup(c);
      const int sections = c == 2 ? 2 : 1;
      EXPECT_EQ(most_filled_[c], CUPS[c].clubs * sections);
      ASSERT_NE(winners_[c], nullptr);
      EXPECT_EQ(comp_history_find(cup->comp_record, 0), winners_[c]);
      EXPECT_EQ(cup->season, current_date.year);
      EXPECT_FALSE(cup->is_finished(1, 1));
      EXPECT_EQ(cup->team_count, CUPS[c].clubs);
      // The FA cup and the league cup wait for their day with their places empty.
      EXPECT_EQ(filled(cup) == 0, c <= 1);
      most_filled_[c] = 0;
      winners_[c] = nullptr;
    }
  }

  int levels() const { return extra_ ? 5 : 4; }

  void snapshot() {
    for (int level = 0; level < 5; ++level) ends_[level] = end_of(league_of(*PYRAMID[level]));
  }

  // The moves between two neighbouring divisions as the fates of their final tables say.
  void check_exchange(int upper, int lower) {
    SCOPED_TRACE(testing::Message() << "levels " << upper << "/" << lower);
    const DIVISION_END& up = ends_[upper];
    const DIVISION_END& down = ends_[lower];
    int relegated = 0, promoted = 0;
    for (size_t i = 0; i < up.clubs.size(); ++i) {
      if (up.fates[i] != FATE_RELEGATED) continue;
      ++relegated;
      EXPECT_EQ(up.clubs[i]->division, record(lower)) << up.clubs[i]->name;
    }
    for (size_t i = 0; i < down.clubs.size(); ++i) {
      if (!moves_up(down.fates[i])) continue;
      ++promoted;
      EXPECT_EQ(down.clubs[i]->division, record(upper)) << down.clubs[i]->name;
    }
    const int expected_promoted[] = {0, 3, 3, 4, 1};
    EXPECT_EQ(promoted, expected_promoted[lower]);
    EXPECT_EQ(relegated, promoted);
  }

  // The play-off clubs are the specified places, the winner's row went up, the others stayed.
  void check_playoffs(int level) {
    SCOPED_TRACE(testing::Message() << "play-offs of level " << level);
    const DIVISION_END& end = ends_[level];
    const std::vector<int> places = level == 3 ? std::vector<int>{7, 4, 6, 5} : std::vector<int>{6, 3, 5, 4};
    ASSERT_EQ(end.playoff.size(), places.size());
    for (size_t k = 0; k < places.size(); ++k) EXPECT_EQ(end.playoff[k], end.clubs[places[k] - 1]);
    ASSERT_NE(end.playoff_winner, nullptr);
    // The semi-finals pair the entries in order, the lower-placed club at home in the first leg;
    // the later semi-final is reversed when its home club shares a ground with the earlier one's
    // home club, or its away club with the earlier one's away club: two clubs of one ground are
    // never at home on the same day.
    const std::vector<CLUB*>& e = end.playoff;
    const auto same_ground = [](const CLUB* a, const CLUB* b) { return a->stadium && a->stadium == b->stadium; };
    const auto leg = [](const CLUB* home, const CLUB* away) { return std::string(home->name) + " v " + away->name; };
    const bool reversed = same_ground(e[0], e[2]) || same_ground(e[1], e[3]);
    std::vector<std::string> expected = {leg(e[0], e[1]), reversed ? leg(e[3], e[2]) : leg(e[2], e[3])};
    std::vector<std::string> played;
    for (const auto& [home, away] : first_legs_[level]) played.push_back(leg(home, away));
    std::sort(expected.begin(), expected.end());
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, expected);
    first_legs_[level].clear();
    for (int place : places) {
      CLUB* club = end.clubs[place - 1];
      const bool winner = club == end.playoff_winner;
      EXPECT_EQ(end.fates[place - 1], winner ? FATE_PROMOTED : FATE_SAFE) << club->name;
      EXPECT_EQ(club->division, record(winner ? level - 1 : level)) << club->name;
    }
  }

  // The conference's champions went up behind the third's relegated club, or were refused and
  // the third's last club stayed. Without the conference one club of its division came up.
  void check_conference_exchange() {
    CLUB* last = ends_[3].clubs.back();
    if (last->division == record(3)) {
      ++refused_;
      if (extra_) {
        EXPECT_EQ(ends_[CONFERENCE].clubs.front()->division, record(CONFERENCE));
      }
      return;
    }
    if (extra_) return check_exchange(3, CONFERENCE);
    EXPECT_EQ(last->division, record(CONFERENCE));
    int from_conference = 0;
    for (int32_t i = 0; i < db_club_count; ++i)
      from_conference += db_clubs[i].division == record(3) && db_clubs[i].last_division == record(CONFERENCE) ? 1 : 0;
    EXPECT_EQ(from_conference, 1);
  }

  void check_turn() {
    for (int level = 0; level + 1 < 4; ++level) check_exchange(level, level + 1);
    for (int level = 1; level <= 3; ++level) check_playoffs(level);
    check_conference_exchange();
    if (extra_) {
      // Three relegated conference clubs went down to the non-league divisions.
      const DIVISION_END& conference = ends_[CONFERENCE];
      int down = 0;
      for (size_t i = 0; i < conference.clubs.size(); ++i)
        if (conference.fates[i] == FATE_RELEGATED) {
          ++down;
          EXPECT_NE(conference.clubs[i]->division, record(CONFERENCE)) << conference.clubs[i]->name;
          EXPECT_NE(conference.clubs[i]->division, nullptr) << conference.clubs[i]->name;
        }
      EXPECT_EQ(down, 3);
    }
    for (int level = 0; level < levels(); ++level) {
      LEAGUE* league = league_of(*PYRAMID[level]);
      ASSERT_NE(league, nullptr);
      EXPECT_EQ(league->team_count, SIZES[level]) << level;
      EXPECT_EQ(clubs_in(record(level)), SIZES[level]) << level;
      EXPECT_EQ(league->last_stage, -1);
      EXPECT_EQ(league->season, current_date.year);
    }
    ++turns_checked_;
  }

  void play_two_seasons() {
    std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
    int league_matches = 0, cup_matches = 0;
    test::SEASON_WATCH watch;
    watch.before_turn = [this] {
      snapshot();
      snapshot_cups();
    };
    watch.after_turn = [this] {
      check_turn();
      check_cups();
    };
    watch.stop = [this] {
      watch_cups();
      return false;
    };
    watch.played = [&](const FIXTURE& f) {
      int english_level = -1;
      for (int level = 0; level < 5; ++level)
        if (f.comp == record(level)) english_level = level;
      bool english_cup = false;
      for (const ENGLISH_CUP& cup : CUPS) english_cup = english_cup || f.comp == &db_club_comps[*cup.index];
      if (english_cup) {
        ++cup_matches;
        for (const CLUB* club : {f.home, f.away})
          EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
      }
      if (english_level < 0) return;
      if (f.stage_index == 0 && f.round_code == CUP_CODE_SEMI_FINAL + FIRST_LEG)
        first_legs_[english_level].push_back({f.home, f.away});
      ++league_matches;
      for (const CLUB* club : {f.home, f.away})
        EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
    };
    ASSERT_EQ(test::play_seasons(default_nation, 2, 800, watch), 2);
    EXPECT_EQ(turns_checked_, 2);
    EXPECT_GT(league_matches, 2000);
    EXPECT_GT(cup_matches, 2 * (151 + 91 + 55 + 1));
    EXPECT_EQ(fa_cup_days_, 2);
  }

  DIVISION_END ends_[5];
  int most_filled_[CUP_COUNT] = {};
  int fa_cup_days_ = 0;
  CLUB* winners_[CUP_COUNT] = {};
  std::vector<std::pair<const CLUB*, const CLUB*>> first_legs_[5];
  int turns_checked_ = 0;
  int refused_ = 0;
};

TEST_F(EnglandSeasonsTest, TwoSeasonsWithTheConference) {
  new_england_game(true);
  const int entry = key_nation_find_entry(default_nation);
  ASSERT_GE(entry, 0);
  EXPECT_EQ(key_nation_table[entry].comp_count, 10);
  EXPECT_EQ(league_of(ENGLISH_THIRD_DIVISION)->comp_below, ENGLISH_CONFERENCE);
  play_two_seasons();
}

TEST_F(EnglandSeasonsTest, TwoSeasonsWithoutTheConference) {
  new_england_game(false);
  const int entry = key_nation_find_entry(default_nation);
  ASSERT_GE(entry, 0);
  EXPECT_EQ(key_nation_table[entry].comp_count, 8);
  EXPECT_EQ(league_of(ENGLISH_CONFERENCE), nullptr);
  EXPECT_EQ(league_of(ENGLISH_THIRD_DIVISION)->comp_below, -1);
  play_two_seasons();
}

// A division as a loaded game must find it again: season, rules, table figures and calendar.
std::string division_state(int level) {
  LEAGUE* league = league_of(*PYRAMID[level]);
  if (!league) return "none";
  std::string state = std::to_string(league->season) + " " + std::to_string(league->team_count) + " " +
                      std::to_string(league->match_days) + " " + std::to_string(league->promoted_places) + " " +
                      std::to_string(league->playoff_up_places) + " " + std::to_string(league->relegated_places) +
                      " " + std::to_string(league->comp_below) + " " + std::to_string(league->stage_count) + "\n";
  for (int i = 0; league->table && i < league->team_count; ++i) {
    const LEAGUE_TABLE_ROW& row = league->table[i];
    state += std::string(row.club->name) + " " + std::to_string(row.total.played) + " " +
             std::to_string(row.total.points) + " " + std::to_string(row.total.goals_for) + "\n";
  }
  for (int i = 0; league->schedule && i < league->match_days; ++i)
    state += std::to_string(league->schedule[i].day) + "/" + std::to_string(league->schedule[i].year_offset) + " ";
  return state;
}

// A loaded game rebuilds nothing: every division comes back from its working file as it was
// saved, and plays on as the unsaved game does, match for match.
TEST_F(EnglandSeasonsTest, AGameSavedMidSeasonPlaysOnAsItWould) {
  new_england_game(true);
  test::play_slots(3 * 80, {});  // into the season
  ASSERT_GT(league_of(ENGLISH_PREMIER_DIVISION)->table[0].total.played, 0);
  const auto pyramid = [] {
    std::string state;
    for (int level = 0; level < 5; ++level) state += division_state(level) + "\n";
    return state;
  };
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 30, 77, pyramid, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  EXPECT_GT(unsaved.results.size(), 100u);
  EXPECT_EQ(loaded.results, unsaved.results);
  EXPECT_EQ(loaded.state, unsaved.state);
  // No fixture was filed a second time: no league club plays twice on one day.
  EXPECT_FALSE(loaded.club_twice_a_day({ENGLISH_PREMIER_DIVISION, ENGLISH_FIRST_DIVISION}));
  test::take_message_boxes();
}

}  // namespace
