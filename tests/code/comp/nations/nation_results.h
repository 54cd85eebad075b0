// Results made by hand for the nations' tests: the fixtures a competition has filed, played with
// a given score, and an empty match record to hand with them.
#pragma once
#include <cstring>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/match_stats/match_record.h"
#include "framework/byte_list.h"
#include "framework/date.h"

namespace test {

// The fixtures of the competition's stage (-1 the main object) filed between the dates.
inline std::vector<FIXTURE> fixtures_of(const COMP& comp, int stage_index, const DATE& from, const DATE& to) {
  BYTE_LIST list;
  fixture_calendar->collect_fixtures(from, to, -1, &list, comp.comp_id(), stage_index, -1);
  std::vector<FIXTURE> fixtures;
  for (BYTE_LIST_NODE* node = list.head; node; node = node->next) {
    FIXTURE f;
    std::memcpy(&f, node->data, sizeof f);
    fixtures.push_back(f);
  }
  return fixtures;
}

// The fixture played with the score.
inline FIXTURE played(FIXTURE f, int home_goals, int away_goals) {
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  f.home_half_time = f.away_half_time = 0;
  return f;
}

// A match record with no players in it.
inline MATCH_RECORD empty_record() {
  MATCH_RECORD m{};
  m.player_of_the_match = -1;
  m.length_minutes = 90;
  for (MATCH_RECORD_TEAM& team : m.teams)
    for (MATCH_RECORD_PLAYER& p : team.players) {
      p.staff_id = p.player_id = -1;
      p.substituted_minute = p.sent_off_minute = p.came_on_minute = MATCH_RECORD_NO_MINUTE;
    }
  return m;
}

}  // namespace test
