// How the commentary and the match screens name a player of a stored match: mostly his short name,
// now and then (when the line has room) his full name, and a longer form whenever someone else of
// either club (or its linked club) goes by the same short name, so two players never read alike.
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/people_names.h"
#include "code/match/match_event_text.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "framework/utils.h"
#include "framework/utils_text.h"

namespace {

constexpr int FULL_NAME = 1;
constexpr int SHORT_NAME = 5;
constexpr int SQUAD_WITH_LINKED = 100;

// The entry's own person: the same staff id with the same name parts.
bool is_entry(const STAFF* person, int32_t staff_id, int32_t first, int32_t second, int32_t common) {
  return person->id == staff_id && staff_name_matches(person, first, second, common, nullptr);
}

// Whether another person of the club's squad (with its linked club's) has this short name.
bool short_name_taken(const CLUB* club, const MATCH_RECORD_PLAYER& entry, const char* name) {
  STAFF* squad[SQUAD_WITH_LINKED] = {};
  if (!club || !club_squad_with_linked(club, squad, true)) return false;
  const int32_t id = entry.staff_id, first = entry.first_name_id, second = entry.second_name_id,
                common = entry.common_name_id;
  char other[NAME_BUFFER_MINIMUM * 2];
  for (const STAFF* person : squad) {
    if (!person || is_entry(person, id, first, second, common)) continue;
    if (!staff_name(person, other, sizeof other, SHORT_NAME)) continue;
    if (utils_compare_text(other, name, 1, 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool match_events_player_name(const MATCH_RECORD* record, int player, int side, char* buffer, int length,
                              bool may_use_full_name, int, int clash_form) {
  if (!buffer || length <= 0) return false;
  buffer[0] = 0;
  if (!record || player < 0 || player >= MATCH_RECORD_PLAYERS || side < 0 || side > 1) return false;
  const MATCH_RECORD_PLAYER& entry = record->teams[side].players[player];
  const int32_t id = entry.staff_id, first = entry.first_name_id, second = entry.second_name_id,
                common = entry.common_name_id;
  const auto size = static_cast<int16_t>(length > INT16_MAX ? INT16_MAX : length);
  if (may_use_full_name && utils_random(5) == 0) return name_from_indexes(first, second, common, buffer, size, FULL_NAME, id);
  if (!name_from_indexes(first, second, common, buffer, size, SHORT_NAME, id)) return false;
  if (short_name_taken(match_record_club(*record, 0), entry, buffer) ||
      short_name_taken(match_record_club(*record, 1), entry, buffer))
    return name_from_indexes(first, second, common, buffer, size, clash_form, id);
  return true;
}
