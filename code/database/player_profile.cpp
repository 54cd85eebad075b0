// The two flag words of a player's strengths and weaknesses, drawn from his positions, attributes
// and season statistics, and the style phrase of a strength.
#include "code/database/player_profile.h"

#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "code/selection/team_selection.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NATURAL = 20;
constexpr int VERSATILE_SUM = 110;
constexpr int SIDE_LIMIT = 15;
constexpr int LEAGUE = 2;
constexpr int SENIOR_CLUB = 6;
constexpr float NO_RATING = 6.5f;
constexpr int STARTING_SLOTS = 11;
constexpr int32_t RATE_WITHOUT_CONDITION = 0x800;

// This season's statistics of a player, read once.
struct SEASON {
  float appearances, goals, assists, conceded, yellow, red, pass_completion, tackles, dribbles,
      on_target, shots, minutes, senior_goals, senior_appearances;
};

float stat(const PLAYER* player, int scope, int kind) { return staff_stat_value(player, scope, kind, NO_RATING); }

SEASON season_of(const PLAYER* p) {
  return {stat(p, LEAGUE, 1),  stat(p, LEAGUE, 2),  stat(p, LEAGUE, 5),  stat(p, LEAGUE, 7),
          stat(p, LEAGUE, 10), stat(p, LEAGUE, 11), stat(p, LEAGUE, 13), stat(p, LEAGUE, 14),
          stat(p, LEAGUE, 15), stat(p, LEAGUE, 16), stat(p, LEAGUE, 21), stat(p, LEAGUE, 22),
          stat(p, SENIOR_CLUB, 2), stat(p, SENIOR_CLUB, 1)};
}

// The player's positions as profile bits 0x2-0x40 (0x1 the goalkeeper, strength word only).
uint32_t position_bits(const PLAYER& p) {
  const bool no_wing = p.right_side < SIDE_LIMIT && p.left_side < SIDE_LIMIT;
  uint32_t bits = 0;
  if (p.defender == NATURAL && (p.right_side == NATURAL || p.left_side == NATURAL)) bits |= PROFILE_FULL_BACK;
  if (p.defender == NATURAL && p.centre == NATURAL) bits |= PROFILE_CENTRE_BACK;
  if (p.defensive_midfielder == NATURAL && no_wing) bits |= PROFILE_DEFENSIVE_MIDFIELDER;
  if (p.midfielder == NATURAL && no_wing) bits |= PROFILE_MIDFIELDER;
  if (p.attacking_midfielder == NATURAL) bits |= PROFILE_ATTACKING_MIDFIELDER;
  if (p.attacker == NATURAL) bits |= PROFILE_ATTACKER;
  return bits;
}

bool versatile(const PLAYER& p) {
  const int sum = p.sweeper + p.defender + p.defensive_midfielder + p.midfielder + p.attacking_midfielder +
                  p.attacker + p.wing_back + p.right_side + p.left_side + p.centre;
  return sum > VERSATILE_SUM;
}

int status_level(const STAFF& person) {
  if (!db_staff_runtime || person.id < 0 || person.id >= db_staff_runtime_count) return 0;
  return db_staff_runtime[person.id].level_flags & 0x0F;
}

// 50 x assists per appearance, whole; no appearances give no term.
int assists_term(const SEASON& s, float scale) {
  if (s.appearances == 0.0f) return 0;
  return static_cast<int>(scale * s.assists / s.appearances);
}

// The passing bonus (or, with `malus`, the passing malus) from the league pass completion.
int pass_adjustment(const SEASON& s, bool malus) {
  if (!(s.minutes > 180)) return 0;
  int adjustment = 0;
  const int c = static_cast<int>(s.pass_completion);
  if (c > 10) adjustment = malus ? 70 - c : c - 65;
  return adjustment + assists_term(s, malus ? -50.0f : 50.0f);
}

// A test value above a fresh draw of `range` plus `margin`.
bool beats(int value, int range, int margin) { return value > utils_random(range) + margin; }

// What both words read (the person, his playing data, this season's statistics) and the bits set
// so far.
struct FLAG_WORD {
  const STAFF& person;
  const PLAYER& p;
  SEASON s;
  uint32_t bits = 0;

  uint8_t attribute(int8_t code) const { return player_attribute(&person, &p, code); }
  void set_if(bool test, uint32_t bit) {
    if (test) bits |= bit;
  }
};

// ---- Strength word ----

struct PROFILE : FLAG_WORD {
  void defending() {
    if (!(p.positioning > utils_random(50))) return;
    if (!(p.tackling > utils_random(50))) return;
    if (s.tackles > 0 && static_cast<int>(s.tackles) > utils_random(10) + 5) {
      bits |= PROFILE_DEFENDING;
      return;
    }
    const int a = attribute(ATTRIBUTE_POSITIONING);
    set_if(beats(a, 5, 15) && s.minutes > 150 * s.conceded, PROFILE_DEFENDING);
  }

  void physical_and_mental() {
    constexpr struct {
      int8_t code;
      uint32_t bit;
    } TESTS[] = {{ATTRIBUTE_JUMPING, PROFILE_JUMPING},           {ATTRIBUTE_TECHNIQUE, PROFILE_TECHNIQUE},
                 {ATTRIBUTE_WORK_RATE, PROFILE_WORK_RATE},       {ATTRIBUTE_ANTICIPATION, PROFILE_ANTICIPATION},
                 {ATTRIBUTE_FLAIR, PROFILE_FLAIR},               {ATTRIBUTE_OFF_THE_BALL, PROFILE_OFF_THE_BALL},
                 {ATTRIBUTE_PACE, PROFILE_PACE},                 {ATTRIBUTE_ACCELERATION, PROFILE_ACCELERATION}};
    for (const auto& test : TESTS) set_if(beats(attribute(test.code), 5, 15), test.bit);
  }

  void dribbling() {
    if (!beats(attribute(ATTRIBUTE_DRIBBLING), 4, 14)) return;
    set_if(0.1 * utils_random(20) + 7.5 < s.dribbles, PROFILE_DRIBBLING);
  }

  void scoring() {
    if (!(s.minutes > 1400 - p.current_reputation / 10)) return;
    set_if((0.1 * utils_random(3) + 0.5) * s.senior_appearances < s.senior_goals, PROFILE_SCORING_RATE);
  }

  uint32_t run() {
    bits = position_bits(p);
    set_if(p.goalkeeper == NATURAL, PROFILE_GOALKEEPER);
    const bool status = status_level(person) > utils_random(3);
    set_if(status && game_services.has_agreed_future_transfer && !staff_has_agreed_future_transfer(&person),
           PROFILE_STATUS_LEVEL);
    set_if(versatile(p), PROFILE_VERSATILE);
    set_if(beats(p.stamina, 3, 15), PROFILE_STAMINA);
    const int bonus = pass_adjustment(s, false);
    set_if(p.passing + bonus > utils_random(50), PROFILE_PASSING);
    set_if(s.tackles > 8, PROFILE_TACKLER);
    defending();
    physical_and_mental();
    set_if(beats(p.consistency, 3, 16), PROFILE_CONSISTENT);
    dribbling();
    scoring();
    set_if(s.shots < 3 && s.on_target > 50 && s.appearances > 3 * s.goals, PROFILE_ACCURATE_SHOOTER);
    return bits;
  }
};

// ---- Weakness word ----

struct WEAKNESSES : FLAG_WORD {
  const CLUB& club;

  bool outfield() const { return p.goalkeeper < NATURAL; }

  void bookings() {
    const bool rash = person.temperament < utils_random(4) + 5 && (p.aggression > 15 || p.field_37 < 6);
    set_if(rash && 0.5f * s.appearances < 3 * s.red + s.yellow, WEAKNESS_BOOKINGS);
  }

  void stamina() {
    int limit = 4;
    if (staff_fitness_level(person.id) > utils_random(1000) + 500) limit = 8;
    if (p.natural_fitness < utils_random(12)) limit += 3;
    set_if(p.stamina < utils_random(limit) + 8 && outfield(), WEAKNESS_STAMINA);
  }

  void selected_slot() {
    if (!tactics_data) return;
    const int slot = tactics_data->find_squad_slot(&club, &person, false);
    if (slot >= STARTING_SLOTS) return;
    const FORMATION* formation = tactics_data->get_club_formation(&club, false);
    const POSITION_FLAGS position = formation ? formation->get_position(slot, false) : 0;
    const int32_t rating = team_selection_rate_at_position(&person, position, RATE_WITHOUT_CONDITION, nullptr, -1,
                                                           nullptr);
    set_if(rating < utils_random(40) + 150, WEAKNESS_POOR_IN_SLOT);
  }

  void defending() {
    if (!(p.positioning < utils_random(-50))) return;
    if (!(p.tackling < utils_random(-50)) || !(s.tackles > 0)) return;
    set_if(static_cast<int>(s.tackles) < utils_random(10), WEAKNESS_DEFENDING);
  }

  void outfield_skills() {
    if (!outfield()) return;
    set_if(p.technique < utils_random(10), WEAKNESS_TECHNIQUE);
    set_if(p.work_rate < utils_random(12), WEAKNESS_WORK_RATE);
  }

  void dribbling() {
    if (!(p.defender < SIDE_LIMIT)) return;
    const int a = attribute(ATTRIBUTE_DRIBBLING);
    if (beats(a, 4, 14) && s.dribbles > 0) set_if(0.28 * a > s.dribbles, WEAKNESS_DRIBBLES_LITTLE);
  }

  void scoring() {
    if (!(s.minutes > 180)) return;
    const float v = s.on_target + attribute(ATTRIBUTE_FINISHING) - 10;
    if (utils_random(20) + 20 > v) set_if(0.35 * s.senior_appearances > s.senior_goals, WEAKNESS_SCORING_RATE);
  }

  uint32_t run() {
    bits = position_bits(p) << 3;
    set_if(versatile(p), WEAKNESS_VERSATILE);
    bookings();
    stamina();
    selected_slot();
    const int malus = pass_adjustment(s, true);
    set_if(p.passing < utils_random(-50) + malus, WEAKNESS_PASSING);
    defending();
    if (game_services.fitness_level) set_if(staff_fitness_level(person.id) > utils_random(500) + 750, WEAKNESS_FITNESS);
    set_if(p.jumping < utils_random(15), WEAKNESS_JUMPING);
    outfield_skills();
    set_if(p.anticipation < utils_random(-50), WEAKNESS_ANTICIPATION);
    if (outfield()) set_if(beats(p.field_37 + p.aggression, 20, 25), WEAKNESS_HOT_HEADED);
    set_if(p.consistency < 12 - utils_random(10), WEAKNESS_INCONSISTENT);
    dribbling();
    set_if(beats(p.flair, 5, 13), WEAKNESS_FLAIR);
    scoring();
    set_if(s.shots < 3 && s.on_target > 50, WEAKNESS_SHOOTS_RARELY);
    const int off_the_ball = attribute(ATTRIBUTE_OFF_THE_BALL);
    set_if(off_the_ball < 7 || off_the_ball < p.current_ability / 15, WEAKNESS_OFF_THE_BALL);
    return bits;
  }
};

}  // namespace

uint32_t player_profile_flags(const STAFF* player, const CLUB* club) {
  if (!player || !club || !player->player) return 0;
  PROFILE profile{{*player, *player->player, season_of(player->player)}};
  return profile.run();
}

uint32_t player_profile_flags_b(const STAFF* player, const CLUB* club) {
  if (!player || !club || !player->player) return 0;
  WEAKNESSES weaknesses{{*player, *player->player, season_of(player->player)}, *club};
  return weaknesses.run();
}
