// The profile actions' view of a person: contracts, the contract club and its control, his offers
// and the staff who report on him.
#include "code/screens/staff/profile_action_view.h"

#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/people/people.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "framework/scrman.h"

bool PROFILE_ACTION_VIEW::controls(const CLUB* side) const { return side && slot_manager_controls_club(side, 0, 1); }

PROFILE_ACTION_VIEW profile_action_view(STAFF* person) {
  PROFILE_ACTION_VIEW v;
  v.person = person;
  v.manager = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  v.club = v.manager ? v.manager->club : nullptr;
  v.player = person->player != nullptr;
  v.in_table = person->id >= 0 && person->id < db_staff_count;
  v.retired = v.player && staff_retirement_state(person) == 2;
  v.director = person->club && person->club_job >= 1 && person->club_job <= 4;
  if (current_contract_manager) {
    v.contract = current_contract_manager->get_contract(person);
    v.loan = current_contract_manager->get_loan_contract(person);
  }
  if (v.contract) {
    v.contract_club = market::club_of(v.contract->club_id);
    v.trial = v.contract->contract_type() == CONTRACT_TRIAL;
  }
  v.contract_controlled = v.controls(v.contract_club);
  if (TRANSFER_MANAGER* market = current_transfer_manager) {
    v.future = market->has_agreed_future_transfer(person, nullptr);
    v.on_free_list = market->is_on_free_transfer_list(person);
    std::vector<int32_t> ids;
    market->get_person_offers(person->id, &ids, true);
    for (int32_t id : ids)
      if (TRANSFER_OFFER* offer = market->get_offer_slot(id); offer && v.club && offer->club_id == v.club->id)
        v.own_bid = offer;
  }
  return v;
}

CLUB* profile_action_report_club(const STAFF* person) {
  CLUB* club = person ? person->club : nullptr;
  int main = 1;
  CLUB* partner = club ? club_linked_club(club, &main, true) : nullptr;
  return partner && main == 0 ? partner : club;
}

STAFF* profile_action_coach(const STAFF* person) {
  const CLUB* club = profile_action_report_club(person);
  if (!club) return nullptr;
  if (STAFF* assistant = club_assistant_manager(club); assistant && assistant != person) return assistant;
  for (STAFF* coach : club->coaches)
    if (coach && coach != person) return coach;
  return nullptr;
}
