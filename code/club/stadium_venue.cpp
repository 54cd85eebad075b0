// Where a fixture is played: the competitions' venue rules, the host nations of a tournament, the
// walk of the host list for a free neutral ground and the score of a candidate ground.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "code/club/finance_util.h"
#include "code/club/stadium_manager.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int WALK_LIMIT = 30;
constexpr int POSITION_CLASSES = 9;
constexpr int32_t FIRST_POSITION_BIT = 0x40;
constexpr int32_t FALLBACK_SHIFT = 4;  // a fallback nation's position classes: 64 -> 1024 ...
constexpr int ENGLISH_STADIUM_OPENS = 2004;
constexpr int64_t BASE_SCORE = 100000;
constexpr double DISTANCE_UNITS = 400.0 / 9.0;

using finance::club_in;
using finance::club_is;

NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }
STADIUM* stadium_at(int32_t id) { return id >= 0 && id < db_stadium_count ? &db_stadiums[id] : nullptr; }

NATION* comp_nation(const FIXTURE* fixture) { return fixture->comp ? fixture->comp->nation : nullptr; }
const CONTINENT* comp_continent(const FIXTURE* fixture) { return fixture->comp ? fixture->comp->continent : nullptr; }

bool english_stadium_closed() { return closed_english_stadium >= 0; }

void place(FIXTURE* fixture, STADIUM* stadium, bool neutral) {
  fixture->stadium = stadium;
  fixture->stadium_id = stadium ? stadium->id : -1;
  fixture->reserved = neutral ? 1 : 0;
}

// The tournament's host nations steer the neutral selection: the nation to search, the mode to
// search it with, and a fallback nation.
struct HOST_CHOICE {
  NATION* nation = nullptr;
  NATION* fallback = nullptr;
  int32_t mode = 0;
};

HOST_CHOICE host_choice(int32_t mode, const FIXTURE* fixture) {
  HOST_CHOICE choice{nullptr, nullptr, mode};
  int32_t host = -1, co_host = -1;
  const int count = league_services.hosts_for_season && fixture->comp_id >= 0
                        ? league_services.hosts_for_season(fixture->comp_id, fixture->season, &host, &co_host)
                        : 0;
  NATION* first = nation_at(host);
  NATION* second = nation_at(co_host);
  if (count >= 2 && first && second) {
    choice.nation = second;
    // Bit by bit from 0x40: the odd ones choose the host, the even ones keep the co-host.
    constexpr int32_t modes[] = {4, 64, 64, 128, 128, 256, 256, 512, 512};
    for (int k = 0; k < POSITION_CLASSES; ++k) {
      if (!(mode & (FIRST_POSITION_BIT << k))) continue;
      const bool host_side = k % 2 == 0;
      choice.nation = host_side ? first : second;
      choice.fallback = host_side ? second : first;
      choice.mode = modes[k];
      break;
    }
  } else if (count >= 1 && (first || second)) {
    choice.nation = first ? first : second;
  } else {
    choice.nation = comp_nation(fixture);
  }
  return choice;
}

// The position-class mode of a search in the fallback nation (64 -> 1024, ... 512 -> 8192).
int32_t fallback_mode(int32_t mode) {
  return mode == 64 || mode == 128 || mode == 256 || mode == 512 ? mode << FALLBACK_SHIFT : mode;
}

int64_t distance_units(const CITY* a, const CITY* b) {
  return static_cast<int64_t>(stadium_city_distance(a, b) * DISTANCE_UNITS);
}

int64_t travel_score(const STADIUM* s, const CLUB* h, const CLUB* a) {
  const CITY* home_city = h && h->stadium ? h->stadium->city : nullptr;
  const CITY* away_city = a && a->stadium ? a->stadium->city : nullptr;
  if (!home_city || !away_city || !s->city || s->capacity <= 10000) return BASE_SCORE;
  const int64_t m = distance_units(home_city, away_city);
  const int64_t to_home = distance_units(home_city, s->city);
  const int64_t to_away = distance_units(away_city, s->city);
  const auto md = static_cast<double>(m);
  if (m >= 30) {
    if (to_home < md * 0.5882352941176471 && to_away < md * 0.5882352941176471) return 200000;
    return to_home >= md * 0.8333333333333334 || to_away >= md * 0.8333333333333334 ? 50000 : 100000;
  }
  if (to_home <= 14 && to_away <= 14) return 200000;
  if (to_home < 30 && to_away < 30) return 180000;
  if (to_home >= 50 || to_away >= 50) return to_home >= 100 || to_away >= 100 ? 50000 : 100000;
  return 140000;
}

int64_t crowd_score(int64_t c, const STADIUM* s, const CLUB* h, const CLUB* a, const FIXTURE* fixture) {
  int64_t e = 10000;
  if (fixture && club_is_national_side(h)) {
    e = 60000;
  } else if (fixture) {
    const int64_t own = h ? h->attendance : 0;
    const int64_t other = a ? a->attendance : 0;
    e = std::max<int64_t>(own + other, 5000);
    if (e > 40000) e = std::max({e / 2, own, other});
  }
  const int64_t k = s->capacity;
  const auto ed = static_cast<double>(e);
  if (e < k) c = static_cast<int64_t>(static_cast<double>(c) * 1.2);
  if (static_cast<double>(k) > 1.5 * ed)
    return static_cast<int64_t>(static_cast<double>(c) /
                                ((static_cast<double>(k) - 1.5 * ed) * 0.00008333333333333333 + 1));
  const auto kd = static_cast<double>(k);
  const double f = kd < 0.3 * ed ? 0.1 : kd < 0.5 * ed ? 0.3 : kd < 0.7 * ed ? 0.7 : kd < 0.9 * ed ? 0.9 : 1;
  return static_cast<int64_t>(static_cast<double>(c) * f);
}

}  // namespace

double stadium_city_distance(const CITY* a, const CITY* b) {
  if (!a || !b) return 0;
  const double dx = a->coord1 - b->coord1;
  const double dy = a->coord2 - b->coord2;
  return std::sqrt(dx * dx + dy * dy);
}

int64_t STADIUM_MANAGER::score_venue(const STADIUM* s, int32_t mode, const CLUB* h, const CLUB* a,
                                     const FIXTURE* fixture) const {
  const NATION* england = nation_at(named_index::ENGLAND);
  if (england && s == england->national_stadium && current_date.year < ENGLISH_STADIUM_OPENS) return 0;
  int64_t c = BASE_SCORE;
  if (mode & VENUE_TRAVEL) c = travel_score(s, h, a);
  if (mode & VENUE_CROWD) c = crowd_score(c, s, h, a, fixture);
  if (!(mode & (VENUE_TRAVEL | VENUE_CROWD)) && (mode & VENUE_NATIONAL)) c = utils_random(std::max(s->capacity, 0));
  const double draw = utils_random(100) * 0.004 + 0.8;
  return static_cast<int64_t>(draw * static_cast<double>(c));
}

STADIUM* STADIUM_MANAGER::choose_host_stadium(int32_t mode, const CONTINENT* continent, const NATION* nation,
                                              const DATE& date, const CLUB* h, const CLUB* a, const FIXTURE* fixture) {
  size_t i = 0;
  int8_t order = HOSTS_BY_CAPACITY;
  int32_t group = -1;
  if (nation)
    order = HOSTS_BY_NATION, group = nation->id;
  else if (continent)
    order = HOSTS_BY_CONTINENT, group = continent->id;
  if (order == HOSTS_BY_CAPACITY)
    sort_hosts(order);
  else
    i = first_host_of(order, group);
  const bool positions = (mode & VENUE_POSITIONS) != 0;
  const bool skip_clubs = h && a && !club_is_national_side(h) && mode < 64;
  const bool free_for_all = fixture && named_index::WORLD_CUP_OCEANIA_QUALIFYING_SECTION >= 0 &&
                            fixture->comp_id == named_index::WORLD_CUP_OCEANIA_QUALIFYING_SECTION;
  HOST_STADIUM* best = nullptr;
  int64_t best_score = 0;
  int counted = 0;
  for (; i < hosts_.size() && counted < WALK_LIMIT; ++i) {
    HOST_STADIUM& entry = hosts_[i];
    if (order == HOSTS_BY_NATION && entry.nation_id != group) break;
    if (order == HOSTS_BY_CONTINENT && entry.continent_id != group) break;
    STADIUM* s = entry.stadium;
    if (!s || s->id == closed_english_stadium) continue;
    if (skip_clubs && (s == h->stadium || s == a->stadium)) {
      ++counted;
      continue;
    }
    if (positions) {
      if (entry.national) continue;
      const bool acceptable = (mode & (FIRST_POSITION_BIT << (counted % POSITION_CLASSES))) != 0;
      if (acceptable && (free_for_all || is_free(s, date))) {
        book(s, date);
        return s;
      }
      ++counted;
      continue;
    }
    if (((mode & VENUE_NATIONAL) && !entry.national) || ((mode & VENUE_OTHER_GROUNDS) && entry.national)) continue;
    ++counted;
    if (!is_free(s, date)) continue;
    const int64_t score = score_venue(s, mode, h, a, fixture);
    if (score > best_score) best = &entry, best_score = score;
  }
  if (best) {
    STADIUM* s = best->stadium;
    if (fixture) book(s, date);
    return s;
  }
  if (nation && !(mode & VENUE_OTHER_GROUNDS) && (mode & (VENUE_NATIONAL | VENUE_TRAVEL | VENUE_CROWD)))
    return nation->national_stadium;
  return nullptr;
}

STADIUM* STADIUM_MANAGER::neutral_venue(int32_t mode, FIXTURE* fixture, int32_t stadium_id) {
  place(fixture, nullptr, true);
  if (mode & VENUE_FIXED) {
    place(fixture, stadium_at(stadium_id), true);
    return fixture->stadium;
  }
  if (mode == VENUE_NONE) return nullptr;
  HOST_CHOICE choice = host_choice(mode, fixture);
  CLUB* h = fixture->home;
  CLUB* a = fixture->away;
  if ((choice.mode & VENUE_CROWD) && club_is_national_side(h)) choice.nation = h->nation;
  const DATE date = fixture_date(*fixture);
  if (choice.mode & VENUE_NATIONAL) {
    if (choice.nation && choice.nation->national_stadium) {
      book(choice.nation->national_stadium, date);
      place(fixture, choice.nation->national_stadium, true);
      return fixture->stadium;
    }
    choice.mode = club_is_national_side(h) ? VENUE_CROWD : 64;
  }
  STADIUM* venue = choose_host_stadium(choice.mode, comp_continent(fixture), choice.nation, date, h, a, fixture);
  if (!venue && choice.fallback)
    venue =
        choose_host_stadium(fallback_mode(choice.mode), comp_continent(fixture), choice.fallback, date, h, a, fixture);
  place(fixture, venue, true);
  return venue;
}

STADIUM* STADIUM_MANAGER::set_fixture_venue(int32_t mode, FIXTURE* fixture, int32_t stadium_id) {
  if (!fixture) {
    ERROR_REPORT();
    return nullptr;
  }
  CLUB* h = fixture->home;
  CLUB* a = fixture->away;
  place(fixture, nullptr, false);
  if (mode == VENUE_MONACO) {
    const int32_t monaco = named_index::AS_MONACO;
    if (!club_is(h, monaco) && !club_is(a, monaco) && monaco >= 0 && monaco < db_club_count) {
      place(fixture, db_clubs[monaco].stadium, false);
      return fixture->stadium;
    }
    mode = VENUE_NATIONAL;
  }
  if (mode == VENUE_NATIONAL) {
    const NATION* nation = comp_nation(fixture);
    if (nation_is(nation, {named_index::ENGLAND}) && !club_is_national_side(h) && english_stadium_closed()) {
      NATION* wales = nation_at(named_index::WALES);
      place(fixture, wales ? wales->national_stadium : nullptr, true);
      return fixture->stadium;
    }
    return neutral_venue(VENUE_NATIONAL, fixture, stadium_id);
  }
  if (mode != VENUE_HOME) return neutral_venue(mode, fixture, stadium_id);
  if (!h) return nullptr;
  if (club_is_national_side(h) && club_in(h, named_index::ENGLAND) && current_date.year < 2003)
    return neutral_venue(VENUE_CROWD, fixture, stadium_id);
  const NATION* finland = nation_at(named_index::FINLAND);
  if (h->stadium && club_in(h, named_index::FINLAND) && fixture->comp_id == named_index::EUROPEAN_CHAMPIONS_CUP &&
      fixture->stage_index != 255 && finland && finland->national_stadium) {
    const DATE date = fixture_date(*fixture);
    if (is_free(finland->national_stadium, date) && h->stadium->capacity < 40000) {
      book(finland->national_stadium, date);
      place(fixture, finland->national_stadium, true);
      return fixture->stadium;
    }
    place(fixture, h->stadium, false);
    return fixture->stadium;
  }
  if (h->stadium) {
    const bool friendly = fixture->comp && FRIENDLY::is_friendly_comp(fixture->comp);
    if (friendly && (club_in(h, named_index::ITALY) || club_in(h, named_index::FRANCE)))
      return neutral_venue(VENUE_CROWD, fixture, stadium_id);
    place(fixture, h->stadium, false);
    return fixture->stadium;
  }
  if (club_is_national_side(h)) return neutral_venue(VENUE_CROWD, fixture, stadium_id);
  return nullptr;
}
