// Argentina's pyramid over two whole seasons of the game's loop on the small world: who goes up
// and down at each season change, the divisions' sizes, the averages rolled on, no club twice a
// day; and a game saved during the Second Promotion plays on as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/nations/argentina/arg_averages.h"
#include "code/comp/nations/argentina/argentina.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"

namespace {

using namespace named_index;

struct DIVISION_END {
  std::vector<CLUB*> clubs;
  std::vector<uint8_t> fates;
  std::map<int32_t, int> games;  // this season's games of each club's average record
  std::vector<CLUB*> lowest_averages;
  int16_t records_season = 0;
};

class ArgentinaSeasonsTest : public test::NationWorldTest {
 protected:
  static ARG_PRM* premier() { return dynamic_cast<ARG_PRM*>(division(ARGENTINE_PREMIER_DIVISION)); }
  static ARG_SECOND* second() { return dynamic_cast<ARG_SECOND*>(division(ARGENTINE_SECOND_DIVISION)); }

  static DIVISION_END end_of(NATION_LEAGUE* league) {
    DIVISION_END end;
    for (int i = 0; league->table && i < league->team_count; ++i) {
      end.clubs.push_back(league->table[i].club);
      end.fates.push_back(league->table[i].fate);
    }
    ARG_AVERAGES records(*league);
    for (int i = 0; i < records.count(); ++i) {
      const COMP_AGGREGATE_ENTRY& e = league->aggregate_entries[i];
      end.games[+e.club_id] = e.seasons[2].games;
    }
    end.lowest_averages = {records.club_at(records.count() - 2), records.club_at(records.count() - 1)};
    end.records_season = records.count() > 0 ? league->aggregate_entries[0].season : 0;
    return end;
  }

  // The winners of the promotion knock-outs: the Second Promotion's, then the Third's and Fourth's.
  static std::vector<CLUB*> knock_out_winners(ARG_SECOND* sec) {
    std::vector<CLUB*> winners;
    for (int s = ARG_SECOND::SECOND_PROMOTION; s <= ARG_SECOND::FOURTH_PROMOTION; ++s) {
      CUP* cup = sec->has_stage(s) ? cup_cast(sec->get_stage(s)) : nullptr;
      EXPECT_NE(cup, nullptr) << s;
      for (int i = 0; cup && i < cup->team_count; ++i)
        if (cup->entries[i].fate == CUP_FATE_WINNER) winners.push_back(cup->entries[i].club);
    }
    return winners;
  }

  void snapshot() {
    // A game that starts in the weeks before the turn day meets a turn before its first season.
    played_ = second()->season_done != 0;
    if (!played_) return;
    premier_ = end_of(premier());
    second_ = end_of(second());
    ASSERT_EQ(second()->last_stage, ARG_SECOND::FOURTH_PROMOTION);
    winners_ = knock_out_winners(second());
    EXPECT_EQ(winners_.size(), 3u);
    for (int s = ARG_SECOND::THIRD_PROMOTION; s <= ARG_SECOND::FOURTH_PROMOTION; ++s)
      defenders_.push_back(cup_cast(second()->get_stage(s))->entries[0].club);
  }

  void check_turn() {
    if (!played_) {
      EXPECT_EQ(second()->last_stage, -1);
      EXPECT_EQ(premier()->season, current_date.year);
      return;
    }
    const CLUB_COMP* top = record_of(ARGENTINE_PREMIER_DIVISION);
    const CLUB_COMP* next = record_of(ARGENTINE_SECOND_DIVISION);
    // The two lowest averages went down, whatever their tables said.
    for (CLUB* club : premier_.lowest_averages) {
      ASSERT_NE(club, nullptr);
      EXPECT_EQ(club->division, next) << club->name;
    }
    // The second division's champions and the Second Promotion's winner went up; of each later
    // knock-out the winner is (or stays) a premier club, the loser a second-division club.
    CLUB* champions = second_.clubs[0];
    EXPECT_EQ(second_.fates[0], FATE_CHAMPIONS);
    EXPECT_EQ(champions->division, top) << champions->name;
    EXPECT_EQ(winners_[0]->division, top) << winners_[0]->name;
    for (size_t k = 1; k < winners_.size(); ++k) {
      EXPECT_EQ(winners_[k]->division, top) << winners_[k]->name;
      CLUB* defender = defenders_[k - 1];
      EXPECT_EQ(defender->division, defender == winners_[k] ? top : next) << defender->name;
    }
    // Each second-division club relegated by average left for the third division.
    int relegated = 0;
    for (size_t i = 0; i < second_.clubs.size(); ++i) {
      if (second_.fates[i] != FATE_RELEGATED) continue;
      ++relegated;
      EXPECT_EQ(second_.clubs[i]->division, record_of(ARGENTINE_THIRD_DIVISION)) << second_.clubs[i]->name;
    }
    EXPECT_EQ(relegated, 2);
    // Both divisions hold their clubs again and start afresh.
    ARG_PRM* prm = premier();
    ARG_SECOND* sec = second();
    EXPECT_EQ(prm->team_count, 20);
    EXPECT_EQ(sec->team_count, 25);
    EXPECT_EQ(clubs_in(top), 20);
    EXPECT_EQ(clubs_in(next), 25);
    EXPECT_EQ(prm->last_stage, ARG_PRM::AGGREGATE_STAGE);
    EXPECT_EQ(sec->last_stage, -1);
    EXPECT_EQ(prm->season, current_date.year);
    EXPECT_EQ(sec->season, current_date.year);
    // The averages rolled on: a club that stayed keeps this season's games as last season's; a
    // club that came in starts with an empty record.
    for (const NATION_LEAGUE* league : {static_cast<NATION_LEAGUE*>(prm), static_cast<NATION_LEAGUE*>(sec)}) {
      const DIVISION_END& before = league == prm ? premier_ : second_;
      ASSERT_EQ(league->aggregate_count, league->team_count);
      for (int i = 0; i < league->aggregate_count; ++i) {
        const COMP_AGGREGATE_ENTRY& e = league->aggregate_entries[i];
        const int32_t id = e.club_id;
        EXPECT_EQ(+e.season, before.records_season + 1);
        if (id < 0) continue;
        const CLUB* club = &db_clubs[id];
        EXPECT_EQ(club->division, league->comp_record) << club->name;
        EXPECT_EQ(+e.seasons[1].games, before.games.at(id)) << club->name;
        EXPECT_EQ(+e.seasons[2].games, 0) << club->name;
      }
    }
    defenders_.clear();
    // A whole season between the two turns: 2 x 190 premier matches, 300 league and 168 group
    // matches of the second division, 14 + 2 + 2 legs of promotion knock-outs.
    if (turns_checked_ == 1) {
      EXPECT_EQ(league_matches_.size(), 380u + 300u + 168u);
      EXPECT_EQ(knock_out_matches_.size(), 18u);
    }
    league_matches_.clear();
    knock_out_matches_.clear();
    ++turns_checked_;
  }

  DIVISION_END premier_, second_;
  std::vector<CLUB*> winners_, defenders_;
  bool played_ = false;
  int turns_checked_ = 0;
  // The matches of the season (a match played again after an abandonment counts once).
  std::set<std::tuple<int, int16_t, int32_t, int32_t>> league_matches_, knock_out_matches_;
};

TEST_F(ArgentinaSeasonsTest, TwoSeasonsOfThePyramid) {
  new_nation_game("Argentina", false);
  ASSERT_NE(premier(), nullptr);
  ASSERT_NE(second(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] { snapshot(); };
  watch.after_turn = [this] { check_turn(); };
  watch.played = [&](const FIXTURE& f) {
    if (f.comp != record_of(ARGENTINE_PREMIER_DIVISION) && f.comp != record_of(ARGENTINE_SECOND_DIVISION)) return;
    const int stage = static_cast<int8_t>(f.stage_index);
    const bool knock_out = f.comp == record_of(ARGENTINE_SECOND_DIVISION) && stage >= ARG_SECOND::SECOND_PROMOTION;
    (knock_out ? knock_out_matches_ : league_matches_).insert({stage, f.round_code, f.home_id, f.away_id});
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  // The first turn comes before the first season (the game starts in July).
  ASSERT_EQ(test::play_seasons(default_nation, 3, 800, watch), 3);
  EXPECT_EQ(turns_checked_, 2);
  test::take_message_boxes();
}

// The tables and stages a loaded game must find again.
std::string pyramid_state() {
  std::string state;
  for (int32_t index : {ARGENTINE_PREMIER_DIVISION, ARGENTINE_SECOND_DIVISION}) {
    LEAGUE* league = league_of(index);
    if (!league) return "none";
    state += std::to_string(league->season) + " stage " + std::to_string(league->last_stage) + "\n";
    for (int s = -1; s <= league->last_stage; ++s) {
      COMP* part = league->has_stage(s) ? league->get_stage(s) : nullptr;
      for (int16_t i = 0; part && i < part->participant_count(); ++i) {
        const CLUB* club = part->participant(i);
        state += std::string(club ? club->name : "-") + ":" + std::to_string(part->participant_state(i)) + " ";
        if (const LEAGUE* table = league_cast(part))
          state += std::to_string(table->table[i].total.points) + "/" + std::to_string(table->table[i].total.played) + " ";
      }
      state += "\n";
    }
    for (int i = 0; i < league->aggregate_count; ++i) {
      const COMP_AGGREGATE_ENTRY& e = league->aggregate_entries[i];
      state += std::to_string(e.club_id) + "=" + std::to_string(e.seasons[2].points) + " ";
    }
    state += "\n";
  }
  return state;
}

// Saved while the Second Promotion runs, the game plays on match for match as the unsaved one:
// through the Third and Fourth Promotion and the premier division's last days.
TEST_F(ArgentinaSeasonsTest, AGameSavedInTheSecondPromotionPlaysOnAsItWould) {
  new_nation_game("Argentina", false);
  test::SEASON_WATCH watch;
  watch.stop = [] {
    const ARG_SECOND* sec = dynamic_cast<ARG_SECOND*>(league_of(ARGENTINE_SECOND_DIVISION));
    return sec && sec->last_stage == ARG_SECOND::SECOND_PROMOTION;
  };
  test::play_seasons(default_nation, 2, 400, watch);
  ASSERT_EQ(second()->last_stage, ARG_SECOND::SECOND_PROMOTION);
  test::PLAY_ON unsaved, loaded;
  ASSERT_TRUE(test::play_on_after_load(3 * 40, 31, pyramid_state, unsaved, loaded));
  EXPECT_EQ(loaded.start_state, unsaved.start_state);
  EXPECT_EQ(loaded.results, unsaved.results);
  EXPECT_EQ(loaded.state, unsaved.state);
  EXPECT_EQ(second()->last_stage, ARG_SECOND::FOURTH_PROMOTION);
  const auto argentine = [](const std::string& result) {
    return result.find(" " + std::to_string(ARGENTINE_SECOND_DIVISION) + ":") != std::string::npos;
  };
  EXPECT_GT(std::count_if(loaded.results.begin(), loaded.results.end(), argentine), 14);
  EXPECT_FALSE(loaded.club_twice_a_day({ARGENTINE_PREMIER_DIVISION, ARGENTINE_SECOND_DIVISION}));
  test::take_message_boxes();
}

}  // namespace
