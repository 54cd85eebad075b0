// How many watch a match: each side's interest in the fixture, the supporters who travel to the
// venue, the league's form, rivalries, television and the ground's capacity.
#include <algorithm>

#include "code/club/stadium_manager.h"
#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/utils.h"

namespace {

constexpr int32_t NO_FIXTURE_CROWD = 15000;
constexpr uint8_t TYPE_SECOND_LEG_CUP = 5;
constexpr uint8_t TYPE_CUP_FINAL = 6;
constexpr uint8_t TYPE_CONTINENTAL = 8;
constexpr uint8_t TYPE_ACCOMPANYING = 9;
constexpr uint8_t TYPE_INTERNATIONAL = 10;
constexpr int16_t ROUND_FINAL = 150;
constexpr int16_t ROUND_SEMI_FINAL = 130;
constexpr int16_t ROUND_SECOND_LEG = 160;
constexpr double LEAST_TRAVEL = 0.15;
constexpr int32_t LEAST_CAPACITY = 1500;

// The side's interest in the fixture.
double interest(const FIXTURE* f, const CLUB* side, const CLUB* other, bool home) {
  const CLUB_COMP* c = f->comp;
  double x = c && c->reputation >= 1 ? c->reputation : 1.0;
  if (f->type == TYPE_CUP_FINAL || f->type == TYPE_CONTINENTAL || f->type == TYPE_INTERNATIONAL) x += 2;
  COMP* running = c ? comp_table_of(c) : nullptr;
  if (c && running && !FRIENDLY::is_friendly_comp(c) && !comp_is_tableless(c) && running->kind != COMP_KIND_LEAGUE)
    x += std::clamp(f->round_index - running->round_count(), -6, 5);
  const int o = std::max(side->reputation / 500, 1);
  const int p = std::max(other->reputation / 500, 1);
  if (o < 15 || o < p) x = x * p / o;
  if (p > 17) x *= 1.1;
  if (p > 12 && o < 14) x *= 1.25;
  if (side->division && side->division->reputation != 0)
    x /= side->division->reputation;
  else
    x *= f->type == TYPE_INTERNATIONAL ? 0.2 : 0.05;
  const int r = side->reputation;
  double least = 0.1;
  switch (f->type) {
    case TYPE_CONTINENTAL:
      if (f->round_code == ROUND_FINAL)
        least = r < 5750 ? 3.5 : 2.75;
      else if (f->round_code == ROUND_SEMI_FINAL && x < 2.5)
        least = r < 5750 ? 3.0 : 2.25;
      else
        least = r < 4250 ? 1.75 : r < 5750 ? 1.25 : 1.05;
      break;
    case TYPE_CUP_FINAL:
      least = f->round_code == ROUND_FINAL ? (r < 4250 ? 3.5 : 2.75) : f->round_code == ROUND_SEMI_FINAL ? 2.5 : 1.25;
      break;
    case TYPE_SECOND_LEG_CUP:
      if (f->round_code == ROUND_FINAL)
        least = r < 4250 ? 3.5 : 2.75;
      else if (f->stage_code == ROUND_SECOND_LEG)
        least = home ? (r < 4250 ? 3.25 : 2.5) : 2.5;
      break;
    case TYPE_INTERNATIONAL:
      least = 1.25;
      break;
    case TYPE_ACCOMPANYING:
      least = 0.8;
      break;
    default:
      break;
  }
  return std::max(x, least);
}

// The league's form: runs and the race for the places lift or lower the home crowd.
int64_t league_form(const FIXTURE* f, const CLUB* h) {
  COMP* running = f->comp ? comp_table_of(f->comp) : nullptr;
  COMP_STATS* stats = running ? comp_stats_of(running) : nullptr;
  const COMP_CLUB_STATS* row = stats ? stats->find_club(h) : nullptr;
  if (!row) return 0;
  const int64_t q = f->comp->reputation;
  int64_t change = 0;
  const int32_t won = row->won_run.length;
  if (won >= 2) {
    change = won <= 3 ? 50 * q : q < 12 ? 50 * q : won <= 6 ? 100 * q : 150 * q;
  } else {
    const int32_t unbeaten = row->unbeaten_run.length;
    if (unbeaten == 3)
      change = 25 * q;
    else if (unbeaten >= 4)
      change = q >= 12 ? 50 * q : 25 * q;
    else if (row->lost_run.length > 2)
      change = -25 * q;
    else if (row->winless_run.length > 3)
      change = -10 * q;
  }
  const int final_place = row->final_position;
  const int current = row->progress[0];
  const int best = row->progress[1];
  if (best != row->progress[2] && row->games > 4) {
    int64_t d = final_place - current;
    if (final_place < 4 && d <= 0)
      d = current == 1 ? 4 : current < 4 ? 2 : static_cast<int64_t>(static_cast<double>(d) * 0.25);
    change += (final_place < 4 && best == 1 ? 25 : 15) * q * d;
  }
  return change;
}

const CITY* city_or_random(const STADIUM* s) {
  if (s && s->city) return s->city;
  return db_city_count > 0 ? &db_cities[utils_random(db_city_count)] : nullptr;
}

int64_t held(int64_t value, int64_t least, int64_t most) { return std::max(least, std::min(value, most)); }

// The league's floor for the crowd of an owned ground.
int64_t league_floor(int64_t home, int d) {
  if (d > 12) return std::max<int64_t>(home, (d - 9) * 2000);
  if (d > 8) return std::max<int64_t>(home, (d - 4) * 750);
  if (d > 4) return std::max<int64_t>(home, (d - 2) * 500);
  home = std::max<int64_t>(home, 250 * d);
  if (home > 1500 * d) home = 1500 * d + (home - 1500 * d) / 5;
  return home;
}

bool rival_of(const CLUB* club, const CLUB* other) {
  for (const CLUB* r : club->rival_clubs)
    if (r && r == other) return true;
  return false;
}

}  // namespace

double stadium_travel_factor(const FIXTURE* fixture, const CITY* u, const CITY* v, double x) {
  double d = stadium_city_distance(u, v);
  if (fixture->type == TYPE_SECOND_LEG_CUP && fixture->stage_code == ROUND_SECOND_LEG) d /= 2;
  // Beyond 7.5 units nobody travels: the factor stops at 0, so squaring it cannot bring more.
  double e = std::max(1 - d * 0.13333333333333333, 0.0);
  const bool neutral = fixture->reserved != 0;
  if (!neutral) e *= e;
  const NATION* away = fixture->away ? fixture->away->nation : nullptr;
  if (d > 0 && away && away->field_126 > 0) e /= (away->field_126 + 1.0) * (away->field_126 + 1.0);
  const double f = 1 - (20 - x) * 0.15;
  if (x > 14 && e < f) return f;
  if (fixture->type == TYPE_INTERNATIONAL) e = std::max(e, 0.2);
  const NATION* home = fixture->home ? fixture->home->nation : nullptr;
  if (e < 0.05 && home && home == away) return 0.05;
  return std::max(e, 0.03);
}

int32_t STADIUM_MANAGER::attendance(const FIXTURE* f, ATTENDANCE* out) {
  if (!f || !f->home || !f->away) {
    if (out) *out = {NO_FIXTURE_CROWD, NO_FIXTURE_CROWD, 0};
    return NO_FIXTURE_CROWD;
  }
  const CLUB* h = f->home;
  const CLUB* a = f->away;
  STADIUM* s = f->stadium;
  const bool neutral = f->reserved != 0;
  const double xh = interest(f, h, a, true);
  const double xa = interest(f, a, h, false);
  int64_t home = 0, away = 0;
  bool venue_in_home_city = false, same_city = false;
  if (s && !neutral) {
    const CITY* venue_city = city_or_random(s);
    const CITY* home_city = city_or_random(h->stadium);
    const CITY* away_city = city_or_random(a->stadium);
    const double th = std::max(stadium_travel_factor(f, venue_city, home_city, xh), LEAST_TRAVEL);
    const double ta = std::max(stadium_travel_factor(f, venue_city, away_city, xa), LEAST_TRAVEL);
    home = static_cast<int64_t>(h->attendance * xh * th);
    away = static_cast<int64_t>((static_cast<double>(a->attendance) + a->minimum_attendance) * xa * ta * 0.5);
    if (f->comp && f->comp == h->division) home += league_form(f, h);
    venue_in_home_city = venue_city == home_city;
    if (venue_in_home_city)
      home = held(home, h->minimum_attendance, h->maximum_attendance);
    else if (venue_city == away_city)
      away = held(away, a->minimum_attendance, a->maximum_attendance);
    same_city = home_city == away_city;
  } else {
    home = static_cast<int64_t>(h->attendance * xh);
    away = static_cast<int64_t>(a->attendance * xa);
    same_city = h->stadium && a->stadium && h->stadium->city && h->stadium->city == a->stadium->city;
  }
  if (rival_of(h, a))
    home = static_cast<int64_t>(static_cast<double>(home) * 1.5);
  else if (same_city)
    home = static_cast<int64_t>(static_cast<double>(home) * 1.35);
  if (rival_of(a, h)) away = static_cast<int64_t>(static_cast<double>(away) * 1.35);
  if (!neutral && f->broadcast != FIXTURE_NOT_TELEVISED) {
    home = static_cast<int64_t>(static_cast<double>(home) * 1.05);
    away = static_cast<int64_t>(static_cast<double>(away) * 0.85);
  }
  if (f->comp && f->comp == h->division && h->owns_stadium) home = league_floor(home, f->comp->reputation);
  if (s && s->capacity < LEAST_CAPACITY)
    s->capacity = std::max(1000 * std::max(h->reputation / 500, 1), LEAST_CAPACITY);
  if (home + away == 0) {
    home = utils_random(50) + 1;
    away = utils_random(15) + 1;
  } else if (s) {
    const int64_t k = s->capacity;
    const int64_t share =
        neutral ? k / 2
                : static_cast<int64_t>(std::clamp(static_cast<double>(k) - a->attendance * xh,
                                                  0.05 * static_cast<double>(k), 0.15 * static_cast<double>(k)));
    home = std::min(home, k - share);
    away = std::min(away, share);
  } else {
    home = std::min<int64_t>(home, 40000);
    away = std::min<int64_t>(away, 25000);
  }
  int64_t total = home + away - utils_random(50);
  if (total < 0) total = utils_random(150) + 45;
  const ATTENDANCE result{static_cast<int32_t>(total), static_cast<int32_t>(home), static_cast<int32_t>(away)};
  if (out) *out = result;
  return result.total;
}
