// Verdicts on a club's squad for scouting reports: strong lines, work rate, aerial and pace
// weaknesses, midfield character and overall strength, against thresholds by reputation.
#include "code/database/squad_assessment.h"

#include <algorithm>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"

namespace {

constexpr uint8_t NATURAL = 20;
constexpr int OUT_INJURED = 2;
constexpr int STRONGEST_COUNTED = 16;

enum POSITION_TEST { ANY_POSITION, GOALKEEPERS, DEFENDERS, MIDFIELDERS, ATTACKERS };
enum THRESHOLD { NO_THRESHOLD, LEVEL_A, LEVEL_B };
enum COMPARISON { MORE_THAN, AT_MOST };

// The thresholds of a club of reputation r: A (with its cap) for the strong verdicts, B for the
// others, and C (with its cap) for attribute values.
int level_a(int r, int cap) { return std::clamp(r / 65 + 40, 40, cap); }
int level_b(int r) { return std::clamp(r / 75 + 25, 40, 135); }
int level_c(int r, int cap) { return std::min(r / 500 + 5, cap); }

bool natural_at(const PLAYER& p, POSITION_TEST test) {
  switch (test) {
    case GOALKEEPERS: return p.goalkeeper == NATURAL;
    case DEFENDERS: return p.defender == NATURAL;
    case MIDFIELDERS:
      return p.attacking_midfielder == NATURAL || p.defensive_midfielder == NATURAL || p.midfielder == NATURAL;
    case ATTACKERS: return p.attacker == NATURAL;
    case ANY_POSITION: break;
  }
  return true;
}

// One verdict: who is counted, the further test on a member, and the count that makes it true.
struct VERDICT {
  POSITION_TEST position;
  THRESHOLD threshold;
  int ability_cap;
  bool (*further)(const PLAYER& p, int reputation);
  COMPARISON comparison;
  int count;
};

bool no_further(const PLAYER&, int) { return true; }

int ability_threshold(const VERDICT& v, int reputation) {
  if (v.threshold == LEVEL_A) return level_a(reputation, v.ability_cap);
  if (v.threshold == LEVEL_B) return level_b(reputation);
  return -1;
}

bool counts(const STAFF* member, const VERDICT& v, int reputation) {
  if (!member || !member->player || member->id < 0 || member->id >= db_staff_count) return false;
  if (staff_injury_state(member) == OUT_INJURED) return false;
  const PLAYER& p = *member->player;
  if (v.threshold != NO_THRESHOLD && !(p.current_ability > ability_threshold(v, reputation))) return false;
  return natural_at(p, v.position) && v.further(p, reputation);
}

bool judge(const CLUB* club, const VERDICT& v) {
  if (!club) return false;
  const int reputation = club->reputation;
  const int n = static_cast<int>(
      std::count_if(std::begin(club->squad), std::end(club->squad), [&](const STAFF* m) { return counts(m, v, reputation); }));
  return v.comparison == MORE_THAN ? n > v.count : n <= v.count;
}

// The club's league record this season, or null (no division running, no statistics, no game).
const COMP_CLUB_STATS* league_record(const CLUB& club) {
  const COMP* comp = comp_table_of(club.division);
  const COMP_CLUB_STATS* stats = comp && comp->stats ? comp->stats->find_club(&club) : nullptr;
  return stats && stats->games > 0 ? stats : nullptr;
}

// Per-game rates compared exactly, in whole numbers: 27 conceded in 20 games is 1.35 a game.
bool concedes_over_135_hundredths(const CLUB& club) {
  const COMP_CLUB_STATS* s = league_record(club);
  return s && s->conceded * 100 > 135 * s->games;
}

bool scores_under_one_and_a_half(const CLUB& club) {
  const COMP_CLUB_STATS* s = league_record(club);
  return s && s->goals * 2 < 3 * s->games;
}

int trend(const CLUB& club) {
  const CLUB_RUNTIME* runtime = club_runtime_of(club.id);
  return runtime ? runtime->performance : 0;
}

int level_from_reputation(int r) {
  if (r > 7250) return 6;
  if (r > 5750) return 5;
  if (r > 4750) return 4;
  if (r > 3250) return 3;
  return r > 2250 ? 2 : 1;
}

int level_from_ability(int a) {
  constexpr int STEPS[] = {155, 135, 110, 85, 60, 40};
  for (int i = 0; i < 6; ++i) {
    if (a > STEPS[i]) return 6 - i;
  }
  return 0;
}

// The level as the viewer's club sees it: great clubs look down on small ones, small clubs up to
// everyone, and rivals of one division by their reputations and trends.
int seen_from(int level, const CLUB& club, const CLUB& viewer) {
  const int r = club.reputation, rv = viewer.reputation;
  if (rv > 7250) {
    if (r < 4250 && level > 2) level -= 2;
    if (r < 7250 && level > 0) level -= 1;
  } else if (rv < 4250 && level < 5) {
    level += 1;
  }
  if (club.division == viewer.division) {
    const int16_t d = static_cast<int16_t>(rv - r);  // kept in 16 bits, as stored reputations are
    if (d > 1250 && level > 0 && trend(viewer) >= 0 && trend(club) <= 0) {
      level -= 1;
    } else if (d < 1250 && level < 5 && trend(club) >= 0 && trend(viewer) <= 0) {
      level += 1;
    }
  }
  return level;
}

const STAFF* staff_at(const void* element) { return *static_cast<const STAFF* const*>(element); }

}  // namespace

bool club_strong_in_defence(const CLUB* club) {
  static constexpr VERDICT v{DEFENDERS, LEVEL_A, 145, no_further, MORE_THAN, 2};
  return judge(club, v) && !concedes_over_135_hundredths(*club);
}

bool club_strong_in_midfield(const CLUB* club) {
  static constexpr VERDICT v{MIDFIELDERS, LEVEL_A, 145, no_further, MORE_THAN, 2};
  return judge(club, v);
}

bool club_strong_in_attack(const CLUB* club) {
  static constexpr VERDICT v{ATTACKERS, LEVEL_A, 150, no_further, MORE_THAN, 1};
  return judge(club, v) && !scores_under_one_and_a_half(*club);
}

bool club_hard_working_squad(const CLUB* club) {
  static constexpr VERDICT v{ANY_POSITION, LEVEL_A, 140, [](const PLAYER& p, int) { return p.work_rate > 14; },
                             MORE_THAN, 4};
  return judge(club, v);
}

bool club_has_fit_goalkeeper(const CLUB* club) {
  static constexpr VERDICT v{GOALKEEPERS, NO_THRESHOLD, 0, no_further, MORE_THAN, 0};
  return judge(club, v);
}

bool club_few_strikers_good_in_air(const CLUB* club) {
  static constexpr VERDICT v{ATTACKERS, LEVEL_B, 0, [](const PLAYER& p, int r) { return p.jumping > level_c(r, 13); },
                             AT_MOST, 1};
  return judge(club, v);
}

bool club_few_defenders_good_in_air(const CLUB* club) {
  static constexpr VERDICT v{DEFENDERS, LEVEL_B, 0, [](const PLAYER& p, int r) { return p.jumping > level_c(r, 13); },
                             AT_MOST, 1};
  return judge(club, v);
}

bool club_few_fast_defenders(const CLUB* club) {
  static constexpr VERDICT v{DEFENDERS, LEVEL_B, 0, [](const PLAYER& p, int r) { return p.pace > level_c(r, 10); },
                             AT_MOST, 1};
  return judge(club, v);
}

bool club_has_fast_striker(const CLUB* club) {
  static constexpr VERDICT v{ATTACKERS, LEVEL_B, 0, [](const PLAYER& p, int r) { return p.pace > level_c(r, 17); },
                             MORE_THAN, 0};
  return judge(club, v);
}

bool club_combative_midfield(const CLUB* club) {
  static constexpr VERDICT v{MIDFIELDERS, LEVEL_B, 0,
                             [](const PLAYER& p, int r) { return p.work_rate > level_c(r, 14) && p.tackling > level_c(r, 14); },
                             MORE_THAN, 1};
  return judge(club, v);
}

bool club_creative_midfield(const CLUB* club) {
  static constexpr VERDICT v{MIDFIELDERS, LEVEL_B, 0,
                             [](const PLAYER& p, int r) { return p.creativity > level_c(r, 14) && p.passing > level_c(r, 14); },
                             MORE_THAN, 1};
  return judge(club, v);
}

int compare_staff_by_ability(const void* a, const void* b) {
  const STAFF* first = staff_at(a);
  const STAFF* other = staff_at(b);
  const bool playing_a = first && first->player, playing_b = other && other->player;
  if (!playing_a || !playing_b) return static_cast<int>(!playing_a) - static_cast<int>(!playing_b);
  if (first->player->current_ability != other->player->current_ability) {
    return other->player->current_ability - first->player->current_ability;
  }
  return other->player->current_reputation - first->player->current_reputation;
}

uint8_t club_strength_level(const CLUB* club, const CLUB* viewer) {
  if (!club) return 3;
  std::vector<const STAFF*> listed;
  for (const STAFF* member : club->squad) {
    if (member && member->player && member->id >= 0 && member->id < db_staff_count) listed.push_back(member);
  }
  std::sort(listed.begin(), listed.end(),
            [](const STAFF* a, const STAFF* b) { return compare_staff_by_ability(&a, &b) < 0; });
  const int counted = std::min(static_cast<int>(listed.size()) - 1, STRONGEST_COUNTED);
  int sum = 0;
  for (int i = 0; i < counted; ++i) sum += listed[static_cast<size_t>(i)]->player->current_ability;
  int level = counted > 0 ? level_from_ability(sum / counted) : level_from_reputation(club->reputation);
  if (viewer) level = seen_from(level, *club, *viewer);
  return static_cast<uint8_t>(std::clamp(level, 0, 6));
}
