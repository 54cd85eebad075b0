// Free transfers: releases are listed first and carried out in the market's next time slot; a
// release ends the contract, pays the person what the club owes him, takes him out of the squad,
// drops his clauses and permit and keeps a record of the move.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/transfer_news.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using market::club_of;
using market::human;
using market::on_loan;
using market::staff_of;

namespace {
constexpr int ENTRY_SOLD = 4;
constexpr int CANCELLED_DAYS = 10;
constexpr int DAYS_A_WEEK = 7;

bool favours(const STAFF& person, const CLUB* club) {
  return person.preferences && std::find(std::begin(person.preferences->favoured_clubs),
                                         std::end(person.preferences->favoured_clubs), club) !=
                                   std::end(person.preferences->favoured_clubs);
}
}  // namespace

bool TRANSFER_MANAGER::add_free_transfer_staff(const STAFF* person, uint8_t contract_expired, int32_t compensation) {
  if (!person || on_loan(person)) {
    ERROR_REPORT();
    return false;
  }
  free_transfer_list_.push_back(FREE_TRANSFER_ENTRY{person->id, contract_expired, compensation});
  return true;
}

bool TRANSFER_MANAGER::is_on_free_transfer_list(const STAFF* person) const {
  return person && on_free_transfer_list(person->id);
}

int TRANSFER_MANAGER::count_free_transfer_staff(const CLUB* club) const {
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  const CLUB* linked = club_linked_club(club, nullptr, true);
  return static_cast<int>(std::count_if(free_transfer_list_.begin(), free_transfer_list_.end(), [&](const FREE_TRANSFER_ENTRY& e) {
    const STAFF* s = staff_of(e.staff_id);
    return s && s->club && (s->club == club || (linked && s->club == linked));
  }));
}

void TRANSFER_MANAGER::process_free_transfer_list() {
  if (free_transfer_list_.empty()) return;
  const std::vector<FREE_TRANSFER_ENTRY> list = std::move(free_transfer_list_);
  free_transfer_list_.clear();
  for (const FREE_TRANSFER_ENTRY& entry : list) {
    STAFF* person = staff_of(entry.staff_id);
    const STAFF_CONTRACT* main = person ? market_services.main_contract(person) : nullptr;
    CLUB* club = main ? club_of(main->club_id) : nullptr;
    if (!club) continue;
    if (human(club) && !entry.contract_expired) {
      if (const int objection = market_services.release_objection(person, club)) {
        market_services.post_release_objection(person, club, objection);
        continue;
      }
      staff_add_disliked_club(person, club, true);
      if (club->manager) staff_add_disliked_staff(person, club->manager, true);
      market_services.note_release(person, club);
    }
    if (!entry.contract_expired && club->manager &&
        (utils_random_margin(std::max(1, static_cast<int>(person->professionalism)), 20) < 0 || favours(*person, club)))
      staff_add_disliked_staff(person, club->manager, true);
    // Room for the record of the release is made before any bid is cancelled, so that a release
    // that cannot be recorded leaves the market as it was.
    if (!reserve_past_transfer()) continue;
    market_services.add_release_entry(person);
    cancel_offers_for_released_person(*person);
    free_transfer_staff(person, club, entry.contract_expired, entry.compensation, false);
  }
}

// Every bid for him collapses and he leaves the exchange lists of his club's bids.
void TRANSFER_MANAGER::cancel_offers_for_released_person(STAFF& person) {
  RELEASE_NEWS news(person);
  std::vector<int32_t> ids;
  get_person_offers(person.id, &ids, false);
  for (int32_t id : ids) {
    TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer) continue;
    if (offer->state == OFFER_FUTURE) remove_future_transfer(*offer);
    offer->state = OFFER_CANCELLED;
    touch_shortlists(*offer);
    schedule_decision(*offer, CANCELLED_DAYS, 0);
    release_talks_flag(*offer);
    drop_contract_offers(*offer);
    news.bid_cancelled(*offer);
  }
  std::vector<int32_t> carrying;
  get_offers_from_club(&person, &carrying);
  for (int32_t id : carrying) {
    TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer) continue;
    news.left_exchange(*offer);
    offer->remove_exchange_player(person.id);
  }
  news.tell_the_rest();
}

void TRANSFER_MANAGER::free_transfer_staff(STAFF* person, CLUB* club, uint8_t contract_expired, int32_t compensation,
                                           bool record_only) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  if (!person || on_loan(person) || !reserve_past_transfer()) return;
  add_past_transfer(make_past_transfer(*person, nullptr, club, 0, record_only ? PAST_STAFF : PAST_RELEASE));
  if (record_only) return;
  if (person->player) market_services.close_club_spell(person, 0, false, true, -1, contract_expired != 0);
  const STAFF_CONTRACT* main = cm ? cm->get_contract(person) : market_services.main_contract(person);
  if (club) {
    if (compensation < 0) {
      compensation = 0;
      if (main && main->contract_type() == CONTRACT_FIXED) {
        // Days left times the weekly wage overflows 32 bits for a long, well-paid contract.
        const int64_t owed = static_cast<int64_t>(std::max(0, main->time_left())) * main->wage / DAYS_A_WEEK;
        compensation = static_cast<int32_t>(std::min<int64_t>(owed, INT32_MAX));
      }
    }
    book_money(club, nullptr, compensation, MONEY_COMPENSATION);
    shortlists_->update_entry(club, person, false, ENTRY_SOLD);
    if (CLUB* current = person->club) {
      contracts_leave_match_squads(current, person);
      club_remove_staff(current, person, nullptr, true, false);
    }
    person->club_joined = current_date;
  }
  if (main && cm) {
    if (CLUB* with = club_of(main->club_id)) cm->remove_contract_offer(person, with);
    cm->release_contract(person);
  }
  person->value = 0;
  person->squad_flags &= static_cast<uint8_t>(~(SQUAD_FIRST_TEAM | SQUAD_RESERVES));
  remove_next_sale_percentage(person->id);
  remove_first_team_appearance_money(person->id);
  remove_international_team_appearance_money(person->id);
  update_work_permit_on_move(person, nullptr);
  market_services.end_awol(person);
  tell_move(*person, club, nullptr, 0, PAST_RELEASE);
}
