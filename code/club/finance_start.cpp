// The starting finances of a new game's club: its balance from the database or from its standing
// and nation, its ground's neglect and the wage ceiling of the leading clubs.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "code/club/finance_manager.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

namespace {

using finance::random;
using finance::trunc;

// Starting money by reputation / 500 - 1.
constexpr int64_t starting_money[] = {-450000, -375000,  -125000,  0,        150000,   350000,   750000,
                                      1000000, 1500000,  3000000,  5000000,  6000000,  7000000,  8000000,
                                      9000000, 10000000, 12500000, 15000000, 17500000, 22500000, 27500000};
constexpr int STARTING_ENTRIES = static_cast<int>(std::size(starting_money));

int64_t with_noise(int64_t amount) {
  const int64_t v = amount / 10;
  const int64_t up = random(v);
  return amount + up - random(v);
}

int64_t standing_money(const CLUB& club) {
  const int64_t r = club.reputation;
  const int index = std::clamp(static_cast<int>(r / 500 - 1), 0, STARTING_ENTRIES - 1);
  double c = club.nation ? static_cast<double>(starting_money[index]) : 0;
  if (c > 0) {
    const double w = finance::nation_wealth(club.nation);
    c = w * w / 19 * c * 0.05 / finance::nation_class(club.nation);
    c = std::min(c, static_cast<double>(trunc(static_cast<double>(r * r) * 0.5)));
    if (club.professional_status == finance::SEMI_PROFESSIONAL) c /= 3;
    if (club.professional_status == finance::AMATEUR) c *= 0.2;
  } else if (c < 0 && random(2) != 0) {
    c = 50000;
  }
  const int64_t money = trunc(c);
  const int64_t v = trunc(0.2 * c);
  const int64_t up = random(v);
  return money + up - random(v);
}

bool plays_in_running_comp(const CLUB& club) {
  return (club.division && comp_table_of(club.division)) || (club.last_division && comp_table_of(club.last_division));
}

int32_t leading_club_ceiling(const CLUB& club, int8_t state) {
  using namespace named_index;
  const int64_t r = club.reputation;
  const bool big = finance::club_in(&club, ENGLAND) || finance::club_in(&club, ITALY) || finance::club_in(&club, SPAIN);
  if (!big || r <= 4750 || (state != 1 && state != 2)) return 0;
  const int64_t f = state == 2 ? 2 * r - 4750 : r <= 5250 ? r + 250 : 2 * r - 5250;
  const bool high = f >= 5750;
  if (club.public_company) return finance::clamp32(!high ? 6 * f - 7500 : state == 1 ? 8 * f - 10000 : 10 * f - 12500);
  return finance::clamp32(!high ? 6 * f - 4500 : state == 1 ? 8 * f - 6000 : 10 * f - 7500);
}

}  // namespace

void finance_create_record(CLUB* club, CLUB_FINANCE& record) {
  std::memset(&record, 0, sizeof record);
  record.club_id = club->id;
  if (club_is_national_side(club)) return;
  if (club->professional_status == finance::AMATEUR && plays_in_running_comp(*club))
    club->professional_status = finance::SEMI_PROFESSIONAL;
  record.season_ticket_share = 0.1f;
  const int64_t b = club->balance;
  const double rr = static_cast<double>(club->reputation) * club->reputation;
  if ((b != 0 && static_cast<double>(b) < 1.5 * rr) || std::strncmp(club->name, "Rushde", 6) == 0)
    record.balance = with_noise(b);
  else
    record.balance = standing_money(*club);
  const int8_t state = finance_state_of(record.balance, club->reputation);
  record.neglect_points = static_cast<int8_t>(!club->owns_stadium ? 10 : state >= 1 ? 5 : state == 0 ? 10 : 15);
  record.crisis_state = CRISIS_NONE;
  record.sales_round = 3;
  record.wage_ceiling = leading_club_ceiling(*club, state);
}
