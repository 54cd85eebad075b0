// The people walk's kept answers to whether a club's squad holds anybody to admire.
#include "code/people/admirable_squads.h"

#include "code/database/admired_player.h"
#include "code/database/db_world_records.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

namespace {
bool check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_ADMIRED");
  return on;
}
}  // namespace

void ADMIRABLE_SQUADS::start(int32_t club_count) { squads_.assign(static_cast<size_t>(club_count > 0 ? club_count : 0), UNKNOWN); }

bool ADMIRABLE_SQUADS::none(const CLUB* club) {
  if (!club || club->id < 0 || static_cast<size_t>(club->id) >= squads_.size()) return !staff_squad_has_admirable(club);
  uint8_t& kept = squads_[static_cast<size_t>(club->id)];
  if (kept == UNKNOWN) {
    kept = staff_squad_has_admirable(club) ? SOMEONE : NOBODY;
  } else if (kept == NOBODY && check_mode() && staff_squad_has_admirable(club)) {
    error_report_detail(__FILE__, __LINE__, "the people walk's kept answer to whether a squad holds anybody to admire differs from the squad");
    fatal_exit();
  }
  return kept == NOBODY;
}

void ADMIRABLE_SQUADS::figures_rose(std::initializer_list<const CLUB*> clubs) {
  for (const CLUB* club : clubs)
    if (club && club->id >= 0 && static_cast<size_t>(club->id) < squads_.size()) squads_[static_cast<size_t>(club->id)] = UNKNOWN;
}
