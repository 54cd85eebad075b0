// What the market answers about offers and people: a person's offers, the offers and
// counter-proposals that carry a player in exchange, whether he has an early offer, which human
// managers' clubs hear of a person's or an offer's news, and the selling club's refusal reasons.
#include <algorithm>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

using market::bidder_of;
using market::club_of;
using market::person_of;
using market::seller_of;

namespace {

constexpr int HUMAN_SLOTS = 16;
constexpr int NEWS_OWN_CLUB = 0x02;
constexpr int NEWS_BIDDER = 0x01;
constexpr int NEWS_STANDING = 0x10;
constexpr int NEWS_DIVISION = 0x40;
constexpr int NEWS_SECOND_TABLE = 0x200;
constexpr int NEWS_LOAN_CLUBS = 0x04;
constexpr int NEWS_SHORTLISTS = 0x08;
constexpr int NEWS_PUBLIC_ONLY = 0x20;
constexpr int NEWS_RATING = 0x80;
// A player's average rating, and the marks of the rating rules.
constexpr int RATING_SCOPE = 2;
constexpr int RATING_KIND = 18;
constexpr float RATING_DEFAULT = 6.5f;
constexpr int RATED_PLAYER_REPUTATION = 3000;
constexpr double RATED_PLAYER_MARK = 9.25;
constexpr double DIVISION_RATING_MARK = 9.0;
constexpr int INTERNATIONAL_CAPS = 20;
constexpr int INTERNATIONAL_SIDE_REPUTATION = 5500;
constexpr int REASON_TEXT_BYTES = 50;
constexpr int YOUNG_PROSPECT_AGE = 24;

struct REPUTATIONS {
  int home = 0, current = 0, world = 0;
};

REPUTATIONS reputations_of(const STAFF* p) {
  if (p && p->player) return {p->player->home_reputation, p->player->current_reputation, p->player->world_reputation};
  if (p && p->non_player)
    return {p->non_player->home_reputation, p->non_player->current_reputation, p->non_player->world_reputation};
  return {};
}

// The clubs picked, each once, at most `capacity` of them.
struct CLUB_LIST {
  CLUB** out;
  int capacity;
  int count = 0;
  void add(CLUB* club) {
    if (!club || std::find(out, out + count, club) != out + count) return;
    if (count >= capacity) {
      ERROR_REPORT();
      return;
    }
    out[count++] = club;
  }
};

const CONTINENT* continent_of(const NATION* nation) { return nation ? nation->continent : nullptr; }

bool england_scotland(const NATION* a, const NATION* b) {
  using namespace named_index;
  auto is = [](const NATION* n, int32_t id) { return n && id >= 0 && n->id == id; };
  return (is(a, ENGLAND) && is(b, SCOTLAND)) || (is(a, SCOTLAND) && is(b, ENGLAND));
}

// The human managers' clubs, last slot first, that `pick` chooses.
template <typename PICK>
void add_managers(CLUB_LIST& list, PICK pick) {
  for (int h = HUMAN_SLOTS - 1; h >= 0; --h) {
    STAFF* m = human_manager_record(h);
    if (!m || m->record_state == 0 || !m->club) continue;
    if (pick(*m)) list.add(m->club);
  }
}

bool on_continents(const STAFF& m, std::initializer_list<const CONTINENT*> continents) {
  for (const CONTINENT* c : continents)
    if (c && (continent_of(m.nation) == c || (m.club && continent_of(m.club->nation) == c))) return true;
  return false;
}

bool of_nations(const STAFF& m, std::initializer_list<const NATION*> nations) {
  for (const NATION* n : nations) {
    if (!n) continue;
    const NATION* club_nation = m.club ? m.club->nation : nullptr;
    if (m.nation == n || club_nation == n || england_scotland(m.nation, n) || england_scotland(club_nation, n))
      return true;
  }
  return false;
}

}  // namespace

namespace {

// With KZ_CHECK_OFFER_CHAINS set, the first offer for a person taken from his chain is looked for
// among all the slots as well, and the run ends on a difference.
bool offer_chain_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_OFFER_CHAINS");
  return on;
}

}  // namespace

const TRANSFER_OFFER* TRANSFER_MANAGER::first_offer_for(int32_t person_id) const {
  // His chain holds every slot whose offer is for him, in no set order: the first in slot order is
  // its lowest slot.
  int32_t lowest = PERSON_OFFER_SLOTS::NONE;
  for (int32_t slot = person_slots_.first_of(person_id); slot != PERSON_OFFER_SLOTS::NONE; slot = person_slots_.next_of(slot))
    if (lowest == PERSON_OFFER_SLOTS::NONE || slot < lowest) lowest = slot;
  const TRANSFER_OFFER* first = get_offer_slot(lowest);
  if (offer_chain_check_mode()) {
    const auto scanned = std::find_if(offers_.begin(), offers_.end(), [person_id](const auto& o) { return o && o->person_id == person_id; });
    if ((scanned == offers_.end() ? nullptr : scanned->get()) != first) {
      error_report_detail(__FILE__, __LINE__, "the first offer for a person taken from his chain differs from the slots' first");
      fatal_exit();
    }
  }
  return first;
}

int TRANSFER_MANAGER::get_person_offers(int32_t person_id, std::vector<int32_t>* ids, bool include_closed) const {
  int count = 0;
  first_person_offer(person_id, include_closed, [&](const TRANSFER_OFFER& o) {
    ++count;
    if (ids) ids->push_back(o.id);
    return false;
  });
  return count;
}

int TRANSFER_MANAGER::get_offers_from_club(const STAFF* person, std::vector<int32_t>* ids) const {
  const int32_t carried = person ? exchange_count_of(person->id) : 0;
  if (carried == 0) return 0;
  const int32_t club = market_services.contract_club(person);
  if (club < 0) return 0;
  int count = 0;
  for (const auto& o : offers_) {
    if (count >= carried) break;
    if (!o || o->club_id != club || o->closed() || !o->find_exchange_entry(person->id)) continue;
    ++count;
    if (ids) ids->push_back(o->id);
  }
  return count;
}

int TRANSFER_MANAGER::get_negotiations_carrying(const STAFF* person, std::vector<int32_t>* ids) const {
  if (carrying_negotiations_ == 0) return 0;
  const int32_t club = person ? market_services.contract_club(person) : -1;
  if (club < 0) return 0;
  int count = 0;
  for (const auto& n : negotiations_) {
    if (!n || n->club_id != club || !n->find_exchange_entry(person->id)) continue;
    const TRANSFER_OFFER* offer = get_offer_slot(n->id);
    if (!offer || offer->closed()) continue;
    ++count;
    if (ids) ids->push_back(n->id);
  }
  return count;
}

bool TRANSFER_MANAGER::has_early_offer(int32_t person_id) const {
  if (person_id < 0 || static_cast<size_t>(person_id) >= staff_info_.size() ||
      !(staff_info_[person_id].flags & TRANSFER_INFO_IN_TALKS))
    return false;
  std::vector<int32_t> ids;
  get_person_offers(person_id, &ids, true);
  return std::any_of(ids.begin(), ids.end(), [this](int32_t id) {
    const TRANSFER_OFFER* o = get_offer_slot(id);
    return o && (o->state == OFFER_NEW || o->state == OFFER_COUNTERED || o->state == OFFER_TALKS_PERMITTED ||
                 o->state == OFFER_EXCHANGE_CONTRACTS);
  });
}

namespace {

// The standing rules shared by a person's news and a bid's: everyone, the continents, the
// nations, a player's rating, and the division.
struct STANDING {
  REPUTATIONS r;
  double rating_factor;
  bool rating_rule;  // flag 0x80
  const NATION* club_nation;
};

bool rated_above(const STAFF* person, double mark) {
  return person && person->player &&
         staff_stat_value(person->player, RATING_SCOPE, RATING_KIND, RATING_DEFAULT) > mark;
}

// Step 4 of both rules: a well-rated player is news in his club's nation.
bool rating_rule_applies(const STAFF* person, const STANDING& s) {
  return s.rating_rule && s.r.current > RATED_PLAYER_REPUTATION &&
         rated_above(person, RATED_PLAYER_MARK - s.r.current * s.rating_factor);
}

bool known_in_division(const STAFF* person, const CLUB_COMP* division, const STANDING& s, bool second) {
  if (!division) return false;
  const bool known = second ? s.r.current > (division->reputation <= 6 ? 5000 : division->reputation * 750)
                            : division->reputation * 350 < s.r.current && s.r.current > 2500;
  return known || rated_above(person, DIVISION_RATING_MARK - s.r.current * s.rating_factor);
}

}  // namespace

int TRANSFER_MANAGER::get_news_clubs(const STAFF* person, int flags, CLUB** out, int capacity) const {
  CLUB_LIST list{out, capacity};
  if (!person) return 0;
  if ((flags & NEWS_OWN_CLUB) && person->club && NEWS::club_gets_news(person->club)) list.add(person->club);
  if (flags & NEWS_SHORTLISTS) {
    CLUB* interested[HUMAN_SLOTS] = {};
    const int n = shortlists_->get_interested_clubs(person, true, true, false, interested, HUMAN_SLOTS);
    for (int i = 0; i < n; ++i) list.add(interested[i]);
  }
  if (flags & NEWS_STANDING) {
    const bool second = flags & NEWS_SECOND_TABLE;
    const STANDING s{reputations_of(person), second ? 0.00015 : 0.00025, (flags & NEWS_RATING) != 0,
                     person->club ? person->club->nation : nullptr};
    const int nation_mark = second ? 8300 : 7200;
    if (s.r.world >= (second ? 9501 : 9201)) {
      add_managers(list, [](const STAFF&) { return true; });
    } else if (s.r.world >= (second ? 9001 : 8301)) {
      add_managers(list, [&](const STAFF& m) {
        return on_continents(m, {continent_of(person->nation), continent_of(s.club_nation)});
      });
    } else if (s.r.home > nation_mark || s.r.current > nation_mark) {
      const NATION* n1 = s.r.home > nation_mark ? person->nation : nullptr;
      const NATION* n2 = s.r.current > nation_mark ? s.club_nation : nullptr;
      add_managers(list, [&](const STAFF& m) { return of_nations(m, {n1, n2}); });
    } else if (rating_rule_applies(person, s)) {
      add_managers(list, [&](const STAFF& m) { return of_nations(m, {s.club_nation}); });
    } else if ((flags & NEWS_DIVISION) && person->club) {
      const CLUB_COMP* division = person->club->division;
      if (known_in_division(person, division, s, second))
        add_managers(list, [&](const STAFF& m) { return m.club->division == division; });
    }
  }
  return list.count;
}

// Whether the bid makes the bidding club's nation hear of it too.
bool TRANSFER_MANAGER::bidding_nation_hears(const TRANSFER_OFFER& offer, const STAFF* person, int world,
                                            int mark) const {
  const CLUB* bidder = bidder_of(offer);
  if (world > mark) return true;
  const int level = bidder && bidder->nation ? bidder->nation->reputation_level & 0xFF : 0;
  if (offer.get_weighted_value(false, false, false, false, true) >= level * 500000.0 - 5000000.0) return true;
  const CLUB* side = nation_national_side(person->nation);
  return person->caps > INTERNATIONAL_CAPS && side && side->reputation > INTERNATIONAL_SIDE_REPUTATION;
}

// The bidding club's division hears of a bid for a player it wants much, or of a player known
// there.
bool TRANSFER_MANAGER::bidding_division_hears(const TRANSFER_OFFER& offer, const STAFF* person, int current,
                                              bool division_rule) const {
  const CLUB* bidder = bidder_of(offer);
  if (!bidder || !bidder->division) return false;
  const int entry = shortlists_->entry_flags(bidder, person, !job_is_playing(offer.job));
  if (job_is_playing(offer.job) && entry >= 0 && (entry & 0x1E) < 6 && offer.fee >= 1000000) return true;
  if (!division_rule) return false;
  STAFF viewer{};
  viewer.club = const_cast<CLUB*>(bidder);
  viewer.nation = bidder->nation;
  return bidder->division->reputation * 350 < staff_reputation_seen_by(person, &viewer, !person->player) &&
         current > 1500;
}

int TRANSFER_MANAGER::get_offer_news_clubs(const TRANSFER_OFFER& offer, int flags, CLUB** out, int capacity) const {
  CLUB_LIST list{out, capacity};
  const STAFF* person = person_of(offer);
  CLUB* bidder = bidder_of(offer);
  CLUB* seller = seller_of(offer);
  if (!person) return 0;
  if ((flags & NEWS_OWN_CLUB) && seller && NEWS::club_gets_news(seller)) list.add(seller);
  if ((flags & NEWS_BIDDER) && bidder && NEWS::club_gets_news(bidder)) list.add(bidder);
  CLUB* loan_club = person->club;
  const bool on_loan = loan_club && loan_club != bidder && game_services.has_loan_contract &&
                       game_services.has_loan_contract(person);
  auto add_human = [&](CLUB* club) {
    if (club && NEWS::club_gets_news(club)) list.add(club);
  };
  if ((flags & NEWS_LOAN_CLUBS) && on_loan) {
    int main_flag = 0;
    CLUB* linked = club_linked_club(loan_club, &main_flag, false);
    add_human(linked && !main_flag ? linked : loan_club);
    if (offer.linked_offers)
      for (int32_t id : *offer.linked_offers) {
        const TRANSFER_OFFER* other = get_offer_slot(id);
        if (other && other != &offer && !other->closed()) add_human(club_of(other->club_id));
      }
  }
  if (flags & NEWS_SHORTLISTS) {
    if (on_loan) add_human(loan_club);
    CLUB* interested[HUMAN_SLOTS] = {};
    const int n = shortlists_->get_interested_clubs(person, true, true, true, interested, HUMAN_SLOTS);
    for (int i = 0; i < n; ++i)
      if (interested[i] != bidder) list.add(interested[i]);
  }
  if ((flags & NEWS_STANDING) && (!(flags & NEWS_PUBLIC_ONLY) || offer.public_offer == 1)) {
    STANDING s{reputations_of(person), 0.00025, (flags & NEWS_RATING) != 0, person->club ? person->club->nation : nullptr};
    if (!person->player && offer.job >= JOB_COACH && offer.job <= JOB_PHYSIO) {
      s.r.home = static_cast<int>(s.r.home * 0.25);
      s.r.current = static_cast<int>(s.r.current * 0.25);
      s.r.world = static_cast<int>(s.r.world * 0.25);
    }
    const int u = offer.free_move ? 500 : static_cast<int>(3000 - 0.0006 * offer.get_weighted_value(false, false, false, false, true));
    const int t1 = u < 550 ? u + 9200 : 9750, t2 = u < 1450 ? u + 8300 : 9750, t3 = u < 2550 ? u + 7200 : 9750;
    const NATION* bidder_nation = bidder ? bidder->nation : nullptr;
    auto allowed = [&](const STAFF& m) {
      return !((m.club == bidder && !(flags & NEWS_BIDDER)) || (m.club == seller && !(flags & NEWS_OWN_CLUB)));
    };
    if (s.r.world > t1) {
      add_managers(list, allowed);
    } else if (s.r.world > t2) {
      add_managers(list, [&](const STAFF& m) {
        return allowed(m) && on_continents(m, {continent_of(person->nation), continent_of(s.club_nation), continent_of(bidder_nation)});
      });
    } else if (s.r.home > t3 || s.r.current > t3) {
      const NATION* n1 = s.r.home > t3 ? person->nation : nullptr;
      const NATION* n2 = s.r.current > t3 ? s.club_nation : nullptr;
      const NATION* n3 = bidder_nation != n1 && bidder_nation != n2 && bidding_nation_hears(offer, person, s.r.world, t3)
                             ? bidder_nation : nullptr;
      add_managers(list, [&](const STAFF& m) { return allowed(m) && of_nations(m, {n1, n2, n3}); });
    } else if (rating_rule_applies(person, s)) {
      add_managers(list, [&](const STAFF& m) { return allowed(m) && of_nations(m, {s.club_nation}); });
    } else {
      const CLUB_COMP* own_division = person->club ? person->club->division : nullptr;
      const bool division_rule = flags & NEWS_DIVISION;
      const bool own_heard = division_rule && known_in_division(person, own_division, s, false);
      const bool bidding_heard = bidding_division_hears(offer, person, s.r.current, division_rule);
      const CLUB_COMP* bidding_division = bidder ? bidder->division : nullptr;
      add_managers(list, [&](const STAFF& m) {
        return allowed(m) && ((own_heard && m.club->division == own_division) ||
                              (bidding_heard && m.club->division == bidding_division));
      });
    }
  }
  return list.count;
}

int TRANSFER_MANAGER::squad_status_refusal(const TRANSFER_OFFER& offer) const {
  const STAFF* person = person_of(offer);
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  if (!contract || !person->club || contract->club_id != person->club->id) return REASON_NONE;
  switch (contract->squad_status()) {
    case 1:
      return REASON_INDISPENSABLE;
    case 2:
    case 3:
      return REASON_FIRST_TEAM_PLAYER;
    case 5:
      return REASON_HOT_PROSPECT;
    default:
      return REASON_NONE;
  }
}

bool TRANSFER_MANAGER::refusal_reason_applies(int reason, const TRANSFER_OFFER& offer) const {
  const CLUB* seller = seller_of(offer);
  const CLUB* bidder = bidder_of(offer);
  const STAFF* person = person_of(offer);
  switch (reason) {
    case REASON_NONE:
    case REASON_UNACCEPTABLE:
    case REASON_INDISPENSABLE:
    case REASON_FIRST_TEAM_PLAYER:
      return true;
    case REASON_RIVAL_CLUB: {
      if (!seller || !bidder || (market::human(seller) && market::human(bidder))) return true;
      if (seller->division && seller->division == bidder->division) return true;
      for (const CLUB* rival : seller->rival_clubs)
        if (rival == bidder) return true;
      for (const CLUB* rival : bidder->rival_clubs)
        if (rival == seller) return true;
      return false;
    }
    case REASON_SAME_DIVISION:
      return !seller || (bidder && seller->division == bidder->division);
    case REASON_HOT_PROSPECT:
      return person && person->age < YOUNG_PROSPECT_AGE;
    default:
      return false;
  }
}

void TRANSFER_MANAGER::refusal_reason_text(int reason, char* buffer, int length) const {
  if (!buffer || length < REASON_TEXT_BYTES) {
    ERROR_REPORT();
    return;
  }
  const char* text = nullptr;
  switch (reason) {
    case REASON_NONE: text = "None<%s - COMMENT - no reason for rejecting transfer bid>"; break;
    case REASON_UNACCEPTABLE: text = "The offer is totally unacceptable"; break;
    case REASON_INDISPENSABLE: text = "This player is indispensable to the club"; break;
    case REASON_FIRST_TEAM_PLAYER: text = "This player is an important first team player"; break;
    case REASON_RIVAL_CLUB: text = "Do not want to sell to a rival club"; break;
    case REASON_SAME_DIVISION: text = "Do not want to sell to a club in the same division"; break;
    case REASON_HOT_PROSPECT: text = "This player is a hot prospect for the future"; break;
    default: return;
  }
  if (reason == REASON_NONE)
    lang_format(buffer, static_cast<size_t>(length), text, "");
  else
    lang_format(buffer, static_cast<size_t>(length), text);
}
