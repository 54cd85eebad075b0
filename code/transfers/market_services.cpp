// The defaults of what the transfer market asks of its neighbours: each answers as a world without
// that module (code/transfers/market_services.h).
#include "code/transfers/market_services.h"

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"

MARKET_SERVICES market_services;

namespace {
void no_club(CLUB*) {}
void no_amount(CLUB*, int32_t) {}
void no_person(STAFF*) {}
void no_person_club(STAFF*, CLUB*) {}
void no_person_manager(STAFF*, STAFF*) {}
void no_offer(const TRANSFER_OFFER*) {}
void same_step(int32_t*, int) {}
bool never(const STAFF*) { return false; }

constexpr int SMALLEST_SQUAD = 14;
constexpr int VERDICT_SQUAD_REASONS = 0x02 << 8;

// The board of a selling club objects to a sale that would leave it 14 players or fewer.
int squad_size_verdict(const STAFF* person, const CLUB* club, int32_t, bool buying) {
  if (buying || !club || !person || person->club != club) return 0;
  int players = 0;
  for (const STAFF* s : club->squad)
    if (s) ++players;
  return players - 1 <= SMALLEST_SQUAD ? VERDICT_SQUAD_REASONS : 0;
}
}  // namespace

void market_services_reset() {
  MARKET_SERVICES& s = market_services;
  s.contract_club = [](const STAFF* person) -> int32_t {
    return person && person->club ? person->club->id : -1;
  };
  s.player_valuation = [](const STAFF* person, const CLUB*) -> int32_t { return person ? person->value : 0; };
  s.remove_contract_offer = [](const STAFF*, const CLUB*, int32_t, int32_t) {};
  s.note_transfer_terms = [](TRANSFER_OFFER*) { return false; };
  s.main_contract = [](const STAFF*) -> const STAFF_CONTRACT* { return nullptr; };
  s.accepted_offer_club = [](const STAFF*) -> int32_t { return -1; };
  s.contract_offer_answer = [](const STAFF*, const CLUB*) { return -1; };
  s.set_contract_offer_answer = [](const STAFF*, const CLUB*, int) {};
  s.pending_offer_club = [](const STAFF*) -> int32_t { return -1; };
  s.store_contract_offer = [](const STAFF_CONTRACT&, int32_t, int32_t, int) {};
  s.desired_wage = [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  s.restore_held_offers = [](const STAFF*) {};
  s.add_grievance = [](const STAFF*, uint32_t) {};
  s.asking_price = [](const CLUB*, const CLUB*, const STAFF* person, uint16_t*) -> int32_t {
    return person ? person->value : 0;
  };

  s.transfer_budget = [](const CLUB*, const STAFF*) -> int32_t { return 0; };
  s.financial_state = [](const CLUB*) { return 0; };
  s.financial_crisis = [](const CLUB*) { return false; };
  s.max_wage = [](const CLUB*, const STAFF*, int) -> int32_t { return 0; };
  s.standard_job_amount = [](const CLUB*, int) -> int32_t { return 0; };
  s.update_wage_bill = no_club;
  s.pay_bonus = s.add_transfer_income = s.add_transfer_expense = no_amount;
  s.add_contract_payment = s.add_release_payment = no_amount;
  s.transfer_money = [](CLUB* payer, CLUB* payee, int32_t amount) {
    if (payer) market_services.add_transfer_expense(payer, amount);
    if (payee) market_services.add_transfer_income(payee, amount);
  };
  s.transfer_commitment = [](const CLUB*, int32_t*) { return false; };
  s.set_transfer_commitment = no_amount;
  s.cash_convert = [](int32_t amount, int) { return amount; };
  s.cash_convert_up = s.cash_convert_down = same_step;

  s.rate_for_job = [](const STAFF*, const CLUB*, const STAFF*, int, int) { return 0; };
  s.rate_for_job_seen = [](const STAFF*, const CLUB*, const STAFF_VIEWER&, int, int) { return 0; };
  s.dismiss_staff = no_person_club;
  s.remove_manager = no_club;
  s.has_pending_move = never;
  s.release_objection = [](const STAFF*, const CLUB*) { return 0; };
  s.post_release_objection = [](STAFF*, CLUB*, int) {};
  s.board_transfer_verdict = squad_size_verdict;
  s.note_release = no_person_club;
  s.note_transfer_deal = no_offer;
  s.board_values = [](const CLUB*, int16_t*) { return false; };

  s.add_to_scout_shortlist = s.remove_from_scout_shortlist = no_person_manager;
  s.search_club_rating = [](const CLUB* club, int32_t* strength) -> int32_t {
    const int32_t reputation = club ? club->reputation : 0;
    if (strength) *strength = reputation;
    return reputation;
  };
  s.is_on_scout_shortlist = [](const STAFF*, const STAFF*) { return false; };
  s.update_scouts = no_person;
  s.scouts_note_move = no_person_club;
  s.on_international_duty = [](const STAFF*, const DATE&, const CLUB*) { return false; };
  s.national_side_matches = [](const NATION*) { return 0; };

  s.is_record_fee = [](const TRANSFER_OFFER*, bool) { return false; };
  s.record_biggest_fee = s.record_transfer_deal = no_offer;
  s.record_club_transfer = [](int32_t, CLUB*, CLUB*) {};
  s.add_release_entry = no_person;
  s.add_loan_entry = [](STAFF*, CLUB*, CLUB*) {};

  s.transfer_reaction = [](STAFF*, CLUB*, CLUB*, int) {};
  s.add_transfer_interest = [](STAFF*, CLUB*, int32_t, int32_t) {};
  s.remove_press_items = no_person;

  s.career_rows = [](const STAFF*, uint8_t*, int) { return 0; };
  s.close_club_spell = [](STAFF*, int32_t, bool, bool, int32_t, bool) {};
  s.recurring_injury_count = [](const STAFF*) { return 0; };
  s.move_bookings = [](STAFF*, CLUB*, CLUB*) {};
  s.park_foreign_bookings = s.drop_loan_bookings = s.end_awol = no_person;
  s.is_awol = never;
  s.send_awol = no_person_club;
  s.update_club_coaches = s.remove_club_virtual_players = no_club;
  s.on_retirement_list = s.retirement_announced = never;
  s.has_spare_non_player = [] { return false; };
  s.take_spare_non_player = [](int32_t*) { return false; };
  s.return_spare_non_player = [](int32_t, int32_t, int32_t) {};
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { market_services_reset(); }
} services_at_start;
}  // namespace
