// The computer's pre-seasons: on each planning day every computer club of a nation between
// seasons may host or join a pre-season tournament, go on a tour abroad and plan friendlies at
// home and away, all within the weeks before its nation's season; the planned friendlies are
// offered a week before their dates.
#include <algorithm>
#include <iterator>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/comp/friendly_internal.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using namespace friendly_detail;

// One club's working record of a planning day.
struct FRIENDLY_CANDIDATE {
  CLUB* club = nullptr;
  int planned = 0;
  int tier = 0;  // reputation / 500
  int32_t nation = -1;
  bool has_opponents = false;
  std::vector<int32_t> opponents;
  int window_start = -1;  // days from the planning date; -1 none
  int window_end = -1;
  bool has_busy = false;
  std::vector<DATE> busy;

  bool lists(const CLUB* other) const {
    return other && std::find(opponents.begin(), opponents.end(), other->id) != opponents.end();
  }
  void add_opponent(const FRIENDLY_CANDIDATE& other) {
    has_opponents = true;
    opponents.push_back(other.club->id);
  }
  void add_busy(const DATE& date) {
    has_busy = true;
    busy.push_back(date);
  }
  bool has_window() const { return window_start >= 0 || window_end >= 0; }
};

namespace {

constexpr int OPPONENT_TRIES = 50;
constexpr int DATE_TRIES = 5;
constexpr int MOST_TIER = 20;

void pair_up(FRIENDLY_CANDIDATE& a, FRIENDLY_CANDIDATE& b) {
  a.add_opponent(b);
  b.add_opponent(a);
}

// Whether a record's three rivals name the other: written out, as every pair of clubs a planning
// day looks at asks it.
template <class RECORD>
bool names(RECORD* const (&rivals)[3], const RECORD* other) {
  return rivals[0] == other || rivals[1] == other || rivals[2] == other;
}

bool linked(const CLUB* a, const CLUB* b) { return names(a->rival_clubs, b) || names(b->rival_clubs, a); }

bool rival_nations(const NATION* a, const NATION* b) {
  if (!a || !b) return false;
  return names(a->rival_nations, b) || names(b->rival_nations, a);
}

// Two clubs that may meet: not linked, rival nations only half the time, different divisions,
// and the other not yet planned full.
bool may_meet(const FRIENDLY_CANDIDATE& g, const FRIENDLY_CANDIDATE& p) {
  if (linked(g.club, p.club)) return false;
  if (rival_nations(g.club->nation, p.club->nation) && utils_random(2) == 0) return false;
  if (g.club->division == p.club->division) return false;
  return p.planned <= utils_random(3) + 3;
}

DATE plus_days(const DATE& date, int days) { return date.add_days(static_cast<int16_t>(days)); }

bool near_any(const std::vector<DATE>& busy, const DATE& date) {
  for (const DATE& b : busy) {
    const int32_t d = b.days_since(date);
    if (d >= -1 && d <= 1) return true;
  }
  return false;
}

// A nation a club of the band may tour.
bool qualifying_nation(const NATION* n, const NATION* own, int band) {
  if (n == own || n->field_134 < 20 || n->field_126 != 1 || n->field_132 > 2 || (n->reputation_level & 0xff) < 5) return false;
  if (band == 2) return n->field_117 == own->field_117 && n->continent == own->continent;
  if (band == 3 || band == 4) return n->continent == own->continent;
  return true;
}

}  // namespace

NATION* FRIENDLY::tour_destination(const CLUB* club) {
  const int band = reputation_band(club);
  if (band < 2 || !club->nation) return nullptr;
  NATION* destination = nullptr;
  int best = -1;
  for (int32_t i = 0; i < db_nation_count; ++i) {
    NATION* n = &db_nations[i];
    if (!qualifying_nation(n, club->nation, band)) continue;
    const int draw = utils_random(100);
    if (draw > best) {
      best = draw;
      destination = n;
    }
  }
  return destination;
}

// The planning day's working state and steps.
struct FRIENDLY_PLANNING {
  FRIENDLY& f;
  bool summer;
  std::vector<FRIENDLY_CANDIDATE> candidates;   // by tier, highest first
  std::vector<FRIENDLY_CANDIDATE*> by_nation;   // by nation, then tier
  std::vector<int> of_club;                     // candidate index by club id, -1 none

  FRIENDLY_PLANNING(FRIENDLY& owner, bool summer_day) : f(owner), summer(summer_day) {}

  FRIENDLY_CANDIDATE* candidate(const CLUB* club) {
    if (!club || club->id < 0 || club->id >= static_cast<int32_t>(of_club.size())) return nullptr;
    const int i = of_club[static_cast<size_t>(club->id)];
    return i >= 0 ? &candidates[static_cast<size_t>(i)] : nullptr;
  }

  // The nation's run of candidates in by_nation.
  std::pair<size_t, size_t> nation_run(int32_t nation) const {
    auto first = std::lower_bound(by_nation.begin(), by_nation.end(), nation,
                                  [](const FRIENDLY_CANDIDATE* c, int32_t n) { return c->nation < n; });
    auto last = std::upper_bound(by_nation.begin(), by_nation.end(), nation,
                                 [](int32_t n, const FRIENDLY_CANDIDATE* c) { return n < c->nation; });
    return {static_cast<size_t>(first - by_nation.begin()), static_cast<size_t>(last - by_nation.begin())};
  }

  void make_candidates() {
    const int32_t clubs = db_nation_clubs ? static_cast<int32_t>(db_nation_clubs - db_clubs) : db_club_count;
    for (int32_t i = 0; i < clubs; ++i) {
      CLUB& club = db_clubs[i];
      if (!club.nation || club_is_national_side(&club)) continue;
      FRIENDLY_CANDIDATE c;
      c.club = &club;
      c.tier = club.reputation / 500;
      c.nation = club.nation->id;
      candidates.push_back(std::move(c));
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const FRIENDLY_CANDIDATE& a, const FRIENDLY_CANDIDATE& b) { return a.tier > b.tier; });
    of_club.assign(static_cast<size_t>(db_club_count), -1);
    for (size_t i = 0; i < candidates.size(); ++i) {
      of_club[static_cast<size_t>(candidates[i].club->id)] = static_cast<int>(i);
      by_nation.push_back(&candidates[i]);
    }
    std::stable_sort(by_nation.begin(), by_nation.end(), [](const FRIENDLY_CANDIDATE* a, const FRIENDLY_CANDIDATE* b) {
      return a->nation != b->nation ? a->nation < b->nation : a->tier > b->tier;
    });
  }

  static bool runs(const KEY_NATION& k, int entry) {
    return k.nation && (k.nation->flags & 3) && key_nation_is_active(entry);
  }

  static bool between_seasons(const KEY_NATION& k) {
    return !(k.season_start < current_date) && !(current_date < k.season_end.subtract_weeks(52));
  }

  void set_windows() {
    for (int e = 0; e < KEY_NATION_COUNT; ++e) {
      const KEY_NATION& k = key_nation_table[e];
      if (!runs(k, e)) continue;
      const DATE week_before = k.season_start.subtract_weeks(1);
      const int d = (week_before.year - current_date.year) * 365 + (week_before.day - current_date.day);
      auto [first, last] = nation_run(k.nation->id);
      for (size_t i = first; i < last; ++i) {
        by_nation[i]->window_start = std::max(d - 18, 3);
        by_nation[i]->window_end = d;
      }
      // The clubs of the season's opening cup match do not host a pre-season tournament.
      COMP* cup = k.super_cup ? comp_table_of(k.super_cup) : nullptr;
      for (int16_t t = 0; cup && t < 2 && t < cup->participant_count(); ++t)
        if (FRIENDLY_CANDIDATE* c = candidate(cup->participant(t))) c->has_busy = true;
    }
  }

  bool eligible(const FRIENDLY_CANDIDATE& c, bool any_day_intertoto) const {
    if (human_club(c.club)) return false;
    return !((summer || any_day_intertoto) && in_intertoto(c.club));
  }

  bool division_runs(const FRIENDLY_CANDIDATE& c) const { return c.club->division && comp_table_of(c.club->division); }

  // ---- Opponents ----

  FRIENDLY_CANDIDATE* find_opponent(const FRIENDLY_CANDIDATE& g, int target, const CLUB* const* excluded, int excluded_count) {
    target = std::clamp(target, 1, MOST_TIER);
    size_t start = candidates.size();
    for (int tier = target; tier <= 19 && start == candidates.size(); ++tier) {
      auto it = std::lower_bound(candidates.begin(), candidates.end(), tier,
                                 [](const FRIENDLY_CANDIDATE& c, int t) { return c.tier > t; });
      if (it != candidates.end() && it->tier == tier) start = static_cast<size_t>(it - candidates.begin());
    }
    if (start == candidates.size()) start = 0;
    for (size_t i = start; i < candidates.size(); ++i) {
      FRIENDLY_CANDIDATE& p = candidates[i];
      if (passes(g, p, excluded, excluded_count)) return &p;
    }
    return nullptr;
  }

  bool passes(const FRIENDLY_CANDIDATE& g, const FRIENDLY_CANDIDATE& p, const CLUB* const* excluded, int excluded_count) {
    if (&p == &g || std::find(excluded, excluded + excluded_count, p.club) != excluded + excluded_count) return false;
    if (p.lists(g.club)) return false;
    if (summer && in_intertoto(p.club)) return false;
    if (g.has_window() && p.has_window() && (p.window_start > g.window_end || g.window_start > p.window_end)) return false;
    if (!may_meet(g, p)) return false;
    const NATION* gn = g.club->nation;
    const NATION* pn = p.club->nation;
    const int r = g.club->reputation;
    if (r < 2000 && pn != gn) return false;
    if (r >= 2000 && r < 4000 && pn->field_117 != gn->field_117) return false;
    if (r >= 4000 && r < 8000 && pn->continent != gn->continent) return false;
    if (!(g.planned <= utils_random(2) || pn == gn)) return false;
    return utils_random(5) == 1;
  }

  // ---- Pre-season tournaments ----

  FRIENDLY_CANDIDATE* choose_host(size_t first, size_t last) {
    // Every candidate of the nation is looked at (see the closing note on the host search).
    FRIENDLY_CANDIDATE* host = nullptr;
    int best = -1;
    for (size_t i = first; i < last; ++i) {
      FRIENDLY_CANDIDATE& c = *by_nation[i];
      if (!eligible(c, false) || c.has_busy) continue;
      const int draw = utils_random(c.tier);
      if (draw > best) {
        best = draw;
        host = &c;
      }
    }
    return host;
  }

  void plan_tournament(size_t first, size_t last) {
    FRIENDLY_CANDIDATE* host = choose_host(first, last);
    if (!host || utils_random(10) == 0) return;
    FRIENDLY_CANDIDATE* four[FRIENDLY_PLACES] = {host};
    const CLUB* excluded[FRIENDLY_PLACES] = {host->club};
    int found = 1;
    for (int k = 1; k < FRIENDLY_PLACES; ++k) {
      FRIENDLY_CANDIDATE* p = nullptr;
      for (int attempt = 0; attempt < OPPONENT_TRIES; ++attempt) {
        p = find_opponent(*host, host->tier + 1, excluded, found);
        if (p && !p->has_busy) break;
      }
      if (!p) continue;
      for (int q = 0; q < found; ++q) pair_up(*four[q], *p);
      four[found] = p;
      excluded[found] = p->club;
      ++found;
    }
    if (found < FRIENDLY_PLACES) return;
    create_planned_tournament(four, utils_random(2) == 0 ? FRIENDLY_LEAGUE : FRIENDLY_CUP);
  }

  void create_planned_tournament(FRIENDLY_CANDIDATE* const four[FRIENDLY_PLACES], int type) {
    int c = -1, d = 365;
    for (int k = 0; k < FRIENDLY_PLACES; ++k) {
      if (!four[k]->has_window()) continue;
      c = std::max(c, four[k]->window_start);
      d = std::min(d, four[k]->window_end);
    }
    const int length = FRIENDLY::match_length(type);
    if (c >= d - length) return;
    DATE start = plus_days(f.last_planning_date, d - length);
    if ((d - length) - c > 6)
      while (start.weekday() != 5) start = start.subtract_days(1);
    CLUB* clubs[FRIENDLY_PLACES];
    for (int k = 0; k < FRIENDLY_PLACES; ++k) clubs[k] = four[k]->club;
    const bool cup = type == FRIENDLY_CUP;
    FRIENDLY_TOURNAMENT* t = f.create_entry(clubs[0], type, start, cup ? 0 : 3, 1, 0, cup ? 1 : 0, FRIENDLY_PLACES, clubs,
                                            cup ? "Friendly Cup" : "Friendly League");
    if (!t) return;
    f.send_invitations(t);
    for (int k = 0; k < FRIENDLY_PLACES; ++k) {
      four[k]->planned += length;
      for (int day = 0; day < length; ++day) four[k]->add_busy(plus_days(start, day));
    }
  }

  // ---- Tours ----

  FRIENDLY_CANDIDATE* find_tour_opponent(const FRIENDLY_CANDIDATE& g, int limit, const NATION* destination) {
    auto [first, last] = nation_run(destination->id);
    for (size_t i = first; i < last; ++i) {
      FRIENDLY_CANDIDATE& p = *by_nation[i];
      if (p.tier > limit || (summer && in_intertoto(p.club))) continue;
      if (&p == &g || p.lists(g.club) || !may_meet(g, p)) continue;
      if (utils_random(2) == 1) return &p;
    }
    return nullptr;
  }

  void plan_tours(size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) {
      FRIENDLY_CANDIDATE& c = *by_nation[i];
      if (!eligible(c, false) || c.has_opponents || !division_runs(c) || c.planned >= 5 || utils_random(3) == 0) continue;
      const NATION* destination = FRIENDLY::tour_destination(c.club);
      if (!destination) continue;
      int limit = c.tier + utils_random(2) + 1;
      const int wanted = utils_random(2) + 3;
      std::vector<FRIENDLY_CANDIDATE*> opponents;
      while (c.planned < wanted) {
        FRIENDLY_CANDIDATE* p = find_tour_opponent(c, limit, destination);
        if (!p) break;
        pair_up(c, *p);
        ++c.planned;
        ++p->planned;
        opponents.push_back(p);
        limit = limit * 4 / 5;
        if (limit < 1) limit = 10;
      }
      if (opponents.size() >= 2) plan_tour(c, opponents);
    }
  }

  void plan_tour(FRIENDLY_CANDIDATE& c, const std::vector<FRIENDLY_CANDIDATE*>& opponents) {
    int start = c.window_start, end = c.window_end;
    if (opponents[0]->has_window()) {
      start = std::max(start, opponents[0]->window_start);
      end = std::min(end, opponents[0]->window_end);
    }
    const int span = 2 * static_cast<int>(opponents.size()) + 1;
    if (start >= end - span) return;
    DATE first, last;
    int o = start;
    for (int attempt = 0; attempt < DATE_TRIES; ++attempt) {
      o += utils_random((end - span) - o);
      first = plus_days(f.last_planning_date, o);
      last = plus_days(first, span);
      if (!c.has_busy || std::none_of(c.busy.begin(), c.busy.end(), [&](const DATE& b) {
            return !(b < first.subtract_days(2)) && !(plus_days(last, 2) < b);
          }))
        break;
    }
    for (size_t i = 0; i < opponents.size(); ++i) {
      const DATE date = plus_days(first, 2 * static_cast<int>(i));
      FRIENDLY_CANDIDATE& p = *opponents[i];
      if (!f.is_club_free(date, p.club, FRIENDLY_COMPUTER)) continue;
      if (FRIENDLY_MATCH* m = f.add_entry(c.club, date, p.club, false)) f.propose(m);
      c.add_busy(date);
      p.add_busy(date);
    }
  }

  // ---- Home and away friendlies ----

  void plan_home_friendlies(size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) {
      FRIENDLY_CANDIDATE& c = *by_nation[i];
      if (!eligible(c, true) || !division_runs(c)) continue;
      int k = utils_random(3) + 1;
      if (k == 3 && utils_random(4) == 0) k = 2;
      int target = c.tier + k;
      const int wanted = utils_random(3) + 4;
      for (int attempt = 0; attempt < wanted && c.planned < wanted; ++attempt) {
        FRIENDLY_CANDIDATE* p = find_opponent(c, target, nullptr, 0);
        if (p) {
          FRIENDLY_CANDIDATE& home = p->tier >= c.tier ? c : *p;
          FRIENDLY_CANDIDATE& away = &home == &c ? *p : c;
          if (!plan_friendly(c, home, away)) continue;
        }
        target = std::max(target * 4 / 5, 1);
      }
    }
  }

  bool plan_friendly(FRIENDLY_CANDIDATE& asker, FRIENDLY_CANDIDATE& home, FRIENDLY_CANDIDATE& away) {
    int start = home.window_start, end = home.window_end;
    if (away.has_window()) {
      start = std::max(start, away.window_start);
      end = std::min(end, away.window_end);
    }
    if (start >= end) return false;
    for (int attempt = 0; attempt < DATE_TRIES; ++attempt) {
      const DATE date = plus_days(f.last_planning_date, start + utils_random(end - start));
      if (near_any(home.busy, date) || near_any(away.busy, date)) continue;
      store_plan(date, asker.club, home.club, away.club);
      home.add_busy(date);
      away.add_busy(date);
      pair_up(home, away);
      ++home.planned;
      ++away.planned;
      return true;
    }
    return false;
  }

  void store_plan(const DATE& date, CLUB* asker, CLUB* home, CLUB* away) {
    if (static_cast<int32_t>(f.plans.size()) >= f.plan_capacity) f.plan_capacity += FRIENDLY::PLAN_GROWTH;
    f.plans.push_back({date, asker, home, away});
  }

  // ---- The day ----

  void run() {
    make_candidates();
    set_windows();
    std::vector<int32_t> nations;
    for (int e = 0; e < KEY_NATION_COUNT; ++e) {
      const KEY_NATION& k = key_nation_table[e];
      if (runs(k, e) && between_seasons(k)) nations.push_back(k.nation->id);
    }
    for (int32_t n : nations) {
      auto [first, last] = nation_run(n);
      if (current_date.year != 2001) plan_tournament(first, last);
      plan_tours(first, last);
    }
    f.plans.clear();
    f.plan_cursor = 0;
    f.plan_capacity = FRIENDLY::PLAN_GROWTH;
    for (int32_t n : nations) {
      auto [first, last] = nation_run(n);
      plan_home_friendlies(first, last);
    }
    std::stable_sort(f.plans.begin(), f.plans.end(),
                     [](const FRIENDLY_PLAN& a, const FRIENDLY_PLAN& b) { return a.date < b.date; });
  }
};

void FRIENDLY::plan_season() {
  FRIENDLY_PLANNING planning(*this, current_date.day == summer_planning_day);
  planning.run();
}

void FRIENDLY::offer_plans() {
  const DATE target = current_date.add_days(7);
  while (plan_cursor < static_cast<int32_t>(plans.size())) {
    const FRIENDLY_PLAN p = plans[static_cast<size_t>(plan_cursor)];
    if (target < p.date) return;
    ++plan_cursor;
    if (p.date != target || !p.asker || !p.home || !p.away) continue;
    if (check_date(p.home, target, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 1) != DATE_USABLE ||
        check_date(p.away, target, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 1) != DATE_USABLE)
      continue;
    CLUB* other = p.asker == p.home ? p.away : p.home;
    if (FRIENDLY_MATCH* m = add_entry(p.asker, target, other, p.asker == p.home)) propose(m);
  }
  if (plans.empty()) return;
  plans.clear();
  plans.shrink_to_fit();
  plan_cursor = plan_capacity = 0;
}
