#pragma once
// The human managers as the news sees them: the last 16 staff records, manager h (0-15) being the
// record with id staff count - 16 + h.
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
// Whether the human manager is away on holiday (the computer then answers his news as it comes).
bool news_manager_on_holiday(const STAFF* manager);
// The player slot (PC) on which the manager plays, -1 when none; and the manager whose screens
// this PC is serving, null when none.
int news_player_of_manager(const STAFF* manager);
STAFF* news_current_manager();
