// A deal carried out: the rules told, the clauses of earlier moves settled, the fee booked, then
// each person moved (the offer's person to the bidder, each exchange player to the person's old
// club) with his new contract, his records, his standing and the posts his move leaves empty.
#include <algorithm>
#include <vector>

#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/records.h"
#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/match/match_services.h"
#include "code/news/notes.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "platform/system.h"

using market::bidder_of;
using market::club_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int DONE_DAYS = 10;
constexpr int REPUTATION_CAP = 10000;
constexpr int NEW_REPUTATION_CAP = 9500;
constexpr int SETTLING_STEP_CAP = 100;
constexpr int SETTLING_CAP = 255;
constexpr int JOB_NATIONAL_MANAGER = 5;
constexpr int JOB_NATIONAL_DUTY = 9;
constexpr int ENTRY_SIGNED = 2;
constexpr int ENTRY_SOLD = 4;
constexpr uint8_t STATUS_MOVE_BITS = 0x30;
constexpr int32_t EXPENSIVE_SIGNING = 2500000;
constexpr int CHAIRMAN_MARGIN = 750;
constexpr int CHAIRMAN_DRAW = 30;

CONTRACT_MANAGER* contracts() { return current_contract_manager; }

// With KZ_CHECK_FREE_STAFF set, the person the free staff index finds for a vacant post is found
// by a walk of the whole staff table as well, and the run ends with an error when they differ.
bool free_staff_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_FREE_STAFF");
  return on;
}

STAFF_RUNTIME* runtime_of(const STAFF* person) {
  return person && db_staff_runtime && person->id < db_staff_runtime_count ? &db_staff_runtime[person->id] : nullptr;
}

int past_kind_of(const TRANSFER_OFFER& offer, bool is_person) {
  if (offer.job != JOB_CODE_PLAYER && is_person) return PAST_STAFF;
  if (offer.free_move && offer.fee == 0 &&
      (offer.move_kind() == MOVE_AT_CONTRACT_END || offer.move_kind() == MOVE_AT_CONTRACT_END_WAITS))
    return PAST_CONTRACT_END;
  return offer.exchange_players.empty() ? PAST_TRANSFER_KIND : PAST_EXCHANGE;
}

// The new club's reputation rises with his, the old club's falls; his own standing, home and
// world reputation meet the level of the club he joins; the move unsettles him.
void move_reputations(STAFF& person, CLUB& to, CLUB* from, int32_t worth) {
  PLAYER& p = *person.player;
  const int share = p.world_reputation / 100;
  club_set_reputation(to, static_cast<int16_t>(std::min(REPUTATION_CAP, to.reputation + share)));
  if (from) club_set_reputation(*from, static_cast<int16_t>(std::max(0, from->reputation - share)));
  double c;
  if (worth <= 2500000) c = worth * 0.003 - 5000;
  else if (worth <= 5000000) c = worth * 0.001;
  else c = worth * 0.0005 + 2500;
  const int floor = human(&to) ? to.reputation / 3 - 750 : to.reputation / 2 - 1000;
  const int d = std::min(NEW_REPUTATION_CAP, std::max(static_cast<int>(static_cast<int16_t>(c)), floor));
  const int gap = std::max(0, to.reputation - (from ? from->reputation : p.current_reputation));
  const int a5 = std::max(1, 20 * person.pressure);
  const int adapting = utils_random(std::max(1, 20 - person.adaptability));
  const int influenced = utils_random(std::max(1, 20 - p.influence));
  const int points = static_cast<uint8_t>(adapting + influenced + utils_random(std::max(1, gap / a5)));
  const int language = game_services.language_skill ? game_services.language_skill(&person, &to, -1) : 10;
  if (STAFF_RUNTIME* rt = runtime_of(&person)) {
    const int step = std::clamp(static_cast<int>((1.5 - 0.1 * language) * points), 0, SETTLING_STEP_CAP);
    rt->settling = static_cast<uint8_t>(std::min(SETTLING_CAP, rt->settling + step));
  }
  const bool home = person.nation && person.nation == to.nation;
  const int base = home ? p.home_reputation : p.world_reputation;
  p.current_reputation = static_cast<int16_t>(std::max(d, base / 2 + p.current_reputation / 2));
  p.home_reputation = static_cast<int16_t>(std::max<int>(p.home_reputation, std::max(0, static_cast<int>(d - 2000 + 0.15 * to.reputation))));
  p.world_reputation = static_cast<int16_t>(std::max<int>(p.world_reputation, std::max(0, static_cast<int>(0.6 * to.reputation + d - 8000))));
}

// A chairman with money and a taste for interfering may take to an expensive signing.
void chairman_takes_to(CLUB& club, STAFF& person, int32_t fee) {
  STAFF* chairman = club.chairman;
  const NON_PLAYER* np = chairman ? chairman->non_player : nullptr;
  if (!np || fee <= EXPENSIVE_SIGNING) return;
  if (fee <= static_cast<int64_t>(np->resources + chairman->ambition + CHAIRMAN_MARGIN) * club.reputation) return;
  if (utils_random(CHAIRMAN_DRAW) < np->interference) staff_add_favoured_staff(chairman, &person, utils_random(2) != 0);
}

// The oldest of his five earlier clubs is dropped and the club he leaves takes the last place.
void note_earlier_club(const STAFF& person, const STAFF_CONTRACT& main) {
  STAFF_RUNTIME* rt = runtime_of(&person);
  if (!rt || main.club_id < 0) return;
  std::rotate(std::begin(rt->entries), std::begin(rt->entries) + 1, std::end(rt->entries));
  const DATE start = main.start_date;
  rt->entries[4] = STAFF_RUNTIME_ENTRY{main.club_id, static_cast<uint8_t>(std::max(0, current_date.year - start.year))};
}

}  // namespace

void TRANSFER_MANAGER::give_squad_number(CLUB& club, STAFF& player) {
  if (squad_manager && match_services.uses_squad_numbers && match_services.uses_squad_numbers(&club))
    squad_manager->assign_number(&club, &player);
}

PAST_TRANSFER TRANSFER_MANAGER::make_past_transfer(const STAFF& person, const CLUB* to, const CLUB* from, int32_t fee,
                                                   int kind) {
  PAST_TRANSFER t{};
  t.staff_id = person.id;
  t.first_name_id = person.first_name ? person.first_name->id : -1;
  t.second_name_id = person.second_name ? person.second_name->id : -1;
  t.common_name_id = person.common_name ? person.common_name->id : -1;
  t.to_club = to ? to->id : -1;
  t.from_club = from ? from->id : -1;
  t.fee = fee;
  t.kind = static_cast<uint8_t>(kind);
  t.date = current_date;
  return t;
}

void TRANSFER_MANAGER::tell_move(const STAFF& person, const CLUB* from, const CLUB* to, int32_t fee, int kind) {
  if (!market_observer) return;
  MARKET_EVENT e{to ? MARKET_MOVE : MARKET_RELEASE, person.id, from ? from->id : -1, to ? to->id : -1, fee, -1, 0,
                 static_cast<uint8_t>(kind == PAST_LOAN)};
  e.reason = static_cast<int16_t>(kind);
  market_observer(e);
}

void TRANSFER_MANAGER::carry_out_deal(TRANSFER_OFFER& offer) {
  STAFF* person = person_of(offer);
  CLUB* seller = seller_of(offer);
  CLUB* bidder = bidder_of(offer);
  if (!person || !bidder) {
    ERROR_REPORT();
    return;
  }
  market_services.note_transfer_deal(&offer);
  if (TRANSFER_RULES* rules = rules_for_nation(bidder->nation)) {
    if (offer.loan) rules->on_loan(&offer);
    else rules->on_transfer(&offer);
  }
  post_player_moves_news(offer);
  settle_clauses_on_sale(offer);
  if (seller) book_transfer_fees(offer);
  if (!offer.loan) pay_development_shares(offer);
  if (!offer.loan) market_services.record_transfer_deal(&offer);
  market_services.record_biggest_fee(&offer);
  const std::vector<EXCHANGE_ENTRY> players = offer.exchange_players;
  complete_transfer(*person, *bidder, offer);
  for (const EXCHANGE_ENTRY& e : players)
    if (STAFF* player = staff_of(e.staff_id); player && seller) complete_transfer(*player, *seller, offer);
  offer.state = OFFER_COMPLETED;
  schedule_decision(offer, DONE_DAYS, 0);
  release_talks_flag(offer);
  touch_shortlists(offer);
  withdraw_deal_contract_offers(offer);
}

void TRANSFER_MANAGER::complete_transfer(STAFF& person, CLUB& to, TRANSFER_OFFER& offer) {
  CONTRACT_MANAGER* cm = contracts();
  if (!cm) return;
  const bool is_person = person.id == offer.person_id;
  // A human manager's note on a player who now joins him has served its purpose.
  if (notes_store && to.manager && staff_is_human_manager(to.manager)) notes_store->delete_note(to.manager, &person);
  const int job = person.club_job;
  const STAFF_CONTRACT* main_now = cm->get_contract(&person);
  CLUB* from = main_now && main_now->contract_type() != CONTRACT_TRIAL ? club_of(main_now->club_id) : nullptr;
  const bool media_flag = main_now && main_now->playing_time > 0 && main_now->run_in_team < 5;
  // The contract he takes: his offer from the new club, else the one he would want there.
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  int new_job = JOB_CODE_PLAYER;
  if (const CONTRACT_OFFER_RECORD* r = cm->find_contract_offer(person.id, to.id)) {
    terms = r->terms;
    new_job = r->job;
    cm->remove_contract_offer(&person, &to);
  } else {
    terms.staff_id = person.id;
    terms.club_id = to.id;
    terms.set_to_desired_contract(&person, &to, -1, -1, JOB_CODE_PLAYER, nullptr, nullptr);
    terms.staff_id = person.id;
    terms.club_id = to.id;
  }
  if (person.national_job == JOB_NATIONAL_MANAGER && person.national_side && offer.job != JOB_NATIONAL_DUTY)
    market_services.remove_manager(person.national_side);
  if ((job == JOB_MANAGER || job == JOB_PLAYER_MANAGER) && from) market_services.remove_manager(from);
  const int32_t fee = is_person ? offer.fee : 0;
  const int kind = past_kind_of(offer, is_person);
  chairman_takes_to(to, person, fee);
  add_past_transfer(make_past_transfer(person, &to, from, fee, kind));
  shortlists_->update_entry(&to, &person, offer.job != JOB_CODE_PLAYER, ENTRY_SIGNED);
  if (person.club && person.club != &to) shortlists_->update_entry(person.club, &person, false, ENTRY_SOLD);
  if (human(&to) && to.manager && market_services.is_on_scout_shortlist(&person, to.manager))
    market_services.remove_from_scout_shortlist(&person, to.manager);
  set_future_transfer_mark(person.id, false);
  leave_old_club(person, to, from, fee);
  if (STAFF_CONTRACT* main = cm->get_contract(&person)) note_earlier_club(person, *main);
  if (market_services.remove_club_virtual_players) market_services.remove_club_virtual_players(&to);
  if (person.club != &to) club_add_staff(&to, &person, new_job, &current_date, true, false);
  terms.listing = LISTING_VALUE_REVIEW;
  if (cm->sign_contract(terms, new_job)) {
    market_services.scouts_note_move(&person, &to);
    book_money(&to, nullptr, terms.signing_fee, MONEY_SIGNING_FEE);
  }
  contracts_update_wage_bill(from);
  fill_left_posts(person, job, from, to);
  if (person.player && job_is_playing(new_job)) {
    const int32_t worth = is_person ? offer.get_total_value(false, false, false, true)
                                    : market_services.player_valuation(&person, &to);
    move_reputations(person, to, from, worth);
    if (shortlists_) shortlists_->club_reputations_changed(&to, from);
  }
  if (person.player) person.value = market_services.player_valuation(&person, &to);
  if (job_is_playing(new_job)) give_squad_number(to, person);
  staff_set_flags(&person, SQUAD_FIRST_TEAM);
  update_work_permit_on_move(&person, &to);
  if (STAFF_RUNTIME* rt = runtime_of(&person)) rt->level_flags &= ~STATUS_MOVE_BITS;
  if (TRANSFER_STAFF_INFO* info = staff_info(person.id)) info->caps_at_move = person.caps;
  market_services.end_awol(&person);
  market_services.transfer_reaction(&person, &to, from, media_flag ? 1 : 0);
  tell_move(person, from, &to, fee, kind);
}

// He leaves the club he plays for: a loan ends (or the club that has him on loan buys him), a
// trialist goes, and otherwise his bookings move and he leaves the club's squads and places.
void TRANSFER_MANAGER::leave_old_club(STAFF& person, CLUB& to, CLUB* from, int32_t fee) {
  CONTRACT_MANAGER* cm = contracts();
  const STAFF_CONTRACT* loan = cm->get_loan_contract(&person);
  if (loan) {
    CLUB* loan_club = person.club;
    if (loan_club != &to) {
      cm->end_loan(&person);
      market_services.move_bookings(&person, from, &to);
    } else {
      market_services.close_club_spell(&person, fee, false, false, to.id, false);
      market_services.drop_loan_bookings(&person);
      cm->release_loan_contract(&person);
      club_remove_staff(loan_club, &person, nullptr, true, false);
      person.club = from;
    }
  } else {
    const STAFF_CONTRACT* main = cm->get_contract(&person);
    if (main && main->contract_type() == CONTRACT_TRIAL && person.club) {
      club_remove_staff(person.club, &person, nullptr, true, false);
    } else {
      market_services.move_bookings(&person, from, &to);
    }
  }
  if (person.player && !loan) market_services.close_club_spell(&person, fee, false, false, to.id, false);
  if (CLUB* old = person.club; old && old != &to) {
    contracts_leave_match_squads(old, &person);
    club_remove_staff(old, &person, nullptr, true, false);
  }
}

// The posts his move leaves empty at his old club are filled by a computer club; a human club's
// scouts and coaches are brought up to date at both clubs.
void TRANSFER_MANAGER::fill_left_posts(const STAFF& person, int job, CLUB* from, CLUB& to) {
  if (from && job != JOB_CODE_PLAYER) {
    if (human(from)) {
      if (job == JOB_SCOUT) market_services.update_scouts(from->manager);
      else market_services.update_club_coaches(from);
    } else {
      fill_vacant_post(from, job);
    }
  }
  if (!human(&to) || job_is_playing(person.club_job)) return;
  if (person.club_job == JOB_SCOUT) market_services.update_scouts(to.manager);
  else market_services.update_club_coaches(&to);
}

void TRANSFER_MANAGER::fill_vacant_post(CLUB* club, int job) {
  if (!club) {
    ERROR_REPORT();
    return;
  }
  static constexpr int FILLED_AS[][2] = {{6, 6}, {8, 8}, {9, 9}, {10, 10}, {13, 6}, {15, 8}};
  const auto* row = std::find_if(std::begin(FILLED_AS), std::end(FILLED_AS), [job](const int* r) { return r[0] == job; });
  if (row == std::end(FILLED_AS)) return;
  const int wanted = (*row)[1];
  STAFF* s = free_staff_.first_free(wanted, club->nation);
  if (free_staff_check_mode() && s != FREE_STAFF_INDEX::first_free_plainly(wanted, club->nation)) {
    error_report_detail(__FILE__, __LINE__, "the free staff index found another person than the walk of the staff");
    fatal_exit();
  }
  if (s) club_add_staff(club, s, wanted, &current_date, true, false);
}
