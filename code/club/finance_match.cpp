// The money of a played match: the gate, programmes and catering, policing, the home club's match
// costs and the television money, shared by the clubs by where and in what the match was played.
#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/club/finance_util.h"
#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match_stats/match_record.h"

namespace {

using finance::random;
using finance::trunc;

bool neutral(const FIXTURE* fixture) { return fixture->reserved != 0; }
bool in_division(const FIXTURE* fixture, const CLUB* club) {
  return club && club->division && fixture->comp && fixture->comp == club->division;
}
bool small_home_nation(const CLUB* club) {
  using namespace named_index;
  return finance::club_in(club, WALES) || finance::club_in(club, REPUBLIC_OF_IRELAND) ||
         finance::club_in(club, NORTHERN_IRELAND);
}

int64_t policing(const FIXTURE* fixture, int64_t a) {
  const bool pro = finance::professional(fixture->home) || finance::professional(fixture->away);
  double p;
  if (!pro) {
    p = trunc(0.25 * static_cast<double>(a));
  } else if (const STADIUM* s = fixture->stadium) {
    const int64_t k = s->capacity;
    const double f = k > 17500 ? 0.625 : k > 12500 ? 0.5 : k > 5000 ? (a >= 5000 ? 0.45 : 0.4) : 0.35;
    p = static_cast<double>(k) * f;
  } else {
    const double f = a > 20000 ? 0.725 : a > 10000 ? 0.675 : a > 5000 ? 0.6 : 0.5;
    p = static_cast<double>(a) * f;
  }
  int64_t police = trunc(p);
  if (fixture->home_first_team) police = std::max<int64_t>(police, 500);
  return police;
}

int64_t match_costs(const CLUB* home, int64_t a) {
  const int64_t r = home->reputation;
  if (finance::professional(home)) {
    if (r > 0) {
      const double m =
          static_cast<double>(random(200)) + 1.25 * static_cast<double>(a) + 0.5 * static_cast<double>(r) + 300;
      return trunc(r > 4750 ? m * 1.25 : m);
    }
    return trunc(static_cast<double>(random(400)) + 1.25 * static_cast<double>(a) + 600);
  }
  const int64_t first = random(250);
  return a + first + random(trunc(0.25 * static_cast<double>(r)));
}

int64_t television(const FIXTURE* fixture) {
  switch (fixture->broadcast) {
    case 0:
      return 25000;
    case 1:
      return 75000;
    case 2:
      return 125000;
    default:
      break;
  }
  const int64_t rep = std::max<int64_t>(fixture->comp ? fixture->comp->reputation : 0, 5);
  switch (fixture->type) {
    case 4:
      return 1250 * rep;
    case 6:
      return 6250 * rep;
    case 7:
    case 8: {
      const int both = finance::reputation(fixture->home) + finance::reputation(fixture->away);
      return both > 10000 ? 125000 : both < 7501 ? 25000 : 75000;
    }
    default:
      return 0;
  }
}

}  // namespace

int32_t FINANCE_MANAGER::gate_receipts(const FIXTURE* fixture, int32_t attendance) const {
  const CLUB* home = fixture ? fixture->home : nullptr;
  if (!home || attendance == 0) return 0;
  const int64_t a = attendance;
  if (neutral(fixture) && fixture->comp) return finance::clamp32(a * (fixture->comp->reputation + 8));
  double gate;
  const int64_t standing = home->reputation / 500;
  if (fixture->type == FIXTURE_TYPE_FRIENDLY || !fixture->comp) {
    gate = static_cast<double>(trunc(static_cast<double>(standing) * 0.5 * static_cast<double>(a)));
  } else {
    const bool pro = finance::professional(home) || finance::professional(fixture->away);
    int64_t paying = a;
    if (in_division(fixture, home)) {
      const CLUB_FINANCE* own = get_club_finance(home);
      if (own) paying = a - trunc(static_cast<double>(a) * own->season_ticket_share);
    }
    gate = static_cast<double>(paying * (standing + (pro ? 4 : 3)));
  }
  const int k = finance::nation_class(home->nation);
  if (k == 2) gate /= 4;
  if (k == 3) gate /= 10;
  gate *= finance_club_ticket_factor(home, false);
  if (finance::club_in(home, named_index::GERMANY)) gate *= 1.2;
  return finance::clamp32(trunc(gate));
}

void FINANCE_MANAGER::settle_match_money(const FIXTURE* fixture, const MATCH_RECORD* match) {
  CLUB* home = fixture ? fixture->home : nullptr;
  CLUB* away = fixture ? fixture->away : nullptr;
  CLUB_FINANCE* home_money = home ? get_club_finance(home) : nullptr;
  CLUB_FINANCE* away_money = away ? get_club_finance(away) : nullptr;
  if (!match || !home_money || !away_money) return;
  const int64_t a = match->attendance;
  int64_t catering = trunc(1.75 * static_cast<double>(a));
  random(10);  // drawn and not used
  int64_t police = policing(fixture, a);
  int64_t costs = match_costs(home, a);
  int64_t tv = television(fixture);
  const int k = finance::nation_class(home->nation);
  if (k == 2) tv /= 5, costs /= 2, catering /= 2, police /= 4;
  if (k == 3) tv /= 10, costs /= 10, catering /= 10, police /= 15;
  if (small_home_nation(home)) tv /= 5, costs /= 2, catering /= 2, police /= 4;
  const int64_t net = catering + match->gate - costs - police;
  if (neutral(fixture) || !in_division(fixture, home)) {
    home_money->book(FIN_TV_REVENUE, trunc(0.5 * static_cast<double>(tv)));
    away_money->book(FIN_TV_REVENUE, trunc(0.5 * static_cast<double>(tv)));
    home_money->book(FIN_GATE_RECEIPTS, net / 2);
    away_money->book(FIN_GATE_RECEIPTS, net / 2);
    return;
  }
  home_money->book(FIN_TV_REVENUE, trunc(0.75 * static_cast<double>(tv)));
  away_money->book(FIN_TV_REVENUE, trunc(0.25 * static_cast<double>(tv)));
  home_money->book(FIN_GATE_RECEIPTS, net);
  if (home->owns_stadium && home->stadium) {
    const double f = 0.85 + static_cast<double>(random(15) + 1) / 100;
    home_money->book(FIN_GROUND_MAINTENANCE, trunc(f * home->stadium->capacity));
  }
}
