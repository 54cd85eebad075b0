// Adding up what a run of league matches shows a user, and playing such a run.
#include "tools/world/match_tally.h"

#include <memory>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "framework/utils.h"
#include "tools/world/match_fixture.h"

namespace world {

void MATCH_TALLY::add_match(const KZ3_MATCH_ENGINE& engine, const FIXTURE& fixture, int ability_gap) {
  const int home = fixture.home_goals;
  const int away = fixture.away_goals;
  ++matches;
  goals += home + away;
  goalless += home + away == 0;
  home_wins += home > away;
  draws += home == away;
  away_wins += home < away;
  for (const TEAM_STATS& t : engine.team_stats) {
    shots += t.shots;
    on_target += t.shots_on_target;
    fouls += t.fouls;
    yellows += t.yellow_cards;
    reds += t.red_cards;
    corners += t.corners;
  }
  const int possession = engine.team_stats[0].possession[3];
  possession_in_band += possession >= 35 && possession <= 65;
  if (ability_gap > BETTER_SIDE_GAP || ability_gap < -BETTER_SIDE_GAP) {
    ++uneven;
    better_wins += ability_gap > 0 ? home > away : away > home;
  }
}

void MATCH_TALLY::add(const MATCH_TALLY& o) {
  matches += o.matches;
  goals += o.goals;
  goalless += o.goalless;
  home_wins += o.home_wins;
  draws += o.draws;
  away_wins += o.away_wins;
  shots += o.shots;
  on_target += o.on_target;
  fouls += o.fouls;
  yellows += o.yellows;
  reds += o.reds;
  corners += o.corners;
  possession_in_band += o.possession_in_band;
  uneven += o.uneven;
  better_wins += o.better_wins;
}

double MATCH_TALLY::per_match(long count) const {
  return matches > 0 ? static_cast<double>(count) / static_cast<double>(matches) : 0.0;
}

double MATCH_TALLY::percent(long count) const { return percent(count, matches); }

double MATCH_TALLY::percent(long count, long of) const {
  return of > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(of) : 0.0;
}

int eleven_ability(const KZ3_MATCH_ENGINE& engine, int side) {
  int total = 0;
  int players = 0;
  for (const MATCH_PLAYER& p : engine.players[side]) {
    if (!p.on_pitch() || !p.player) continue;
    total += p.player->current_ability;
    ++players;
  }
  return players > 0 ? total / players : 0;
}

MATCH_TALLY play_matches(const std::function<FIXTURE(int)>& fixture_of, uint8_t mode, int matches, int seed) {
  MATCH_TALLY tally;
  for (int m = 0; m < matches; ++m) {
    FIXTURE fixture = fixture_of(m);
    // Each match has its own referee, the officials taking their turn.
    if (db_official_count > 0) fixture.referee = m % db_official_count;
    utils_seed_random(seed + m);
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->setup(&fixture, mode, nullptr, 0);
    const int gap = eleven_ability(*engine, 0) - eleven_ability(*engine, 1);
    while (engine->play(-1) != PLAY_OVER && engine->final_result == 0) {
    }
    tally.add_match(*engine, fixture, gap);
  }
  return tally;
}

MATCH_TALLY play_league_matches(const std::vector<CLUB*>& clubs, uint8_t mode, int matches, int seed) {
  return play_matches([&](int m) { return rotating_fixture(clubs, m); }, mode, matches, seed);
}

}  // namespace world
