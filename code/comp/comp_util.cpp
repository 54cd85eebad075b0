// The competition history table, shuffles, club strength and its ranking, the meeting level of two
// league clubs, the club-division test and the value scaled over a cup's rounds.
#include "code/comp/comp_util.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/tableless.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/sort_orders.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

bool history_before(const COMP_HISTORY& a, const COMP_HISTORY& b) { return compare_comp_history(&a, &b) < 0; }

CLUB* placed(const COMP_HISTORY& entry, int which) {
  return which == 0 ? entry.first_placed : which == 1 ? entry.second_placed : entry.third_placed;
}

bool is_either(const CLUB* c, const CLUB* club, const CLUB* other) { return c && (c == club || (other && c == other)); }

// The club's placing in an entry: 0 winner, 1 runner-up, 2 third, 3 not placed.
int placing(const COMP_HISTORY& entry, const CLUB* club, const CLUB* other) {
  for (int which = 0; which < 3; ++which) {
    if (is_either(placed(entry, which), club, other)) return which;
  }
  return 3;
}

// The order of a club's honours list: competitions without a continent, then without a nation,
// first; a nation's club divisions after its other competitions; then the more renowned
// competition, the smaller id, the better placing and the earlier season.
struct HONOURS_ORDER {
  const CLUB* club;
  const CLUB* other;
  bool operator()(const COMP_HISTORY& a, const COMP_HISTORY& b) const {
    const CLUB_COMP& x = *a.comp;
    const CLUB_COMP& y = *b.comp;
    if (!x.continent != !y.continent) return !x.continent;
    if (!x.nation != !y.nation) return !x.nation;
    if (x.nation && y.nation) {
      const bool dx = comp_is_club_division(x.id), dy = comp_is_club_division(y.id);
      if (dx != dy) return dy;
    }
    if (x.reputation != y.reputation) return x.reputation > y.reputation;
    if (x.id != y.id) return x.id < y.id;
    // Winner before runner-up before any other place.
    const int px = std::min(placing(a, club, other), 2), py = std::min(placing(b, club, other), 2);
    if (px != py) return px < py;
    return a.season < b.season;
  }
};

}  // namespace

// ---- The history table ----

void comp_history_sort() {
  if (!db_club_comp_history) return;
  COMP_HISTORY* end = db_club_comp_history + db_club_comp_history_count;
  if (std::is_sorted(db_club_comp_history, end, history_before)) return;
  std::sort(db_club_comp_history, end, history_before);
  // A record's id is its place, as a loaded game numbers them.
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) db_club_comp_history[i].id = i;
}

bool comp_history_add(COMP* comp, CLUB* winner, CLUB* runner_up, CLUB* third, CLUB* host) {
  if (!comp || !comp->comp_record) {
    ERROR_REPORT();
    return false;
  }
  int32_t last_used = db_club_comp_history_count - 1;
  while (last_used >= 0 && !db_club_comp_history[last_used].comp) --last_used;
  int32_t slot = last_used + 1;
  if (last_used < 0 || slot >= db_club_comp_history_count) {
    slot = db_club_comp_history_count;
    if (!database_grow_comp_history(20)) {
      ERROR_REPORT();
      return false;
    }
  }
  COMP_HISTORY& entry = db_club_comp_history[slot];
  entry.comp = comp->comp_record;
  entry.season = current_date.year;
  entry.first_placed = winner;
  entry.second_placed = runner_up;
  entry.third_placed = third;
  entry.fourth_placed = host;
  return true;
}

CLUB* comp_history_find(const CLUB_COMP* comp, int which) {
  if (which < 0 || which > 2) {
    ERROR_REPORT();
    return nullptr;
  }
  if (!comp || !db_club_comp_history) return nullptr;
  comp_history_sort();
  COMP_HISTORY key{};
  key.comp = const_cast<CLUB_COMP*>(comp);
  key.season = -1;
  COMP_HISTORY* end = db_club_comp_history + db_club_comp_history_count;
  COMP_HISTORY* first = std::lower_bound(db_club_comp_history, end, key, [](const COMP_HISTORY& entry, const COMP_HISTORY& k) {
    return compare_comp_history_key(&k, &entry) > 0;
  });
  return first != end && first->comp == comp ? placed(*first, which) : nullptr;
}

int comp_club_honours(const CLUB* club, const CLUB* other_club, COMP_HISTORY** out) {
  if (out) *out = nullptr;
  if (!club || !out) {
    ERROR_REPORT();
    return 0;
  }
  auto taken = [&](const COMP_HISTORY& entry) { return entry.comp && placing(entry, club, other_club) < 3; };
  const int32_t n = static_cast<int32_t>(std::count_if(db_club_comp_history, db_club_comp_history + db_club_comp_history_count, taken));
  if (n == 0) return 0;
  COMP_HISTORY* list = new (std::nothrow) COMP_HISTORY[static_cast<size_t>(n)];
  if (!list) {
    ERROR_REPORT();
    return 0;
  }
  int32_t k = 0;
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    if (taken(db_club_comp_history[i])) list[k++] = db_club_comp_history[i];
  }
  std::sort(list, list + k, HONOURS_ORDER{club, other_club});
  *out = list;
  return k;
}

// ---- Shuffles ----

void comp_shuffle(void** items, int16_t n) {
  if (!items || n <= 0) return;
  for (int i = 0; i < 3 * n; ++i) {
    const int32_t a = utils_random(n);
    const int32_t b = utils_random(n);
    std::swap(items[a], items[b]);
  }
}

void comp_shuffle_best_clubs(CLUB** clubs, int n, int wanted) {
  if (!clubs || n < 0 || n < wanted) {
    ERROR_REPORT();
    return;
  }
  if (wanted < 1) return;
  std::sort(clubs, clubs + n, [](CLUB* a, CLUB* b) { return comp_compare_club_reputation_desc(&a, &b) < 0; });
  const int m = std::min(n, 3 * wanted);
  for (int i = 0; i < m; ++i) {
    const int32_t a = utils_random(m);
    const int32_t b = utils_random(m);
    std::swap(clubs[a], clubs[b]);
  }
}

// ---- Strength ----

int32_t comp_club_strength(const CLUB* club) {
  if (!club) return -10000000;
  int64_t strength = comp_services.club_strength_money ? comp_services.club_strength_money(club) : 0;
  strength += club->reputation * 16;
  // The best eleven's ratings join the strength once team selection exists; they count 0 here.
  return static_cast<int32_t>(std::clamp<int64_t>(strength, INT32_MIN, INT32_MAX));
}

void comp_rank_clubs(CLUB** clubs, int n) {
  if (!clubs || n <= 1) return;
  std::unique_ptr<int32_t[]> strengths(new (std::nothrow) int32_t[static_cast<size_t>(n)]);
  if (!strengths) {
    ERROR_REPORT();
    return;
  }
  for (int i = 0; i < n; ++i) strengths[i] = clubs[i] ? comp_club_strength(clubs[i]) : 0;
  for (int i = 0; i < n - 1; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (strengths[j] > strengths[i]) {
        std::swap(strengths[i], strengths[j]);
        std::swap(clubs[i], clubs[j]);
      }
    }
  }
}

// ---- Meetings and divisions ----

namespace {

// A club's projected final place from its stored position and progress codes, weighing the
// projection more as the season goes on.
double projected_place(const COMP_CLUB_STATS& s) {
  const double g = s.games;
  double w1 = 0.5, w2 = 1, w3 = 1;
  if (s.games < 25) {
    w1 = 0.02 * g;
    w2 = 0.04 * g;
    w3 = 4 - 0.12004801920768307 * g;
  }
  return (s.progress[1] * w1 + s.progress[0] * w2 + s.final_position * w3 + s.progress[2] * w1) / (2 * w1 + w3 + w2);
}

}  // namespace

int8_t comp_clubs_meeting_level(const CLUB* a, const CLUB* b) {
  if (!a || !b || !a->division || a->division != b->division || comp_is_tableless(a->division)) return 0;
  COMP* league = comp_table_of(a->division);
  if (!league || !league->stats || league->kind != COMP_KIND_LEAGUE || league->current_stage() != COMP_MAIN_OBJECT) return 0;
  const COMP_CLUB_STATS* sa = league->stats->find_club(a);
  const COMP_CLUB_STATS* sb = sa ? league->stats->find_club(b) : nullptr;
  if (!sa || !sb) return 0;
  const COMP_CLUB_STATS x = *sa, y = *sb;  // the second lookup may move the first record
  const int teams = league->team_count;
  if (std::abs(x.progress[0] - y.progress[0]) > static_cast<int>(teams * 0.25)) return 0;
  const double px = projected_place(x), py = projected_place(y);
  const bool contenders = x.progress[1] <= py && y.progress[1] <= px;
  int16_t promoted = 0, play_off = 0;
  if (!comp_services.league_promotion_places || !comp_services.league_promotion_places(league, &promoted, &play_off)) {
    return px < teams / 3.0 && py < teams / 3.0 && contenders ? 1 : 0;
  }
  const double zone = promoted + teams * 0.2;
  if (px <= zone && py <= zone && contenders) return 3;
  const double play_off_zone = play_off + zone;
  if (play_off > 0 && px <= play_off_zone && py <= play_off_zone && contenders) return 3;
  return 0;
}

bool comp_is_club_division(int32_t comp_id) {
  using namespace named_index;
  if (comp_id == -1) return false;
  if (comp_id == SPANISH_LOWER_DIVISION || comp_id == FRENCH_CFA || comp_id == FRENCH_LOWER_DIVISION) return true;
  if (!db_club_comps || comp_id < 0 || comp_id >= db_comp_count || !db_club_comps[comp_id].nation) return false;
  const CLUB_COMP* record = &db_club_comps[comp_id];
  COMP* comp = comp_table_get(comp_id);
  if (!comp || comp->kind != COMP_KIND_LEAGUE || comp->participant_count() <= 0) return false;
  const CLUB* first = comp->participant(0);
  return first && (first->division == record || first->regional_division == record);
}

int8_t comp_scale_value(int low, int high, int step, int steps) {
  int value = steps == 1 ? (low + high) / 2 : low + (high - low) * step / (steps - 1);
  if (value < 0 || value > 100) {
    ERROR_REPORT();
    value = std::clamp(value, 0, 100);
  }
  return static_cast<int8_t>(value);
}

// ---- Sort orders ----

namespace {

const CLUB* club_at(const void* element) { return *static_cast<const CLUB* const*>(element); }

// Missing clubs after present ones; two missing clubs are equal.
bool missing_order(const CLUB* a, const CLUB* b, int* result) {
  if (a && b) return false;
  *result = !a && !b ? 0 : a ? -1 : 1;
  return true;
}

}  // namespace

int comp_compare_club_reputation_desc(const void* a, const void* b) {
  const CLUB *x = club_at(a), *y = club_at(b);
  int result = 0;
  if (missing_order(x, y, &result)) return result;
  return y->reputation - x->reputation;
}

int comp_compare_club_reputation_asc(const void* a, const void* b) {
  const CLUB *x = club_at(a), *y = club_at(b);
  int result = 0;
  if (missing_order(x, y, &result)) return result;
  return x->reputation - y->reputation;
}

int comp_compare_club_last_division(const void* a, const void* b) {
  const CLUB *x = club_at(a), *y = club_at(b);
  const CLUB_COMP* dx = x ? x->last_division : nullptr;
  const CLUB_COMP* dy = y ? y->last_division : nullptr;
  if (!dx || !dy) return !dx && !dy ? 0 : dx ? -1 : 1;
  if (dx->reputation != dy->reputation) return dy->reputation - dx->reputation;
  if (dx->id != dy->id) return dy->id > dx->id ? 1 : -1;
  return x->last_position - y->last_position;
}
