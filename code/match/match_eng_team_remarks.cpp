// Whether a remark about a whole side fits after a goal (ids 8611..8623): the side's standing in
// the press, its runs in the league and the form of its bench, each remark once per side and
// match.
#include <initializer_list>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int FIRST_EVENT = 8000;
constexpr int LAST_EVENT = 8676;

// The figures one test reads, gathered once.
struct SIDE_STORY {
  const CLUB* club;
  int lead;
  int minute;
  bool league;  // the fixture is a match of the club's division
  bool holder;  // the fixture is a match of the club's continental competition
  bool matters;
  bool has_bench;
  int bench_average;
  bool has_runs;
  int32_t runs[COMP_CLUB_RUNS];
  DATE since_10;
  DATE since_30;
};

bool story(const SIDE_STORY& s, int code, const DATE& since) {
  return match_services.find_story(nullptr, s.club, -1, code, &since);
}

bool any_story(const SIDE_STORY& s, std::initializer_list<int> codes) {
  for (int code : codes)
    if (story(s, code, s.since_10)) return true;
  return false;
}

bool bench_above(const SIDE_STORY& s, int level) { return s.has_bench && s.bench_average > level; }
bool bench_poor(const SIDE_STORY& s) { return !s.has_bench || s.bench_average < 6700; }

// The side on a winning (form A) or losing (form B) run: the run and the unbeaten (or winless)
// run long enough, the latter carried as the remark's value.
bool form_run(const SIDE_STORY& s, bool winning, int32_t* value) {
  if (!s.has_runs) return false;
  const int32_t run = s.runs[winning ? COMP_RUN_WON : COMP_RUN_LOST];
  const int32_t series = s.runs[winning ? COMP_RUN_UNBEATEN : COMP_RUN_WINLESS];
  if (run <= utils_random(3) + 1 || series <= utils_random(5) + 8) return false;
  if (value) *value = series;
  return true;
}

bool ahead_by_chance(const SIDE_STORY& s) { return s.lead > utils_random(3); }
bool behind_by_chance(const SIDE_STORY& s) { return s.lead < utils_random(-3); }

// The holders' remark of a side ahead: the press's praise of the last ten days with a bench
// playing well enough for it.
bool praised_bench(const SIDE_STORY& s) {
  if (story(s, 97, s.since_10)) return bench_above(s, 8000);
  if (story(s, 98, s.since_10)) return bench_above(s, 7750);
  if (story(s, 99, s.since_10)) return bench_above(s, 7500);
  return false;
}

bool test(const SIDE_STORY& s, int id, int32_t* value) {
  const bool late = s.minute > 30;
  switch (id) {
    case 8611: return s.league && ahead_by_chance(s) && s.matters && praised_bench(s);
    case 8612: return s.holder && ahead_by_chance(s) && s.matters && story(s, 92, s.since_30) && bench_above(s, 7500);
    case 8613: return s.league && ahead_by_chance(s) && s.matters && story(s, 95, s.since_10) && bench_above(s, 7500);
    case 8614: return s.league && behind_by_chance(s) && late && s.matters && story(s, 63, s.since_10) && bench_poor(s);
    case 8615:
      return s.league && behind_by_chance(s) && late && s.matters && any_story(s, {97, 98, 65, 99}) && bench_poor(s);
    case 8616: return s.holder && behind_by_chance(s) && s.matters && story(s, 92, s.since_30) && bench_poor(s);
    case 8617: return s.league && behind_by_chance(s) && late && s.matters && any_story(s, {95, 64}) && bench_poor(s);
    case 8618: return s.league && ahead_by_chance(s) && late && s.matters && any_story(s, {63, 96}) && bench_above(s, 7000);
    case 8619: return s.league && s.lead > utils_random(2) + 1 && late && form_run(s, true, value);
    case 8620: return s.league && s.lead < -1 - utils_random(2) && late && form_run(s, false, value);
    case 8621: return s.league && s.lead > utils_random(3) + 1 && late && form_run(s, false, value);
    case 8622:
      return s.league && behind_by_chance(s) && late && (s.minute <= 75 || s.lead >= -1) && form_run(s, true, value);
    case 8623:
      return s.league && ((s.lead == -1 && s.minute > 80) || (s.lead == -2 && s.minute > utils_random(10) + 70)) &&
             form_run(s, true, value);
    default: return true;
  }
}

// The side's players off the pitch who have a person: their average performance.
void bench_of(const KZ3_MATCH_ENGINE& e, int side, SIDE_STORY& s) {
  int sum = 0;
  int count = 0;
  for (const MATCH_PLAYER& p : e.players[side]) {
    if (p.formation_slot >= 0 || !p.staff) continue;
    sum += p.performance;
    ++count;
  }
  s.has_bench = count > 0;
  s.bench_average = count > 0 ? sum / count : 0;
}

}  // namespace

int KZ3_MATCH_ENGINE::team_special_allowed(uint8_t side, int16_t id, int32_t* value) {
  if (id < FIRST_EVENT || id > LAST_EVENT || side >= MATCH_SIDES) return 0;
  if (event_raised[side][id - FIRST_EVENT] || !fixture || !fixture->comp) return 0;
  SIDE_STORY s{};
  s.club = side_club(side);
  s.lead = side_result(side, 0, nullptr);
  s.minute = clock / TICKS_PER_MINUTE;
  s.since_10 = current_date.subtract_days(10);
  s.since_30 = current_date.subtract_days(30);
  s.league = s.club && s.club->division == fixture->comp;
  s.holder = s.club && s.club->continental_comp == fixture->comp_id;
  s.matters = s.club && match_services.comp_fixture_matters(fixture->comp_id, s.club);
  s.has_runs = s.club && match_services.comp_club_runs(fixture->comp_id, s.club, s.runs);
  bench_of(*this, side, s);
  int32_t carried = 0;
  if (!test(s, id, &carried)) return 0;
  if (value && id >= 8619 && id <= 8623) *value = carried;
  return 1;
}
