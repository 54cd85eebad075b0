// The adjustments of a rating that read the player's attributes, contract, age and condition:
// the hidden attribute, the slot's role attributes, commitment, age and language, condition and
// the fit to the selector's style.
#include <algorithm>
#include <cstdlib>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/match/match_pl.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "code/selection/internal.h"

namespace team_selection_detail {

bool other_language(const RATING_INPUT& in) {
  const NATION* own = in.person->nation;
  const NATION* there = in.club ? in.club->nation : nullptr;
  return own && there && own->main_language != there->main_language;
}

bool reads_language(const RATING_INPUT& in) {
  return in.has(SELECT_AGE_AND_LANGUAGE) && in.database_player() && other_language(in);
}

const STAFF_CONTRACT* club_contract(const STAFF* person, const CLUB* club) {
  return club ? match_services.club_contract(person, club) : nullptr;
}

bool RATING_INPUT::role_condition() const {
  uint32_t i = instruction_bits();
  return (i & 0x8000) || ((i & 0x2000) && (slot.team_instructions & 0x100));
}

int32_t base_condition(const RATING_INPUT& in) {
  if (in.match_player) return trunc32(in.match_player->condition);
  return in.day_condition();
}

const STAFF_CONTRACT* RATING_INPUT::look_up_contract() const {
  learn(CONTRACT);
  contract_ = database_player() ? club_contract(person, club) : nullptr;
  return contract_;
}

const STAFF_CONTRACT* RATING_INPUT::look_up_own_club_contract() const {
  learn(OWN_CONTRACT);
  own_contract_ = club_contract(person, person->club);
  return own_contract_;
}

POSITION_FLAGS RATING_INPUT::look_up_positions() const {
  learn(POSITIONS);
  positions_ = player_positions(*player);
  return positions_;
}

void RATING_INPUT::look_up_injury() const {
  learn(INJURY);
  injured_ = game_services.current_injury && game_services.current_injury(person, &recovery_, &length_);
}

int32_t RATING_INPUT::look_up_fitness_level() const {
  learn(FITNESS);
  fitness_level_ = match_services.fitness_level(person->id);
  return fitness_level_;
}

int32_t RATING_INPUT::look_up_day_condition() const {
  learn(CONDITION);
  day_condition_ = match_services.condition(person);
  return day_condition_;
}

int RATING_INPUT::look_up_retirement_state() const {
  learn(RETIREMENT);
  retirement_state_ = match_services.retirement_state(person);
  return retirement_state_;
}

// The language is always the rating club's nation's.
int RATING_INPUT::look_up_language_skill(int language) const {
  learn(LANGUAGE);
  language_skill_ = game_services.language_skill ? game_services.language_skill(person, club, language) : 10;
  return language_skill_;
}

}  // namespace team_selection_detail

using namespace team_selection_detail;

namespace {

bool goalkeeper_slot(const RATING_INPUT& in) { return (in.slot.position & POSITION_GOALKEEPER) != 0; }

int32_t signed_square(int32_t x) { return x * std::abs(x); }

}  // namespace

namespace team_selection_detail {

void hidden_attribute(const RATING_INPUT& in, int32_t& r) {
  int morale = in.player->morale;
  r += in.at_position ? trunc32(morale * 1.5 - 15) : trunc32((morale - 10) * 0.8);
}

void role_attributes(const RATING_INPUT& in, int32_t& r) {
  const PLAYER& p = *in.player;
  uint32_t i = in.instruction_bits();
  uint8_t m = in.slot.marking;
  uint16_t w = in.slot.team_instructions;
  auto athletic = [&](double f) {
    r += trunc32((p.pace - 10) * f) + trunc32((p.stamina - 10) * f) + trunc32((p.jumping - 10) * f);
  };
  if ((i & 0x4) || ((i & 0x1) && (w & 0x2))) {
    r += p.passing / 7 + (p.technique - 10) * 2 / 3;
  } else if ((i & 0x8) || ((i & 0x1) && (w & 0x4))) {
    athletic(0.4);
  } else if ((i & 0x10) || ((i & 0x1) && (w & 0x8))) {
    athletic(2.0 / 3.0);
  }
  if (in.role_condition()) {
    r += p.anticipation / 10 + trunc32(0.4 * signed_square(p.work_rate - 15)) +
         trunc32(0.4 * signed_square(p.stamina - 15));
  } else if (m & 0x1) {
    r += p.off_the_ball / 12 + p.creativity / 12 + (p.flair - 10) * 2 / 3;
  }
  if (m & 0x2) {
    r += p.positioning / 7;
  } else if (m & 0x4) {
    r += p.marking / 7;
  }
  if (i & 0x40) {
    r += (p.right_foot - 20) * 2 / 7;
  } else if (i & 0x100) {
    r += (p.left_foot - 20) * 2 / 7;
  }
  if (i & 0x200000) r += p.free_role + p.creativity / 10 + p.off_the_ball / 9 - 20;
  if (i & 0x20000) {
    r += (p.jumping - 10) / 4;
  } else if (i & 0x40000000) {
    r += (10 - p.jumping) / 4;
  }
  if (i & 0x80000000) {
    r += (10 - p.jumping) / 4;
  } else if (i & 0x80000) {
    r += (p.jumping - 10) / 4;
  }
  if (i & 0x800000) r += p.finishing / 15 + (p.stamina - 10) / 2 + p.creativity / 15;
  if (i & 0x2000000) r += p.dribbling / 7;
  if (i & 0x8000000) r += (p.strength - 10) / 2 + (p.technique - 10) / 3;
  if (i & 0x20000000) r += p.finishing / 14 + (p.flair - 10) / 2 + p.long_shots / 14;
}

bool injured_in_match(const RATING_INPUT& in) {
  return in.match_player && in.match_player->formation_slot == SLOT_INJURED;
}

int32_t rated_condition(const RATING_INPUT& in) {
  int32_t c;
  if (in.match_player) {
    c = trunc32(in.match_player->condition + 2 * in.match_player->pending_recovery);
    if (before_half_time(in.side)) c = std::min(c + 1500, 10000);
  } else {
    c = in.day_condition();
  }
  if (!in.has(SELECT_CONDITION_BALANCE)) {
    int32_t fitness = in.fitness_level();
    if (fitness > 1000) c += 500 - fitness;
  }
  return c;
}

int32_t squared_condition(int32_t c) { return trunc32(double{static_cast<double>(c)} * c * 0.0001); }

int32_t condition_level_term(int32_t c) { return c < 9000 ? 3 * c / 100 - 280 : (c - 10000) / 100; }

int32_t injury_penalty(const RATING_INPUT& in) {
  int recovery = 0, length = 0;
  if (!in.injury(&recovery, &length)) return 0;
  return recovery <= 10 ? 2 * recovery : 20 + recovery;
}

int32_t condition_term(const RATING_INPUT& in, int32_t c) {
  const int32_t level = condition_level_term(!in.at_position && in.role_condition() ? squared_condition(c) : c);
  return level - injury_penalty(in);
}

void condition_balance(const RATING_INPUT& in, int32_t& r) {
  int32_t c = base_condition(in) / 100;
  if (c >= 99 && in.player->stamina >= 15 && in.player->injury_proneness <= 7 &&
      in.fitness_level() < 500) {
    r -= 200;
  } else {
    r += 100 - c;
  }
}

}  // namespace team_selection_detail

namespace {

// International experience by age and caps; 0 means the rating becomes 5.
double experience_factor(int age, int caps) {
  if (age > 34) {
    if (caps == 0) return 0.25;
    if (caps < 8) return 0.5;
    if (age > 35 && caps < 25) return 0.65;
    if (caps < 15) return 0.75;
    if (caps < 35) return 0.85;
  } else if (age >= 28) {
    if (caps == 0) return 0.5;
    if (caps < 8) return 0.65;
    if (caps < 15) return 0.8;
  } else if (age >= 25) {
    if (caps == 0) return 0.65;
    if (caps < 8) return 0.75;
    if (caps < 15) return 0.85;
    if (caps > 20) return 0;
  } else if (age >= 22) {
    if (caps == 0) return 0.85;
    if (caps < 6) return 0.9;
    if (caps < 10) return 0.95;
    if (caps > 20) return 0;
  } else if (caps > 10) {
    return 0;
  }
  return 1;
}

// How much a player who is not happy with his playing time keeps of his rating at a club of
// about his own standing.
double unhappy_factor(const RATING_INPUT& in, const CLUB* own, int s) {
  int rep = in.club->reputation;
  double h = rep == 0 ? 0.75 : std::clamp((own->reputation - 1250.0) / rep * (s + 100) * 0.008, 0.75, 1.0);
  int age = in.person->age;
  h *= age > 34 ? 0.75 : age > 30 ? 0.85 : age > 27 ? 0.95 : 1.0;
  if (in.player->goalkeeper == 20) h *= age < 18 ? 0.75 : age < 20 ? 0.85 : 0.95;
  return h;
}

void commitment(const RATING_INPUT& in, const STAFF_CONTRACT& contract, int32_t& r) {
  const CLUB* own = in.person->club;
  // Byte 61 of the contract: his balance of playing time.
  int s = contract.playing_time;
  int age = in.person->age;
  if (!own) {
    if (days_at_club(in.person) > 60) r = trunc32(r * 0.75);
  } else if (in.club->reputation > own->reputation - 1250) {
    if (s < 25) r = trunc32(r * unhappy_factor(in, own, s));
  } else if (s < 25 && age > 30) {
    double h = age > 37 ? 0.5 : age > 34 ? 0.75 : 0.85;
    if (in.player->goalkeeper == 20) h *= 0.95;
    r = trunc32(r * h);
  }
  if (own) {
    const STAFF_CONTRACT* at_own = in.own_club_contract();
    if (at_own && (at_own->listing & 0x01)) r = trunc32(r * 0.95);
  }
  double f = experience_factor(age, in.person->caps);
  r = f == 0 ? 5 : trunc32(r * f);
}

// The language factor by skill 0..10: the first column for a nation under the work-permit rule.
constexpr double language_factor[2][11] = {
    {0.45, 0.54, 0.63, 0.71, 0.78, 0.84, 0.89, 0.93, 0.96, 0.98, 1},
    {0.54, 0.63, 0.71, 0.78, 0.84, 0.89, 0.93, 0.96, 0.98, 0.99, 1}};
constexpr uint8_t WORK_PERMIT_RULE = 14;

constexpr int FULL_SKILL = 10;

// The least skill he is counted with, whatever his own: from his age and adaptability when his
// potential is rated, else from his rating so far.
double skill_floor(const RATING_INPUT& in, int32_t r) {
  if (!in.has(SELECT_PERCEIVED_POTENTIAL)) return trunc32(r * 0.06 - 5);
  const int8_t b = static_cast<int8_t>(in.person->age - in.person->adaptability / 2 + 5);
  return 26 - 0.83 * b;
}

// The rating r with the share his skill k (raised to the floor) keeps of it.
int32_t language_share(const RATING_INPUT& in, const NATION& own, int32_t r, double floor, int k) {
  k = in.has(SELECT_PERCEIVED_POTENTIAL) ? trunc32(std::max<double>(k, floor))
                                         : std::max(k, static_cast<int>(floor));
  int caps = in.person->caps;
  if (caps > 0 && caps * caps + own.reputation_level > 5000 && k <= 5) k = 5;
  int column = own.national_character == WORK_PERMIT_RULE ? 0 : 1;
  return trunc32(r * language_factor[column][std::clamp(k, 0, FULL_SKILL)]);
}

// A floor of full skill keeps the whole rating whatever his own skill, which is then not looked
// up (KZ_CHECK_SELECTION=1 looks it up and compares).
void language(const RATING_INPUT& in, int32_t& r) {
  if (!other_language(in)) return;
  const NATION& own = *in.person->nation;
  const NATION* there = in.club->nation;
  const double floor = skill_floor(in, r);
  if (floor >= FULL_SKILL) {
    if (selection_check_mode() &&
        language_share(in, own, r, floor, in.language_skill(there->main_language)) != r)
      selection_check_failed(__FILE__, __LINE__, "a rating left whole by the language floor differs");
    return;
  }
  r = language_share(in, own, r, floor, in.language_skill(there->main_language));
}

// The age terms of a match or squad rating; false with the never-pick rating for a player too
// old or retiring too old.
bool age_terms(const RATING_INPUT& in, POSITION_FLAGS can, int32_t& r) {
  int age = in.person->age;
  int retiring = in.retirement_state();
  if (retiring) {
    if (age > 40) return false;
    r -= age > 34 ? 75 : 25;
    if (in.player->stamina < 10) r -= 50;
  }
  if (age > 42) return false;
  bool keeper = (can & POSITION_GOALKEEPER) != 0;
  if (age > 34 && !keeper) {
    r += (34 - age) * 10;
  } else if (age < 23 && keeper) {
    r += (age - 23) * 10;
  } else if (age > 32 && (in.slot.position & POSITION_FORWARD)) {
    r += (32 - age) * 5;
  }
  return true;
}

// The age term of a rating at a position: past the age a player of his kind slows down.
void age_limit(const RATING_INPUT& in, int32_t& r) {
  const PLAYER& p = *in.player;
  int l = p.goalkeeper == 20 ? 36 : (p.attacker == 20 || p.attacking_midfielder == 20) ? 34 : 35;
  int reputation = in.club ? in.club->reputation : 0;
  int q = std::max((7000 - reputation) / 100, 10);
  int age = in.person->age;
  if (age > l) r = std::min(r - 5, (1 - (age - l) / q) * r);
}

int versatility(const PLAYER& p) {
  return p.sweeper / 2 + p.defender / 2 + p.defensive_midfielder / 2 + p.midfielder / 2 +
         p.attacking_midfielder / 2 + p.attacker / 2 + p.wing_back / 2 + p.right_side / 2 +
         p.left_side / 2 + p.centre / 2;
}

bool age_and_language(const RATING_INPUT& in, POSITION_FLAGS can, int32_t n, int32_t& r) {
  int recovery = 0, length = 0;
  if (in.injury(&recovery, &length)) {
    r -= length;
  }
  if (in.at_position) {
    age_limit(in, r);
  } else if (!age_terms(in, can, r)) {
    return false;
  }
  int age = in.person->age;
  if (in.has(SELECT_PERCEIVED_POTENTIAL)) {
    int limit = (can & POSITION_GOALKEEPER) ? 29 : 25;
    double k = 3.5 - n * 0.67;
    if (age > limit && k > 0) r -= trunc32((age - limit) * k);
  }
  if (!goalkeeper_slot(in)) {
    int v = versatility(*in.player);
    if (v > 35) r += (v - 20) * (v - 20) / 250;
  }
  r += (in.player->influence - 10) * 2 / 3;
  language(in, r);
  return true;
}

// The condition term; false when it decides the rating at once (*r then holds it).
bool condition(const RATING_INPUT& in, int32_t k, int32_t& r, int32_t* out) {
  if (injured_in_match(in)) {
    r = RATING_NEVER_PICK;
    return false;
  }
  const int32_t c = rated_condition(in);
  *out = c;
  if (condition_decides(in, c, k, r)) return false;
  r += condition_term(in, c);
  return true;
}

// The selector's style against the player's game in the slot's line.
int32_t style_fit(const RATING_INPUT& in, const NON_PLAYER& s) {
  const PLAYER& p = *in.player;
  int att = s.attacking, mm = s.man_marking, pr = s.closing_down;
  int w = p.work_rate - 10;
  POSITION_FLAGS pos = in.slot.position;
  bool central = !(pos & (POSITION_LEFT | POSITION_RIGHT));
  int32_t a = 0;
  auto forward_run = [&] {
    if (p.dribbling > 30 && p.pace > 15) a += p.acceleration * (p.dribbling / 3) * p.pace / 1500;
  };
  if (pos & (POSITION_SWEEPER | POSITION_DEFENDER)) {
    a += mm * p.marking / 40 + (p.flair - 10) * att / 10 + p.dribbling * att / 500 +
         p.finishing * att / 350 + p.creativity * att / 250 + pr * w / 8 - 10;
    if (central) a += p.jumping - 15;
  } else if (pos & POSITION_DEFENSIVE_MIDFIELDER) {
    a += mm * p.marking / 40 + (p.flair - 10) * att / 8 + p.dribbling * att / 325 +
         p.creativity * att / 150 + pr * w / 6 + p.finishing / 15 - 10;
    if (central) a += p.work_rate + p.tackling / 15 - 15;
  } else if (pos & POSITION_MIDFIELDER) {
    a += mm * p.marking / 60 + (p.flair - 10) * att / 5 + p.dribbling * att / 150 +
         p.creativity * att / 100 + pr * w / 6 + p.finishing / 10 - 10;
    a += central ? p.work_rate + p.tackling / 15 + p.passing / 15 - 15 : p.crossing / 15;
  } else if (pos & POSITION_ATTACKING_MIDFIELDER) {
    a += mm * p.marking / 150 + (p.flair - 10) * att / 4 + p.dribbling * att / 150 + pr * w / 8 +
         p.creativity * att / 75 + p.finishing / 8 - 10;
    a += central ? p.creativity / 15 + p.free_role - 15 : p.crossing / 15;
    if (in.at_position) forward_run();
  } else if (pos & POSITION_FORWARD) {
    a += mm * p.marking / 400 + (p.flair - 10) * att / 3 + p.creativity * att / 200 + pr * w / 10 +
         att * p.dribbling / 175 + p.finishing / 5 - 10;
    if (central) {
      a += p.technique + p.pace + p.off_the_ball / 15 + p.finishing / 15 - 20;
      forward_run();
    }
  }
  return a;
}

// Whether the fit to the selector's style is added to a rating at suitability k.
bool fit_counts(const RATING_INPUT& in, int32_t k) {
  return in.has(SELECT_MANAGER_FIT) && in.selector && in.selector->non_player && in.club && k >= 100;
}

void manager_fit(const RATING_INPUT& in, int32_t& r) {
  const NON_PLAYER& s = *in.selector->non_player;
  const STAFF& person = *in.person;
  const PLAYER& p = *in.player;
  if (person.age <= 23) r += (s.youngsters - 10) * 2 / 3;
  if (staff_dislikes_club(&person, in.club)) {
    r = trunc32(std::min(r - 10.0, r * 0.75));
  } else if (staff_favours_club(&person, in.club)) {
    r = trunc32(std::max(r + 10.0, r * 1.1));
  }
  if (in.judge && staff_dislikes_staff(in.judge, &person)) {
    r -= 50;
  } else if (in.judge && staff_favours_staff(in.judge, &person)) {
    r = trunc32(std::max(r * 1.25, r + 20.0));
  }
  int32_t a = std::min(s.discipline * (p.work_rate - 10) / 3, 10) +
              std::min(s.discipline * (person.professionalism - 10) / 3, 10) +
              std::min(in.selector->loyalty * (person.loyalty - 10) / 3, 10);
  if (!goalkeeper_slot(in)) a += style_fit(in, s);
  if ((in.positions() & POSITION_FORWARD) && (in.slot.position & POSITION_FORWARD)) {
    a += (p.pace * p.jumping - 200) * s.directness / 500;
  }
  if (a != 0) r += std::clamp(trunc32((1 - r * 0.00375) * a), -80, 80);
}

}  // namespace

namespace team_selection_detail {

int manager_fit_class(const RATING_INPUT& in, int32_t k) {
  if (!fit_counts(in, k)) return 0;
  const POSITION_FLAGS pos = in.slot.position;
  // The lines in the order the style's fit tests them.
  const int line = (pos & (POSITION_SWEEPER | POSITION_DEFENDER)) ? 1
                   : (pos & POSITION_DEFENSIVE_MIDFIELDER)         ? 2
                   : (pos & POSITION_MIDFIELDER)                   ? 3
                   : (pos & POSITION_ATTACKING_MIDFIELDER)         ? 4
                   : (pos & POSITION_FORWARD)                      ? 5
                                                                   : 0;
  const bool central = !(pos & (POSITION_LEFT | POSITION_RIGHT));
  const bool forward = (pos & POSITION_FORWARD) != 0;
  return 1 + goalkeeper_slot(in) + 2 * central + 4 * forward + 8 * line;
}

bool adjust_rating(const RATING_INPUT& in, int32_t k, int32_t n, int32_t* rating,
                   int32_t* condition_value) {
  int32_t& r = *rating;
  POSITION_FLAGS can = in.positions();
  *condition_value = 10000;
  if (in.has(SELECT_HIDDEN_ATTRIBUTE) && in.database_player()) hidden_attribute(in, r);
  if (in.has(SELECT_ROLE_ATTRIBUTES) && !in.at_position) role_attributes(in, r);
  // The contract is looked up only when the commitment reads it.
  const STAFF_CONTRACT* contract = in.has(SELECT_COMMITMENT) ? in.contract() : nullptr;
  const bool commits = contract != nullptr;
  // A rating at a position judges age and language before commitment.
  if (commits && !in.at_position) commitment(in, *contract, r);
  if (in.has(SELECT_AGE_AND_LANGUAGE) && !age_and_language(in, can, n, r)) {
    r = RATING_NEVER_PICK;
    return false;
  }
  if (commits && in.at_position) commitment(in, *contract, r);
  if (!in.has(SELECT_NO_CONDITION) && !condition(in, k, r, condition_value)) return false;
  if (in.has(SELECT_CONDITION_BALANCE)) condition_balance(in, r);
  if (fit_counts(in, k)) manager_fit(in, r);
  return true;
}

}  // namespace team_selection_detail
