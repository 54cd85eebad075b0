// Friendly tournaments in a whole game on the small world: created, played by the game's loop with
// the match day's stand-in results, and carried through a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/mini_cup.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/modules.h"
#include "code/game/save.h"
#include "framework/game_entry.h"
#include "framework/zipdir.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/season_run.h"

namespace {

class FriendlyGameTest : public test::EnglandWorldTest {
 protected:
  // Four clubs of one nation whose competitions do not run, so their dates are all free.
  static std::vector<CLUB*> four_free_clubs() {
    std::map<const NATION*, std::vector<CLUB*>> by_nation;
    const int32_t clubs = static_cast<int32_t>(db_nation_clubs - db_clubs);
    for (int32_t i = 0; i < clubs; ++i) {
      CLUB& c = db_clubs[i];
      if (!c.nation || (c.nation->flags & 3) || !c.stadium) continue;
      auto& list = by_nation[c.nation];
      list.push_back(&c);
      if (list.size() == 4) return list;
    }
    return {};
  }
};

TEST_F(FriendlyGameTest, AComputerFriendlyCupIsPlayedOverTwoDaysToAWinnerThroughASaveAndLoad) {
  new_england_game(false);
  ASSERT_NE(friendly_comps, nullptr);
  std::vector<CLUB*> four = four_free_clubs();
  ASSERT_EQ(four.size(), 4u);
  const DATE start = current_date.add_days(10);
  FRIENDLY_TOURNAMENT* t = friendly_comps->create_entry(four[0], FRIENDLY_CUP, start, 0, 1, 0, 1, 4, four.data(),
                                                        "Friendly Cup");
  ASSERT_NE(t, nullptr);
  for (int p = 1; p < 4; ++p) t->answers[p] = PLACE_ACCEPTED;
  friendly_comps->create_tournament(t, 1, nullptr);
  ASSERT_NE(t->competition, nullptr);
  const int slot = t->index;
  const int32_t id = FRIENDLY::first_tournament_id() + slot;
  std::map<int16_t, int> played_on;  // matches by day
  test::SEASON_WATCH watch;
  watch.played = [&](const FIXTURE& f) {
    if (f.comp_id == id) ++played_on[f.day];
  };
  watch.stop = [&] { return !(current_date < start.add_days(1)); };
  test::play_slots(3 * 20, watch);
  EXPECT_EQ(played_on[start.day], 2);  // the semi-finals
  test::TempFolder saves;
  const std::string path = saves.file("friendly.sav");
  ASSERT_EQ(save_game_data(path.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  free_game(1);
  ASSERT_EQ(load_game_data(path.c_str()), 1);
  ASSERT_NE(friendly_comps, nullptr);
  auto* cup = dynamic_cast<MINI_CUP*>(friendly_comps->slot(slot).competition);
  ASSERT_NE(cup, nullptr);
  watch.stop = [&] { return !(current_date < start.add_days(2)); };
  test::play_slots(3 * 5, watch);
  EXPECT_EQ(played_on[start.add_days(1).day], 2);  // the final and the match for third place
  int winners = 0;
  cup = dynamic_cast<MINI_CUP*>(friendly_comps->slot(slot).competition);
  ASSERT_NE(cup, nullptr);
  for (int i = 0; i < cup->team_count; ++i) winners += cup->entries[i].fate == CUP_FATE_WINNER;
  EXPECT_EQ(winners, 1);
  test::take_message_boxes();
}

}  // namespace

// What a manager arranges on his club screen, a single friendly and a tour's day, is proposed,
// decided at the next daily step and played by the game's loop on its date.
TEST_F(FriendlyGameTest, AnArrangedFriendlyAndATourDayAreDecidedAndPlayed) {
  new_england_game(false);
  ASSERT_NE(friendly_comps, nullptr);
  std::vector<CLUB*> four = four_free_clubs();
  ASSERT_EQ(four.size(), 4u);
  // The asker has the higher reputation and the touring club the highest abroad, so both answers are
  // yes (a club accepts a visitor of its own standing or above).
  if (four[1]->reputation > four[0]->reputation) std::swap(four[0], four[1]);
  const DATE single = current_date.add_days(10);
  FRIENDLY_MATCH* m = friendly_comps->add_entry(four[0], single, nullptr, true);
  ASSERT_NE(m, nullptr);
  m->away = four[1];
  friendly_comps->propose(m);
  // A tour of the nation by a club abroad: its first day goes to the nation's third club.
  CLUB* touring = nullptr;
  for (int32_t i = 0; i < static_cast<int32_t>(db_nation_clubs - db_clubs); ++i) {
    CLUB& c = db_clubs[i];
    if (c.nation && c.nation != four[0]->nation && !(c.nation->flags & 3) && c.stadium &&
        (!touring || c.reputation > touring->reputation))
      touring = &c;
  }
  ASSERT_NE(touring, nullptr);
  const DATE tour_day = current_date.add_days(14);
  FRIENDLY_TOUR* tour = friendly_comps->create_tour(touring, four[2]->nation, 1, &tour_day);
  ASSERT_NE(tour, nullptr);
  friendly_comps->add_tour_opponent(tour, four[2]);
  tour->slots[0].state = FRIENDLY_ASKED;
  FRIENDLY_MATCH* day = friendly_comps->add_entry(touring, tour_day, four[2], false);
  ASSERT_NE(day, nullptr);
  friendly_comps->propose(day);
  std::vector<std::pair<int32_t, int32_t>> played;
  test::SEASON_WATCH watch;
  watch.played = [&](const FIXTURE& f) {
    if (FRIENDLY::is_self(f.comp)) played.emplace_back(f.home_id, f.away_id);
  };
  watch.stop = [&] { return !(current_date < tour_day.add_days(1)); };
  test::play_slots(3 * 20, watch);
  const bool single_taken = std::find(played.begin(), played.end(), std::pair{four[0]->id, four[1]->id}) != played.end();
  const bool tour_taken = std::find(played.begin(), played.end(), std::pair{four[2]->id, touring->id}) != played.end();
  EXPECT_TRUE(single_taken) << "the single friendly accepted and played";
  EXPECT_TRUE(tour_taken) << "the tour's day accepted and played";
  EXPECT_TRUE(friendly_comps->matches.empty() || std::none_of(friendly_comps->matches.begin(), friendly_comps->matches.end(),
                                                              [&](const auto& left) { return left.get() == m; }))
      << "the proposal was settled";
  test::take_message_boxes();
}
