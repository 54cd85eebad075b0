// The personal remarks' filler: reads a person's records, his contract, his club and the game's
// services into the snapshot that the rules read.
#include <cstring>

#include "code/contracts/manager.h"
#include "code/contracts/records.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/national/national_teams.h"
#include "code/retirements/player_regen.h"
#include "code/screens/staff/remarks.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

STAFF* person_of(int id) { return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

REMARK_NAME full_club_name(const CLUB* club) {
  char name[CLUB_NAME_BUFFER_MINIMUM] = {};
  club_name(club, false, name, sizeof name, 3, false);
  return REMARK_NAME{name, club->name_gender};
}

// The viewer's club has a fixed-term offer to him that is still unanswered.
bool considering_offer(const STAFF* p, const STAFF_CONTRACT* contract, const CLUB* viewer_club) {
  if (!viewer_club || !contract || contract->club_id != viewer_club->id || !current_contract_manager) return false;
  const CONTRACT_OFFER_RECORD* offer = current_contract_manager->find_contract_offer(p->id, viewer_club->id);
  if (!offer) return false;
  const int type = offer->terms.type & CONTRACT_TYPE_BITS, answer = offer->answer;
  return type == CONTRACT_FIXED && answer == 0;
}

}  // namespace

bool staff_screens_remarks_snapshot(int staff_id, REMARKS_SNAPSHOT* s) {
  STAFF* p = person_of(staff_id);
  if (!p || !s) return false;
  *s = REMARKS_SNAPSHOT{};
  s->language = current_language() < 0 ? 0 : current_language();
  s->id = p->id;
  s->age = p->age;
  s->has_player = p->player != nullptr;
  s->has_non_player = p->non_player != nullptr;
  const auto* viewer = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  const CLUB* viewer_club = viewer ? viewer->club : nullptr;
  const STAFF_CONTRACT* contract = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  s->considering_offer = considering_offer(p, contract, viewer_club);
  if (s->considering_offer) s->offer_club = full_club_name(viewer_club);
  s->retired_internationals = s->has_player && NATIONAL_TEAMS::has_retired_from_internationals(p);
  s->retirement_state = PLAYER_REGEN::get_retirement_state(p);
  s->has_contract = contract != nullptr;
  return true;
}

std::vector<PERSONAL_REMARK> staff_screens_personal_remarks(int staff_id) {
  REMARKS_SNAPSHOT s;
  if (!staff_screens_remarks_snapshot(staff_id, &s)) return {};
  return staff_screens_remarks_rows(s);
}
