// People initialisation, playing data: reputations, age, potential and current ability, and the
// attributes the database leaves missing, drawn after a similar player where one is found.
#include <climits>
#include <cstdlib>

#include "code/database/attribute_lists.h"
#include "code/database/db_tables.h"
#include "code/database/model_draws.h"
#include "code/database/person_values.h"
#include "framework/utils.h"

namespace {

int r(int n) { return utils_random(n); }
bool valid(int value) { return value_in(value, 1, 200); }

// Potentials of the base level 0-20 of a drawn potential.
constexpr int POTENTIAL_BASE[21] = {1,   5,   8,   10,  15,  20,  25,  33,  45,  65, 90,
                                    110, 127, 135, 142, 149, 155, 161, 166, 171, 175};

// What the reputations and abilities are drawn from.
struct PLAYER_DRAW {
  STAFF* person;
  int potential;  // after the special draws: -2 and -1 mark a potential to draw high
  int ability;
  int home, current, world;  // 1-200
  int club_level;            // C: 1-20
  int cap;                   // for reputations drawn from nothing
  int age;
};

int nation_level(const STAFF& person) {
  int level = person.nation ? (person.nation->reputation_level & 0xFF) : 0;
  if (level != 0) return level;
  set_people_diagnostic("Nation '%s' has no reputation set", person.nation ? person.nation->name : "");
  return 1 + r(10);
}

int club_level(const STAFF& person) {
  if (!person.club) return 1 + r(2);
  int level = person.club->reputation / 500;
  return level != 0 ? level : 1 + r(4);
}

// A person without a club keeps part of a drawn reputation: more when he has played for his
// country.
int without_club(const STAFF& person, int value) {
  if (person.club) return value;
  return person.caps > 0 ? value * 75 / 100 : value * 40 / 100;
}

bool at_own_nation_club(const STAFF& person) {
  return person.club && person.club->nation == person.nation;
}

int plus_minus_ten(int value) {
  int down = r(10);
  int up = r(10);
  return value - down + up;
}

int from_nothing(const PLAYER_DRAW& d) {
  int value = 1 + r(d.cap);
  return value < 25 ? value : 25;
}

void draw_current_reputation(PLAYER_DRAW& d) {
  if (valid(d.current)) return;
  int& value = d.current;
  if (valid(d.home) && at_own_nation_club(*d.person)) {
    value = plus_minus_ten(d.home);
  } else if (valid(d.world)) {
    value = d.world < 180 ? d.world - r(10) + 20 : 170 + r(10);
  } else if (d.potential == -1 && d.ability > 100) {
    value = 60 + r(40);
  } else if (valid(d.ability)) {
    value = d.ability > 75 ? d.ability - r(50) : 1 + r(25);
  } else {
    value = from_nothing(d);
  }
  value = clamp_value(without_club(*d.person, value), 1, 200);
}

void draw_home_reputation(PLAYER_DRAW& d) {
  if (valid(d.home)) return;
  int& value = d.home;
  if (valid(d.current)) {
    value = d.current < 10 ? 1 + r(5) : d.current > 190 ? 185 + r(10) : plus_minus_ten(d.current);
  } else if (valid(d.world)) {
    value = d.world > 180 ? 180 + r(10) : d.world - r(10) + 20;
  } else if (d.potential == -1) {
    value = 80 + r(20);
  } else if (valid(d.ability)) {
    value = d.ability > 50 ? d.ability - r(50) : 1 + r(25);
  } else {
    value = from_nothing(d);
  }
  value = clamp_value(without_club(*d.person, value), 1, 200);
}

void draw_world_reputation(PLAYER_DRAW& d) {
  if (valid(d.world)) return;
  int& value = d.world;
  if (valid(d.home)) {
    value = d.home > 100 ? d.home * 25 / 100 : 1 + r(3);
  } else if (valid(d.current)) {
    value = d.current < 175 ? d.current * 15 / 100 : d.current * 25 / 100;
  } else if (valid(d.ability)) {
    value = 1 + r(r(d.ability * 25 / 100));
  } else {
    value = d.cap / 3 < 5 ? d.cap / 3 : 5;
  }
  value = clamp_value(without_club(*d.person, value), 1, 200);
}

// An age outside 14-50 means a wrong date of birth: one is drawn in the year of birth the record
// holds, else in a year that suits a player or a player-coach.
int settle_age(STAFF& person, const DATE& today) {
  int age = age_at(person.birth_date, today);
  if (value_in(age, 14, 50)) return age;
  int day = 1 + r(27);
  int month = r(11);
  int year = person.age > 1900 ? person.age : person.non_player ? 1967 : 1980;
  person.birth_date = DATE::from_day_month_year(day, month, year);
  return age_at(person.birth_date, today);
}

int drawn_potential(int ability) {
  int level;
  if (r(100) == 0) {
    level = r(21);
  } else if (r(2) == 0) {
    level = 6 + r(6);
  } else if (r(2000) == 0) {
    level = 1 + r(20);
  } else {
    level = 4 + r(7);
  }
  if (!value_in(level, 1, 20)) level = 3 + r(10);
  int potential = r(60) + POTENTIAL_BASE[level] - 30;
  return clamp_value(potential > ability ? potential : ability, 10, 200);
}

// -2 marks a player of outstanding promise, -1 one of good promise; an established potential may
// also be redrawn by a small chance for a young player, or kept.
int settle_potential(const PLAYER_DRAW& d) {
  bool outstanding = d.potential == -2;
  bool promising = d.potential == -1;
  if (!outstanding && !promising && d.potential > 140) {
    int young = r(30);
    promising = d.age < young && d.ability < 170 && r(10010 - d.club_level) == 0;
  }
  if (outstanding || promising) {
    int potential;
    if (outstanding) {
      potential = r(10) == 0 ? 160 + r(41) : 120 + r(81);
    } else {
      potential = r(10) == 0 ? 120 + r(81) : 80 + r(81);
    }
    if (r(20) == 0) {
      potential -= r(50);
    } else if (potential > (outstanding ? 165 : 140)) {
      potential -= r(30);
    }
    return clamp_value(potential > d.ability ? potential : d.ability, 10, 200);
  }
  if (valid(d.potential) && !(d.age < 25 && r(25) == 0)) return d.potential;
  return drawn_potential(d.ability);
}

// A missing current ability grows towards the potential up to a peak age drawn for the player.
int settle_ability(const PLAYER_DRAW& d, int potential) {
  int ability = d.ability;
  if (!valid(ability)) {
    int peak = 20 + r(10);
    int y = r(potential);
    if (y < 5) y = 5;
    int z = r((potential / 4) * y / 200);
    int w = (10000 - d.club_level) / 200;
    int distance = std::abs(peak - d.age);
    if (distance < 3) distance = 3;
    ability = clamp_value(potential - ((z + 2 * w + 3) * distance) / 5, 1, 200);
    if (ability == 1 && r(10) != 0) ability = 1 + r(potential / 5);
  }
  const STAFF& person = *d.person;
  if (!person.club && (person.caps == 0 || d.age > 32)) {
    int loss = r(6);
    ability = clamp_value(ability - loss * (ability / 10), 1, 200);
  }
  if (ability > potential) {
    ability = potential - r(40);
    if (ability < 1) ability = 1 + r(5);
  }
  return ability;
}

// The working list filled with the end marker, then built.
void build_list(const STAFF& person, ATTRIBUTE_LIST_ENTRY* list) {
  for (int e = 0; e < ATTRIBUTE_LIST_SIZE; ++e) list[e] = {ATTRIBUTE_LIST_END, 129};
  player_attribute_list(person.player, &person, list, nullptr, nullptr, nullptr);
}

constexpr int FIRST_ATTRIBUTE_ENTRY = 12;
constexpr int LAST_ENCODED_ENTRY = 31;  // entries 12-31 follow the model's ability difference
bool rating(int value) { return value_in(value, 1, 20); }

// Whether an entry of his list from the first attribute to the list's end is no rating. His
// entries are read one at a time from his records: most players have every one rated, and their
// list is never built.
bool attributes_missing(const STAFF& person) {
  for (int e = FIRST_ATTRIBUTE_ENTRY; e < ATTRIBUTE_LIST_SIZE; ++e) {
    const int value = player_attribute_value(person.player, &person, e);
    if (value == ATTRIBUTE_LIST_END) return false;
    if (!rating(value)) return true;
  }
  return false;
}

// How unlike in ability the candidate is: the start of his model score.
int ability_score(const PLAYER& player, const PLAYER& candidate) {
  return static_cast<int>(std::abs(player.current_ability - candidate.current_ability) * 2.5);
}

// How unlike the player a candidate is: ability, then the values they both have. The score only
// grows, so it stops once it reaches `enough` (he cannot be the better model); his values are
// read one at a time, only as far as the score goes.
int model_score(const PLAYER& player, const ATTRIBUTE_LIST_ENTRY* own, const STAFF& candidate, int enough) {
  const PLAYER& theirs = *candidate.player;
  int score = ability_score(player, theirs);
  if (player.goalkeeper == 20 && theirs.goalkeeper == 20) return score;
  for (int e = 0; e < ATTRIBUTE_LIST_SIZE && own[e].value != ATTRIBUTE_LIST_END && score < enough; ++e) {
    const int value = player_attribute_value(&theirs, &candidate, e);
    if (!rating(value)) {
      score += 100;
    } else if (rating(own[e].value)) {
      int weight = e == 0 ? 1000 : e <= 11 ? 25 : 16;
      score += weight * std::abs(own[e].value - value);
    }
  }
  return score;
}

// The most similar of 250 players drawn at random; false when no draw had a valid ability. A
// candidate whose ability alone is as far from the player's as the best so far is passed over
// unread; only the new best's list is built.
bool find_model(const STAFF& person, const ATTRIBUTE_LIST_ENTRY* own,
                ATTRIBUTE_LIST_ENTRY* model, int* model_ability) {
  const MODEL_DRAWS<&STAFF::player> draws;
  bool found = false;
  int best = 0;
  for (int draw = 0; draw < draws.COUNT; ++draw) {
    const STAFF& candidate = draws.candidate(draw);
    if (!candidate.player || !valid(candidate.player->current_ability)) continue;
    const int enough = found ? best : INT_MAX;
    if (ability_score(*person.player, *candidate.player) >= enough) continue;
    const int score = model_score(*person.player, own, candidate, enough);
    if (score >= enough) continue;
    found = true;
    best = score;
    *model_ability = candidate.player->current_ability;
    build_list(candidate, model);
  }
  return found;
}

int settle_drawn_value(int value) {
  if (value < 1) return 1 + r(8);
  return value > 20 ? 20 : value;
}

int from_model(int entry, int model_value, int ability, int model_ability) {
  int value = model_value;
  if (entry <= LAST_ENCODED_ENTRY) {
    value = model_value + (ability - model_ability) / 10;
  } else if (model_value <= 5) {
    value += r(5);
  } else if (model_value >= 15) {
    value -= r(4);
  }
  int spread = r(6);
  return value + spread - 3;
}

// Fills the missing attributes from a model player of similar ability and make-up, or around the
// player's ability without one. Skills that do not fit the role (goalkeeper or outfield) are kept
// low.
void fill_attributes(STAFF& person, int age) {
  PLAYER& player = *person.player;
  if (!attributes_missing(person)) return;
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  build_list(person, list);
  ATTRIBUTE_LIST_ENTRY model[ATTRIBUTE_LIST_SIZE];
  int model_ability = 0;
  bool with_model = find_model(person, list, model, &model_ability);
  int ability = valid(player.current_ability) ? player.current_ability : 1 + r(100);
  if (with_model && !valid(model_ability)) model_ability = ability;
  uint8_t misfit_tag = player.goalkeeper >= 15 ? TAG_OUTFIELD : TAG_GOALKEEPING;
  for (int e = FIRST_ATTRIBUTE_ENTRY; e < ATTRIBUTE_LIST_SIZE && list[e].value != ATTRIBUTE_LIST_END;
       ++e) {
    int value = list[e].value;
    bool misfit = list[e].tag == misfit_tag;
    if (rating(value)) {
      if (with_model && misfit) list[e].value = static_cast<int16_t>(value > 10 ? value - 10 : 1);
      continue;
    }
    if (!with_model) {
      value = settle_drawn_value(r(7) + ability / 10 - 3);
      list[e].value = static_cast<int16_t>(misfit ? 1 + r(5) : value);
      continue;
    }
    if (rating(model[e].value)) {
      value = from_model(e, model[e].value, ability, model_ability);
    } else {
      value = r(11) + ability / 10 - 5;
    }
    value = settle_drawn_value(value);
    if ((e == 52 || e == 53) && value < 12) value += r(13 - value);
    if ((e == 36 || e == 37 || e == 40) && value > 15 && age < 22) value -= r(5);
    if (misfit) value = 1 + r(10);
    list[e].value = static_cast<int16_t>(value);
  }
  player_attribute_list_store(&player, &person, list);
  if (player.goalkeeper == 20 && player.jumping < 8) player.jumping = static_cast<uint8_t>(5 + r(6));
}

}  // namespace

int initialise_player(STAFF& person, const DATE& today) {
  PLAYER& player = *person.player;
  PLAYER_DRAW d{&person, player.potential_ability, player.current_ability,
                player.home_reputation, player.current_reputation, player.world_reputation,
                0, 0, 0};
  if (r(2000) == 0) {
    d.potential = -2;
  } else if (r(750) == 0) {
    d.potential = -1;
  } else if (r(100) == 0) {
    d.potential = 0;
  }
  player.morale = 10;
  int nation = nation_level(person);
  d.club_level = club_level(person);
  d.cap = (3 * d.club_level + nation) / 4 * 10;
  if (d.cap > 80) d.cap = 80;
  draw_current_reputation(d);
  draw_home_reputation(d);
  draw_world_reputation(d);
  if (!person.club || at_own_nation_club(person)) d.home = d.current;
  d.age = settle_age(person, today);
  int potential = settle_potential(d);
  int ability = settle_ability(d, potential);
  player.current_ability = static_cast<int16_t>(ability);
  player.potential_ability = static_cast<int16_t>(potential);
  player.home_reputation = static_cast<int16_t>(d.home * 50);
  player.current_reputation = static_cast<int16_t>(d.current * 50);
  player.world_reputation = static_cast<int16_t>(d.world * 50);
  initialise_positions(player);
  fill_attributes(person, d.age);
  return d.age;
}
