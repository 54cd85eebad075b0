// What a goal means for the score, said for the side that scored it: a golden goal, a lead that
// should be enough late on, a late equaliser (with fewer men), a goal back, or the lead on away
// goals; each costs the side that conceded some temper.
#include "code/match/match_shot.h"

namespace {

// A goal that levels the score from minute 70: 8150/8152, or 8151/8153 with the side's number of
// players on the pitch when it has fewer than the other side.
void level_score(KZ3_MATCH_ENGINE& e, int side, bool late) {
  const int own = e.count_players_on_pitch(side);
  const int theirs = e.count_players_on_pitch(other_side(side));
  const int k = own < theirs ? own : -1;
  if (k == -1) {
    e.apply_side_temper_factor(other_side(side), late ? 1.45f : 1.35f);
    e.raise_team_event(late ? 8152 : 8150, side, k);
  } else {
    e.apply_side_temper_factor(other_side(side), late ? 1.65f : 1.4f);
    e.raise_team_event(late ? 8153 : 8151, side, k);
  }
}

// The remarks on the score itself, outside a third leg; false when none applies.
bool score_remark(KZ3_MATCH_ENGINE& e, const GOAL_SCORE& g, int minute) {
  const int d = g.own - g.opp;
  const bool late = (minute >= 85 && minute < 90) || minute >= 115;
  const bool second_half = e.period_end == SECOND_HALF_END;
  const int conceding = other_side(g.side);
  if (d == 2 && ((minute >= 70 && second_half) || minute >= 106)) {
    e.raise_team_event(8144, g.side);
    e.apply_side_temper_factor(conceding, 1.55f);
  } else if ((d == 1 || g.away_flag) && ((minute >= 80 && second_half) || minute >= 110)) {
    e.raise_team_event(8145, g.side);
    e.apply_side_temper_factor(conceding, 1.45f);
  } else if (d == 0 && !g.away_flag && minute >= 70 && !g.has_aggregate) {
    level_score(e, g.side, late);
  } else if (d > -3 && d < 0 &&
             (minute >= 80 || (minute >= 70 && g.own == 1) || (minute >= 60 && g.own == 1 && g.opp == 3))) {
    e.raise_team_event(late ? 8155 : 8154, g.side);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool goal_score_remark(KZ3_MATCH_ENGINE& e, const GOAL_SCORE& g) {
  if (e.match_over_now) {
    e.raise_team_event(8146, g.side);
    return true;
  }
  const int minute = e.clock / TICKS_PER_MINUTE;
  if (!g.is_leg_three && score_remark(e, g, minute)) return true;
  if (!g.away_flag || minute >= 80) return false;
  e.raise_team_event(8156, g.side);
  e.apply_side_temper_factor(other_side(g.side), 1.45f);
  return true;
}
