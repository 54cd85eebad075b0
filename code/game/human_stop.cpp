// When the loop stops for the human managers: the weekly stop, low disk or memory, and urgent
// news, each opening the right screen for each manager.
#include "code/game/human_stop.h"

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/os.h"
#include "framework/scrman.h"
#include "framework/utils.h"

HUMAN_STOP_QUERIES human_stop_queries;

void human_stop_queries_reset() {
  human_stop_queries = HUMAN_STOP_QUERIES{
      .free_disk_mb = [] { return os_free_disk_mb(utils_folder_for_key("KZ3_TEMP")); },
      .available_memory_mb = [] { return os_available_memory_mb(); },
      .left_click = [] { return click_latches[0] != 0; },
      .monitor = [] { screen_manager.monitor(); },
      .open_manager_status = [] { game_hooks.setup_open_manager_status(); },
  };
}

namespace {
struct QUERIES_AT_START {
  QUERIES_AT_START() { human_stop_queries_reset(); }
} queries_at_start;

// The manager of human index h when his state is not 0 (he takes part), else null.
STAFF* taking_part(int h) {
  STAFF* manager = human_manager_record(h);
  return manager && manager->record_state != 0 ? manager : nullptr;
}

bool holds_a_side(const STAFF* manager) { return manager->club || manager->national_side; }

// Makes the manager's player slot current, so that the screen opens on his PC.
void select_player_of(STAFF* manager) {
  int16_t slot = screen_manager.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager));
  if (slot >= 0) screen_manager.current_player = slot;
}

void open_news(STAFF* manager, int mode) {
  select_player_of(manager);
  game_hooks.news_screen_open(manager, mode);
}

void open_club(STAFF* manager) {
  select_player_of(manager);
  game_hooks.club_screens_open_club_for_manager(manager, 0);
}

int stop_now(DATE& next_stop_date) {
  next_stop_date = current_date.add_weeks(1);
  human_stop_queries.monitor();
  return 1;
}

// An ordinary slot: only managers with news they must see stop the game; the others then get
// their screens too. 0 when nobody had such news.
int stop_for_urgent_news(DATE& next_stop_date) {
  bool stopped[DB_HUMAN_MANAGERS] = {};
  bool any = false;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = taking_part(h);
    if (!manager || !game_hooks.news_has_news_to_show(manager, 1) || game_hooks.human_is_on_holiday(manager))
      continue;
    open_news(manager, 1);
    stopped[h] = any = true;
  }
  if (!any) return 0;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = taking_part(h);
    if (!manager || stopped[h]) continue;
    if (holds_a_side(manager)) open_club(manager);
    else open_news(manager, 0);
  }
  return stop_now(next_stop_date);
}

// The weekly stop (or low space): every manager sees his club, or his news when he has unread
// items or no side.
int weekly_stop(DATE& next_stop_date) {
  bool anyone = false;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = taking_part(h);
    if (!manager) continue;
    anyone = true;
    if (holds_a_side(manager) && !game_hooks.news_has_news_to_show(manager, 0)) open_club(manager);
    else open_news(manager, 0);
  }
  if (!anyone) human_stop_queries.open_manager_status();
  return stop_now(next_stop_date);
}
}  // namespace

bool human_stop_space_low() {
  return human_stop_queries.free_disk_mb() < HUMAN_STOP_LOW_MB ||
         human_stop_queries.available_memory_mb() < HUMAN_STOP_LOW_MB;
}

int stop_for_human_managers(DATE& next_stop_date) {
  if (game_hooks.count_human_managers(0) == 0 && human_stop_queries.left_click()) {
    game_hooks.manager_screens_open_job_information();
    human_stop_queries.monitor();
    return 1;
  }
  if (current_date != next_stop_date && !human_stop_space_low()) return stop_for_urgent_news(next_stop_date);
  return weekly_stop(next_stop_date);
}
