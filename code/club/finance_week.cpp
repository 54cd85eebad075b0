// The money of an active club's week: merchandising, and the season tickets sold in the weeks
// before its next season starts.
#include <algorithm>

#include "code/club/finance_manager.h"
#include "code/club/finance_services.h"
#include "code/club/finance_util.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/game_entry.h"

namespace {

using finance::random;
using finance::trunc;

constexpr double ticket_shares[] = {0.5, 0.2, 0.15, 0.1, 0.5, 0.2, 0.1, 0.05, 0.01};
constexpr int8_t LAST_ROUND = 8;
constexpr double MOST_SHARE = 0.875;
// Tickets go on sale in the months before the start month, at most this many days ahead.
constexpr int MONTHS_ON_SALE = 2;
constexpr int MOST_DAYS_ON_SALE = 92;

double merchandising_rate(const CLUB* club) {
  const int r = club->reputation;
  if (const NON_PLAYER* chairman = finance::chairman_record(club)) {
    double x = r + 25.0 * chairman->business_acumen;
    if (!club->owns_stadium) x *= 0.65;
    return x <= 4000 ? 0.000125 : x <= 5500 ? 0.000375 : 0.000575;
  }
  const bool japan = finance::club_in(club, named_index::JAPAN);
  if (r <= 3750) return japan ? 0.000375 : 0.000125;
  if (r <= 5250) return japan ? 0.000575 : 0.000375;
  return japan ? 0.000675 : 0.000575;
}

}  // namespace

void finance_pay_merchandising(CLUB* club, CLUB_FINANCE& record) {
  const double a = static_cast<double>(club->attendance) * club->reputation * merchandising_rate(club);
  const int64_t draw = random(11) + 95;
  record.book(FIN_MERCHANDISING, trunc(static_cast<double>(trunc(a) * draw) * 0.01));
}

int finance_season_ticket_days(const CLUB* club, bool* booked) {
  if (booked) *booked = current_date.year >= game_start_date.year + 1;
  const int entry = club && club->nation ? key_nation_find_entry(club->nation) : -1;
  if (entry < 0) return 0;
  const int16_t start_day = key_nation_table[entry].season_start.day;
  const DATE next =
      DATE::from_day_of_year(start_day, current_date.day < start_day ? current_date.year : current_date.year + 1);
  const int days = next.days_since(current_date);
  const int months_before = (next.month() - current_date.month() + 12) % 12;
  return months_before <= MONTHS_ON_SALE && days <= MOST_DAYS_ON_SALE ? days : 0;
}

double finance_club_ticket_factor(const CLUB* club, bool german) {
  using namespace named_index;
  if (club->division && ITALIAN_SERIE_A >= 0 && club->division->id == ITALIAN_SERIE_A) return 1.25;
  if (finance::club_is(club, CHELSEA)) return 1.5;
  if (finance::club_is(club, ARSENAL)) return 1.3;
  if (finance::club_is(club, EVERTON)) return 0.75;
  if (finance::club_is(club, LIVERPOOL)) return 0.9;
  if (finance::club_is(club, TOTTENHAM_HOTSPUR)) return 1.3;
  if (german && finance::club_in(club, GERMANY)) return 1.2;
  return 1;
}

void finance_sell_season_tickets(CLUB* club, CLUB_FINANCE& record, bool booked) {
  const int64_t r = club->reputation;
  STADIUM* stadium = club->stadium;
  if (stadium && stadium->capacity < 1500)
    stadium->capacity = std::max<int32_t>(finance::clamp32(trunc(2.5 * r)), 1500);
  const double board = finance_services.board_target(club) * 0.0001;
  const int64_t target =
      trunc(static_cast<double>(trunc(club->attendance * std::max(0.15, board))) * std::max(0.5, r * 0.00025));
  const int64_t limit = stadium ? trunc(MOST_SHARE * stadium->capacity) : 1250;
  const int64_t goal = std::min(target, limit);
  const int64_t sold = record.season_tickets_sold;
  if (goal <= 0 || sold >= goal) return;
  record.sales_round = std::min<int8_t>(static_cast<int8_t>(record.sales_round + 1), LAST_ROUND);
  const int64_t part = trunc(static_cast<double>(goal - sold) * ticket_shares[std::max<int8_t>(record.sales_round, 0)]);
  const int64_t fresh = part * (random(11) + 95) / 100;
  record.season_tickets_sold = finance::clamp32(sold + fresh);
  double money = static_cast<double>(fresh * trunc((static_cast<double>(r) * 0.002 + 4) * 20));
  const int k = finance::nation_class(club->nation);
  if (k == 2) money /= 4;
  if (k == 3) money /= 10;
  money *= finance_club_ticket_factor(club, true);
  if (booked) record.book(FIN_SEASON_TICKETS, trunc(money));
  record.season_ticket_share =
      static_cast<float>(std::min(MOST_SHARE, limit > 0 ? static_cast<double>(record.season_tickets_sold) / limit : 0));
  const int64_t first = random(r);
  const int64_t second = random(r);
  record.book(FIN_MERCHANDISING,
              trunc((1 + static_cast<double>(first + second + 1) * 0.001) * static_cast<double>(fresh)));
}
