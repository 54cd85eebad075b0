// The formation a side used in a stored match, rebuilt from the record's positions and team
// instructions.
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match_stats/match_record.h"
#include "code/tactics/formation.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

FORMATION::FORMATION(const MATCH_RECORD* record, int side) : FORMATION() {
  if (!record || side < 0 || side > 1) {
    ERROR_REPORT();
    return;
  }
  const int32_t other_id = side == 0 ? record->away_id : record->home_id;
  const CLUB* other = other_id >= 0 && other_id < db_club_count ? &db_clubs[other_id] : nullptr;
  const int8_t grammar = other ? other->short_name_gender : 0;
  lang_format(name, "Formation vs {}<%s - club name>{}", grammar, grammar, other ? other->short_name : "");
  const MATCH_RECORD_TEAM& team = record->teams[side];
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    set_position(slot, static_cast<POSITION_FLAGS>(team.positions[slot]), false);
    set_position(slot, static_cast<POSITION_FLAGS>(team.extra_positions[slot]), true);
  }
  team_instructions = static_cast<uint32_t>(team.team_instructions);
  build_zone_grids();
}
