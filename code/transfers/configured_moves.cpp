// The moves a new game's player set-up asks for: an agreed transfer on a later date, with the
// contract the player takes at his new club, and a loan that runs from today.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

namespace {
constexpr int32_t RELEASE_FEE_EXTRA = 250000;
constexpr int DAYS_A_YEAR = 365;
constexpr int FULL_SQUAD = 50;
constexpr uint8_t LOAN_STAFF_FLAG_FROM = 2;
constexpr uint8_t LOAN_STAFF_FLAG_TO = 16;
}  // namespace

void TRANSFER_MANAGER::add_configured_future_transfer(STAFF* person, CLUB* club, const DATE& date, int32_t fee,
                                                      int32_t wage, int years) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  const TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!person || !club || !cm || !info || has_offers_for(person->id)) {
    ERROR_REPORT();
    return;
  }
  if (fee == -1) fee = person->value;
  TRANSFER_OFFER offer;
  offer.make_offer_terms(person, club, nullptr, fee, fee == 0, nullptr);
  offer.set_move_kind(MOVE_AT_CONTRACT_END);
  offer.job = JOB_CODE_PLAYER;
  offer.fee = fee;
  if (add_transfer_offer(offer, nullptr) < 0) return;
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  terms.staff_id = person->id;
  terms.club_id = club->id;
  terms.set_to_desired_contract(person, club, offer.id, -1, JOB_CODE_PLAYER, nullptr, nullptr);
  terms.staff_id = person->id;
  terms.club_id = club->id;
  terms.wage = wage != -1 ? wage : std::min(terms.wage, market_services.max_wage(club, person, -1));
  if (terms.release_fee != 0)
    terms.release_fee = static_cast<int32_t>(std::max<int64_t>(int64_t{fee} + RELEASE_FEE_EXTRA, fee * 3LL / 2));
  const int length = years >= 1 ? years : utils_random(4) + 2;
  terms.start_date = date;
  terms.end_date = date.add_days(static_cast<int16_t>(std::min(length * DAYS_A_YEAR, INT16_MAX)));
  cm->set_contract_offer(terms, offer.id, offer.transfer_id, JOB_CODE_PLAYER, 0, 1);
  TRANSFER_OFFER* stored = get_offer_slot(offer.id);
  if (!stored) return;
  stored->person_answer = ANSWER_AGREED;
  add_future_transfer(*stored, date);
  STAFF_CONTRACT* main = cm->get_contract(person);
  const CLUB* from = main ? market::club_of(main->club_id) : nullptr;
  if (fee == 0 && main && from && nation_work_permit_free(from->nation)) {
    main->leaving = 1;
    main->listing &= static_cast<uint8_t>(~LISTED_AT_REQUEST);
    main->end_date = date.subtract_days(1);
    cm->watch(person);
  }
}

void TRANSFER_MANAGER::add_configured_loan(STAFF* person, CLUB* club, const DATE& start, const DATE& end) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  if (!person || !club || !cm) return;
  int main_out = 0;
  CLUB* linked = club_linked_club(club, &main_out, true);
  CLUB* loan_club = linked && main_out ? linked : club;
  STAFF_CONTRACT* main = cm->get_contract(person);
  if (club_count_squad(loan_club, 0, false) >= FULL_SQUAD || cm->get_loan_contract(person) || current_date < start ||
      end < current_date || !main)
    return;
  if (person->club_contract_end < end) {
    person->club_contract_end = end;
    main->end_date = end;
    cm->watch(person);
  }
  STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
  if (!loan.make_loan(person, loan_club, end, 0, 1, 1)) return;
  loan.start_date = start;
  if (!cm->start_loan(loan)) return;
  market_services.park_foreign_bookings(person);
  staff_set_flags(person, SQUAD_FIRST_TEAM);
  if (person->registration_state == LOAN_STAFF_FLAG_FROM) person->registration_state = LOAN_STAFF_FLAG_TO;
  if (loan_club != club) cm->demote_to_linked_squad(person, loan_club);
  if (needs_work_permit(person, loan_club, false)) add_work_permit(person, loan_club->nation, start.year, true);
}
