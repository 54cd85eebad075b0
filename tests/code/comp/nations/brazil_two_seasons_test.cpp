// Brazil over two whole seasons of the game's loop on the small world: the twelve states, the
// champions cup filled by their champions and the Brazilian cup each reach a recorded winner and
// start again at the season change, where the first division moves the clubs of the pyramid and
// refills the cup's list; and games saved in the period tables, in the champions cup's groups and
// in the third division's second round play on as they would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilTwoSeasonsTest : public test::NationWorldTest {
 protected:
  static BRA_REG* state(int s) { return dynamic_cast<BRA_REG*>(league_of(*BRA_STATES[s].key)); }
  static BRA_CUP* cup() { return dynamic_cast<BRA_CUP*>(comp_table_get(BRAZILIAN_CUP)); }
  static BRA_CHAMP_CUP* champions_cup() { return dynamic_cast<BRA_CHAMP_CUP*>(league_of(BRAZILIAN_CHAMPIONS_CUP)); }
  static BRA_NAT_FIRST* first() { return dynamic_cast<BRA_NAT_FIRST*>(league_of(BRAZILIAN_NATIONAL_FIRST_DIVISION)); }
  static BRA_NAT_THIRD* third() { return dynamic_cast<BRA_NAT_THIRD*>(league_of(BRAZILIAN_NATIONAL_THIRD_DIVISION)); }
  static bool brazilian(const CLUB_COMP* comp) {
    if (!comp) return false;
    for (int32_t id : {BRAZILIAN_CUP, BRAZILIAN_CHAMPIONS_CUP, BRAZILIAN_NATIONAL_FIRST_DIVISION,
                       BRAZILIAN_NATIONAL_SECOND_DIVISION, BRAZILIAN_NATIONAL_THIRD_DIVISION})
      if (comp->id == id) return true;
    for (const BRA_STATE& s : BRA_STATES)
      if (comp->id == *s.key) return true;
    return false;
  }
  static CLUB* cup_winner(COMP* comp) {
    CUP* knock_out = cup_cast(comp);
    for (int i = 0; knock_out && i < knock_out->team_count; ++i)
      if (knock_out->entries[i].fate == CUP_FATE_WINNER) return knock_out->entries[i].club;
    return nullptr;
  }

  // Just before the turn: every competition of the season has its winner.
  void season_end() {
    played_ = state(0)->placings_done != 0;
    if (!played_) return;
    for (int s = 0; s < BRA_STATE_COUNT; ++s) EXPECT_EQ(state(s)->placings_done, 1) << BRA_STATES[s].class_name;
    BRA_CHAMP_CUP* champ = champions_cup();
    ASSERT_EQ(champ->last_stage, BRA_CHAMP_CUP::KNOCK_OUT);
    champions_winner_ = cup_winner(champ->get_stage(BRA_CHAMP_CUP::KNOCK_OUT));
    EXPECT_NE(champions_winner_, nullptr);
    EXPECT_EQ(comp_history_find(champ->comp_record, 0), champions_winner_);
    BRA_CUP* bra = cup();
    EXPECT_TRUE(bra->is_finished(1, 1));
    cup_winner_ = cup_winner(bra);
    EXPECT_NE(cup_winner_, nullptr);
    EXPECT_EQ(comp_history_find(bra->comp_record, 0), cup_winner_);
  }

  // Just after it: each starts again for the new year.
  void season_start() {
    for (int s = 0; s < BRA_STATE_COUNT; ++s) {
      BRA_REG* league = state(s);
      EXPECT_EQ(league->season, current_date.year) << BRA_STATES[s].class_name;
      EXPECT_EQ(league->last_stage, -1) << BRA_STATES[s].class_name;
      EXPECT_EQ(league->team_count, BRA_STATES[s].profile.team_count) << BRA_STATES[s].class_name;
    }
    BRA_CHAMP_CUP* champ = champions_cup();
    EXPECT_EQ(champ->season, current_date.year);
    EXPECT_EQ(champ->active, 0);
    EXPECT_EQ(champ->table, nullptr);
    BRA_CUP* bra = cup();
    EXPECT_EQ(bra->season, current_date.year);
    EXPECT_EQ(bra->finished, 0);
    EXPECT_EQ(bra->team_count, BRA_CUP::ENTRIES);
    if (played_) ++seasons_;
  }

  struct MOVES {
    std::vector<CLUB*> exchanged[4];  // first down, second up, second down, third up
    std::vector<CLUB*> third_out;
    std::vector<std::vector<CLUB*>> states_down;
  };

  // ---- The national divisions and the pyramid's moves ----

  // The clubs of the rows with the fate, in the tables.
  static std::vector<CLUB*> with_fate(const std::vector<LEAGUE*>& tables, std::initializer_list<uint8_t> fates) {
    std::vector<CLUB*> clubs;
    for (const LEAGUE* table : tables)
      for (int i = 0; table && i < table->team_count; ++i)
        if (std::find(fates.begin(), fates.end(), table->table[i].fate) != fates.end()) clubs.push_back(table->table[i].club);
    return clubs;
  }
  static void expect_in(const std::vector<CLUB*>& clubs, const CLUB_COMP* division, const char* what) {
    for (const CLUB* club : clubs) EXPECT_EQ(club->division, division) << what << ": " << club->name;
  }
  static void expect_counts() {
    EXPECT_EQ(clubs_in(record_of(BRAZILIAN_NATIONAL_FIRST_DIVISION)), 28);
    EXPECT_EQ(clubs_in(record_of(BRAZILIAN_NATIONAL_SECOND_DIVISION)), 28);
    EXPECT_EQ(clubs_in(record_of(BRAZILIAN_NATIONAL_THIRD_DIVISION)), 56);
    for (int s = 0; s < BRA_STATE_COUNT; ++s) {
      int linked = 0;
      for (int32_t i = 0; i < db_club_count; ++i) linked += db_clubs[i].regional_division == state(s)->comp_record ? 1 : 0;
      EXPECT_EQ(linked, BRA_STATES[s].profile.team_count) << BRA_STATES[s].class_name;
    }
  }

  // Just before the turn: the national season is over; who moves where.
  void national_end() {
    national_played_ = first()->placings_done != 0;
    if (!national_played_) return;
    LEAGUE* second = league_of(BRAZILIAN_NATIONAL_SECOND_DIVISION);
    const std::vector<CLUB*> champions = with_fate({first()}, {FATE_CHAMPIONS});
    ASSERT_EQ(champions.size(), 1u);
    EXPECT_EQ(comp_history_find(first()->comp_record, 0), champions[0]);
    EXPECT_EQ(third()->last_stage, BRA_NAT_THIRD::FINAL);
    moves_ = MOVES();
    moves_.exchanged[0] = with_fate({first()}, {FATE_RELEGATED});
    moves_.exchanged[1] = with_fate({second}, {FATE_PROMOTED, FATE_CHAMPIONS});
    moves_.exchanged[2] = with_fate({second}, {FATE_RELEGATED});
    moves_.exchanged[3] = with_fate(third()->groups(), {FATE_PROMOTED});
    moves_.third_out = with_fate(third()->groups(), {FATE_RELEGATED});
    for (const std::vector<CLUB*>& moved : moves_.exchanged) EXPECT_EQ(moved.size(), 4u);
    EXPECT_EQ(moves_.third_out.size(), 16u);
    for (int s = 0; s < BRA_STATE_COUNT; ++s) {
      LEAGUE* league = state(s);
      std::vector<CLUB*> last;
      for (int k = 0; k < league->relegated_places; ++k) last.push_back(league->table[league->team_count - 1 - k].club);
      moves_.states_down.push_back(last);
    }
    excluded_ = {champions[0], comp_history_find(first()->comp_record, 1), comp_history_find(cup()->comp_record, 0),
                 comp_history_find(champions_cup()->comp_record, 0)};
  }

  // Just after it: four up and down, sixteen into the third, the states' exchanges, the cup's list.
  void national_start() {
    expect_counts();
    if (!national_played_) return;
    const CLUB_COMP* divisions[] = {record_of(BRAZILIAN_NATIONAL_FIRST_DIVISION),
                                    record_of(BRAZILIAN_NATIONAL_SECOND_DIVISION),
                                    record_of(BRAZILIAN_NATIONAL_THIRD_DIVISION)};
    expect_in(moves_.exchanged[0], divisions[1], "down from the first");
    expect_in(moves_.exchanged[1], divisions[0], "up from the second");
    expect_in(moves_.exchanged[2], divisions[2], "down from the second");
    expect_in(moves_.exchanged[3], divisions[1], "up from the third");
    expect_in(moves_.third_out, nullptr, "out of the third");
    for (int s = 0; s < BRA_STATE_COUNT; ++s)
      for (const CLUB* club : moves_.states_down[static_cast<size_t>(s)])
        EXPECT_NE(club->regional_division, state(s)->comp_record) << BRA_STATES[s].class_name << ": " << club->name;
    EXPECT_EQ(first()->season, current_date.year);
    EXPECT_EQ(first()->last_stage, -1);
    EXPECT_EQ(third()->last_stage, BRA_NAT_THIRD::LAST_GROUP);
    // The cup starts again with the list the first division filled.
    BRA_CUP* bra = cup();
    std::set<const CLUB*> listed;
    for (int e = 0; e < BRA_CUP::ENTRIES; ++e) {
      CLUB* club = bra->club_entries[e].club;
      ASSERT_NE(club, nullptr);
      EXPECT_EQ(bra->entries[e].club, club);
      EXPECT_EQ(std::count(excluded_.begin(), excluded_.end(), club), 0) << club->name;
      listed.insert(club);
    }
    EXPECT_EQ(listed.size(), 71u);
    ++national_seasons_;
  }

  MOVES moves_;
  std::vector<CLUB*> excluded_;
  bool national_played_ = false;
  int national_seasons_ = 0;

  bool played_ = false;
  int seasons_ = 0;
  CLUB* champions_winner_ = nullptr;
  CLUB* cup_winner_ = nullptr;
};

TEST_F(BrazilTwoSeasonsTest, ThePyramidAndCupsPlayTwoSeasonsToTheirWinnersAndMoves) {
  new_nation_game("Brazil", false);
  ASSERT_NE(cup(), nullptr);
  ASSERT_NE(champions_cup(), nullptr);
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  int champions_matches = 0, cup_matches = 0;
  bool champions_started_after_states = true;
  test::SEASON_WATCH watch;
  watch.before_turn = [this] {
    season_end();
    national_end();
  };
  watch.after_turn = [this] {
    season_start();
    national_start();
  };
  watch.played = [&](const FIXTURE& f) {
    if (!brazilian(f.comp)) return;
    if (f.comp->id == BRAZILIAN_CHAMPIONS_CUP) {
      ++champions_matches;
      for (int s = 0; s < BRA_STATE_COUNT; ++s) champions_started_after_states &= state(s)->placings_done != 0;
    }
    if (f.comp->id == BRAZILIAN_CUP) ++cup_matches;
    for (const CLUB* club : {f.home, f.away})
      EXPECT_TRUE(busy.insert({club->id, f.year, f.day}).second) << club->name << " twice on " << f.day;
  };
  // The first turn comes before the first season (the game starts in January).
  ASSERT_EQ(test::play_seasons(default_nation, 3, 800, watch), 3);
  EXPECT_EQ(seasons_, 2);
  EXPECT_EQ(national_seasons_, 2);
  EXPECT_TRUE(champions_started_after_states);
  // Two seasons of 3 + 2 x 6 group matches and 4 + 2 knock-out legs; of 70 ties over two legs.
  EXPECT_EQ(champions_matches, 2 * (3 + 12 + 6));
  EXPECT_GE(cup_matches, 2 * 70 * 2);
  test::take_message_boxes();
}

// The tables and stages of Brazil's competitions a loaded game must find again.
std::string brazil_state() {
  std::string state;
  const auto describe = [&state](COMP* comp) {
    if (!comp) return;
    state += std::to_string(comp->season) + " stage " + std::to_string(comp->last_stage) + "/" +
             std::to_string(comp->stage_count) + "\n";
    for (int s = -1; s <= comp->last_stage; ++s) {
      COMP* part = comp->has_stage(s) ? comp->get_stage(s) : nullptr;
      for (int16_t i = 0; part && i < part->participant_count(); ++i) {
        const CLUB* club = part->participant(i);
        state += std::string(club ? club->name : "-") + ":" + std::to_string(part->participant_state(i)) + " ";
        if (const LEAGUE* table = league_cast(part))
          state += std::to_string(table->table[i].total.points) + "/" + std::to_string(table->table[i].total.played) + " ";
      }
      state += "\n";
    }
    for (int e = 0; e < comp->club_entry_count; ++e)
      state += std::to_string(comp->club_entries[e].club ? comp->club_entries[e].club->id : -1) + " ";
    state += "\n";
  };
  for (int32_t id : {BRAZILIAN_NATIONAL_FIRST_DIVISION, BRAZILIAN_NATIONAL_SECOND_DIVISION,
                     BRAZILIAN_NATIONAL_THIRD_DIVISION})
    describe(comp_table_get(id));
  for (const BRA_STATE& s : BRA_STATES) describe(comp_table_get(*s.key));
  describe(comp_table_get(BRAZILIAN_CHAMPIONS_CUP));
  describe(comp_table_get(BRAZILIAN_CUP));
  return state;
}

std::vector<int32_t> brazilian_comps() {
  std::vector<int32_t> ids = {BRAZILIAN_CUP, BRAZILIAN_CHAMPIONS_CUP, BRAZILIAN_NATIONAL_FIRST_DIVISION,
                              BRAZILIAN_NATIONAL_SECOND_DIVISION, BRAZILIAN_NATIONAL_THIRD_DIVISION};
  for (const BRA_STATE& s : BRA_STATES) ids.push_back(*s.key);
  return ids;
}

// Saved while the periods run, while the champions cup plays its groups and during the third
// division's second round, the game plays on match for match as the unsaved one.
TEST_F(BrazilTwoSeasonsTest, GamesSavedInThePeriodsAndTheChampionsGroupsPlayOnAsTheyWould) {
  const struct {
    const char* name;
    bool (*reached)();
    int days;
  } points[] = {
      {"second period", [] { return state(9)->last_stage == BRA_REG_PERIOD::SECOND_PERIOD && !state(9)->season_done; },
       40},
      {"champions groups", [] { return champions_cup()->last_stage == BRA_CHAMP_CUP::GROUP_2; }, 30},
      {"third division's second round", [] { return third()->last_stage == BRA_NAT_THIRD::SECOND_ROUND; }, 30},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.name);
    new_nation_game("Brazil", false);
    ASSERT_NE(dynamic_cast<BRA_REG_PERIOD*>(state(9)), nullptr);
    test::SEASON_WATCH watch;
    watch.stop = point.reached;
    test::play_seasons(default_nation, 2, 400, watch);
    ASSERT_TRUE(point.reached());
    test::PLAY_ON unsaved, loaded;
    ASSERT_TRUE(test::play_on_after_load(3 * point.days, 31, brazil_state, unsaved, loaded));
    EXPECT_EQ(loaded.start_state, unsaved.start_state);
    EXPECT_EQ(loaded.results, unsaved.results);
    EXPECT_EQ(loaded.state, unsaved.state);
    EXPECT_GT(loaded.results.size(), 20u);
    EXPECT_FALSE(loaded.club_twice_a_day(brazilian_comps()));
    test::take_message_boxes();
    free_game(1);
  }
}

}  // namespace
