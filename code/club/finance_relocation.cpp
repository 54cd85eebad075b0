// The two scripted ground moves of 16 June 2004: a club that rents its ground moves to a new one
// it owns, and a club whose new stadium has waited unbuilt (a capacity below -10,000) leaves its
// old one. Each brings bigger crowds, is announced, and moves the club's home fixtures.
#include <algorithm>
#include <cstring>

#include "code/club/finance_manager.h"
#include "code/club/finance_news.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"

namespace {

constexpr int MOVE_DAY = 16;
constexpr int MOVE_MONTH = 5;  // June
constexpr int MOVE_YEAR = 2004;
// Home fixtures move up to this day of next year.
constexpr int16_t LAST_MOVED_DAY = 200;

// The crowds after a move: by reputation band, the old average raised to a floor plus a rise.
struct CROWD_RULE {
  int up_to[2];  // the first two bands' reputations
  int32_t floor[3];
  int32_t rise[3];
  int32_t minimum;
  int32_t maximum;
  int capacity_below;  // the new stadium waits unbuilt (0: any)
  size_t compared;     // name characters compared
  const char* name;
};

constexpr CROWD_RULE brighton = {{1500, 3000}, {4500, 5750, 9750}, {1250, 1750, 2750}, 3750, 30000, 0, 6, "Falmer"};
constexpr CROWD_RULE everton = {{5250, 6750}, {15000, 17500, 27500}, {2750, 5000, 7500}, 4250, 55000, -10000, 8,
                                "Kings Dock"};

STADIUM* find_stadium(const CROWD_RULE& rule) {
  for (int32_t i = 0; i < db_stadium_count; ++i) {
    STADIUM& s = db_stadiums[i];
    if (std::strncmp(s.name, rule.name, rule.compared) != 0) continue;
    if (rule.capacity_below && s.capacity >= rule.capacity_below) continue;
    return &s;
  }
  return nullptr;
}

// Every home fixture of the club from today to day 200 of next year is played at the new ground.
void move_home_fixtures(CLUB* club, STADIUM* stadium) {
  if (!fixture_calendar) return;
  BYTE_LIST found;
  const DATE last = DATE::from_day_of_year(LAST_MOVED_DAY, current_date.year + 1);
  fixture_calendar->collect_fixtures(current_date, last, club->id, &found, -1, -2, -1);
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
    const auto& copy = *reinterpret_cast<const FIXTURE*>(node->data);
    if (copy.home != club) continue;
    FIX_MAN* calendar = fixture_calendar->calendar_of(copy.year);
    FIXTURE* stored = calendar ? calendar->find_fixture(copy) : nullptr;
    if (!stored) continue;
    stored->stadium = stadium;
    stored->stadium_id = stadium->id;
  }
}

void relocate(CLUB* club, STADIUM* stadium, const CROWD_RULE& rule) {
  if (!club || !stadium || club->stadium == stadium) return;
  if (rule.capacity_below) {
    if (club->stadium) club->stadium->capacity = -club->stadium->capacity;
    stadium->capacity = -stadium->capacity;
  }
  club->owns_stadium = 1;
  club->stadium = stadium;
  const int r = club->reputation;
  const int band = r <= rule.up_to[0] ? 0 : r <= rule.up_to[1] ? 1 : 2;
  club->attendance = std::max(club->attendance, rule.floor[band]) + rule.rise[band];
  club->minimum_attendance = rule.minimum;
  club->maximum_attendance = rule.maximum;
  finance_post_relocation(club, stadium->city, stadium);
  move_home_fixtures(club, stadium);
}

CLUB* named_club(int32_t index) { return index >= 0 && index < db_club_count ? &db_clubs[index] : nullptr; }

}  // namespace

void finance_relocations(const DATE& date) {
  if (date != DATE::from_day_month_year(MOVE_DAY, MOVE_MONTH, MOVE_YEAR)) return;
  CLUB* first = named_club(named_index::BRIGHTON_AND_HOVE_ALBION);
  CLUB* second = named_club(named_index::EVERTON);
  if (!first || !second) return;
  relocate(first, find_stadium(brighton), brighton);
  relocate(second, find_stadium(everton), everton);
}
