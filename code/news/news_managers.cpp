// The human managers as the news finds them: by staff id or record, whether active or on
// holiday, their player slot, and the manager of the current screen.
#include "code/news/news_managers.h"

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "framework/scrman.h"

int news_manager_index_of_id(int32_t staff_id) {
  if (!db_staff || db_staff_count < NEWS_MANAGERS || staff_id >= db_staff_count) return -1;
  int h = staff_id - (db_staff_count - NEWS_MANAGERS);
  return h >= 0 ? h : -1;
}

int news_manager_index(const STAFF* manager) {
  if (!manager) return -1;
  int h = news_manager_index_of_id(manager->id);
  return h >= 0 && news_manager(h) == manager ? h : -1;
}

STAFF* news_manager(int h) {
  if (h < 0 || h >= NEWS_MANAGERS || !db_staff || db_staff_count < NEWS_MANAGERS) return nullptr;
  return &db_staff[db_staff_count - NEWS_MANAGERS + h];
}

bool news_manager_active(const STAFF* manager) { return manager && manager->record_state == 1; }

bool news_manager_on_holiday(const STAFF* manager) {
  int h = news_manager_index(manager);
  return h >= 0 && game_services.manager_on_holiday && game_services.manager_on_holiday(h);
}

int news_player_of_manager(const STAFF* manager) {
  return manager ? screen_manager.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager))
                 : -1;
}

STAFF* news_current_manager() { return reinterpret_cast<STAFF*>(screen_manager.entry().manager); }
