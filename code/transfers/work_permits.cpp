// Work permits: who needs one for a club, how an application is decided, the permit kept in step
// with the holder's moves, the weekly turn of long-held permits into residence, and the games a
// holder plays and misses (with the appearance clauses a match may trigger).
#include <algorithm>
#include <bit>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/records.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/match_stats/match_record.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/reasons.h"
#include "code/transfers/sort_orders.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using market::bidder_of;
using market::club_of;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr uint8_t PERMIT_GROUP = 14;
constexpr int RESIDENCE_YEARS = 4;
constexpr int WINDOW = 16;
constexpr int RANKING_YEAR = 2003;

// A side counts the games its permit holders miss in a simulated match of an idle club and in a
// competitive match the side's flag marks.
bool counts_missed_games(const FIXTURE& f, int side) {
  if (f.comp_id == -2) return true;
  const uint8_t flag = side == 0 ? f.home_first_team : f.away_first_team;
  return !FRIENDLY::is_friendly_comp(f.comp) && !club_is_national_side(f.home) && flag != 0;
}

bool applies_permits(const NATION* nation) { return nation && nation->national_character == PERMIT_GROUP; }

bool plays_enough(const WORK_PERMIT& permit) { return permit.played > 3 * permit.missed || permit.missed < 4; }

int main_type(const STAFF_CONTRACT* c) { return c ? c->contract_type() : -1; }

}  // namespace

WORK_PERMIT* TRANSFER_MANAGER::find_work_permit(const STAFF* person) {
  const TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & TRANSFER_INFO_WORK_PERMIT)) return nullptr;
  const auto found = std::lower_bound(work_permits_.begin(), work_permits_.end(), person->id, work_permit_before_id);
  return found != work_permits_.end() && found->staff_id == person->id ? &*found : nullptr;
}

void TRANSFER_MANAGER::sort_work_permits() {
  std::sort(work_permits_.begin(), work_permits_.end(), compare_work_permits);  // a removed record (-1) sorts last
}

void TRANSFER_MANAGER::add_work_permit(const STAFF* person, const NATION* nation, int year, bool sort) {
  TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !nation) return;
  work_permits_.push_back(WORK_PERMIT{person->id, 0, 0, static_cast<uint16_t>(year), nation->id});
  info->flags |= TRANSFER_INFO_WORK_PERMIT;
  if (sort) sort_work_permits();
}

bool TRANSFER_MANAGER::needs_work_permit(const STAFF* person, const CLUB* club, bool plain) {
  if (!club || !club->nation) return false;
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  if (!applies_permits(club->nation) || staff_is_eu_national(person, club->nation)) return false;
  if (plain) return true;
  return !(main_type(market_services.main_contract(person)) == CONTRACT_FIXED && find_work_permit(person));
}

bool TRANSFER_MANAGER::deal_needs_work_permits(const TRANSFER_OFFER& offer) {
  if (needs_work_permit(person_of(offer), bidder_of(offer), false)) return true;
  const CLUB* seller = seller_of(offer);
  return std::any_of(offer.exchange_players.begin(), offer.exchange_players.end(),
                     [&](const EXCHANGE_ENTRY& e) { return needs_work_permit(staff_of(e.staff_id), seller, false); });
}

int TRANSFER_MANAGER::decide_work_permit(STAFF* person, const NATION*, const STAFF_CONTRACT* offered, WORK_PERMIT* permit,
                                         bool appeal) {
  if (!person) return 0;
  const STAFF_CONTRACT* main = market_services.main_contract(person);
  const STAFF_CONTRACT* fixed = main_type(main) == CONTRACT_FIXED ? main : nullptr;
  const STAFF_CONTRACT* other = main && !fixed ? main : nullptr;
  if (!permit) permit = find_work_permit(person);
  if (permit) {
    const bool enough = plays_enough(*permit);
    if (!offered) {
      if (enough) return 1;
    } else {
      const DATE offered_end = offered->end_date;
      const bool longer = fixed && fixed->end_date < offered_end;
      if ((longer || (other && other->club_id != offered->club_id)) && enough) return 1;
      if (fixed && !longer) return 1;
    }
  }
  if (person->non_player && !person->player) return person->non_player->world_reputation > 160 ? 1 : 0;
  if (!person->player) return 0;
  const PLAYER& p = *person->player;
  if (appeal ? p.world_reputation > 8000 + utils_random(1000) : p.world_reputation > 8500) return 1;
  if (offered && offered->wage > 34999) return 1;
  if (person->age < 24 && p.potential_ability > 190) return 1;
  if (person->caps < 5) return 0;
  if (person->caps > 20 && person->nation && person->nation->reputation_level > 3000 && person->age < 32) return 1;
  TRANSFER_STAFF_INFO* info = staff_info(person->id);
  if (!info) return 0;
  bring_history_up_to_date(*person, *info);
  int window = WINDOW;
  if (current_date.year >= RANKING_YEAR) {
    const int month = std::max(0, current_date.month());
    const int counted = game_services.ranking_match_count
                            ? game_services.ranking_match_count(person->nation, month, current_date.year - 2, month,
                                                                current_date.year)
                            : 0;
    window = std::min(WINDOW, counted);
  }
  const int mask = window >= 16 ? 0xFFFF : (1 << window) - 1;
  const int played = std::popcount(static_cast<unsigned>(info->national_history & mask));
  if (appeal) {
    if (played > 11 - utils_random_margin(3, 3)) return 1;
    if (window == 0) return 0;
    return played * 100 / window > 70 - utils_random_margin(10, 10) ? 1 : 0;
  }
  if (played > 11) return 1;
  if (window == 0) return 0;
  return played * 100 / window > 70 ? 1 : 0;
}

// Each match his national side played since the history was last brought up to date is one he
// missed.
void TRANSFER_MANAGER::bring_history_up_to_date(const STAFF& person, TRANSFER_STAFF_INFO& info) {
  const int matches = market_services.national_side_matches(person.nation);
  const int fresh = std::clamp(matches - info.national_matches, 0, WINDOW);
  info.national_history = static_cast<uint16_t>(info.national_history << fresh);
  info.national_matches = static_cast<int16_t>(matches);
}

int TRANSFER_MANAGER::apply_for_work_permits(TRANSFER_OFFER& offer, bool completion) {
  STAFF* person = person_of(offer);
  CLUB* bidder = bidder_of(offer);
  CONTRACT_MANAGER* cm = current_contract_manager;
  if (person && needs_work_permit(person, bidder, false)) {
    const CONTRACT_OFFER_RECORD* r = cm && bidder ? cm->find_contract_offer(person->id, bidder->id) : nullptr;
    if (r && !decide_work_permit(person, bidder->nation, &r->terms, nullptr, false)) {
      cancel_offer(offer, bidder, REASON_NO_WORK_PERMIT, false);
      return 0;
    }
    if (r) post_work_permit_granted_news(*person, bidder, offer);
  }
  CLUB* seller = seller_of(offer);
  const std::vector<EXCHANGE_ENTRY> players = offer.exchange_players;
  for (const EXCHANGE_ENTRY& e : players) {
    STAFF* player = staff_of(e.staff_id);
    if (!player || !needs_work_permit(player, seller, false)) continue;
    const CONTRACT_OFFER_RECORD* r = cm && seller ? cm->find_contract_offer(player->id, seller->id) : nullptr;
    if (r && !decide_work_permit(player, seller->nation, &r->terms, nullptr, false)) {
      const int32_t fee_before = offer.fee;
      offer.remove_exchange_player(player->id);
      post_work_permit_refused_news(offer, *player, fee_before);
    }
  }
  if (!completion) seek_club_confirmations(offer);
  return 1;
}

void TRANSFER_MANAGER::update_work_permit_on_move(STAFF* person, const CLUB* club) {
  WORK_PERMIT* permit = find_work_permit(person);
  if (club && needs_work_permit(person, club, true)) {
    if (!permit) {
      add_work_permit(person, club->nation, current_date.year, true);
      return;
    }
    const NATION* held = permit->nation_id >= 0 && permit->nation_id < db_nation_count ? &db_nations[permit->nation_id] : nullptr;
    if (permit->nation_id != club->nation->id && !(applies_permits(held) && applies_permits(club->nation)))
      permit->year_issued = static_cast<uint16_t>(current_date.year);
    permit->played = permit->missed = 0;
    permit->nation_id = club->nation->id;
    return;
  }
  if (!permit) return;
  if (TRANSFER_STAFF_INFO* info = staff_info(person->id)) info->flags &= ~TRANSFER_INFO_WORK_PERMIT;
  *permit = work_permits_.back();
  work_permits_.pop_back();
  sort_work_permits();
}

void TRANSFER_MANAGER::update_work_permits() {
  bool marked = false;
  for (WORK_PERMIT& w : work_permits_) {
    STAFF* holder = staff_of(w.staff_id);
    if (!holder) continue;
    const bool residence = current_date.year - w.year_issued > RESIDENCE_YEARS;
    if (!residence && holder->player) continue;
    if (residence && w.nation_id >= 0 && w.nation_id < db_nation_count) {
      holder->second_nation = &db_nations[w.nation_id];
      shortlists_->second_nation_changed(holder);
    }
    if (TRANSFER_STAFF_INFO* info = staff_info(w.staff_id)) info->flags &= ~TRANSFER_INFO_WORK_PERMIT;
    w.staff_id = -1;
    marked = true;
  }
  if (!marked) return;
  sort_work_permits();
  std::erase_if(work_permits_, [](const WORK_PERMIT& w) { return w.staff_id == -1; });
}

// Without a career table the run of spells in the nation starts with his present club: five years
// there make him a resident, fewer give him a permit from the year he joined.
void TRANSFER_MANAGER::set_up_work_permit(STAFF* person) {
  if (!person || !person->club || !person->club->nation) return;
  const DATE joined = person->club_joined;
  if (current_date.year - joined.year >= RESIDENCE_YEARS + 1) {
    person->second_nation = person->club->nation;
    shortlists_->second_nation_changed(person);
  } else {
    add_work_permit(person, person->club->nation, joined.year, false);
  }
}

void TRANSFER_MANAGER::count_match_appearances(FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  for (int side = 0; side < 2; ++side) count_side_appearances(*fixture, *record, side);
}

void TRANSFER_MANAGER::count_side_appearances(const FIXTURE& fixture, const MATCH_RECORD& record, int side) {
  CLUB* club = side == 0 ? fixture.home : fixture.away;
  if (!club) return;
  const bool national = club_is_national_side(club);
  const uint8_t flag = national ? TRANSFER_INFO_INTERNATIONAL_CLAUSE : TRANSFER_INFO_APPEARANCE_CLAUSE;
  const int kind = national ? CLAUSE_INTERNATIONAL : 2;
  const bool counts_missed = !national && counts_missed_games(fixture, side);
  std::vector<STAFF*> available;
  if (counts_missed) {
    STAFF* squad[100] = {};
    club_squad_with_linked(club, squad, true);
    for (STAFF* s : squad) {
      if (!s || available.size() >= 50) continue;
      const TRANSFER_STAFF_INFO* info = staff_info(s->id);
      if (info && (info->flags & TRANSFER_INFO_WORK_PERMIT)) available.push_back(s);
    }
  }
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER e = record.teams[side].players[i];
    if (e.staff_id < 0 || e.player_id == -1) continue;
    if (i >= MATCH_RECORD_STARTERS && e.came_on_minute == MATCH_RECORD_NO_MINUTE) continue;
    STAFF* player = staff_of(e.staff_id);
    if (!player) continue;
    if (!national && current_contract_manager && current_contract_manager->get_loan_contract(player)) continue;
    const TRANSFER_STAFF_INFO* info = staff_info(player->id);
    if (!info) continue;
    if (info->flags & flag) {
      const int count = appearances_since_clause(*player, flag);
      if (pay_appearance_money(*player, count, kind)) {
        if (national) remove_international_team_appearance_money(player->id);
        else remove_first_team_appearance_money(player->id);
      }
    }
    if (counts_missed) {
      if (WORK_PERMIT* permit = find_work_permit(player)) ++permit->played;
      std::erase(available, player);
    }
  }
  for (STAFF* s : available) {
    if (game_services.injury_state && game_services.injury_state(s) != 0) continue;
    if (check_player_eligibility(s, &fixture) != 0) continue;
    if (s->club != club && current_contract_manager && current_contract_manager->get_loan_contract(s)) continue;
    if (WORK_PERMIT* permit = find_work_permit(s)) ++permit->missed;
  }
}

bool TRANSFER_MANAGER::work_permit_games(const STAFF* person, int* played, int* missed) {
  const WORK_PERMIT* permit = find_work_permit(person);
  if (!permit) return false;
  if (played) *played = permit->played;
  if (missed) *missed = permit->missed;
  return true;
}
