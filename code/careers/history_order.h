// The orders a new game reads the database's past seasons in: by club and player (the clubs'
// totals) and by player, season and record id (each player's career table). Both keep records
// that compare equal in the order they are given in, as a stable sort does.
#pragma once
#include <vector>

struct STAFF_HISTORY;

using HISTORY_RECORDS = std::vector<STAFF_HISTORY*>;

// By club, then player, as their records lie in the tables (no club first).
void order_by_club_and_player(HISTORY_RECORDS& records);
// By player (as his record lies in the table), then season, then record id.
void order_by_player_and_season(HISTORY_RECORDS& records);
