// What the market tells about a person: whether he is in transfer talks (as far as the current
// human manager may know), whether a club has an offer for him, his international history and the
// clauses he carries from earlier moves.
#include <algorithm>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/scrman.h"

using market::club_of;

namespace {

constexpr int OFFER_OPEN_FOR_TALKS = 5;  // a contract offer kept open while the clubs talk

}  // namespace

bool TRANSFER_MANAGER::is_in_transfer_talks(int32_t person_id, bool as_seen) const {
  if (person_id < 0 || static_cast<size_t>(person_id) >= staff_info_.size()) return false;
  const bool talks = staff_info_[person_id].flags & TRANSFER_INFO_IN_TALKS;
  const auto* manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  if (!as_seen || !manager) return talks;
  const STAFF* person = market::staff_of(person_id);
  const CLUB* own = manager->club;
  const int32_t contract_club = person ? market_services.contract_club(person) : -1;
  std::vector<int32_t> ids;
  get_person_offers(person_id, &ids, true);
  for (int32_t id : ids) {
    const TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer) continue;
    if (offer->public_offer == 1 || slot_manager_controls_club(club_of(offer->club_id), 1, 1) ||
        (own && contract_club == own->id) || market_services.is_on_scout_shortlist(person, manager))
      return true;
  }
  return own && market_services.contract_offer_answer(person, own) == OFFER_OPEN_FOR_TALKS;
}

bool TRANSFER_MANAGER::has_offer_from_club(int32_t person_id, const CLUB* club) const {
  return club && is_in_transfer_talks(person_id, false) && find_offer_from_club(person_id, club, false);
}

TRANSFER_OFFER* TRANSFER_MANAGER::find_offer_from_club(int32_t person_id, const CLUB* club, bool skip_closed) const {
  if (!club || (!skip_closed && !is_in_transfer_talks(person_id, false))) return nullptr;
  const TRANSFER_OFFER* offer =
      first_person_offer(person_id, !skip_closed, [club](const TRANSFER_OFFER& o) { return o.club_id == club->id; });
  return offer ? get_offer_slot(offer->id) : nullptr;
}

void TRANSFER_MANAGER::mark_international_match(int32_t person_id, int16_t match_count) {
  TRANSFER_STAFF_INFO* info = staff_info(person_id);
  if (!info) return;
  const int shift = match_count - info->national_matches;
  if (shift > 0) info->national_history = shift >= 16 ? 0 : static_cast<uint16_t>(info->national_history << shift);
  info->national_history |= 1;
  info->national_matches = match_count;
}

template <typename CLAUSE, typename MATCH>
CLAUSE* TRANSFER_MANAGER::find_clause(const STAFF* person, uint8_t flag, std::vector<CLAUSE>& clauses, MATCH match) {
  TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & flag)) return nullptr;
  auto found = std::find_if(clauses.begin(), clauses.end(), match);
  if (found != clauses.end()) return &*found;
  info->flags &= ~flag;  // the record it stood for is gone
  return nullptr;
}

NEXT_SALE_CLAUSE* TRANSFER_MANAGER::find_sell_on_clause(const STAFF* person) {
  const int32_t club = person && person->club ? person->club->id : -1;
  return find_clause(person, TRANSFER_INFO_NEXT_SALE_CLAUSE, next_sale_clauses_, [&](const NEXT_SALE_CLAUSE& c) {
    return c.staff_id == person->id && c.buying_club == club;
  });
}

APPEARANCE_CLAUSE* TRANSFER_MANAGER::find_first_team_clause(const STAFF* person) {
  return find_clause(person, TRANSFER_INFO_APPEARANCE_CLAUSE, first_team_apps_,
                     [&](const APPEARANCE_CLAUSE& c) { return c.staff_id == person->id; });
}

APPEARANCE_CLAUSE* TRANSFER_MANAGER::find_international_clause(const STAFF* person) {
  return find_clause(person, TRANSFER_INFO_INTERNATIONAL_CLAUSE, international_apps_,
                     [&](const APPEARANCE_CLAUSE& c) { return c.staff_id == person->id; });
}
