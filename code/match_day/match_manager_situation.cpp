// How a side judges its match: the figures gathered from the engine, the clubs and the running
// competition, judged into the side's situation code and attack need.
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_internal.h"
#include "code/match_day/match_situation.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"

namespace {

constexpr int WHOLE_MATCH = 3;  // the whole-match column of the engine's territory counts

static_assert(std::extent_v<decltype(MATCH_MANAGER::perceived), 0> == MATCH_SIDES &&
              std::extent_v<decltype(MATCH_MANAGER::perceived), 1> == MATCH_SQUAD);

// The side's players on the pitch as the manager (the judge) sees them: abilities x 50 / 11, each
// worked out once a match (`perceived`: one entry a squad place); and how many are on the pitch.
// From the engine's places of the players on the pitch (squad order), or from the records.
MATCH_MANAGER::KEPT_STRENGTH judged_strength(MATCH_MANAGER& m, int side, bool from_places) {
  const KZ3_MATCH_ENGINE& e = *m.engine;
  MATCH_MANAGER::KEPT_STRENGTH out{&e, e.places_taken, m.manager, m.club, 0, 0};
  auto add = [&](int i) {
    ++out.on_pitch;
    const MATCH_PLAYER& p = e.players[side][i];
    if (!p.staff) return false;
    MATCH_MANAGER::PERCEIVED& k = m.perceived[side][i];
    if (k.person != p.staff || k.judge != m.manager || k.club != m.club)
      k = {p.staff, m.manager, m.club, team_selection_perceived_ability(m.manager, p.staff, m.club, PERCEIVED_CURRENT, -1)};
    out.strength += k.ability;
    return false;
  };
  if (from_places) {
    e.each_place(side, [&](PITCH_PLACE, int i) { return add(i); });
  } else {
    for (int i = 0; i < MATCH_SQUAD; ++i)
      if (e.players[side][i].on_pitch()) add(i);
  }
  out.strength = out.strength * 50 / FORMATION_SLOTS;
  return out;
}

// Whether a kept strength was taken for the engine's places as they stand, by this judge.
bool kept_for_places(const MATCH_MANAGER::KEPT_STRENGTH& k, const MATCH_MANAGER& m) {
  const KZ3_MATCH_ENGINE& e = *m.engine;
  return e.places_kept && !e.places_stale && k.engine == &e && k.places_taken == e.places_taken &&
         k.judge == m.manager && k.club == m.club;
}

// A side's judged strength: while play runs, kept with the engine's places and worked out again
// only when they are taken afresh; outside play, from the records each time.
const MATCH_MANAGER::KEPT_STRENGTH& side_strength(MATCH_MANAGER& m, int side) {
  const KZ3_MATCH_ENGINE& e = *m.engine;
  MATCH_MANAGER::KEPT_STRENGTH& kept = m.kept_strength[side];
  if (e.places_kept && e.places_stale) e.keep_places();
  if (!kept_for_places(kept, m)) {
    kept = judged_strength(m, side, e.places_kept != 0);
    if (!e.places_kept) kept.engine = nullptr;
  }
  return kept;
}

// The club's league figures in the running competition: its run and table positions.
void league_figures(const MATCH_MANAGER& m, SITUATION_INPUT& in) {
  const FIXTURE* fixture = m.fixture;
  if (!fixture || !fixture->comp || fixture->comp != m.club->division) return;
  COMP* comp = comp_table_get(fixture->comp_id);
  if (!comp || !comp->stats) return;
  in.league_figures = true;
  in.team_count = comp->team_count;
  in.competition_reputation = fixture->comp->reputation;
  const COMP_CLUB_STATS* own = comp->stats->find_club(m.club);
  if (!own) return;
  in.run_value = situation_run_value(own->winless_run.length, own->lost_run.length,
                                     current_date.days_since(own->winless_run.latest),
                                     own->unbeaten_run.length, own->won_run.length,
                                     current_date.days_since(own->unbeaten_run.latest));
  in.position = own->final_position;
  const COMP_CLUB_STATS* other = comp->stats->find_club(m.opposition);
  if (other) in.opposition_position = other->final_position;
}

}  // namespace

int side_crowd_factor(const KZ3_MATCH_ENGINE& engine, int side) {
  // The home side feels the visitors' share of the crowd, the away side the home share.
  return side == 0 ? engine.crowd_factor : engine.home_factor;
}

int8_t MATCH_MANAGER::assess_situation() {
  if (!engine || !club || !opposition) return SITUATION_BALANCED;
  const KZ3_MATCH_ENGINE& e = *engine;
  const int other = 1 - side;
  SITUATION_INPUT in;
  in.setup_done = e.setup_done != 0;
  in.side = side;
  SIDE_RESULT score;
  e.side_result(side, 0, &score);
  in.goals_for = score.goals_for;
  in.goals_against = score.goals_against;
  in.first_leg = score.is_leg_three;
  in.second_leg = score.has_aggregate;
  in.away_goals = score.wins_on_away_goals;
  in.clock = e.clock;
  in.period_end = e.period_end;
  in.crowd = side_crowd_factor(e, side);
  in.opposition_crowd = side_crowd_factor(e, other);
  in.reputation = club->reputation;
  in.opposition_reputation = opposition->reputation;
  if (in.setup_done) {
    if (match_check_kept() && !kept_strength_holds()) match_check_failed("a side's kept judged strength");
    const KEPT_STRENGTH& own = side_strength(*this, side);
    const KEPT_STRENGTH& theirs = side_strength(*this, other);
    in.strength = own.strength;
    in.opposition_strength = theirs.strength;
    in.on_pitch = own.on_pitch;
    in.opposition_on_pitch = theirs.on_pitch;
  }
  for (int t = 0; t < 3; ++t) in.territory[t] = e.third_ticks[t][WHOLE_MATCH];
  in.same_nation = club->nation == opposition->nation;
  in.competition_record = fixture && fixture->comp;
  if (in.same_nation) league_figures(*this, in);
  in.rival = std::find(std::begin(opposition->rival_clubs), std::end(opposition->rival_clubs),
                       club) != std::end(opposition->rival_clubs);
  in.has_record = manager_record != nullptr;
  in.attacking = manager_record ? manager_record->attacking : 0;
  in.stored_code = e.situation[side];
  in.stored_need = e.attack_need[side];
  SITUATION_JUDGEMENT j = judge_situation(in);
  if (j.store) engine->attack_need[side] = j.need;
  return j.code;
}

bool MATCH_MANAGER::strength_kept() const {
  return engine && kept_for_places(kept_strength[0], *this) && kept_for_places(kept_strength[1], *this);
}

bool MATCH_MANAGER::kept_strength_holds() {
  if (!strength_kept()) return true;
  for (int s = 0; s < MATCH_SIDES; ++s) {
    const KEPT_STRENGTH fresh = judged_strength(*this, s, false);
    if (fresh.strength != kept_strength[s].strength || fresh.on_pitch != kept_strength[s].on_pitch) return false;
  }
  return true;
}

int8_t MATCH_MANAGER::choose_stance() {
  const int8_t stance = assess_situation();
  if (engine) engine->manager_values[side] = engine->attack_need[side];
  return stance;
}

const char* MATCH_MANAGER::formation_name() const {
  return working_formation && working_formation->name[0] ? working_formation->name : "Not set";
}
