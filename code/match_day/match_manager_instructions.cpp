// The computer's team and player instructions for a side's installed formation: the team's
// tackling, passing, pressing and offside trap from the manager's style, then for each player on
// the pitch his own instructions, small position changes, man-marking and the key role. Every
// threshold t scales with the level of the two clubs and a small variation per player and manager.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "code/comp/fixture.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

// Player instruction values (low word unless named high).
constexpr uint32_t PASSING_TEAM = 0x1;
constexpr uint32_t PASSING_MIXED = 0x2;
constexpr uint32_t PASSING_SHORT = 0x4;
constexpr uint32_t TACKLING_TEAM = 0x200;
constexpr uint32_t TACKLING_NORMAL = 0x400;
constexpr uint32_t TACKLING_EASY = 0x800;
constexpr uint32_t TACKLING_HARD = 0x1000;
constexpr uint32_t PRESSING_NO = 0x4000;
constexpr uint32_t PRESSING_YES = 0x8000;
constexpr uint32_t FREE_ROLE_NO = 0x100000;
constexpr uint32_t FREE_ROLE_YES = 0x200000;
constexpr uint32_t FORWARD_RUNS_NO = 0x400000;
constexpr uint32_t FORWARD_RUNS_YES = 0x800000;
constexpr uint32_t RUN_WITH_BALL_NO = 0x1000000;
constexpr uint32_t RUN_WITH_BALL_YES = 0x2000000;
constexpr uint32_t HOLD_UP_BALL_NO = 0x4000000;
constexpr uint32_t HOLD_UP_BALL_YES = 0x8000000;
constexpr uint32_t LONG_SHOTS_NO = 0x10000000;
constexpr uint32_t LONG_SHOTS_YES = 0x20000000;
constexpr uint32_t THROUGH_BALLS_YES = 0x1;  // high word
constexpr uint32_t THROUGH_BALLS_NO = 0x2;
constexpr uint32_t CROSS_BALL_YES = 0x4;
constexpr uint32_t CROSS_BALL_NO = 0x8;

// Shape bits of an attacking midfielder left-centre, centre and right-centre; of a centre sweeper.
constexpr uint32_t SHAPE_CENTRAL_ATTACKING_MIDFIELD = 0x400000 | 0x800000 | 0x1000000;
constexpr uint32_t SHAPE_CENTRE_SWEEPER = 0x8;
constexpr int SENIOR_CLUB = 6;  // the statistics scope of a player's senior club games

constexpr POSITION_FLAGS AM = POSITION_ATTACKING_MIDFIELDER;
constexpr POSITION_FLAGS M = POSITION_MIDFIELDER;
constexpr POSITION_FLAGS DM = POSITION_DEFENSIVE_MIDFIELDER;
constexpr POSITION_FLAGS F = POSITION_FORWARD;
constexpr POSITION_FLAGS WIDE = POSITION_LEFT | POSITION_RIGHT;
constexpr POSITION_FLAGS MIDFIELD = DM | M | AM;

// What every player's rules share: the side, its formation, the manager's style and the level.
struct CONTEXT {
  MATCH_MANAGER& m;
  FORMATION& f;
  const NON_PLAYER& style;
  float f0;     // the level of the two clubs
  int tm;       // the aerial strength of the central forwards
  int g;        // the manager's variation (1-20)
};

// One player's view during the rules: his slot, positions and threshold. The rules ask for some
// attributes several times; each is worked out once (the rules write instructions, never his
// attributes).
struct SUBJECT {
  MATCH_PLAYER& p;
  int slot;
  float t;
  mutable uint32_t known = 0;
  mutable uint8_t values[PLAYER_ATTRIBUTE_COUNT + 1] = {};
  POSITION_FLAGS general() const { return p.engine->formations[p.side].get_position(slot, false); }
  POSITION_FLAGS actual() const { return p.engine->formations[p.side].get_position(slot, true); }
  bool central() const { return !(general() & WIDE); }
  int attr(PLAYER_ATTRIBUTE code) const {
    if (code < 1 || code > PLAYER_ATTRIBUTE_COUNT) return staff_player_attribute(p.staff, code);
    const uint32_t bit = uint32_t{1} << code;
    if (!(known & bit)) {
      values[code] = staff_player_attribute(p.staff, code);
      known |= bit;
    }
    return values[code];
  }
};

float level(float t, float k) { return k * t; }

void set_low(CONTEXT& c, const SUBJECT& s, uint32_t value) { c.f.set_player_instruction(s.slot, value, 0); }
void set_high(CONTEXT& c, const SUBJECT& s, uint32_t value) { c.f.set_player_instruction(s.slot, 0, value); }
uint64_t word(const CONTEXT& c, const SUBJECT& s) { return c.f.get_player_instructions(s.slot); }

void team_style(CONTEXT& c) {
  const NON_PLAYER& st = c.style;
  int d = st.directness;
  if (d < 9) c.f.set_team_instruction(TEAM_PASSING_SHORT);
  else if (d < 15) c.f.set_team_instruction(TEAM_PASSING_MIXED);
  else if (d < 19) c.f.set_team_instruction(TEAM_PASSING_DIRECT);
  else if (d <= 20) c.f.set_team_instruction(TEAM_PASSING_LONG);
  if (st.closing_down >= 15) c.f.set_team_instruction(TEAM_PRESSING_YES);
  else if (st.closing_down <= 5) c.f.set_team_instruction(TEAM_PRESSING_NO);
  if (st.offside_trap > 19.0f - 0.0003f * static_cast<float>(c.m.club->reputation) &&
      !(c.f.shape & SHAPE_CENTRE_SWEEPER))
    c.f.set_team_instruction(TEAM_OFFSIDE_TRAP_YES);
}

// The central forwards' aerial strength (a signed byte, as kept).
int target_man_value(const MATCH_MANAGER& m, const FORMATION& f) {
  int8_t tm = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = m.players[i];
    if (!p.on_pitch() || !p.player) continue;
    POSITION_FLAGS general = f.get_position(p.formation_slot, false);
    if ((general & (F | POSITION_CENTRE)) != (F | POSITION_CENTRE) || p.player->jumping < 15) continue;
    tm = static_cast<int8_t>(tm + static_cast<int>(std::pow(p.player->jumping - 14.0, 1.5)));
    if (p.player->technique < 8) tm = static_cast<int8_t>(tm + 8 - p.player->technique);
  }
  return tm;
}

float threshold(const CONTEXT& c, const MATCH_PLAYER& p) {
  int e = static_cast<int>((int64_t{c.style.id} + p.player->id) % (13 - c.g / 2));
  float t = (1.0f + 0.05f * static_cast<float>(e)) * c.f0 *
            (1.0f - (static_cast<float>(c.style.attacking) - 10.0f) / 30.0f) * 1.2f;
  return std::max(t, 0.6f);
}

// 1. An attacking midfielder where the shape has none.
void attacking_midfield_cover(CONTEXT& c, const SUBJECT& s) {
  if (c.f.shape & SHAPE_CENTRAL_ATTACKING_MIDFIELD) return;
  const PLAYER& pl = *s.p.player;
  POSITION_FLAGS general = s.general();
  int creativity = s.attr(ATTRIBUTE_CREATIVITY);
  if (pl.centre != 20) return;
  if (general == (M | POSITION_CENTRE)) {
    if (pl.attacking_midfielder > pl.midfielder - 1 && creativity > level(s.t, 16))
      c.f.set_position(s.slot, AM | POSITION_CENTRE, false);
  } else if ((general & M) && (general & (POSITION_LEFT_CENTRE | POSITION_RIGHT_CENTRE))) {
    if (!(s.actual() & AM) && pl.attacking_midfielder >= pl.midfielder - 1 &&
        creativity > level(s.t, 16))
      c.f.set_position(s.slot, AM | POSITION_CENTRE, true);
  } else if ((general & F) && pl.attacking_midfielder >= pl.attacker - 1 &&
             creativity > level(s.t, 17)) {
    POSITION_FLAGS lane = general & POSITION_CENTRE        ? POSITION_CENTRE
                          : general & POSITION_LEFT_CENTRE ? POSITION_LEFT_CENTRE
                          : general & POSITION_RIGHT_CENTRE ? POSITION_RIGHT_CENTRE
                                                            : 0;
    if (!lane) return;
    c.f.set_position(s.slot, AM | lane, false);
    c.f.set_position(s.slot, F | lane, true);
  }
}

// 2. A free role for a fit, creative player who moves well off the ball.
void free_role(CONTEXT& c, const SUBJECT& s) {
  const PLAYER& pl = *s.p.player;
  float t = s.t;
  int style = c.style.field_21;
  int off_ball = s.attr(ATTRIBUTE_OFF_THE_BALL);
  int creativity = s.attr(ATTRIBUTE_CREATIVITY);
  float condition = s.p.condition;
  bool suited = (s.general() & (POSITION_SWEEPER | AM | F)) && condition > 8250 &&
                pl.stamina >= 13 && creativity > level(t, 17) && pl.free_role >= 16 &&
                level(t, 40) < static_cast<float>(off_ball + 3 * style - 30);
  if (suited) {
    set_low(c, s, FREE_ROLE_YES);
    if (condition < 8500 || pl.stamina < 18 || pl.work_rate >= 17) set_low(c, s, PRESSING_NO);
  } else if (level(t, 40) > static_cast<float>(off_ball + s.attr(ATTRIBUTE_FLAIR) + creativity +
                                               3 * (style + pl.free_role - 20))) {
    set_low(c, s, FREE_ROLE_NO);
  }
}

// Mixed passing for a player left to the team's long passing, short otherwise.
void holding_passing(CONTEXT& c, const SUBJECT& s) {
  bool team_passing = (word(c, s) & 0x1F) == PASSING_TEAM;
  bool team_long = (c.f.team_instructions & 0xF) == TEAM_PASSING_LONG;
  set_low(c, s, team_passing && team_long ? PASSING_MIXED : PASSING_SHORT);
}

void mark(CONTEXT& c, const SUBJECT& s, const MATCH_PLAYER& target) {
  c.f.set_marking(s.slot, MARKING_MAN);
  c.f.set_marking(s.slot, MARKING_NAMED_OPPONENT);
  c.f.set_slot_player(s.slot, target.staff);
}

// How often the opponent scored (kind 2) or made goals (kind 5) per senior club game.
bool dangerous_midfielder(const MATCH_PLAYER& o) {
  float n = match_services.stat_value(o.player, SENIOR_CLUB, 1, 6.5f);
  if (n <= 2) return false;
  return match_services.stat_value(o.player, SENIOR_CLUB, 2, 6.5f) / n > 0.35f ||
         match_services.stat_value(o.player, SENIOR_CLUB, 5, 6.5f) / n > 0.4f;
}

// 4. A holding midfielder marks his direct opponent when the side is not the stronger.
void mark_direct_opponent(CONTEXT& c, const SUBJECT& s) {
  KZ3_MATCH_ENGINE& e = *c.m.engine;
  int8_t index = e.get_direct_opponent(s.p.side, s.p.squad_index);
  if (index < 0) return;
  const MATCH_PLAYER& o = e.players[1 - s.p.side][index];
  if (!o.staff || !o.player) return;
  const FORMATION& theirs = e.formations[o.side];
  POSITION_FLAGS o_general = theirs.get_position(o.formation_slot, false);
  POSITION_FLAGS o_both = o_general | theirs.get_position(o.formation_slot, true);
  int ro = c.m.club->reputation;
  bool stronger = ro < c.m.opposition->reputation + 250 || ro < o.player->current_reputation + 250;
  if (!stronger) return;
  const PLAYER& pl = *s.p.player;
  int tk = c.m.manager ? staff_attribute(c.m.manager, STAFF_TACTICAL_KNOWLEDGE) : 0;
  int pick = o.staff->id % 5;
  int tackling = s.attr(ATTRIBUTE_TACKLING);
  int work = s.attr(ATTRIBUTE_WORK_RATE);
  int marking = s.attr(ATTRIBUTE_MARKING);
  int stamina = s.attr(ATTRIBUTE_STAMINA);
  POSITION_FLAGS general = s.general();
  bool narrow = (general & POSITION_CENTRE_KINDS) != 0;
  bool holder_at_home = c.m.fixture && c.m.fixture->home == c.m.club;
  if ((o_both & AM) && (o_general & POSITION_CENTRE_KINDS) && tackling >= 13 &&
      s.attr(ATTRIBUTE_JUMPING) >= 11 && work >= 11 && pl.defensive_midfielder == 20 &&
      (!(general & M) || narrow) && tk > pick + 10) {
    if (!holder_at_home || stamina >= 16) c.f.set_position(s.slot, DM | POSITION_CENTRE, true);
    mark(c, s, o);
  } else if ((general & DM) && narrow && (o_both & AM) && (o_general & POSITION_CENTRE) &&
             work >= 11 && tackling >= 16 && marking >= 11 && stamina >= 11 && tk > pick + 7) {
    mark(c, s, o);
  } else if ((o_both & M) && (o_general & POSITION_CENTRE_KINDS) && work >= 11 && tackling >= 13 &&
             marking >= 11 && stamina >= 11 && tk > pick + 8) {
    if ((o_both & AM) && (pl.defensive_midfielder == 20 || pl.midfielder == 20) && stamina >= 15)
      c.f.set_position(s.slot, DM | POSITION_CENTRE, true);
    if (dangerous_midfielder(o)) mark(c, s, o);
  }
}

// 3 and 4. Passing of central attacking midfielders; holding midfielders and their opponents.
void central_midfield(CONTEXT& c, const SUBJECT& s) {
  POSITION_FLAGS general = s.general();
  if (!s.central()) return;
  if (general & AM) holding_passing(c, s);
  if ((general & (DM | M)) && s.attr(ATTRIBUTE_CREATIVITY) < level(s.t, 16)) {
    holding_passing(c, s);
    mark_direct_opponent(c, s);
  }
}

// 5-9. Long shots, tackling and pressing, booked players, forward runs, running with the ball.
void attacking_play(CONTEXT& c, const SUBJECT& s) {
  float t = s.t;
  float a4 = static_cast<float>(c.style.attacking) / 4.0f;
  int pr = c.style.closing_down / 5;
  int long_shots = s.attr(ATTRIBUTE_LONG_SHOTS);
  if (long_shots >= level(t, 10)) {
    if (long_shots > level(t, 13)) set_low(c, s, LONG_SHOTS_YES);
  } else {
    set_low(c, s, LONG_SHOTS_NO);
  }
  POSITION_FLAGS general = s.general();
  int aggression = s.attr(ATTRIBUTE_AGGRESSION);
  int work = s.attr(ATTRIBUTE_WORK_RATE);
  if ((general & MIDFIELD) && s.central() && aggression < level(t, 10) + pr && work < level(t, 10) + pr) {
    bool team_easy = (c.f.team_instructions & 0x70) == TEAM_TACKLING_EASY;
    bool team_tackling = (word(c, s) & 0x1E00) == TACKLING_TEAM;
    set_low(c, s, team_tackling && team_easy ? TACKLING_NORMAL : TACKLING_HARD);
    if (work < level(t, 5) + pr) set_low(c, s, PRESSING_YES);
  }
  if (s.p.cautions > 0 && aggression > c.style.closing_down / 4.0f + 8.0f) set_low(c, s, TACKLING_EASY);
  int off_ball = s.attr(ATTRIBUTE_OFF_THE_BALL);
  int finishing = s.attr(ATTRIBUTE_FINISHING);
  if ((general & (DM | M)) || ((general & F) && c.style.attacking > 16)) {
    float high = level(t, 14) - a4;
    float low = level(t, 10) - a4;
    if (off_ball > high && finishing > high && s.p.condition > 8000) set_low(c, s, FORWARD_RUNS_YES);
    else if ((off_ball < low && finishing > low) || s.p.condition < 8000) set_low(c, s, FORWARD_RUNS_NO);
  }
  int dribbling = s.attr(ATTRIBUTE_DRIBBLING);
  int pace = s.attr(ATTRIBUTE_PACE);
  bool may_run = (general & (M | AM | F)) || dribbling > level(t, 16);
  if (may_run && (dribbling > level(t, 14) || dribbling + pace > level(t, 34) - a4))
    set_low(c, s, RUN_WITH_BALL_YES);
  else if (dribbling + pace < level(t, 25) - a4)
    set_low(c, s, RUN_WITH_BALL_NO);
}

// 10-13. Drifting inside, holding up the ball, crossing and through balls.
void passing_play(CONTEXT& c, const SUBJECT& s) {
  const PLAYER& pl = *s.p.player;
  float t = s.t;
  POSITION_FLAGS general = s.general();
  if ((general & M) && pl.free_role >= 13 && pl.attacking_midfielder >= pl.midfielder) {
    if ((general & POSITION_LEFT) && pl.left_side < pl.centre)
      c.f.set_position(s.slot, M | POSITION_LEFT_CENTRE, true);
    else if ((general & POSITION_RIGHT) && pl.right_side < pl.centre)
      c.f.set_position(s.slot, M | POSITION_RIGHT_CENTRE, true);
  }
  int hold = s.attr(ATTRIBUTE_STRENGTH) - s.attr(ATTRIBUTE_PACE) - s.attr(ATTRIBUTE_OFF_THE_BALL);
  if ((general & F) && s.central() && hold >= 1) set_low(c, s, HOLD_UP_BALL_YES);
  else if (hold < -5) set_low(c, s, HOLD_UP_BALL_NO);

  float cross = static_cast<float>(s.attr(ATTRIBUTE_CROSSING) + c.tm);
  float yes = 10;
  float no = 5;
  if (s.central()) {
    yes = 16;
    no = 10;
  } else if (!(general & MIDFIELD)) {
    yes = 13;
    no = 7;
  }
  if (cross > level(t, yes)) set_high(c, s, CROSS_BALL_YES);
  else if (cross < level(t, no)) set_high(c, s, CROSS_BALL_NO);

  constexpr POSITION_FLAGS MAKERS[] = {0x210, 0x110, 0x410, 0xA0, 0x120, 0x220, 0x420, 0x820};
  constexpr POSITION_FLAGS LINKS[] = {0x90, 0x810, 0x108, 0x208, 0x408, 0x202};
  float v = static_cast<float>(s.attr(ATTRIBUTE_PASSING) + s.attr(ATTRIBUTE_CREATIVITY));
  if (std::find(std::begin(MAKERS), std::end(MAKERS), general) != std::end(MAKERS)) {
    if (v > level(t, 23)) set_high(c, s, THROUGH_BALLS_YES);
  } else if (std::find(std::begin(LINKS), std::end(LINKS), general) != std::end(LINKS)) {
    if (v > level(t, 27)) set_high(c, s, THROUGH_BALLS_YES);
  } else if (v > level(t, 31)) {
    set_high(c, s, THROUGH_BALLS_YES);
  } else if (v < level(t, 20)) {
    set_high(c, s, THROUGH_BALLS_NO);
  }
}

// 14. The key role goes to a central midfield star who passes, decides and creates.
void key_role(CONTEXT& c, const SUBJECT& s) {
  POSITION_FLAGS general = s.general();
  if (!(general & MIDFIELD) || !s.central() || (s.actual() & F)) return;
  int v = s.attr(ATTRIBUTE_PASSING) + s.attr(ATTRIBUTE_DECISIONS) + s.attr(ATTRIBUTE_CREATIVITY);
  if (static_cast<float>(v) <= level(s.t, 30) + static_cast<float>(c.m.club->reputation / 500)) return;
  const MATCH_MANAGER& m = c.m;
  if (std::find(std::begin(m.star_players), std::end(m.star_players), s.p.staff) ==
      std::end(m.star_players))
    return;
  tactics_data->set_key_role_player(m.club, 0, s.p.staff, m.reserve_side != 0);
}

}  // namespace

int32_t MATCH_MANAGER::set_team_instructions() {
  if (!working_formation || !club || !opposition || away_with_option(2)) return 0;
  FORMATION& f = *working_formation;
  int difference = club->reputation - opposition->reputation;
  bool easy_type = fixture && (fixture->type == 1 || fixture->type == 9);
  if (reserve_side || (easy_type && utils_random_sum(2000, -4000) < difference))
    f.set_team_instruction(TEAM_TACKLING_EASY);
  if (!manager_record) return 0;
  float f0 = static_cast<float>(club->reputation + opposition->reputation) / 17000.0f;
  int g = std::clamp<int>(attribute_from_intrinsic(manager_record, 11), 1, 20);
  CONTEXT c{*this, f, *manager_record, f0, 0, g};
  team_style(c);
  if (tactics_data) {
    tactics_data->set_key_role_player(club, 0, nullptr, reserve_side != 0);
    tactics_data->set_key_role_player(club, 1, nullptr, reserve_side != 0);
  }
  if (!players || !engine) return 0;
  c.tm = target_man_value(*this, f);
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    MATCH_PLAYER& p = players[i];
    if (!p.on_pitch() || !p.staff || !p.player) continue;
    SUBJECT s{p, p.formation_slot, threshold(c, p)};
    attacking_midfield_cover(c, s);
    free_role(c, s);
    central_midfield(c, s);
    attacking_play(c, s);
    passing_play(c, s);
    if (tactics_data) key_role(c, s);
  }
  return 0;
}
