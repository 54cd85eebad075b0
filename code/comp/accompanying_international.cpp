// The 'B' or Under-21 international arranged the day before a senior international between two
// strong national sides.
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/league_services.h"
#include "code/comp/reserve_comp.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "framework/date.h"

namespace {

constexpr int16_t SENIOR_REPUTATION = 2500;
// The nation's playing strength (its NATION player count) a 'B' international asks of both.
constexpr int32_t B_NATION_STRENGTH = 70;
constexpr int LAST_B_DAY = 170;  // 20 June
// No Under-21 internationals in the summer of a year divisible by 4 (days of a leap year).
constexpr int SUMMER_FIRST_DAY = 60;   // 1 March
constexpr int SUMMER_END_DAY = 244;    // 1 September
constexpr int32_t VENUE_RULE_NATIONAL = 32;
constexpr uint16_t SENIOR_ONLY_BIT = 0x0400;
constexpr uint16_t ACCOMPANYING_BITS = FIXTURE_B_INTERNATIONAL | FIXTURE_UNDER_21_INTERNATIONAL;

CLUB_COMP* record_of(int32_t id) {
  return db_club_comps && id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

void mark(FIXTURE* fixture, uint16_t bit) {
  if (fixture) fixture->match_word = static_cast<uint16_t>((fixture->match_word & ~ACCOMPANYING_BITS) | bit);
}

bool b_international_due(const FIXTURE& senior, const FIXTURE& q) {
  auto strong = [](const CLUB* side) {
    return side->nation && side->nation->player_count >= B_NATION_STRENGTH && club_passes_nation_rule(side);
  };
  return FRIENDLY::is_friendly_comp(senior.comp) && q.year % 2 == 0 && q.day <= LAST_B_DAY && strong(senior.home) &&
         strong(senior.away);
}

bool under_21_allowed(const FIXTURE& senior) {
  if (senior.stage_code != 0 && senior.round_code != 0) return false;
  return !(senior.year % 4 == 0 && senior.day > SUMMER_FIRST_DAY && senior.day < SUMMER_END_DAY);
}

void set_sides(FIXTURE* q, CLUB* home, CLUB* away) {
  q->home = home;
  q->home_id = home->id;
  q->away = away;
  q->away_id = away->id;
}

// The venue: the home side's second ground when free all day, else by the national venue rule.
void set_venue(FIXTURE* q) {
  STADIUM* second = q->home->second_stadium;
  if (second && !fixture_calendar->stadium_in_use(second, q->day, q->year, -1)) {
    q->stadium = second;
    q->stadium_id = second->id;
    return;
  }
  q->stadium = nullptr;
  q->stadium_id = -1;
  league_set_fixture_venue(VENUE_RULE_NATIONAL, q, -1);
}

}  // namespace

void arrange_accompanying_international(const FIXTURE& senior) {
  if (!fixture_calendar || !senior.home || !senior.away) return;
  if (senior.home->reputation < SENIOR_REPUTATION || senior.away->reputation < SENIOR_REPUTATION) return;
  FIXTURE q = senior;
  fixture_set_date(&q, fixture_date(senior).subtract_days(1));
  q.match_word &= static_cast<uint16_t>(~SENIOR_ONLY_BIT);
  reserve_fixture_detach(&q, FIXTURE_TYPE_ACCOMPANYING);
  FIXTURE* stored = fixture_calendar->find_fixture(senior);
  uint16_t bit;
  int32_t comp_id;
  if (b_international_due(senior, q)) {
    bit = FIXTURE_B_INTERNATIONAL;
    comp_id = named_index::_B__INTERNATIONAL;
    q.home_first_team = q.away_first_team = 0;
  } else {
    if (!under_21_allowed(senior)) return;
    CLUB* home = nation_second_side(senior.home->nation);
    CLUB* away = nation_second_side(senior.away->nation);
    if (!home || !away) return;
    set_sides(&q, home, away);
    bit = FIXTURE_UNDER_21_INTERNATIONAL;
    comp_id = named_index::UNDER_21_INTERNATIONAL;
  }
  q.comp = record_of(comp_id);
  if (!q.comp) return;
  q.comp_id = comp_id;
  mark(&q, bit);
  mark(stored, bit);
  set_venue(&q);
  if (!q.stadium) {
    mark(stored, 0);
    return;
  }
  fixture_calendar->add_fixture(q, 1);
}
