// The asking prices the clubs' searches ask, kept for the plain buyers while a stretch of searches
// holds them, and the check mode that asks each kept one afresh.
#include "code/transfers/asking_price_memo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "code/contracts/asking_premiums.h"
#include "code/contracts/club_money.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/planning.h"
#include "code/transfers/shortlists.h"
#include "framework/random_draw.h"
#include "platform/system.h"

namespace {

// A club's place in the club table, found from the pointer; SIZE_MAX outside it.
size_t club_place(const CLUB* club) {
  if (!club || !db_clubs || club < db_clubs || club >= db_clubs + db_club_count) return SIZE_MAX;
  return static_cast<size_t>(club - db_clubs);
}

// The id of the other Glasgow club, which a Glasgow seller minds most; -1 for any other seller.
int32_t glasgow_rival_of(const CLUB& seller) {
  using namespace named_index;
  if (GLASGOW_CELTIC >= 0 && seller.id == GLASGOW_CELTIC) return GLASGOW_RANGERS;
  if (GLASGOW_RANGERS >= 0 && seller.id == GLASGOW_RANGERS) return GLASGOW_CELTIC;
  return -1;
}

// What the price is kept with for the seller, the price and the buyer's side of his reputation.
KEPT_ASKING_PRICE kept_for(const CLUB& seller, int32_t price, const CLUB& buyer) {
  KEPT_ASKING_PRICE k;
  k.seller = &seller;
  k.division = seller.division;
  std::copy(std::begin(seller.rival_clubs), std::end(seller.rival_clubs), k.rivals);
  k.price = price;
  k.glasgow_rival = glasgow_rival_of(seller);
  k.reputation = seller.reputation;
  k.above = buyer_well_above(buyer.reputation, seller.reputation);
  return k;
}

// Whether the seller minds nothing about the buyer: not the other Glasgow club, not in the
// seller's division, not one of its rivals.
bool plain(const KEPT_ASKING_PRICE& k, const CLUB& buyer) {
  if (k.glasgow_rival >= 0 && buyer.id == k.glasgow_rival) return false;
  if (buyer.division && buyer.division == k.division) return false;
  return std::find(std::begin(k.rivals), std::end(k.rivals), &buyer) == std::end(k.rivals);
}

// Whether the kept price is the buyer's: a plain buyer on the same side of the seller's
// reputation as the one it was asked for.
bool answers(const KEPT_ASKING_PRICE& k, const CLUB& buyer) {
  return plain(k, buyer) && buyer_well_above(buyer.reputation, k.reputation) == k.above;
}

// A checking run: the kept price is the one asked afresh, and the fresh ask draws nothing (a kept
// price that draws would move the game's sequence); else the run ends.
void check_kept_price(const CLUB* seller, const CLUB* buyer, const STAFF* person, int32_t kept) {
  const int32_t cursor = random_detail::cursor, mixer = random_detail::mixer;
  const int32_t fresh = planning::asking_price(seller, buyer, person);
  const bool drew = cursor != random_detail::cursor || mixer != random_detail::mixer;
  if (fresh == kept && !drew) return;
  std::fprintf(stderr, "asking price of person %d from club %d to club %d: kept %d, asked afresh %d%s\n", person->id,
               seller->id, buyer->id, kept, fresh, drew ? " (the fresh ask drew)" : "");
  std::abort();
}

}  // namespace

// Whether the seller's needs target him, for a price just asked: the price asked it unless it
// ended before (it writes no entry), else it is asked now. A checking run asks it again and ends
// on a difference.
bool SHORTLIST_MANAGER::entry_kept_with(const CLUB* seller, const STAFF* person) const {
  if (entry_asked_.club != seller || entry_asked_.person != person) return targets_player(seller, person);
  if (asking_prices_.checking() && entry_asked_.answer != targets_player(seller, person)) {
    std::fprintf(stderr, "whether club %d's needs target person %d changed within his asking price\n", seller->id,
                 person->id);
    std::abort();
  }
  return entry_asked_.answer;
}

const CLUB* SHORTLIST_MANAGER::hold_asking_prices(const CLUB* club) {
  // The switch is read as the outermost stretch opens: a stretch inside it shares its mode.
  const bool checking = !asking_prices_.held() && platform::env_switch_on("KZ_CHECK_ASKING_PRICES");
  asking_prices_.hold(checking, static_cast<size_t>(std::max(db_staff_count, 0)));
  if (const size_t at = club_place(club); at != SIZE_MAX) asking_prices_.needs_searched(at);
  const CLUB* before = searching_;
  searching_ = club;
  return before;
}

void SHORTLIST_MANAGER::release_asking_prices(const CLUB* club, const CLUB* before) {
  if (const size_t at = club_place(club); at != SIZE_MAX) asking_prices_.needs_searched(at);
  searching_ = before;
  asking_prices_.release();
}

int32_t SHORTLIST_MANAGER::asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person) {
  const size_t at = club_place(seller);
  if (!asking_prices_.held() || !buyer || !person || at == SIZE_MAX || seller == searching_)
    return planning::asking_price(seller, buyer, person);
  asking_prices_.seller_balance(at, contract_club_balance(seller));
  // Only a computer club's prices are kept, and nobody takes a club over within a stretch unseen
  // (a manager's move is told): a kept price answers without asking again who runs the seller.
  // Whether the seller's needs target him is asked last, of a price that answers otherwise.
  if (const KEPT_ASKING_PRICE* k = asking_prices_.recall(person->id, seller, at);
      k && answers(*k, *buyer) && k->entry == targets_player(seller, person)) {
    if (asking_prices_.checking()) check_kept_price(seller, buyer, person, k->price);
    return k->price;
  }
  entry_asked_ = {};
  const int32_t price = planning::asking_price(seller, buyer, person);
  KEPT_ASKING_PRICE k = kept_for(*seller, price, *buyer);
  if (!plain(k, *buyer) || planning::human_run(seller)) return price;
  k.entry = entry_kept_with(seller, person);
  asking_prices_.keep(person->id, at, k);
  return price;
}
