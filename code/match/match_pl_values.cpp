// A player's effective ability and effective attributes for one match: his database ratings
// turned by his captain, his attitude, his side's cohesion, the crowd, his nerves, the size of the
// occasion, the position he plays, the pitch, his age, his contract and the people and clubs he
// likes or dislikes. Also the captain's leadership score.
//
// All arithmetic is single precision; integer quotients truncate, as do reals stored in integers.
#include <algorithm>
#include <cmath>

#include "code/comp/fixture.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

// What the computation knows of the player's situation, gathered once.
struct SITUATION {
  const FIXTURE* fixture = nullptr;
  const CLUB* own = nullptr;
  const CLUB* opponent = nullptr;
  bool national = false;  // own club is a national side
  int general = 0;        // G: his general position flags
  int actual = 0;         // T: his actual position flags
  bool in_goal = false;   // G is exactly the goalkeeper flag
  int age = 0;
  int captain_slot = -1;  // the captain's place in the side's tactics
  const MATCH_PLAYER* captain = nullptr;
  float u = 0.0f, v = 0.0f, w = 0.0f;  // the captain's terms
  int attitude = 0;
  float crowd = 0.0f;
  float nerves = 0.0f;   // f: the nerves penalty
  int settling = 0;      // r: byte 10 of his run-time record
  float ability = 0.0f;  // A: the final effective ability
  bool strong = false;
  // His side's manager coaches him when a computer runs the club and the manager has a record.
  const NON_PLAYER* coach = nullptr;
  int coach_tactics = 0;  // the coach's tactical knowledge as an attribute
  bool crossing_bonus = false;  // the opponents defend wide and he plays wide and forward
  bool crowded_flank = false;   // his side has wide forwards and he plays in the middle lines
};

constexpr int WIDE = POSITION_FLANKS;

bool has(int flags, int bits) { return (flags & bits) != 0; }
bool both_wide(const SITUATION& s) { return has(s.general, WIDE) && has(s.actual, WIDE); }
// G has the attacking-midfield flag together with a defensive flag.
bool deep_playmaker(const SITUATION& s) {
  return has(s.general, POSITION_ATTACKING_MIDFIELDER) && has(s.general, 0x0C);
}

// x := (x - t)^p + t when x lies above t.
void boost(float& x, float t, float p) {
  if (x > t) x = std::pow(x - t, p) + t;
}

float at_least_zero(float x) { return std::max(x, 0.0f); }

const CLUB* side_club(const FIXTURE* fixture, int side) {
  if (!fixture) return nullptr;
  return side == 0 ? fixture->home : fixture->away;
}

bool first_team(const FIXTURE* fixture, int side) {
  return fixture && (side == 0 ? fixture->home_first_team : fixture->away_first_team);
}

// The player the club's tactics name as captain, among his side's match players; null when there
// is none or he has no playing record.
const MATCH_PLAYER* side_captain(const MATCH_PLAYER& p, const SITUATION& s) {
  if (!p.engine || p.side >= MATCH_SIDES) return nullptr;
  const int slot = s.captain_slot;
  if (slot < 0 || slot >= MATCH_SQUAD) return nullptr;
  const MATCH_PLAYER& captain = p.engine->players[p.side][slot];
  if (!captain.staff || !captain.staff->player || !captain.player) return nullptr;
  return &captain;
}

int days_at_club(const STAFF* person) { return current_date.days_since(person->club_joined); }

// Step 1: what the captain gives his side.
void captain_terms(SITUATION& s) {
  const MATCH_PLAYER* c = s.captain;
  if (!c) return;
  const PLAYER& cp = *c->player;
  const STAFF& cs = *c->staff;
  int leadership = c->leadership_score();
  float z = std::clamp((2 * cp.positioning + cp.current_ability) * 0.1f, 0.0f, 20.0f);
  float y = c->get_position_flags() == POSITION_GOALKEEPER
                ? (leadership - 20) * 0.5f
                : (leadership * rated(cp.work_rate) * 0.05f - 15.0f) * 0.5f;
  float u = static_cast<float>((leadership - 15) * 20 / 33);
  float v = y;
  float w = leadership * z * 0.005f;
  int age = cs.age;
  if (age <= 17) {
    u *= 0.5f, v *= 0.75f, w *= 0.75f;
  } else if (age <= 20) {
    u *= 0.75f, v *= 0.85f, w *= 0.85f;
  } else if (age <= 23) {
    w *= 0.9f;
  } else if (age >= 31 && age <= 35) {
    u *= 1.05f;
  }
  if (days_at_club(&cs) < 500 - 10 * rated(cs.loyalty)) u *= 0.9f;
  int professionalism = rated(cs.professionalism);
  if (professionalism < 10) u *= professionalism * 0.01f + 0.9f;
  s.u = u, s.v = v, s.w = w;
}

// Step 1 for a player of a side whose captain's terms the engine keeps (update_cohesion): taken as
// the side's first player worked them out; the check mode works them out afresh and compares.
void side_captain_terms(const MATCH_PLAYER& p, SITUATION& s) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  const bool kept = e.captain_terms_keeping && e.captain_terms_side == p.side && e.captain_terms_captain == s.captain;
  if (!kept) {
    captain_terms(s);
    if (!e.captain_terms_keeping) return;
    e.captain_terms_side = static_cast<int8_t>(p.side);
    e.captain_terms_captain = s.captain;
    e.captain_terms_kept[0] = s.u, e.captain_terms_kept[1] = s.v, e.captain_terms_kept[2] = s.w;
    return;
  }
  if (match_check_kept()) {
    SITUATION fresh = s;
    captain_terms(fresh);
    if (fresh.u != e.captain_terms_kept[0] || fresh.v != e.captain_terms_kept[1] || fresh.w != e.captain_terms_kept[2])
      match_check_failed("the captain's terms");
  }
  s.u = e.captain_terms_kept[0], s.v = e.captain_terms_kept[1], s.w = e.captain_terms_kept[2];
}

// Step 3: how he feels about the match, from his commitment to his club and his mood.
int attitude(const MATCH_PLAYER& p, bool in_goal) {
  int drive = std::max(rated(p.staff->determination), rated(p.staff->pressure)) - 10;
  int b = p.commitment > 10 ? p.commitment / 4 : (10 - p.commitment) * drive / 10;
  if (p.mood < 0) {
    b += p.mood * drive / -10;
  } else {
    b += std::min(10, p.mood * (rated(p.staff->professionalism) - 10) / 10);
  }
  return in_goal ? std::clamp(b, -5, 15) : std::clamp(b, -10, 10);
}

// How much the crowd weighs on a player: enough that away sides win about three matches in ten.
constexpr float CROWD_WEIGHT = 0.4f;

// Step 5: the crowd's weight on him; `k` is his captain's cohesion term.
float crowd_pressure(const MATCH_PLAYER& p, const SITUATION& s, float k) {
  const KZ3_MATCH_ENGINE& engine = *p.engine;
  int y = p.side == 0 ? engine.crowd_factor : engine.home_factor;
  if (y == 0) return 0.0f;
  int composure = (rated(p.staff->professionalism) - 10) / 6;
  float temperament = (rated(p.player->field_44) - 10) * 0.25f;
  int type = s.fixture ? s.fixture->type : 0;
  float a;
  if (type == 8 || type == 10) {
    a = (y + 10) * 1.3f + 3.5f - composure - temperament - k * 0.5f;
  } else {
    int reputation = s.fixture && s.fixture->comp ? s.fixture->comp->reputation : 0;
    float q = engine.mode == MATCH_MODE_QUICK || reputation <= 12
                  ? 1.35f
                  : (reputation - 10) * 0.041666668f + 1.35f;
    a = ((y + 10) * 1.3f + 2.5f - composure - temperament - k * 0.5f) / q;
  }
  float e = (y / 2 + 2.5f + a) * CROWD_WEIGHT;
  if (s.in_goal) e *= 0.5263158f;
  return std::max(e, 1.0f);
}

int settling_value(const STAFF* person) {
  if (!db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return 0;
  return db_staff_runtime[person->id].settling;
}

// Step 6: the effective ability before the occasion and the nerves penalty.
void ability_and_nerves(MATCH_PLAYER& p, SITUATION& s, bool temporary, float k) {
  const PLAYER& pl = *p.player;
  int code = staff_contract_code(p.staff, s.own);
  float e = s.crowd;
  bool nervous;
  if (!temporary) {
    s.settling = settling_value(p.staff);
    p.match_ability = static_cast<int16_t>(pl.current_ability + k - e - s.settling +
                                           p.motivation / 2);
    float composure = code / 2 + (p.match_form / 2 - 5) + (rated(pl.consistency) - e) +
                      s.attitude + p.motivation;
    nervous = p.nerves_roll > composure;
  } else {
    // A temporary player's test runs the other way round.
    p.match_ability = static_cast<int16_t>(pl.current_ability + k - e);
    nervous = p.nerves_roll < code / 2 + (rated(pl.consistency) - e);
  }
  if (nervous) {
    s.nerves = std::max<int>(p.match_ability, 30) * p.nerves_weight * 0.0033333334f;
  }
  if (s.national && !s.in_goal) s.nerves += 5.0f;
  p.match_ability =
      static_cast<int16_t>((p.match_form - 10) * p.nerves_roll / 30 + p.match_ability);
}

// Step 7: a young player's nerves before an occasion bigger than his name.
void occasion(const MATCH_PLAYER& p, SITUATION& s, bool temporary) {
  const FIXTURE* fixture = s.fixture;
  if (!fixture || !fixture->comp || fixture->comp->reputation == 0 || fixture->type == 6) return;
  if (temporary || s.age >= 24) return;
  const PLAYER& pl = *p.player;
  int experience = rated(p.staff->pressure) * 150;
  if (rated(pl.goalkeeper) != 20) {
    if (s.age > 21) {
      experience += 750;
    } else if (s.age >= 19) {
      experience += 250;
    }
  }
  int m = static_cast<int16_t>(fixture->comp->reputation * 500 - experience);
  if (m <= 4500 || pl.world_reputation >= m) return;
  int shortfall = m - pl.world_reputation;
  if (!s.in_goal) {
    s.nerves += shortfall > 2500 ? 7.5f : shortfall > 1250 ? 5.0f : 2.5f;
  } else {
    s.nerves += shortfall > 2500 ? 5.0f : 2.5f;
  }
}

// Step 8: the goalkeeper's floor, the cap by potential and the final scale.
void final_ability(MATCH_PLAYER& p, SITUATION& s, bool temporary) {
  const PLAYER& pl = *p.player;
  int ability = p.match_ability;
  if (s.in_goal) {
    ability = std::max(ability, static_cast<int>(pl.current_ability * 0.75f));
    if (!temporary) ability = std::max(ability, 8);
  }
  ability = std::min(ability, pl.potential_ability + (s.in_goal ? 10 : 0));
  p.match_ability = static_cast<int16_t>(ability * 0.5f + 80.0f);
  s.ability = p.match_ability;
  s.strong = p.match_ability >= 151;
}

// (2x + A - c f) x 0.1, at least 0: an intrinsic attribute against his ability and nerves.
float intrinsic(const SITUATION& s, float x, float c) {
  return at_least_zero((2.0f * x + s.ability - c * s.nerves) * 0.1f);
}

// The coach's tactical term of anticipation, movement and positioning; `fallback` without one.
float coaching(const SITUATION& s, float weight, float fallback) {
  if (!s.coach) return fallback;
  return (s.coach_tactics - 13) * weight;
}
float coach_attacking(const SITUATION& s) { return rated(s.coach ? s.coach->attacking : 10); }

bool heavy_pitch(int pitch) { return pitch == 1 || pitch == 8 || pitch == 32; }

// The cap a heavy pitch puts on pace or acceleration, by work rate + strength (W).
int heavy_pitch_cap(int w, bool snowy_pace) {
  if (w >= 40) return 19;
  if (snowy_pace) return w >= 36 ? 18 : w >= 31 ? 17 : w >= 20 ? 14 : 16;
  return w >= 31 ? 18 : w >= 26 ? 17 : w >= 15 ? 15 : 16;
}

// Pace and acceleration: x x 2/3 + 0.2, with the boost above 12.
float speed_attribute(int x) {
  float value = static_cast<float>(x * 2 / 3) + 0.2f;
  boost(value, 12.0f, 1.25f);
  return value;
}

float age_scaled(int value, int age, int first, float first_factor, int second,
                 float second_factor) {
  if (age >= second) return value * second_factor;
  if (age >= first) return value * first_factor;
  return static_cast<float>(value);
}

float stamina_for_age(int age) {
  if (age <= 19) return 6.75f;
  if (age <= 23) return 7.25f;
  if (age <= 29) return 7.5f;
  if (age <= 33) return 7.0f;
  if (age <= 35) return 5.75f;
  if (age <= 38) return 4.75f;
  return 2.25f;
}

// The first role of a flags value as a line: goalkeeper 0 ... forward 5; 3 when it has none.
int role_line(int flags) {
  const int roles[] = {0x01, 0x04, 0x08, 0x10, 0x20, 0x40};
  for (int line = 0; line < 6; ++line) {
    if (flags & roles[line]) return line;
  }
  return 3;
}

void mental_attributes(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  float anticipation = intrinsic(s, age_scaled(pl.anticipation, s.age, 37, 0.75f, 37, 0.75f), 0.8f);
  anticipation = at_least_zero(anticipation + coaching(s, 0.1f, 0.225f));
  if (deep_playmaker(s)) anticipation *= 0.95f;
  m.anticipation = anticipation * 0.5f + 5.0f;
  m.decisions = intrinsic(s, pl.decisions, 1.0f);
  m.handling = intrinsic(s, pl.handling, 1.0f);
  m.long_shots = intrinsic(s, pl.long_shots, 1.0f);
  m.byte53 = at_least_zero((s.ability + 2 * pl.field_53 - s.nerves) * 0.1f);
  m.byte56 = at_least_zero((2 * pl.penalties + s.ability - 0.5f * s.nerves) * 0.1f);
  m.tackling = at_least_zero((s.ability + 2 * pl.tackling - 0.67f * s.nerves) * 0.1f);
  m.byte65 = at_least_zero((s.ability + 2 * pl.field_65) * 0.1f);
  m.reflexes = at_least_zero(
      (s.ability + 2.0f * age_scaled(pl.reflexes, s.age, 38, 0.9f, 40, 0.8f) - s.nerves) * 0.1f);
  float marking = intrinsic(s, pl.marking, 0.5f);
  m.marking = std::pow(marking, 2.2f) * 0.05f + 1.0f;
  if (s.strong) boost(m.marking, 16.0f, 1.2f);
}

void attacking_attributes(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  m.crossing = intrinsic(s, pl.crossing, 0.6f);
  if (s.crossing_bonus) m.crossing = at_least_zero(m.crossing * 1.025f);
  if (s.strong) boost(m.crossing, 16.0f, 1.25f);
  m.dribbling = intrinsic(s, pl.dribbling, 0.35f);
  if (deep_playmaker(s)) m.dribbling *= 0.95f;
  m.finishing = intrinsic(s, pl.finishing, 0.67f);
  if (both_wide(s)) m.finishing *= 0.92f;
  if (deep_playmaker(s)) m.finishing *= 0.95f;
  if (s.strong && !s.national) boost(m.finishing, 16.0f, 1.25f);
  m.heading = intrinsic(s, pl.heading, 0.6f);
  if (s.strong) boost(m.heading, 18.0f, 1.2f);
  m.passing = intrinsic(s, pl.passing, 0.35f);
  if (s.crossing_bonus) m.passing *= 1.0125f;
  if (s.strong) boost(m.passing, 18.0f, 1.25f);
}

void movement_attribute(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  float g = pl.off_the_ball;
  if (s.age >= 37) {
    g *= 0.75f;
  } else if (has(s.general, POSITION_FORWARD)) {
  } else if (has(s.general, POSITION_ATTACKING_MIDFIELDER)) {
    g *= 0.95f;
  } else if (has(s.general, 0x18)) {
    g *= rated(pl.defensive_midfielder) == 20 ? 0.85f : 0.9f;
  } else {
    g *= 0.8f;
  }
  if (both_wide(s)) {
    if (has(s.general, 0x30)) {
      g *= 1.04f;
    } else if (has(s.general | s.actual, POSITION_DEFENSIVE_MIDFIELDER)) {
      g *= 1.025f;
    }
  }
  if (s.crossing_bonus) g *= 1.025f;
  if (s.crowded_flank) g *= 0.925f;
  float value = (2.0f * g + s.ability - 0.8f * s.nerves) * 0.1f +
                coaching(s, coach_attacking(s) * 0.02f + 0.1f, 0.125f);
  m.movement = at_least_zero(value * 0.65f + 7.0f);
}

void positioning_attribute(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  float g = age_scaled(pl.positioning, s.age, 37, 0.75f, 37, 0.75f);
  if (both_wide(s)) {
    if (has(s.general, POSITION_DEFENDER)) {
      g *= 1.04f;
    } else if (has(s.general, POSITION_DEFENSIVE_MIDFIELDER)) {
      g *= 1.0325f;
    } else if (has(s.general, POSITION_MIDFIELDER) || has(s.actual, 0x0C)) {
      g *= 1.025f;
    }
  }
  if (s.in_goal) {
    if (s.age < 21 || pl.world_reputation < 3750) {
      g *= 0.925f;
    } else if (s.age < 23) {
      g *= 0.975f;
    }
  }
  if (has(s.general | s.actual, POSITION_DEFENDER) && s.actual != s.general) {
    g *= std::abs(role_line(s.general) - role_line(s.actual)) < 2 ? 0.95f : 0.875f;
  }
  float value = (2.0f * g + s.ability - 0.6f * s.nerves + s.w) * 0.1f +
                coaching(s, 0.5f - coach_attacking(s) * 0.02f, 0.125f);
  // A base below 0 counts as 0 (a negative base has no real power).
  m.positioning = at_least_zero(std::pow(at_least_zero(value), 2.2f) * 0.05f + 1.0f);
  if (s.strong && !s.in_goal) boost(m.positioning, 16.0f, 1.2f);
}

void vision_attribute(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  float g = pl.creativity;
  if (pl.creativity > 10) {
    if (pl.current_ability < 80) {
      g = (pl.creativity - 10) * 0.75f + 10.0f;
    } else if (pl.current_ability < 125) {
      g = (pl.creativity - 10) * 0.85f + 10.0f;
    }
  }
  if (s.crowded_flank) g *= 0.925f;
  m.vision = at_least_zero((2.0f * g + s.ability - 0.67f * s.nerves) * 0.1f);
  if (s.strong) boost(m.vision, 17.0f, 1.2f);
}

void physical_attributes(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  const PLAYER& pl = *p.player;
  int pitch = p.engine->pitch_condition;
  int w = rated(pl.work_rate) + rated(pl.strength);
  int acceleration = rated(pl.acceleration);
  if (heavy_pitch(pitch)) acceleration = std::min(acceleration, heavy_pitch_cap(w, false));
  m.acceleration = speed_attribute(acceleration);
  int pace = rated(pl.pace);
  if (heavy_pitch(pitch)) pace = std::min(pace, heavy_pitch_cap(w, pitch == 32));
  m.pace = speed_attribute(pace);
  m.aggression = rated(pl.aggression) * 0.5f;
  m.agility = age_scaled(rated(pl.agility), s.age, 38, 0.9f, 40, 0.8f) * 0.5f + 0.2f;
  m.balance = rated(pl.balance) * 0.5f + 0.2f;
  m.bravery = rated(pl.bravery) * 0.5f + 0.2f;
  m.byte34 = rated(pl.corners) * 0.5f + 0.2f;
  m.flair = age_scaled(rated(pl.flair), s.age, 35, 0.75f, 37, 0.5f) - 0.1f * s.nerves;
  m.set_pieces = static_cast<float>(rated(pl.set_pieces) * 4 / 7) + 0.2f;
  m.jumping = rated(pl.jumping) - s.nerves / 30.0f;
  m.strength = rated(pl.strength) * 0.5f + 0.2f;
  m.teamwork = static_cast<float>(rated(pl.teamwork));
  int technique = rated(pl.technique);
  if (pitch == 1) {
    technique = technique == 20 ? 19 : std::min(technique, 18);
  } else if (pitch == 8) {
    technique = std::min(technique, 17);
  } else if (pitch == 32) {
    technique = std::min(technique, 15);
  }
  m.technique = static_cast<float>(technique);
  m.byte66 = static_cast<float>(rated(pl.field_66));
}

void stamina_attribute(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  float stamina = rated(p.player->stamina) * 0.65f + stamina_for_age(s.age);
  int pitch = p.engine->pitch_condition;
  if (pitch == 1) stamina -= 0.5f;
  if (pitch == 8) stamina -= 0.75f;
  if (pitch == 32) stamina -= 0.25f;
  const FIXTURE* fixture = s.fixture;
  if (s.age < 32 && fixture && fixture->comp && fixture->home &&
      fixture->comp == fixture->home->division) {
    int reputation = fixture->comp->reputation;
    if (reputation < 5) {
      stamina += 1.25f;
    } else if (reputation < 9) {
      stamina += 1.0f;
    }
  }
  m.stamina = stamina;
}

// Step 10.1 and 10.2: the league's style and a goalkeeper playing outfield.
void style_factors(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  if (s.in_goal) return;
  int32_t league = named_index::AMERICAN_MAJOR_LEAGUE;
  if (s.fixture && league >= 0 && s.fixture->comp_id == league) {
    m.flair *= 0.925f, m.vision *= 0.925f, m.movement *= 0.9f;
  }
  const PLAYER& pl = *p.player;
  if (rated(pl.goalkeeper) == 20 && rated(pl.defender) < 10 && rated(pl.defensive_midfielder) < 10 &&
      rated(pl.midfielder) < 15 && rated(pl.attacking_midfielder) < 10 && rated(pl.attacker) < 10) {
    m.flair *= 0.05f, m.vision *= 0.25f, m.dribbling *= 0.25f, m.decisions *= 0.25f;
    m.anticipation *= 0.25f, m.jumping *= 0.85f, m.heading *= 0.75f, m.positioning *= 0.5f;
    m.passing *= 0.5f, m.tackling *= 0.75f, m.movement *= 0.75f;
  }
}

// Step 10.4: a player not yet settled at his club.
void settling_factors(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s) {
  if (s.settling <= 8 || rated(p.staff->professionalism) >= 15) return;
  m.anticipation *= 0.95f, m.work_rate *= 0.95f, m.vision *= 0.9f, m.flair *= 0.9f;
  m.dribbling *= 0.9f, m.pace *= 0.95f;
}

// The half-hearted play of an unhappy player (flags 0x20000 and 0x40), drawn below `chance`.
void unhappy_play(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, int chance) {
  const STAFF& st = *p.staff;
  int pressure = rated(st.pressure);
  bool resilient = pressure > 4 || rated(st.professionalism) > 5 || rated(st.temperament) > 9 ||
                   p.player->world_reputation < 5251;
  if (resilient) {
    if (pressure < utils_random(chance)) {
      m.work_rate *= 0.95f, m.decisions *= 0.95f, m.flair *= 0.9f, m.vision *= 0.9f;
      m.dribbling *= 0.9f, m.pace *= 0.95f;
    }
  } else {
    m.work_rate *= 0.8f, m.flair *= 0.9f, m.vision *= 0.9f, m.dribbling *= 0.9f;
    m.decisions *= 0.8f, m.pace *= 0.9f;
  }
}

// Step 10.5: his contract's grievances and his satisfaction.
void contract_factors(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s,
                      const STAFF_CONTRACT& contract) {
  const STAFF& st = *p.staff;
  const PLAYER& pl = *p.player;
  int32_t flags = contract.grievances;
  int professionalism = rated(st.professionalism);
  if (has(flags, 0x40000) && rated(st.pressure) + s.age < utils_random(50)) {
    m.work_rate *= 0.95f, m.flair *= 0.9f, m.vision *= 0.9f, m.dribbling *= 0.95f;
    m.decisions *= 0.95f, m.pace *= 0.95f;
  }
  int own_reputation = s.own ? s.own->reputation : 0;
  if (contract.satisfaction < -25 && rated(pl.work_rate) < 15 && professionalism < 10 &&
      pl.current_reputation > 3750 && own_reputation + 250 < pl.current_reputation) {
    m.work_rate *= 0.95f, m.anticipation *= 0.9f;
    if (contract.satisfaction < -75) {
      m.vision *= 0.9f, m.flair *= 0.9f, m.dribbling *= 0.95f, m.finishing *= 0.9f;
      m.pace *= 0.95f;
    }
  }
  if (has(flags, 0x17)) {
    if (professionalism > 15 && rated(st.ambition) > 15) {
      m.work_rate *= 1.1f;
    } else if (professionalism < 5) {
      m.work_rate *= 0.9f;
    }
  }
  if (has(flags, 0x2088) &&
      ((pl.current_reputation > 4250 && professionalism < 10) || professionalism < 5)) {
    m.work_rate *= 0.9f;
  }
  if (has(flags, 0x38DA00)) {
    if (professionalism == 1) {
      m.work_rate *= 0.8f;
    } else if (professionalism < 6) {
      m.work_rate *= 0.95f;
    }
  }
  if (has(flags, 0x20000)) unhappy_play(m, p, 20);
  if (has(flags, 0x40)) unhappy_play(m, p, 25);
}

// work rate + a, aggression (or teamwork) + b.
void shift(MATCH_ATTRIBUTES& m, float work, float* other, float by) {
  m.work_rate += work;
  if (other) *other += by;
}

// Step 11: the clubs and people he likes or dislikes, and his bonuses.
void relations(MATCH_ATTRIBUTES& m, const MATCH_PLAYER& p, const SITUATION& s,
               const STAFF_CONTRACT* contract) {
  if (!s.fixture || !s.fixture->home_first_team) return;
  const STAFF* me = p.staff;
  int professionalism = rated(me->professionalism);
  float f1 = (25 - professionalism) * 0.2f;
  float f2 = (50 - professionalism - rated(me->loyalty)) * 0.1f;
  const KZ3_MATCH_ENGINE& engine = *p.engine;
  const STAFF* their_manager = engine.managers[p.side == 0 ? 1 : 0].manager;
  const STAFF* our_manager = engine.managers[p.side].manager;
  const STAFF* captain = s.captain ? s.captain->staff : nullptr;
  if (staff_dislikes_club(me, s.opponent)) {
    shift(m, 5.0f, &m.aggression, f1);
  } else if (staff_favours_club(me, s.opponent)) {
    shift(m, -f2, &m.aggression, -f2);
  }
  if (staff_dislikes_staff(me, their_manager)) {
    shift(m, 5.0f, &m.aggression, f1);
  } else if (staff_favours_staff(me, their_manager)) {
    shift(m, -f2, &m.aggression, -f2);
  }
  if (staff_favours_club(me, s.own)) {
    shift(m, 5.0f, nullptr, 0.0f);
  } else if (staff_dislikes_club(me, s.own)) {
    shift(m, -f1, nullptr, 0.0f);
  }
  for (const STAFF* leader : {our_manager, captain}) {
    if (staff_dislikes_staff(me, leader)) {
      shift(m, -f1, &m.teamwork, -f1);
    } else if (staff_favours_staff(me, leader)) {
      shift(m, 5.0f, &m.teamwork, 5.0f);
    }
  }
  if (!contract || contract->goal_bonus < 0 || contract->wage <= 0) return;
  float selfish = static_cast<float>(contract->goal_bonus) / contract->wage * 40.0f;
  if (selfish > 1.01f) m.teamwork -= selfish * (25 - professionalism) * 0.13333334f;
  if (contract->assist_bonus < 0) return;
  float generous = static_cast<float>(contract->assist_bonus) / contract->wage * 40.0f;
  if (generous > 1.01f) m.teamwork += generous * (25 - professionalism) * 0.13333334f;
}

// The facts of his side that every player of it reads, worked out afresh: his side's manager
// coaches him when a computer runs the club and the manager has a record.
KZ3_MATCH_ENGINE::SIDE_TERMS side_terms_afresh(const MATCH_PLAYER& p, const SITUATION& s) {
  const KZ3_MATCH_ENGINE& engine = *p.engine;
  KZ3_MATCH_ENGINE::SIDE_TERMS terms;
  const STAFF* manager = engine.managers[p.side].manager;
  if (!human_controls_club(s.own, 0, 1) && manager && manager->non_player) {
    terms.coach = manager->non_player;
    terms.coach_tactics = attribute_from_intrinsic(terms.coach, terms.coach->tactical_knowledge);
  }
  terms.opponents_wide = engine.side_has_wide_defenders(p.side == 0 ? 1 : 0);
  terms.wide_forwards = engine.side_has_wide_forwards(p.side);
  terms.captain_slot = match_services.captain_slot(s.own, !first_team(s.fixture, p.side), false);
  return terms;
}

// The side's facts for a player: while update_cohesion keeps them, as the side's first player
// worked them out (nothing they come from changes during its walk); the check mode works them out
// afresh and compares.
KZ3_MATCH_ENGINE::SIDE_TERMS side_terms(const MATCH_PLAYER& p, const SITUATION& s) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (!e.captain_terms_keeping) return side_terms_afresh(p, s);
  if (e.side_terms_side != p.side) {
    e.side_terms_kept = side_terms_afresh(p, s);
    e.side_terms_side = static_cast<int8_t>(p.side);
  } else if (match_check_kept() && !(side_terms_afresh(p, s) == e.side_terms_kept)) {
    match_check_failed("the side's terms");
  }
  return e.side_terms_kept;
}

SITUATION situation_of(const MATCH_PLAYER& p) {
  SITUATION s;
  const KZ3_MATCH_ENGINE& engine = *p.engine;
  s.fixture = engine.fixture;
  s.own = side_club(s.fixture, p.side);
  s.opponent = side_club(s.fixture, p.side == 0 ? 1 : 0);
  s.national = s.own && club_is_national_side(s.own);
  s.general = p.get_position_flags();
  s.actual = p.get_actual_position_flags();
  s.in_goal = s.general == POSITION_GOALKEEPER;
  s.age = p.staff->age;
  const KZ3_MATCH_ENGINE::SIDE_TERMS terms = side_terms(p, s);
  s.coach = terms.coach;
  s.coach_tactics = terms.coach_tactics;
  s.captain_slot = terms.captain_slot;
  s.crossing_bonus = terms.opponents_wide && both_wide(s) && has(s.general | s.actual, 0x60);
  s.crowded_flank = terms.wide_forwards && has(s.general | s.actual, 0x78);
  return s;
}

}  // namespace

void MATCH_PLAYER::compute_effective_attributes() {
  if (!engine || !staff || !player || side >= MATCH_SIDES) return;
  SITUATION s = situation_of(*this);
  bool temporary = is_temporary();
  s.captain = side_captain(*this, s);
  side_captain_terms(*this, s);
  const STAFF_CONTRACT* contract =
      s.national ? nullptr : match_services.club_contract(staff, s.own);
  s.attitude = attitude(*this, s.in_goal);
  float k = ((engine->team_cohesion[side] - 100) * 0.008f + 1.0f) * s.u;
  s.crowd = crowd_pressure(*this, s, k);
  k *= 1.75f;
  ability_and_nerves(*this, s, temporary, k);
  occasion(*this, s, temporary);
  final_ability(*this, s, temporary);

  MATCH_ATTRIBUTES& m = effective;
  note_effective_written();
  mental_attributes(m, *this, s);
  attacking_attributes(m, *this, s);
  movement_attribute(m, *this, s);
  positioning_attribute(m, *this, s);
  vision_attribute(m, *this, s);
  physical_attributes(m, *this, s);
  stamina_attribute(m, *this, s);

  style_factors(m, *this, s);
  float work = age_scaled(rated(player->work_rate), s.age, 36, 0.75f, 36, 0.75f);
  m.work_rate = work + motivation - s.nerves / (rated(staff->professionalism) / 2 + 10) +
                s.v * 0.5f;
  if (temporary) return;
  settling_factors(m, *this, s);
  if (contract) contract_factors(m, *this, s, *contract);
  relations(m, *this, s, contract);
}

int8_t MATCH_PLAYER::leadership_score() const {
  if (!staff || !player) return 0;
  int a = staff_contract_code(staff, club);
  int own_reputation = club ? club->reputation : 0;
  float c = std::clamp((player->world_reputation - own_reputation) * 0.002f + 1.5f, -4.0f, 4.0f);
  float d = 0.0f;
  const STAFF_CONTRACT* contract = club ? match_services.club_contract(staff, club) : nullptr;
  if (contract) {
    d = contract->satisfaction / 75 + 0.5f;
    switch (contract->squad_status()) {
      case 1: d += 2.5f; break;
      case 2: d += 2.0f; break;
      case 3: break;
      case 4: d -= 3.0f; break;
      case 6: d -= 15.0f; break;
      case 7: d -= 20.0f; break;
      case 8: d -= 50.0f; break;
      case 0:
      case 5: d -= 10.0f; break;
      default: break;  // 9 and above: no squad-status term
    }
  }
  int f = club && club_is_national_side(club) ? staff->caps * 75 : days_at_club(staff);
  float m = f > 1000 ? 1.0f + (f - 1000) * 0.000125f : 1.0f;
  return static_cast<int8_t>(d + (c + m * rated(player->influence) - (a * a + 5) * 0.1f) + 0.5f);
}
