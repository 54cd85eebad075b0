// The checks before a club may bid for a person, take him on loan or complete a deal: whether he
// may move at all, whether his club must accept, room at the clubs, the board's approval, and the
// offer as a whole (go, delay or cancel). Each answers with a reason code (reasons.h).
#include <algorithm>
#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using market::bidder_of;
using market::club_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int SQUAD_PLACES = 50;
constexpr int COACH_PLACES = 5;
constexpr int SCOUT_PLACES = 7;
constexpr int PHYSIO_PLACES = 3;
constexpr double BUDGET_MARGIN = 1.1;
constexpr int VERDICT_FAILED_MEDICAL = 0x20;
constexpr int VERDICT_UNREALISTIC = 0x08;
constexpr int VERDICT_SQUAD = 0x02;
constexpr double MEDICAL_CUT = 0.9;
constexpr int POOR_FINANCES = 1;
constexpr int CASH_STEP_FLAGS = 4;
constexpr int64_t RELEASE_WORTH_LIMIT = 1000000;
constexpr int RELEASE_TIME_BASE = 100;

void set_reason(int16_t* reason, int code) {
  if (reason) *reason = static_cast<int16_t>(code);
}

bool is(const NATION* nation, int32_t named) { return nation && named >= 0 && nation->id == named; }
bool is(const CLUB* club, int32_t named) { return club && named >= 0 && club->id == named; }

// What a deal brings to a club, by kind of place.
struct ARRIVALS {
  int players = 0, coaches = 0, scouts = 0, physios = 0, assistants = 0;
  void add(int job, int n) {
    if (job_is_playing(job)) players += n;
    if (job == JOB_COACH || job == JOB_PLAYER_COACH) coaches += n;
    if (job == JOB_SCOUT) scouts += n;
    if (job == JOB_PHYSIO) physios += n;
    if (job == JOB_ASSISTANT_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER) assistants += n;
  }
};

template <size_t N>
int filled(STAFF* const (&places)[N]) {
  return static_cast<int>(std::count_if(places, places + N, [](const STAFF* s) { return s != nullptr; }));
}

const NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }

bool already_counts(const STAFF* person, const CLUB* club) {
  const STAFF_CONTRACT* contract = market_services.main_contract(person);
  if (contract && contract->contract_type() == CONTRACT_TRIAL && contract->club_id == club->id) return true;
  return game_services.has_loan_contract && game_services.has_loan_contract(person) && person->club == club;
}

// The parts of the move check that ask the club: a Saudi player may not go abroad from home, and
// the Basque, Turkish and Real Sociedad rules on who may play for a club. 0 or the reason.
int saudi_refusal(const STAFF* person, const CLUB* club) {
  using namespace named_index;
  return is(person->nation, SAUDI_ARABIA) && (!person->club || person->club->nation == person->nation) && club &&
                 !is(club->nation, SAUDI_ARABIA)
             ? REASON_SAUDI_PLAYER
             : REASON_NONE;
}

int regional_refusal(const STAFF* person, const CLUB* club) {
  using namespace named_index;
  if (!club || !person->player) return REASON_NONE;
  if (club_is_basque(club)) return staff_is_foreign(person, nation_at(PAYS_BASQUE), true) ? REASON_NOT_BASQUE : REASON_NONE;
  if (is(club->nation, TURKEY) && !(club->division && club->division->id == TURKISH_PREMIER_DIVISION))
    return staff_is_foreign(person, club->nation, true) ? REASON_NOT_TURKISH : REASON_NONE;
  if ((is(club, REAL_SOCIEDAD_C_F_) || is(club, REAL_SOCIEDAD_C_F__B)) && (!person->nation || is(person->nation, SPAIN)) &&
      !is(person->second_nation, PAYS_BASQUE))
    return REASON_SPANISH_NOT_BASQUE;
  return REASON_NONE;
}

}  // namespace

bool TRANSFER_MANAGER::on_free_transfer_list(int32_t staff_id) const {
  return std::any_of(free_transfer_list_.begin(), free_transfer_list_.end(),
                     [staff_id](const FREE_TRANSFER_ENTRY& e) { return e.staff_id == staff_id; });
}

int TRANSFER_MANAGER::check_move_allowed(STAFF* person, const CLUB* club, int16_t* reason, bool skip_exchange_check) {
  set_reason(reason, REASON_NONE);
  if (!person) return 0;
  auto refuse = [reason](int code) {
    set_reason(reason, code);
    return 0;
  };
  if (const int code = saudi_refusal(person, club)) return refuse(code);
  TRANSFER_STAFF_INFO* info = staff_info(person->id);
  if (info && (info->flags & TRANSFER_INFO_CONTRACT_OFFER)) {
    if (market_services.accepted_offer_club(person) >= 0) return refuse(REASON_ACCEPTED_ELSEWHERE);
    info->flags &= ~TRANSFER_INFO_CONTRACT_OFFER;
  }
  if (!skip_exchange_check && (get_offers_from_club(person, nullptr) > 0 || get_negotiations_carrying(person, nullptr) > 0))
    return refuse(REASON_IN_EXCHANGE_DEAL);
  if (on_free_transfer_list(person->id)) return refuse(REASON_FREE_TRANSFER_LIST);
  if (info && (info->flags & TRANSFER_INFO_IN_TALKS)) {
    const auto agreed = [](const TRANSFER_OFFER& o) { return o.state >= OFFER_TERMS_AGREED && o.state <= OFFER_BOTH_CONFIRMED; };
    const TRANSFER_OFFER* found = first_person_offer(
        person->id, true, [&](const TRANSFER_OFFER& o) { return agreed(o) || o.state == OFFER_FUTURE; });
    if (found && agreed(*found)) {
      get_offer_slot(found->id)->public_offer = 1;
      return refuse(REASON_SET_TO_MOVE);
    }
    if (found) return refuse(REASON_FUTURE_TRANSFER);
  }
  if (const int code = regional_refusal(person, club)) return refuse(code);
  return 1;
}

bool TRANSFER_MANAGER::move_allowed_to_club(const STAFF* person, const CLUB* club) const {
  return person && saudi_refusal(person, club) == 0 && regional_refusal(person, club) == 0;
}

int TRANSFER_MANAGER::must_accept_offer(const TRANSFER_OFFER& offer, const TRANSFER_OFFER* best_other, int16_t* reason) {
  const STAFF* person = person_of(offer);
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  CLUB* seller = seller_of(offer);
  if (!contract || contract->contract_type() == CONTRACT_TRIAL || !seller) return 1;
  if (contract->release_fee_applies() && offer.exchange_players.empty() && offer.instalment_months == 0 &&
      market_services.cash_convert(offer.fee, CASH_STEP_FLAGS) >=
          market_services.cash_convert(contract->release_fee, CASH_STEP_FLAGS)) {
    set_reason(reason, REASON_RELEASE_CLAUSE_MET);
    return 1;
  }
  if (market_services.financial_state(seller) != POOR_FINANCES) return 0;
  const int32_t price = market_services.asking_price(seller, bidder_of(offer), person, nullptr);
  const int32_t worth = offer.get_weighted_value(false, false, true, false, true);
  if (price < std::max(seller->reputation * 20, 20000) || price >= 2.0 * worth || worth <= 50000) return 0;
  if (best_other && price >= 1.3 * best_other->get_weighted_value(false, false, true, false, true)) return 0;
  set_reason(reason, REASON_SELLER_FINANCES);
  return 1;
}

int TRANSFER_MANAGER::check_club_capacity(CLUB* club, const TRANSFER_OFFER& offer, bool early_stage, int16_t* reason) {
  set_reason(reason, REASON_NONE);
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  const bool buying = club->id == offer.club_id;
  if (!buying && offer.exchange_players.empty()) return 1;
  const STAFF* person = person_of(offer);
  ARRIVALS in;
  if (buying) {
    in.add(offer.job, 1);
    if (person && job_is_playing(offer.job) && already_counts(person, club)) in.players -= 1;
    for (const EXCHANGE_ENTRY& e : offer.exchange_players)
      if (const STAFF* x = staff_of(e.staff_id)) in.add(x->club_job, -1);
  } else {
    if (person) in.add(person->club_job, -1);
    for (const EXCHANGE_ENTRY& e : offer.exchange_players)
      if (const STAFF* x = staff_of(e.staff_id)) in.add(x->club_job, 1);
  }
  const CLUB* linked = club_linked_club(club, nullptr, true);
  if (in.players > 0) {
    int total = in.players + filled(club->squad) + (linked ? filled(linked->squad) : 0);
    if (total > SQUAD_PLACES && early_stage) {
      for (const FREE_TRANSFER_ENTRY& e : free_transfer_list_) {
        const STAFF* s = staff_of(e.staff_id);
        if (s && s->club && (s->club == club || s->club == linked)) --total;
      }
    }
    // Only at the final check may a computer buyer let a player go to make room: a check on the
    // way to a deal changes nothing.
    const bool may_release = buying && !early_stage && !human(club) && offer.exchange_players.empty();
    if (total > SQUAD_PLACES && !(may_release && release_to_make_room(*club))) {
      set_reason(reason, buying ? REASON_BUYER_SQUAD_FULL : REASON_SELLER_SQUAD_FULL);
      return 0;
    }
  }
  auto over = [&](int arriving, int have, int have_linked, int places) {
    return arriving > 0 && arriving + have + have_linked > places;
  };
  const bool staff_full =
      over(in.coaches, filled(club->coaches), linked ? filled(linked->coaches) : 0, COACH_PLACES) ||
      over(in.physios, filled(club->physios), linked ? filled(linked->physios) : 0, PHYSIO_PLACES) ||
      over(in.scouts, filled(club->scouts), linked ? filled(linked->scouts) : 0, SCOUT_PLACES) ||
      (in.assistants > 0 && (club->assistant_manager || (linked && linked->assistant_manager)));
  if (staff_full) {
    set_reason(reason, buying ? REASON_BUYER_STAFF_FULL : REASON_SELLER_STAFF_FULL);
    return 0;
  }
  return 1;
}

bool TRANSFER_MANAGER::may_be_released(const STAFF& s) const {
  const TRANSFER_STAFF_INFO& info = staff_info_[static_cast<size_t>(s.id)];
  const STAFF_CONTRACT* contract = market_services.main_contract(&s);
  const bool on_loan = game_services.has_loan_contract && game_services.has_loan_contract(&s);
  return contract && contract->contract_type() != CONTRACT_TRIAL && !on_loan && contract->playing_time <= 0 &&
         !offers_may_name(s.id) && !(info.flags & TRANSFER_INFO_FUTURE_TRANSFER) &&
         !on_free_transfer_list(s.id) &&
         (s.club_job == JOB_PLAYER || s.club_job == JOB_PLAYER_ASSISTANT_MANAGER || s.club_job == JOB_PLAYER_COACH);
}

// The club lets go its least used, least valuable player it may, with no compensation; false when
// none may go.
bool TRANSFER_MANAGER::release_to_make_room(CLUB& club) {
  STAFF* chosen = nullptr;
  int64_t lowest = RELEASE_WORTH_LIMIT;
  for (STAFF* s : club.squad) {
    if (!s || s->id < 0 || static_cast<size_t>(s->id) >= staff_info_.size() || !may_be_released(*s)) continue;
    const int64_t worth =
        static_cast<int64_t>(market_services.main_contract(s)->playing_time + RELEASE_TIME_BASE) * s->value;
    if (worth < lowest) {
      lowest = worth;
      chosen = s;
    }
  }
  if (!chosen) return false;
  market_services.add_release_entry(chosen);
  free_transfer_list_.push_back(FREE_TRANSFER_ENTRY{chosen->id, 0, 0});
  return true;
}

int TRANSFER_MANAGER::check_board_approval(TRANSFER_OFFER& offer, const CLUB* buyer, const CLUB*, STAFF* person,
                                           const CLUB* tested, int16_t* reason) {
  if (!offer.exchange_players.empty()) return 0;
  const int32_t worth = offer.get_weighted_value(false, false, true, false, true);
  const int flags = market_services.board_transfer_verdict(person, tested, worth, tested && tested == buyer) >> 8;
  if (flags & VERDICT_FAILED_MEDICAL) {
    set_reason(reason, REASON_FAILED_MEDICAL);
    // The news of a failed medical costs the player standing once, however often the deal is checked.
    if (person && person->player && !(offer.fee_kind_word & OFFER_MEDICAL_FAILED)) {
      offer.fee_kind_word |= OFFER_MEDICAL_FAILED;
      PLAYER& p = *person->player;
      p.home_reputation = static_cast<int16_t>(p.home_reputation * MEDICAL_CUT);
      p.current_reputation = static_cast<int16_t>(p.current_reputation * MEDICAL_CUT);
      p.world_reputation = static_cast<int16_t>(p.world_reputation * MEDICAL_CUT);
      // A market window's searches read his record for the rest of it, not the reputation taken.
      if (shortlists_) shortlists_->person_moved(person);
    }
    return 1;
  }
  if (flags & VERDICT_UNREALISTIC) {
    set_reason(reason, REASON_BOARD_UNREALISTIC);
    return 1;
  }
  if (flags & VERDICT_SQUAD) {
    set_reason(reason, REASON_BOARD_SQUAD_SIZE);
    return 1;
  }
  return 0;
}

int TRANSFER_MANAGER::validate_offer(TRANSFER_OFFER& offer, CLUB* club, int16_t* reason, bool early_stage) {
  STAFF* person = person_of(offer);
  CLUB* seller = seller_of(offer);
  CLUB* buyer = bidder_of(offer);
  set_reason(reason, REASON_NONE);
  if (offer.move_kind() != MOVE_AT_ONCE && offer.state != OFFER_FUTURE) {
    DATE move = current_date;
    const int code = earliest_move_date(offer, &move);
    set_reason(reason, code);
    if (code != REASON_NONE) return VALIDATE_CANCEL;
    if (current_date < move) return VALIDATE_GO;
  }
  const bool tests_seller = club && club == seller;
  const bool tests_buyer = club && club == buyer;
  if (!early_stage && person && person->player && job_is_playing(offer.job) &&
      ((tests_seller && !offer.free_move && !must_accept_offer(offer, nullptr, nullptr)) || tests_buyer) &&
      check_board_approval(offer, buyer, seller, person, club, reason))
    return VALIDATE_CANCEL;
  int32_t budget = std::max(market_services.transfer_budget(buyer, person), 0);
  market_services.cash_convert_up(&budget, CASH_STEP_FLAGS);
  const int32_t total = offer.get_total_value(false, true, true, false);
  if (tests_buyer) {
    if (total > BUDGET_MARGIN * budget) {
      set_reason(reason, REASON_CANNOT_AFFORD);
      // Money tied up in the club's other bids may come free; none while no club keeps targets.
      return human(buyer) ? VALIDATE_DELAY : VALIDATE_CANCEL;
    }
    if (!check_club_capacity(club, offer, early_stage, reason)) return VALIDATE_DELAY;
  } else if (tests_seller && !check_club_capacity(club, offer, early_stage, reason)) {
    return VALIDATE_DELAY;
  }
  set_reason(reason, REASON_NONE);
  if (offer.exchange_players.empty() && !job_is_playing(offer.job)) return VALIDATE_GO;
  TRANSFER_RULES* rules = club ? rules_for_nation(club->nation) : nullptr;
  if (!rules || !person) return VALIDATE_GO;
  int16_t code = REASON_NONE;
  if (!rules->check_loan(club, person, nullptr, &code)) {
    set_reason(reason, code);
    if (!(code == REASON_OUTSIDE_WINDOW && offer.move_kind() == MOVE_NEXT_WINDOW)) return VALIDATE_CANCEL;
  }
  return VALIDATE_GO;
}
