// A season of England on the small world, as the headless run plays it: players are injured and
// heal, dismissals ban them, and no match puts a player who is out injured or suspended into its
// line-up.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "framework/byte_list.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/season_run.h"

namespace {

struct SEASON_COUNTS {
  int matches = 0;
  int out_injured_in_line_up = 0;
  int suspended_in_line_up = 0;
  int bans_applied = 0;
};
SEASON_COUNTS counts;

// An injury of today may have come after the match (a recurring injury's treatment in the day's
// pass): only an older one should have kept him out.
bool injured_before_today(STAFF* person) {
  const INJURY_RECORD* injury = injury_manager->get_current_injury(person);
  if (!injury) return false;
  const DATE day = injury->date;
  return day < current_date;
}

// Before the cards of a played match are judged: nobody in its squads may have been out injured or
// suspended for its competition.
void check_line_ups(FIXTURE* fixture, MATCH_RECORD* record) {
  ++counts.matches;
  for (const MATCH_RECORD_TEAM& team : record->teams) {
    for (const MATCH_RECORD_PLAYER& entry : team.players) {
      if (entry.staff_id < 0 || entry.staff_id >= db_staff_count) continue;
      STAFF* person = &db_staff[entry.staff_id];
      if (injury_manager->injury_state(person) == INJURY_STATE_OUT && injured_before_today(person))
        ++counts.out_injured_in_line_up;
      if (discipline_manager->is_suspended(person, fixture->comp_id, 1, nullptr)) ++counts.suspended_in_line_up;
    }
  }
  discipline_fixture_step(fixture, record);
}

class FitnessSeasonTest : public test::EnglandWorldTest {};

TEST_F(FitnessSeasonTest, PlayersAreInjuredHealAndServeBansAndLineUpsLeaveThemOut) {
  new_england_game(false);
  ASSERT_NE(injury_manager, nullptr);
  ASSERT_NE(discipline_manager, nullptr);
  counts = SEASON_COUNTS{};
  match_day_services.process_fixture_cards = check_line_ups;
  fitness_services.post_ban_news = [](STAFF*, const BAN_RECORD&, const FIXTURE*) { ++counts.bans_applied; };
  ASSERT_EQ(test::play_seasons(default_nation, 1, 400, test::SEASON_WATCH{}), 1);
  fitness_services_reset();
  EXPECT_GT(counts.matches, 500);
  EXPECT_EQ(counts.out_injured_in_line_up, 0);
  EXPECT_EQ(counts.suspended_in_line_up, 0);
  EXPECT_GT(counts.bans_applied, 0);
  int healed = 0;
  for (int32_t id = 0; id < db_staff_count; ++id) {
    BYTE_LIST* history = db_staff[id].player ? injury_manager->get_injury_history(&db_staff[id]) : nullptr;
    healed += history ? history->count : 0;
    delete history;
  }
  EXPECT_GT(healed, 50) << "injuries that ended";
  int injured = 0, longest = 0;
  injury_manager->count_injuries(default_nation, &injured, &longest);
  EXPECT_GT(injured, 0);
}

}  // namespace
