#pragma once
// The human managers as the news sees them: the last 16 staff records, manager h (0-15) being the
// record with id staff count - 16 + h, and what the news asks of the modules that run them (game
// control's human managers, the screen manager's player slots). Those modules fill in
// `news_manager_services` when they start; while an entry is empty the news answers as if no
// manager were on holiday and every manager played alone on his own PC.
#include <cstdint>

struct STAFF;

constexpr int NEWS_MANAGERS = 16;

// The human manager index 0-15 of the record or of the staff id, -1 when it is not one of the
// last 16 staff records (or the staff table is not loaded).
int news_manager_index(const STAFF* manager);
int news_manager_index_of_id(int32_t staff_id);
// The staff record of human manager h, null when h is outside 0-15 or the table is too small.
STAFF* news_manager(int h);
// A human manager takes part in the game while his record's state is 1.
bool news_manager_active(const STAFF* manager);

struct NEWS_MANAGER_SERVICES {
  // Whether the manager is away on holiday (the computer then answers his news as it arrives).
  bool (*on_holiday)(const STAFF* manager) = nullptr;
  // The player slot (PC) on which the manager plays, -1 when none.
  int (*player_of_manager)(const STAFF* manager) = nullptr;
  // The manager whose screen is being served on this PC, null when none.
  STAFF* (*current_manager)() = nullptr;
};
extern NEWS_MANAGER_SERVICES news_manager_services;

// The services' answers with their defaults.
bool news_manager_on_holiday(const STAFF* manager);
int news_player_of_manager(const STAFF* manager);
STAFF* news_current_manager();
