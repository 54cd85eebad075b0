// The background pass of a running game can be interrupted: between its matches the busy cursor
// shows and the window's events are handled, and a left click gives each playing human manager
// his screen (his club's, or his news when he has no side) for one run of the screen loop.
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/match_day/match_day.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/scrman.h"

namespace {
constexpr int BUSY_CURSOR = 1;
constexpr uint8_t PLAYING = 1;

STAFF* playing_manager(int h) {
  STAFF* manager = human_manager_record(h);
  return manager && manager->record_state == PLAYING ? manager : nullptr;
}

bool a_manager_plays() {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h)
    if (playing_manager(h)) return true;
  return false;
}

// Each playing manager with a PC gets his screen there; false when nobody got one.
bool open_managers_screens() {
  bool opened = false;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = playing_manager(h);
    if (!manager) continue;
    const int16_t slot = screen_manager.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager));
    if (slot < 0) continue;
    screen_manager.current_player = slot;
    if (manager->club || manager->national_side) game_hooks.club_screens_open_club_for_manager(manager, 0);
    else game_hooks.news_screen_open(manager, 0);
    opened = true;
  }
  return opened;
}
}  // namespace

void MATCH_DAY::begin_interruptions() {
  cursor_before_ = graphics_cursor_type();
  // A click from before the pass interrupts nothing. Without a playing manager the click is left
  // for the game's stop, which shows who plays.
  if (game_started && a_manager_plays()) click_latches[0] = 0;
}

void MATCH_DAY::offer_interruption() {
  if (!game_started) return;
  graphics_set_cursor_type(BUSY_CURSOR);
  pump_messages();
  if (!click_latches[0] || !open_managers_screens()) return;
  match_day_screens.run_loop();
  click_latches[0] = 0;
}

void MATCH_DAY::end_interruptions() { graphics_set_cursor_type(cursor_before_); }
