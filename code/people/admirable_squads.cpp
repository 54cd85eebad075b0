// The people walk's kept answers to whether a club's squad holds anybody to admire, and who.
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

[[noreturn]] void check_failed(const char* what) {
  error_report_detail(__FILE__, __LINE__, what);
  fatal_exit();
}
}  // namespace

void ADMIRABLE_SQUADS::start(int32_t club_count) {
  squads_.assign(static_cast<size_t>(club_count > 0 ? club_count : 0), SQUAD{});
  members_.clear();
}

ADMIRABLE_SQUADS::SQUAD* ADMIRABLE_SQUADS::known(const CLUB* club) {
  if (!club || club->id < 0 || static_cast<size_t>(club->id) >= squads_.size()) return nullptr;
  SQUAD& squad = squads_[static_cast<size_t>(club->id)];
  if (squad.state == UNKNOWN) {
    squad.first = static_cast<uint32_t>(members_.size());
    staff_admirable_members(club, members_);
    squad.count = static_cast<uint32_t>(members_.size()) - squad.first;
    squad.state = squad.count > 0 ? SOMEONE : NOBODY;
  } else if (squad.state == NOBODY && check_mode() && staff_squad_has_admirable(club)) {
    check_failed("the people walk's kept answer to whether a squad holds anybody to admire differs from the squad");
  }
  return &squad;
}

bool ADMIRABLE_SQUADS::none(const CLUB* club) {
  const SQUAD* squad = known(club);
  return squad ? squad->state == NOBODY : !staff_squad_has_admirable(club);
}

bool ADMIRABLE_SQUADS::looks_up_to_anyone(const STAFF* person, const CLUB* club) {
  const SQUAD* squad = known(club);
  if (!squad) return staff_looks_up_to_anyone(person, club);
  const bool anyone = staff_looks_up_to_any_of(person, club, members_.data() + squad->first, squad->count);
  if (check_mode() && anyone != staff_looks_up_to_anyone(person, club))
    check_failed("whether he looks up to anyone, asked of the squad's kept admirable members, differs from the squad");
  return anyone;
}

void ADMIRABLE_SQUADS::figures_rose(std::initializer_list<const CLUB*> clubs) {
  for (const CLUB* club : clubs)
    if (club && club->id >= 0 && static_cast<size_t>(club->id) < squads_.size()) squads_[static_cast<size_t>(club->id)].state = UNKNOWN;
}
