// The stand-in answers of the shortlists and valuations the contracts ask for (see the header).
#include "code/contracts/shortlist_view.h"

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"

namespace {

constexpr double OWN_PLAYER_RATING = 3.5;
constexpr double STAFF_RATING = 1.5;
constexpr int NO_CONTRACT_ROLE = 4;

void present_role_and_job(const CLUB* club, const STAFF* person, int* role, int* job) {
  const STAFF_CONTRACT* c = current_contract_manager ? current_contract_manager->get_club_contract(person, club) : nullptr;
  if (role) *role = c && c->squad_status() ? c->squad_status() : NO_CONTRACT_ROLE;
  if (job) *job = person && person->club_job ? person->club_job : CONTRACT_MANAGER::suggest_role(person);
}

}  // namespace

SHORTLIST_VIEW shortlist_view;

void shortlist_view_reset() {
  shortlist_view.rate_player = [](const STAFF*, const CLUB*, int, int, int, int32_t*) { return OWN_PLAYER_RATING; };
  shortlist_view.rate_staff = [](const STAFF*, const CLUB*, int, int, int32_t*) { return STAFF_RATING; };
  shortlist_view.squad_role = [](const CLUB*, const STAFF*) { return NO_CONTRACT_ROLE; };
  shortlist_view.role_and_job = present_role_and_job;
  shortlist_view.has_renewal_entry = [](const CLUB*, const STAFF*) { return false; };
}

namespace {
const bool view_ready = (shortlist_view_reset(), true);
}
