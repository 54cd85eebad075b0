// What happens when a player slot gets or loses its manager: the screen it starts on, and the
// leaving manager sent on holiday (or his half-made record freed).
#include "code/screens/setup/slot_callbacks.h"

#include "code/database/db_people_records.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/scrman.h"

namespace {
bool managers_wait_to_resume() {
  return human_manager_table && (human_manager_table->locked_count() > 0 || human_manager_table->holiday_count() > 0);
}
}  // namespace

void slot_manager_entered(int16_t) {
  if (managers_wait_to_resume()) {
    open_manager_status();
    return;
  }
  if (game_started) {
    game_hooks.club_screens_open_club(nullptr, 0, 0, 0, 0);
    return;
  }
  if (screen_manager.entry().display) open_manager_status();
}

void slot_manager_left(int16_t) {
  auto* m = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  if (m && (m->record_state == HUMAN_STATE_FREE || m->record_state == HUMAN_STATE_BEING_CREATED)) {
    m->record_state = HUMAN_STATE_FREE;
  } else if (m && human_manager_table && !human_manager_table->is_on_holiday(m)) {
    human_manager_table->set_on_holiday(1, m);
  }
  game_hooks.match_day_mark_human_interest();
}
