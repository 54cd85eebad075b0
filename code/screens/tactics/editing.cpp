// The edits of the tactics screen that its files and its opening need: the penalty order (its
// default and the moves of its places) and setting a predefined formation.
#include <algorithm>
#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/managers/human_manager.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_texts.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {
// The team-selection position of a player without one.
constexpr int NOT_SELECTED = 51;

bool bad_place(int place) { return place < 0 || place >= TACTICS_PENALTY_TAKERS; }

// Whether the row is on the pitch and holds a player with playing data.
const PLAYER* pitch_player(TACTICS_SCREEN_DATA& d, int row) {
  if (!tactics_screens_row_on_pitch(d, row, nullptr, 0)) return nullptr;
  const STAFF* person = tactics_screens_row_player(d, row, 0);
  return person ? person->player : nullptr;
}

int selection_rank(const STAFF* person) {
  const int n = human_manager_table ? human_manager_table->selection_position(person) : -1;
  return n < 0 ? NOT_SELECTED : n;
}
}  // namespace

void tactics_screens_default_penalty_order(TACTICS_SCREEN_DATA& d) {
  uint8_t* order = d.current.penalty_order;
  bool placed[TACTICS_ROWS] = {};
  // A place that names a row on the pitch keeps it (once); the others are filled below.
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) {
    const int row = order[k];
    if (row < TACTICS_ROWS && !placed[row] && pitch_player(d, row))
      placed[row] = true;
    else
      order[k] = TACTICS_NO_ROW;
  }
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) {
    if (order[k] != TACTICS_NO_ROW) continue;
    int best = -1, best_rank = 0, best_penalties = 0;
    for (int row = 0; row < TACTICS_ROWS; ++row) {
      const PLAYER* player = placed[row] ? nullptr : pitch_player(d, row);
      if (!player) continue;
      const int rank = selection_rank(tactics_screens_row_player(d, row, 0));
      if (best >= 0 && (rank > best_rank || (rank == best_rank && player->penalties <= best_penalties))) continue;
      best = row;
      best_rank = rank;
      best_penalties = player->penalties;
    }
    if (best < 0) break;
    order[k] = static_cast<uint8_t>(best);
    placed[best] = true;
  }
}

int tactics_screens_set_penalty_order(TACTICS_SCREEN_DATA& d, int place, int row) {
  if (bad_place(place) || row < 0 || row >= TACTICS_ROWS) {
    ERROR_REPORT();
    return 0;
  }
  uint8_t* order = d.current.penalty_order;
  if (d.view_only || order[place] == row || !d.begin_change()) return 0;
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k)
    if (order[k] == row) order[k] = order[place];
  order[place] = static_cast<uint8_t>(row);
  d.current.changed = 1;
  return 1;
}

int tactics_screens_swap_penalty_order(TACTICS_SCREEN_DATA& d, int place, int other) {
  if (bad_place(place) || bad_place(other)) {
    ERROR_REPORT();
    return 0;
  }
  if (place == other || !d.begin_change()) return 0;
  std::swap(d.current.penalty_order[place], d.current.penalty_order[other]);
  d.current.changed = 1;
  return 1;
}

int tactics_screens_set_preset(TACTICS_SCREEN_DATA& d, int index) {
  FORMATION* preset = tactics_data && index >= 0 && index < std::min(tactics_data->formation_count(), TACTICS_DEFAULTS)
                          ? tactics_data->get_formation(index)
                          : nullptr;
  if (!preset) {
    ERROR_REPORT();
    return 0;
  }
  if (!d.begin_change()) return 0;
  d.current.formation = *preset;
  char shown[sizeof(preset->name)];
  tactics_screens_formation_name(preset->name, shown, sizeof(shown));
  std::snprintf(d.current.formation.name, sizeof(d.current.formation.name), "%s", shown);
  d.current.changed = 1;
  return 1;
}
