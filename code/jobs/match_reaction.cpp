// The boards' reaction to every played match: the weight of the competition, the venue, the
// display, the result, the tie and the rivalry summed up in one reaction that moves the board's
// confidence, may bring the derby verdict, a supporters' protest or a look at the manager's
// position.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "framework/utils.h"

namespace {

constexpr uint16_t RULES_NO_VERDICT = 0x0010 | 0x0800 | 0x2000;
constexpr uint8_t KIND_CONTINENTAL = 8;
constexpr uint8_t KIND_CUP = 5;
constexpr int FULL_MATCH_MINUTES = 90;
constexpr int VERDICT_TEXT_SIZE = 2000;  // the news text size

// Goals after extra time when the fixture has them, else full time; from the side's view.
void goals_of(const FIXTURE& x, bool home, int* own, int* other) {
  const bool extra = static_cast<int8_t>(x.home_extra_time) >= 0 && static_cast<int8_t>(x.away_extra_time) >= 0;
  const int h = extra ? x.home_extra_time : x.home_goals;
  const int a = extra ? x.away_extra_time : x.away_goals;
  *own = home ? h : a;
  *other = home ? a : h;
}

// The weight of the match for the club and the display factor.
void weight_of(const CLUB* c, const FIXTURE& x, double* t, double* o) {
  *o = 0.5;
  const CLUB_COMP* comp = x.comp;
  if (!comp) {
    *t = 0.01;
  } else if (!match_services.comp_fixture_matters(x.comp_id, c)) {
    *t = 0.2;
  } else if (FRIENDLY::is_friendly_comp(comp)) {
    *t = club_is_national_side(x.home) ? 0.67 : 0.05;
  } else if (comp == c->division) {
    *t = 1;
    *o = 0.27 + 0.06 * jobs::division_reputation(c);
  } else {
    *t = 1 - std::abs(500 * comp->reputation - c->reputation) / 15000.0;
    if (x.type == KIND_CONTINENTAL) *t *= 1.25;
    switch (x.round_code) {
      case 120: *t *= 1.25; break;
      case 130: *t *= 1.5; break;
      case 140: *t *= 0.75; break;
      case 150:
      case 160: *t *= 2; break;
      default: break;
    }
  }
}

const NATION* city_nation(const STADIUM* s) { return s && s->city ? s->city->nation : nullptr; }

int venue_value(const CLUB* c, const CLUB* opp, const FIXTURE& x) {
  const STADIUM* venue = x.stadium;
  if (!venue) return 0;
  if (club_is_national_side(c)) {
    if (venue == c->stadium || (c->nation && city_nation(venue) == c->nation)) return -20;
    if (venue == opp->stadium || (opp->nation && city_nation(venue) == opp->nation)) return 20;
    return 0;
  }
  if (venue == c->stadium) return -20;
  if (venue == opp->stadium) return c->nation == opp->nation ? 20 : 30;
  return 0;
}

// The minutes the entry played of a match of `total` minutes; `lost` gets a starter's minutes
// lost by leaving early.
int minutes_played(const MATCH_RECORD_PLAYER& p, int index, int total, int* lost) {
  int from = 0;
  if (index >= MATCH_RECORD_STARTERS) from = p.came_on_minute == MATCH_RECORD_NO_MINUTE ? total : p.came_on_minute;
  int until = total;
  if (p.substituted_minute != MATCH_RECORD_NO_MINUTE) until = std::min(until, static_cast<int>(p.substituted_minute));
  if (p.sent_off_minute != MATCH_RECORD_NO_MINUTE) until = std::min(until, static_cast<int>(p.sent_off_minute));
  until = std::max(until, from);
  if (index < MATCH_RECORD_STARTERS) *lost += total - until;
  return until - from;
}

// The reputation of an opponent's player as the club sees him: at home, in the opponent's nation
// or abroad.
int seen_reputation(const MATCH_RECORD_PLAYER& p, const CLUB* c, const CLUB* opp) {
  const STAFF* s = p.staff_id >= 0 && p.staff_id < db_staff_count ? &db_staff[p.staff_id] : nullptr;
  if (s && c->nation && s->nation == c->nation) return p.home_reputation;
  if (opp->nation && opp->nation == c->nation) return p.current_reputation;
  return p.world_reputation;
}

struct DISPLAY {
  double rating = 0;
  int lost_minutes = 0;
  double opponent_reputation = 0;
};

DISPLAY display_of(const MATCH_RECORD& m, int side, const CLUB* c, const CLUB* opp) {
  DISPLAY d;
  const int total = m.length_minutes > 0 ? m.length_minutes : FULL_MATCH_MINUTES;
  double rating_sum = 0, minutes = 0;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER p = m.teams[side].players[i];
    if (!match_record_player_played(p, i)) continue;
    const int played = minutes_played(p, i, total, &d.lost_minutes);
    rating_sum += static_cast<double>(p.rating) * played;
    minutes += played;
  }
  d.rating = minutes > 0 ? rating_sum / minutes : 0;
  double rep_sum = 0, rep_minutes = 0;
  int ignored = 0;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER p = m.teams[1 - side].players[i];
    if (!match_record_player_played(p, i)) continue;
    const int played = minutes_played(p, i, total, &ignored);
    rep_sum += static_cast<double>(seen_reputation(p, c, opp)) * played;
    rep_minutes += played;
  }
  d.opponent_reputation = rep_minutes > 0 ? rep_sum / rep_minutes : opp->reputation;
  return d;
}

bool is_rival(const CLUB* c, const CLUB* opp) {
  for (const CLUB* r : c->rival_clubs)
    if (r && r == opp) return true;
  return false;
}

const CITY* city_of(const CLUB* club) { return club->stadium ? club->stadium->city : nullptr; }

uint16_t rivalry_bits(const CLUB* c, const CLUB* opp) {
  const CITY* a = city_of(c);
  const CITY* b = city_of(opp);
  const bool same_city = a && a == b;
  const bool rival = is_rival(c, opp);
  if (rival && same_city) return REACTION_DERBY;
  if (rival && a && b) {
    const double dx = a->coord1 - b->coord1, dy = a->coord2 - b->coord2;
    if (55 * std::sqrt(dx * dx + dy * dy) <= 25) return REACTION_DERBY;
  }
  if (!rival && !same_city && comp_clubs_meeting_level(c, opp) == 0) return 0;
  return REACTION_RIVAL;
}

// The two-legged tie from the side's view: the bits and the change to n.
int tie_value(const FIXTURE& x, bool home, int own, int other, uint16_t* l) {
  const int ha = static_cast<int8_t>(x.home_aggregate), aa = static_cast<int8_t>(x.away_aggregate);
  if (ha < 0 || aa < 0) return 0;
  int mine = home ? ha : aa, theirs = home ? aa : ha;
  int lose = 20, win = 20;
  if (mine == theirs) {
    lose = win = 10;
    const int hp = static_cast<int8_t>(x.home_penalties), ap = static_cast<int8_t>(x.away_penalties);
    if (hp >= 0 && ap >= 0 && hp != ap) {
      mine = home ? hp : ap;
      theirs = home ? ap : hp;
    } else if (!(x.rules & FIXTURE_RULE_NO_AWAY_GOALS)) {
      lose = win = 15;
      const int away_goals = home ? other : own, home_goals = home ? own : other;
      const bool home_loses = away_goals >= ha - home_goals;
      mine = home == home_loses ? 0 : 1;
      theirs = 1 - mine;
    } else {
      return 0;
    }
  }
  if (mine < theirs) {
    *l |= REACTION_TIE_LOST;
    return -lose;
  }
  if (mine > theirs) {
    *l |= REACTION_TIE_WON;
    return win;
  }
  return 0;
}

uint16_t grade_of(int O, int margin, int conf) {
  if (margin < -5) return conf > 4274 ? REACTION_GRADE_2 : REACTION_GRADE_1;
  if (margin > 5) return REACTION_GRADE_8;
  if (O < -120 && conf <= 4274) return REACTION_GRADE_1;
  if (O < -75 && conf <= 6499) return REACTION_GRADE_2;
  if (O < -30) return REACTION_GRADE_4;
  if (O > 120 && conf > 6500) return REACTION_GRADE_8;
  if (O >= 76) return REACTION_GRADE_20;
  if (O >= 31) return REACTION_GRADE_10;
  return 0;
}

// The grade the human manager is told, softened by the board's confidence.
uint16_t softened(uint16_t grade, int conf) {
  if (conf >= 6751) return grade == REACTION_GRADE_1 || grade == REACTION_GRADE_2 ? REACTION_GRADE_4 : grade;
  if (conf >= 5251) return grade == REACTION_GRADE_1 ? REACTION_GRADE_2 : grade;
  if (conf < 5250 && grade == REACTION_GRADE_8) return REACTION_GRADE_20;
  return grade;
}

// The packed record's field read and written by value.
int16_t at_least(int16_t value, int floor) { return static_cast<int16_t>(std::max(static_cast<int>(value), floor)); }

}  // namespace

void MANAGER_MANAGER::match_reaction(FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || fixture->comp_id == -2 || !fixture->home_first_team || fixture->home_goals >= FIXTURE_ABANDONED)
    return;
  if (fixture->home && fixture->away && fixture->home->manager) club_match_reaction(fixture->home, fixture, record, true);
  if (fixture->home && fixture->away && fixture->away->manager) club_match_reaction(fixture->away, fixture, record, false);
}

int MANAGER_MANAGER::club_match_reaction(CLUB* c, FIXTURE* x, const MATCH_RECORD* m, bool home) {
  MANAGER_CLUB_RECORD* r = record(c);
  CLUB* opp = home ? x->away : x->home;
  if (!r || !opp) return 0;
  int G = 0, A = 0;
  goals_of(*x, home, &G, &A);
  double t = 0, o = 0;
  weight_of(c, *x, &t, &o);
  const bool friendly = x->comp && FRIENDLY::is_friendly_comp(x->comp);
  int n = venue_value(c, opp, *x);

  int h;
  if (m) {
    const int side = home ? 0 : 1;
    const DISPLAY d = display_of(*m, side, c, opp);
    const int k1 = m->teams[side].shots, k2 = m->teams[side].shots_on_target, k1o = m->teams[1 - side].shots;
    n += static_cast<int>(o * ((d.rating + (k1 - 10) / 30.0 + (k2 - 10) / 30.0 + 0.02 * (k1 - k1o) +
                                d.lost_minutes / 150.0 + 0.1) * 67 - 470));
    h = static_cast<int>(((opp->reputation + d.opponent_reputation) / 2 - c->reputation) / 40);
  } else {
    h = (opp->reputation - c->reputation) / 35;
  }
  h = std::clamp(h, -100, 100);
  n += h;

  uint16_t l;
  if (G > A) {
    l = REACTION_WON;
    n += (G - A) * (h / 10 + 20);
  } else if (G < A) {
    l = REACTION_LOST;
    n -= (A - G) * (20 - h / 10);
    if (!friendly && A - G > 10)
      // Five times the reaction, held at 1250 in size, yet never milder than the doubling of a
      // lighter heavy defeat.
      n = std::min(std::max(5 * n, -1250), 2 * n);
    else if (!friendly && A - G > 5)
      n *= 2;
    STAFF* manager = c->manager;
    if (n < -50 && manager && !jobs::is_human(manager) && manager->non_player &&
        manager->temperament < 6 + utils_random(6) && jobs::expectation_form(c) < 0 &&
        utils_random(manager->non_player->patience + 1) == 0)
      fa_request(c, 1);
  } else {
    l = REACTION_DRAWN;
    if (x->type == KIND_CONTINENTAL && !home && x->stage_code >= 1055 && x->stage_code <= 1062) n += 15;
    switch (x->round_code) {
      case 123: case 124: case 133: case 134: case 153: case 154:
        n += home ? -5 * G : 10 * G;
        break;
      default: break;
    }
  }
  n += tie_value(*x, home, G, A, &l);
  l |= rivalry_bits(c, opp);

  const bool won = G > A, lost = G < A;
  double w = t;
  if (l & REACTION_DERBY) {
    w = t * 2.25;
    n += won ? 12 : lost ? -12 : 0;
  } else if (l & REACTION_RIVAL) {
    w = t * 1.5;
    n += won ? 5 : lost ? -5 : 0;
  }
  if (club_is_second_national_side(c)) w *= 0.5;
  else if (club_is_national_side(c)) w *= 2;
  if (x->type == KIND_CONTINENTAL) {
    if (r->expectations & EXPECT_GLORY) {
      w *= 2;
      if (n < 0) n = static_cast<int>(n * 1.5);
    } else {
      w *= 1.5;
    }
  }
  int O = static_cast<int>(w * n);
  if (won && O < 0) O /= 3;
  if (lost && O > 0) O /= 3;
  if ((l & REACTION_TIE_WON) && O < 0) O /= 2;
  if ((l & REACTION_TIE_LOST) && O > 0) O /= 2;

  const uint16_t grade = grade_of(O, G - A, r->board_confidence);
  const uint16_t word = static_cast<uint16_t>(l | grade);
  const bool verdict_match = !(x->rules & RULES_NO_VERDICT);
  if (verdict_match && human_controls_club(c, 1, 1)) {
    char text[VERDICT_TEXT_SIZE];
    if (jobs_derby_reaction_text(c, opp, x->comp, word, "", VERDICT_DETAILS{}, text)) {
      const uint16_t told = softened(grade, r->board_confidence);
      const int margin = home ? 500 : 1750;
      if (!(told & (REACTION_GRADE_1 | REACTION_GRADE_2 | REACTION_GRADE_4)) ||
          c->reputation >= opp->reputation + margin || G != A) {
        const int ha = static_cast<int8_t>(x->home_aggregate), aa = static_cast<int8_t>(x->away_aggregate);
        post_derby_reaction(c, opp, x, static_cast<uint16_t>(l | told), G, A, home ? ha : aa, home ? aa : ha);
      }
    }
  }
  if (!won && !(l & REACTION_TIE_WON) && verdict_match && club_is_active(c)) {
    if ((O < -(utils_random(90) + 90) && r->board_target + 10 * O < 4000 - utils_random(2000)) ||
        (O < -(utils_random(120) + 30) && r->board_target + 10 * O < 2200))
      r->supporter_mood = static_cast<int16_t>(std::max(-10000, r->supporter_mood - 250));
  }
  if (O < 0 && jobs::retiring(c->manager)) O /= 2;

  r->board_confidence = static_cast<int16_t>(std::clamp(r->board_confidence + static_cast<int>(0.7 * O), 1, 10000));
  r->staff_confidence = static_cast<int16_t>(std::clamp(r->staff_confidence + static_cast<int>(0.5 * O), 1, 10000));
  r->board_target = static_cast<int16_t>(std::clamp(r->board_target + static_cast<int>(1.15 * O), 1, 10000));
  r->long_term_confidence =
      static_cast<int16_t>(std::clamp(r->long_term_confidence + static_cast<int>(0.2 * O), 1, 10000));

  const int y = x->comp ? x->comp->reputation : 0;
  const bool division = x->comp && x->comp == c->division;
  if (O > 0 && y > 5) {
    if (c->reputation < 500 * y) {
      if (x->round_code == 120 || x->round_code == 130) {
        r->board_confidence = at_least(r->board_confidence, 6500);
        r->board_target = at_least(r->board_target, 6500);
      } else if (x->round_code == 150) {
        r->board_confidence = at_least(r->board_confidence, 8500);
        r->board_target = at_least(r->board_target, 8500);
      } else if (!division && (c->reputation < 3750 || x->type == KIND_CONTINENTAL)) {
        r->board_confidence = at_least(r->board_confidence, 4275);
        r->board_target = at_least(r->board_target, 6500);
      }
    } else if (x->round_code == 130 || x->round_code == 150) {
      r->board_confidence = at_least(r->board_confidence, 6500);
      r->board_target = at_least(r->board_target, 6500);
    } else if (!division && (x->round_code == 120 || x->type == KIND_CONTINENTAL)) {
      r->board_confidence = at_least(r->board_confidence, 4275);
      r->board_target = at_least(r->board_target, 4275);
    }
  } else if (O < 0 && x->round_code == 150 && x->type == KIND_CUP && (r->expectations & EXPECT_PROMOTION)) {
    if (r->board_confidence > 4275) r->board_confidence = 4275;
    else if (r->board_confidence > 3500 && r->board_target > 3500) r->board_confidence = 3500;
    if (r->board_target > 4275) r->board_target = 4275;
    else if (r->board_target > 3500) r->board_target = 3500;
  }
  if (O < -75 && r->board_target < 3000) jobs_post_supporter_protest(c);
  if (!division && O >= 0) {
    ultimatum_clubs.erase(std::remove(ultimatum_clubs.begin(), ultimatum_clubs.end(), c->id), ultimatum_clubs.end());
  } else if (x->round_code != 160) {
    consider_position(c, lost);
  }
  return O;
}
