// Who a squad row of the tactics screen holds, whether he is on the pitch and in which slot, how
// his row is labelled and named, who faces him, and the three edits of a slot's instructions.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/squad_manager.h"
#include "code/database/db_tables.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/screens/tactics/screen_data.h"
#include "framework/date.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {
constexpr int LABEL_LEAST = 10;
constexpr int NAME_LEAST = 100;
constexpr int STYLE_INITIAL_AND_SURNAME = 2;
constexpr int STYLE_SURNAME = 5;
constexpr int CLUB_SQUAD = 50;

bool bad_row(int row) { return row < 0 || row >= TACTICS_ROWS; }

// The side index of the own side or of the opposition.
int side_of(const TACTICS_SCREEN_DATA& d, int opposition) { return opposition ? d.is_home : d.side; }

const MATCH_RECORD_PLAYER& stored_entry(const TACTICS_SCREEN_DATA& d, int row, int opposition) {
  return d.record.teams[side_of(d, opposition)].players[row];
}

bool stored_empty(const MATCH_RECORD_PLAYER& entry) {
  return entry.staff_id == -1 || static_cast<uint8_t>(entry.formation_slot) == TACTICS_SLOT_EMPTY;
}

// The row's match player in a running match: the state's copy for the own side, the engine's for
// the opposition.
TACTICS_MATCH_PLAYER match_player(const TACTICS_SCREEN_DATA& d, int row, int opposition) {
  if (!opposition) return d.current.players[row];
  const MATCH_PLAYER& p = d.engine->players[d.is_home][row];
  TACTICS_MATCH_PLAYER out;
  out.staff = p.staff;
  out.formation_slot = static_cast<uint8_t>(p.formation_slot);
  out.previous_slot = static_cast<uint8_t>(p.previous_slot);
  return out;
}

bool empty_match_player(const TACTICS_MATCH_PLAYER& p) {
  return !p.staff || p.formation_slot == TACTICS_SLOT_EMPTY;
}

// Whether another player of the club's squad carries the name in the surname style.
bool club_has_namesake(const CLUB* club, const STAFF* person, const char* name) {
  if (!club) return false;
  char other[NAME_BUFFER_MINIMUM];
  for (int i = 0; i < CLUB_SQUAD; ++i) {
    const STAFF* p = club->squad[i];
    if (!p || p == person || !p->player) continue;
    if (staff_name(p, other, sizeof(other), STYLE_SURNAME) && utils_compare_text(other, name, 1, 0) == 0) return true;
  }
  return false;
}
}  // namespace

STAFF* tactics_screens_row_player(TACTICS_SCREEN_DATA& d, int row, int opposition) {
  if (bad_row(row)) {
    ERROR_REPORT();
    return nullptr;
  }
  if (opposition && !d.opponent) return nullptr;
  if (d.stored_match >= 0) {
    const MATCH_RECORD_PLAYER& entry = stored_entry(d, row, opposition);
    if (stored_empty(entry) || entry.staff_id < 0 || entry.staff_id >= db_staff_count) return nullptr;
    STAFF* person = &db_staff[entry.staff_id];
    DATE born;
    static_assert(sizeof(born) == sizeof(entry.birth_date));
    std::memcpy(&born, entry.birth_date, sizeof(born));
    return staff_name_matches(person, entry.first_name_id, entry.second_name_id, entry.common_name_id, &born) ? person
                                                                                                              : nullptr;
  }
  if (d.engine) {
    const TACTICS_MATCH_PLAYER p = match_player(d, row, opposition);
    return empty_match_player(p) ? nullptr : p.staff;
  }
  if (opposition) return d.predicted_opposition[row];
  return tactics_data ? tactics_data->get_squad_player(d.club, row, d.second_team != 0) : nullptr;
}

int tactics_screens_row_on_pitch(TACTICS_SCREEN_DATA& d, int row, int* slot, int opposition) {
  if (bad_row(row) || (opposition && !d.opponent)) return 0;
  int on = -1;
  if (!d.engine) {
    if (row < TACTICS_STARTERS) on = row;
  } else {
    const TACTICS_MATCH_PLAYER p = match_player(d, row, opposition);
    if (p.formation_slot < FORMATION_SLOTS) on = p.formation_slot;
    // Off for treatment he keeps his slot, until a shoot-out is due.
    if (p.formation_slot == TACTICS_SLOT_TREATED && d.engine->shootout_state == 0 &&
        p.previous_slot < FORMATION_SLOTS)
      on = p.previous_slot;
  }
  if (on < 0) return 0;
  if (slot) *slot = on;
  return 1;
}

int tactics_screens_row_label(TACTICS_SCREEN_DATA& d, int row, char* out, int size, int number_only, int opposition) {
  if (bad_row(row) || !out || size < LABEL_LEAST) {
    ERROR_REPORT();
    return 0;
  }
  out[0] = 0;
  if (opposition && !d.opponent) return 0;
  const auto length = static_cast<size_t>(size);
  if (d.stored_match >= 0) {
    const MATCH_RECORD_PLAYER& entry = stored_entry(d, row, opposition);
    std::snprintf(out, length, "%d", !stored_empty(entry) && entry.shirt > 0 ? entry.shirt : row + 1);
    return 1;
  }
  const CLUB* club = opposition ? d.opponent : d.club;
  if (d.second_team || !squad_uses_numbers(club, nullptr)) {
    std::snprintf(out, length, "%d", row + 1);
    return 1;
  }
  STAFF* person = tactics_screens_row_player(d, row, opposition);
  const int number = person ? std::abs(squad_player_number(person, club)) : 0;
  if (number > 0) {
    std::snprintf(out, length, "%d", number);
    return 1;
  }
  if (d.engine || number_only) return 1;
  if (row >= TACTICS_STARTERS)
    lang_format(out, length, "SB<%d - substitute number>", row - (TACTICS_STARTERS - 1));
  else
    formation_position_text(d.current.formation.get_position(row, false), out, size, true);
  return 1;
}

int tactics_screens_row_name(TACTICS_SCREEN_DATA& d, int row, char* out, int size, int no_placeholder, int style,
                             int opposition) {
  if (bad_row(row) || !out || size < NAME_LEAST) {
    ERROR_REPORT();
    return 0;
  }
  out[0] = 0;
  if (opposition && !d.opponent) return 0;
  const auto length = static_cast<int16_t>(size > INT16_MAX ? INT16_MAX : size);
  STAFF* person = tactics_screens_row_player(d, row, opposition);
  const MATCH_RECORD_PLAYER* entry = d.stored_match >= 0 ? &stored_entry(d, row, opposition) : nullptr;
  auto make = [&](int s) {
    out[0] = 0;
    if (entry && !stored_empty(*entry))
      name_from_indexes(entry->first_name_id, entry->second_name_id, entry->common_name_id, out, length, s,
                        entry->staff_id);
    else if (person)
      staff_name(person, out, length, s);
  };
  make(style);
  if (!out[0]) {
    int slot = 0;
    if (!no_placeholder && tactics_screens_row_on_pitch(d, row, &slot, opposition))
      formation_position_name(d.current.formation.get_position(slot, false), out, size, false);
    return 1;
  }
  if (style == STYLE_SURNAME) {
    const CLUB* club = opposition ? d.opponent : d.club;
    if (club_has_namesake(club, person, out) || club_has_namesake(club_linked_club(club, nullptr, true), person, out))
      make(STYLE_INITIAL_AND_SURNAME);
  }
  return 1;
}

int tactics_screens_row_text(TACTICS_SCREEN_DATA& d, int row, char* out, int size, int style, int opposition) {
  if (bad_row(row) || !out || size < NAME_LEAST) {
    ERROR_REPORT();
    return 0;
  }
  char label[NAME_LEAST];
  char name[NAME_BUFFER_MINIMUM + 100];
  tactics_screens_row_label(d, row, label, sizeof(label), 1, opposition);
  tactics_screens_row_name(d, row, name, sizeof(name), 0, style, opposition);
  const auto length = static_cast<size_t>(size);
  if (label[0] && name[0])
    std::snprintf(out, length, "%s %s", label, name);
  else
    std::snprintf(out, length, "%s", label[0] ? label : name);
  return 1;
}

int tactics_screens_row_direct_opponent(TACTICS_SCREEN_DATA& d, int row, int opposition) {
  if (bad_row(row)) {
    ERROR_REPORT();
    return TACTICS_NO_OPPONENT;
  }
  if (!d.engine || (opposition && !d.opponent)) return TACTICS_NO_OPPONENT;
  const int answer = d.engine->get_direct_opponent(side_of(d, opposition), row);
  return answer < 0 || answer >= TACTICS_ROWS ? TACTICS_NO_OPPONENT : answer;
}

int tactics_screens_set_player_instruction(TACTICS_SCREEN_DATA& d, int slot, uint32_t low, uint32_t high) {
  if (!d.begin_change()) return 0;
  if (!d.current.formation.set_player_instruction(slot, low, high)) {
    d.undo_change();
    return 0;
  }
  d.current.changed = 1;
  return 1;
}

int tactics_screens_set_marking(TACTICS_SCREEN_DATA& d, int slot, uint8_t value) {
  if (slot < 0 || slot >= FORMATION_SLOTS) {
    ERROR_REPORT();
    return 0;
  }
  if (!d.begin_change()) return 0;
  // A value the formation refuses is no change at all.
  if (!d.current.formation.set_marking(slot, value)) {
    d.undo_change();
    return 0;
  }
  d.current.changed = 1;
  return 1;
}

int tactics_screens_set_marked_player(TACTICS_SCREEN_DATA& d, int slot, const STAFF* person) {
  if (slot < 0 || slot >= FORMATION_SLOTS) {
    ERROR_REPORT();
    return 0;
  }
  if (d.view_only) return 0;
  return d.current.formation.set_slot_player(slot, person) ? 1 : 0;
}
