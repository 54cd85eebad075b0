// The player slots' callbacks: the screen a slot starts on (Manager Status while managers wait to
// resume or before the game runs, the club screen once it runs) and the manager who leaves a slot.
#include <gtest/gtest.h>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/slot_callbacks.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }
MANAGER_KEY key(const STAFF* m) { return reinterpret_cast<MANAGER_KEY>(m); }

using SlotCallbacks = test::SetupGame;

int club_screens_opened = 0;

TEST_F(SlotCallbacks, EnteringSlotOpensManagerStatusOrTheClubScreen) {
  const auto saved_open_club = game_hooks.club_screens_open_club;
  game_hooks.club_screens_open_club = [](CLUB* club, int, int, int, int) { club_screens_opened += club == nullptr; };
  STAFF* m = active_manager(15, "Ann", "Ash");
  struct CASE {
    int32_t started;
    int locked, away;
    bool manager_status;
  } const cases[] = {
      {0, 0, 0, true},   // before the game runs
      {1, 0, 0, false},  // the game runs: the club screen
      {1, 1, 0, true},   // a locked manager must resume control
      {1, 0, 1, true},   // as must one on holiday
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.started << c.locked << c.away);
    game_started = c.started;
    human_manager_table->set_locked(c.locked, m);
    human_manager_table->set_on_holiday(c.away, m);
    club_screens_opened = 0;
    const int16_t before = sm().entry().screen_count;
    slot_manager_entered(0);
    EXPECT_EQ(sm().entry().screen_count, before + (c.manager_status ? 1 : 0));
    if (c.manager_status) {
      EXPECT_EQ(sm().current_screen()->draw, manager_status_draw);
    }
    EXPECT_EQ(club_screens_opened, c.manager_status ? 0 : 1);
  }
  game_started = 0;
  game_hooks.club_screens_open_club = saved_open_club;
}

TEST_F(SlotCallbacks, LeavingManagerGoesOnHolidayOrIsFreed) {
  struct CASE {
    uint8_t state;
    int on_holiday;
    uint8_t state_after;
    bool holiday_after;
  } const cases[] = {
      {HUMAN_STATE_ACTIVE, 0, HUMAN_STATE_ACTIVE, true},
      {HUMAN_STATE_ACTIVE, 1, HUMAN_STATE_ACTIVE, true},
      {HUMAN_STATE_BEING_CREATED, 0, HUMAN_STATE_FREE, false},
      {HUMAN_STATE_FREE, 0, HUMAN_STATE_FREE, false},
  };
  STAFF* m = human_manager_record(15);
  for (const CASE& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    m->record_state = c.state;
    human_manager_table->set_on_holiday(c.on_holiday, m);
    sm().entry().manager = key(m);
    slot_manager_left(0);
    EXPECT_EQ(m->record_state, c.state_after);
    EXPECT_EQ(human_manager_table->is_on_holiday(m), c.holiday_after);
  }
  sm().entry().manager = 0;
  slot_manager_left(0);  // an empty slot changes nothing
}

}  // namespace
