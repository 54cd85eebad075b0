// Squad roles: the role a club has or would give a person, the guess made for clubs run by human
// managers, the largest fee a club pays for a role, who may take a role, and the role sentences.
#include "code/transfers/squad_roles.h"

#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/tactics/formation.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"


namespace {

constexpr int SENTENCE_MINIMUM = 30;
constexpr int YOUNG_AGE = 24;

const char* const SENTENCES[9] = {
    "Uncertain",
    "This player is indispensable to the club",
    "This player is an important first team player",
    "This player is used in a squad rotation system",
    "This player is a backup for the first team",
    "This player is a hot prospect for the future",
    "This player is a decent young player",
    "This player is not needed by the club",
    "This player is on trial",
};

}  // namespace

int SHORTLIST_MANAGER::get_squad_role(const CLUB* club, const STAFF* person, int* kind_out) {
  if (!club || !person) return ROLE_NOT_NEEDED;
  const SHORTLIST_ENTRY* e = find_entry(club, person, person->player ? 0 : 1, false);
  if (!e && person->player && person->non_player) e = find_entry(club, person, 1, false);
  if (e) {
    if (kind_out) *kind_out = e->kind;
    return e->role();
  }
  if (kind_out) *kind_out = person->club_job;
  CONTRACT_MANAGER* contracts = current_contract_manager;
  const STAFF_CONTRACT* main = contracts ? contracts->get_contract(person) : nullptr;
  if (!main || main->club_id != club->id) {
    if (human_controls_club(club, 1, 1) && job_is_playing(person->club_job)) return guess_role_at_human_club(person, club);
    int main_flag = 0;
    if (club != person->club && club_linked_club(club, &main_flag, true) != person->club) return ROLE_NOT_NEEDED;
  }
  const STAFF_CONTRACT* c = contracts ? contracts->get_club_contract(person, club) : nullptr;
  return c ? c->squad_status() : ROLE_NOT_NEEDED;
}

int SHORTLIST_MANAGER::guess_role_at_human_club(const STAFF* person, const CLUB* club) {
  const STAFF* manager = club->manager;
  int b = staff_reputation_seen_by(person, manager, false);
  if (b < 2) b = 1;
  const int c = std::max<int>(club->reputation, 1);
  if (manager && market_services.is_on_scout_shortlist(person, manager))
    b = static_cast<int>(std::max(1.5 * b, 0.75 * c));
  const double e = std::clamp(static_cast<double>(b) / c, 0.1, 2.0);
  const float ef = static_cast<float>(e);
  if (e > 1.5) return 1;
  if (ef > 1.2f && c < 8500) return 2;
  if (ef > 1.2f || b > 6500) return 3;
  if (ef > 0.6f && person->age < 23) return 5;
  if (person->age < YOUNG_AGE) return 6;
  return 4;
}

int32_t SHORTLIST_MANAGER::role_fee_limit(const CLUB* club, int, int role) {
  using namespace named_index;
  const int32_t r = club ? club->reputation : 0;
  switch (role) {
    case 4:
      if (club && nation_is(club->nation, {ITALY, ENGLAND, SPAIN})) return r * 550;
      if (club && nation_is(club->nation, {GERMANY, FRANCE})) return r * 475;
      return r * 330;
    case 5: return r * 550;
    case 6: return r * 110;
    default: return -1;
  }
}

int32_t SHORTLIST_MANAGER::role_fee_limit_for_player(const CLUB* club, const STAFF* person, int role) {
  if (!person || !person->player) return -1;
  return role_fee_limit(club, formation_player_positions(person->player), role);
}

bool SHORTLIST_MANAGER::can_take_role(const STAFF* person, int role) {
  if (!person || !person->player) {
    ERROR_REPORT();
    return false;
  }
  return !((role == 5 || role == 6) && person->age >= YOUNG_AGE);
}

void SHORTLIST_MANAGER::format_squad_role(int role, char* out, int out_size) {
  if (!out || out_size < SENTENCE_MINIMUM) {
    ERROR_REPORT();
    return;
  }
  lang_format(out, static_cast<size_t>(out_size), SENTENCES[role >= 1 && role <= 8 ? role : 0]);
}

// ---- the public forms ----

int squad_role_of(const CLUB* club, const STAFF* person, int* kind_out) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (market) return market->shortlists()->get_squad_role(club, person, kind_out);
  SHORTLIST_MANAGER none;
  return none.get_squad_role(club, person, kind_out);
}

void squad_role_sentence(int role, char* out, int out_size) { SHORTLIST_MANAGER::format_squad_role(role, out, out_size); }

bool squad_role_allowed(const STAFF* person, int role) { return SHORTLIST_MANAGER::can_take_role(person, role); }

int32_t squad_role_fee_limit(const CLUB* club, const STAFF* person, int role) {
  return SHORTLIST_MANAGER::role_fee_limit_for_player(club, person, role);
}
