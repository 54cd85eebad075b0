// The transfer windows' edges as days pass (the news a week before a deadline, on the day, the day
// after, and when a window opens), the offers held over when a nation's window has closed, and the
// yearly citizenship of people long settled at a European club.
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/news/news.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"

using market::club_of;
using market::human;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int DEADLINE_PASSED = 0;
constexpr int DEADLINE_TODAY = 1;
constexpr int DEADLINE_NEXT_WEEK = 2;
constexpr int WINDOW_OPENS = 3;
constexpr int CITIZENSHIP_DAY = 100;

// A month and the year it falls in.
struct MONTH {
  int month;
  int year;
};

// The month before the date's, its own and the one after.
void months_around(const DATE& date, MONTH out[3]) {
  const int m = date.month();
  out[0] = m == 0 ? MONTH{11, date.year - 1} : MONTH{m - 1, date.year};
  out[1] = MONTH{m, date.year};
  out[2] = m == 11 ? MONTH{0, date.year + 1} : MONTH{m + 1, date.year};
}

// Whether the person, long enough at a club of the European nation, becomes one of its citizens.
bool settled_long_enough(const STAFF& person, const NATION* nation, const DATE& two, const DATE& five,
                         const DATE& ten) {
  if (!(person.club_joined < two)) return false;
  const int32_t id = nation->id;
  if (id == named_index::SPAIN || id == named_index::PORTUGAL) return true;
  const bool slow = id == named_index::ITALY || id == named_index::FINLAND || id == named_index::RUSSIA;
  return (person.club_joined < five && !slow) || person.club_joined < ten;
}

}  // namespace

void TRANSFER_MANAGER::check_deadlines(const DATE& date) {
  MONTH months[3];
  months_around(date, months);
  const DATE next_week = date.add_days(7);
  const DATE yesterday = date.subtract_days(1);
  for (const WINDOW_DATE* edge : deadline_dates_) {
    TRANSFER_RULES* owner = rules(edge->rules_id);
    const MONTH* month = nullptr;
    for (const MONTH& m : months)
      if (!month && m.month == edge->month) month = &m;
    if (!owner || !month) continue;
    const DATE on = edge->to_date(month->year);
    if (on == date) {
      owner->post_deadline_news(*edge, edge->opening ? WINDOW_OPENS : DEADLINE_TODAY, month->year);
    } else if (!edge->opening && on == yesterday) {
      owner->post_deadline_news(*edge, DEADLINE_PASSED, month->year);
      if (owner->nation()) close_window(owner->nation());
    } else if (!edge->opening && on == next_week) {
      owner->post_deadline_news(*edge, DEADLINE_NEXT_WEEK, month->year);
    }
  }
}

// Whether the window test of the club's nation refuses the open offer now (no rules: refused).
bool TRANSFER_MANAGER::window_refuses(const TRANSFER_OFFER& offer, const CLUB* club, TRANSFER_RULES* rules) const {
  if (offer.closed() || offer.state == OFFER_FUTURE) return false;
  int16_t reason = 0;
  return !rules || !rules->check_offer(&offer, club, current_date, &reason);
}

// The deal waits for the next window: the contract offers made for it are withdrawn and the side
// that hears news is told; when neither does, the deal ends (withdrawn by the bidder's side,
// rejected by the seller's).
void TRANSFER_MANAGER::hold_for_next_window(TRANSFER_OFFER& offer, const NATION* nation, bool bidder_side) {
  CLUB* bidder = club_of(offer.club_id);
  CLUB* seller = seller_of(offer);
  offer.state = OFFER_COUNTERED;
  offer.set_move_kind(MOVE_WAITS);
  market_services.remove_contract_offer(staff_of(offer.person_id), bidder, offer.id, offer.transfer_id);
  offer.person_answer = ANSWER_NONE;
  for (EXCHANGE_ENTRY& e : offer.exchange_players) {
    market_services.remove_contract_offer(staff_of(e.staff_id), seller, offer.id, offer.transfer_id);
    e.answer = ANSWER_NONE;
  }
  if (NEWS::club_gets_news(bidder))
    post_transfer_on_hold_news(offer, bidder, nation);
  else if (NEWS::club_gets_news(seller))
    post_transfer_on_hold_news(offer, seller, nation);
  else if (bidder_side)
    withdraw_offer(offer, false, 0);
  else
    reject_offer(offer, false, 0);
}

void TRANSFER_MANAGER::close_window(const NATION* nation) {
  TRANSFER_RULES* owner = rules_for_nation(nation);
  for (int32_t slot = 0; slot < offers_size(); ++slot) {
    TRANSFER_OFFER* offer = offers_[slot].get();
    if (!offer) continue;
    if (offer->state == OFFER_BOTH_CONFIRMED) {
      finalise_deal(*offer, true);
      continue;
    }
    const CLUB* bidder = club_of(offer->club_id);
    const CLUB* seller = seller_of(*offer);
    const STAFF* person = staff_of(offer->person_id);
    bool held = false;
    if (bidder && bidder->nation == nation) {
      held = person && person->player && offer->move_kind() == MOVE_AT_ONCE && window_refuses(*offer, bidder, owner);
      if (held) hold_for_next_window(*offer, nation, true);
    } else if (!offer->exchange_players.empty() && seller && seller->nation == nation) {
      held = window_refuses(*offer, seller, owner);
      if (held) hold_for_next_window(*offer, nation, false);
    }
    const int32_t serial = held ? offer->transfer_id : -1;
    offer = get_offer_slot(slot);
    if (!held || !offer || offer->transfer_id != serial || human(bidder)) continue;
    offer->state = OFFER_WITHDRAWN;
    schedule_decision(*offer, 1, 0);
  }
}

// Day 100: a person at a club of a European nation that does not count him as an EU national gets
// the nation as his second nation after 2 years at the club in Spain and Portugal, 5 years elsewhere
// (not in Italy, Finland and Russia) or 10 years anywhere. A person who already holds the nation's
// nationality keeps his own two.
void TRANSFER_MANAGER::grant_citizenship(const DATE& date) {
  const DATE two = DATE::from_day_of_year(CITIZENSHIP_DAY, date.year - 2);
  const DATE five = DATE::from_day_of_year(CITIZENSHIP_DAY, date.year - 5);
  const DATE ten = DATE::from_day_of_year(CITIZENSHIP_DAY, date.year - 10);
  if (named_index::EUROPE < 0 || named_index::EUROPE >= db_continent_count) return;
  const CONTINENT* europe = &db_continents[named_index::EUROPE];
  for (int32_t id = 0; id < db_staff_count; ++id) {
    STAFF& person = db_staff[id];
    NATION* nation = person.club ? person.club->nation : nullptr;
    if (!nation || nation->continent != europe) continue;
    if (person.nation == nation || person.second_nation == nation) continue;
    if (staff_is_eu_national(&person, nation)) continue;
    if (!settled_long_enough(person, nation, two, five, ten)) continue;
    person.second_nation = nation;
    shortlists_->second_nation_changed(&person);
  }
}
