// A player's development day: his reputations fading past his peak, the ability change from his
// performances, fitness, injuries and coaching, and his assistant's report of it.
#include "code/people/development.h"

#include <algorithm>
#include <cmath>

#include "code/database/attribute_lists.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/news/news.h"
#include "code/news/news_events.h"
#include "code/people/development_internal.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int NATURAL = 20;
constexpr float UNRATED = 6.5f;
constexpr int SENIOR_CLUB = 6;
constexpr int NON_COMPETITIVE = 1;
constexpr int APPEARANCES = 1;
constexpr int AVERAGE_RATING = 17;
constexpr int FIXED_TERM = 2;

int rnd(int n) { return utils_random(n); }
float stat(const PLAYER* player, int scope, int kind, float fallback) {
  return game_services.player_stat_value ? game_services.player_stat_value(player, scope, kind, fallback)
                                         : (kind == APPEARANCES ? 0.0f : fallback);
}

int16_t scaled(int16_t value, double factor) { return static_cast<int16_t>(value * factor); }

// Past the peak the reputations fade, faster with age.
void age_reputations(DEVELOPMENT_DAY& d) {
  PLAYER& p = *d.player;
  if (rnd(p.natural_fitness) > 14) d.x = static_cast<float>(rnd(static_cast<int>(10 * d.x)) * 0.1);
  if (d.age > 45) {
    p.current_reputation = p.home_reputation = p.world_reputation = 1;
  } else if (d.age > 41) {
    p.current_reputation = scaled(p.current_reputation, 0.875);
    p.home_reputation = scaled(p.home_reputation, 0.875);
    p.world_reputation = scaled(p.world_reputation, 0.75);
  } else if (d.x < -3) {
    p.current_reputation = scaled(p.current_reputation, 0.925);
    p.home_reputation = scaled(p.home_reputation, 0.925);
    p.world_reputation = scaled(p.world_reputation, 0.825);
  } else {
    p.current_reputation = scaled(p.current_reputation, std::pow(0.975, -d.x));
    p.home_reputation = scaled(p.home_reputation, std::pow(0.975, -d.x));
    p.world_reputation = scaled(p.world_reputation, std::pow(0.95, -d.x));
  }
}

// R, the performance rating, from his senior and non-competitive matches.
float performance(DEVELOPMENT_DAY& d) {
  const PLAYER* p = d.player;
  const float a = stat(p, SENIOR_CLUB, APPEARANCES, 0.0f);
  const float b = stat(p, SENIOR_CLUB, AVERAGE_RATING, UNRATED);
  const float dd = stat(p, NON_COMPETITIVE, APPEARANCES, 0.0f);
  const float c = stat(p, NON_COMPETITIVE, AVERAGE_RATING, UNRATED);
  const float e = std::clamp(dd * (25 * d.x + 50) / 100, 0.0f, 100.0f);
  const float n = a + e;
  float r;
  if (n == 0) r = d.league - 0.25f;
  else if (n < 20) r = (a * b + e * c + (20 - n) * d.league) / 20;
  else r = (a * b + e * c) / n;
  float R = r;
  if (d.x > 0) {
    R = r + a * d.x / 100;
    if (static_cast<float>(rnd(10) + 5) < a + e / 2) d.growth_bonus = 1;
    if (a != 0 && d.player->stamina < 10 && d.person->professionalism > 5 && rnd(26) < d.person->professionalism)
      ++d.growth_bonus;
  }
  if (d.age < 22) {
    const double factor = n > 5 ? 1.025 : 1.01;
    d.player->current_reputation = scaled(d.player->current_reputation, factor);
    d.player->home_reputation = scaled(d.player->home_reputation, factor);
  }
  return R;
}

int table_at(float index) { return age_ability_table[std::clamp(static_cast<int>(index), 0, 12)]; }

void ability_change(DEVELOPMENT_DAY& d, float R) {
  const float P = (R - d.league) * 4.5f;
  const int first = rnd(10);
  const int second = rnd(10);
  const float noise = static_cast<float>((first - second) * 0.05);
  const float bonus = d.x > 0 ? static_cast<float>(d.player->potential_ability * d.player->potential_ability * 0.000075) : 0.0f;
  d.change = table_at(bonus + noise + P + d.x + 7);
  d.physical_step = std::max(table_at(noise + d.x + 6.5f), -8);
}

int fitness_floor(int age) { return age < 19 ? -8 : age <= 22 ? -5 : age <= 29 ? -3 : -20; }

void fitness(DEVELOPMENT_DAY& d) {
  const int f = d.fitness;
  if (f < -500 - rnd(1000)) {
    if (d.age > 28) d.growth_bonus -= rnd(3);
    else if (d.age >= 25) d.growth_bonus -= rnd(2);
  } else if (f > 750 + rnd(750)) {
    if (d.x > 0 && f > 1000 + rnd(200)) {
      d.change -= rnd(static_cast<int>(25 * d.x));
      d.change = std::max(d.change, fitness_floor(d.age));
    }
    d.growth_bonus -= rnd(3);
  }
}

void injury(DEVELOPMENT_DAY& d) {
  int recovery = 0, length = 0;
  if (!game_services.current_injury || !game_services.current_injury(d.person, &recovery, &length)) return;
  if (rnd(recovery) <= 30) return;
  d.change = rnd(-5);
  if (rnd(10) == 0) d.growth_bonus -= rnd(2);
  d.injured = true;
}

// ---- coaching ----

float coach_quality(const STAFF& player, const NON_PLAYER* coach) {
  const bool keeper = player.player->goalkeeper == NATURAL;
  int q = attribute_from_intrinsic(coach, keeper ? coach->coaching_goalkeepers : coach->coaching_outfield);
  if (attribute_from_intrinsic(coach, coach->motivating) > 15) q += rnd(3);
  if (player.professionalism < 6) {
    if (coach->discipline < 6) q -= 1 + rnd(5);
    else if (coach->discipline < 15) q -= 1;
  }
  if (player.pressure < 6 && coach->discipline > 10) {
    const int v = attribute_from_intrinsic(coach, coach->man_management);
    if (v < 6) q -= 1 + rnd(5);
    else if (v < 15) q -= 1;
  }
  if (player.age < 20) return static_cast<float>((q + 2 * coach->youngsters) * 0.33);
  if (player.age <= 22) return static_cast<float>((2 * q + coach->youngsters) * 0.33);
  return static_cast<float>(q);
}

float coaching_factor(const STAFF& player, const CLUB& club) {
  float cf = club.training_facilities ? 0.5f * (0.75f + club.training_facilities / 26.6f)
                                      : 0.5f * (0.75f + club.reputation / 13300.0f);
  const STAFF* manager = club.manager;
  if (!human_controls_club(&club, 1, 1) && manager && manager->non_player)
    cf *= 0.75f + manager->non_player->youngsters / 26.6f;
  else
    cf *= 1.31f;
  const STAFF* staff[] = {club.assistant_manager, club.coaches[0], club.coaches[1],
                          club.coaches[2],        club.coaches[3], club.coaches[4]};
  for (const STAFF* coach : staff)
    if (coach && coach->non_player) cf *= 0.875f + coach_quality(player, coach->non_player) / 53.2f;
  cf *= club.division ? std::min(1.0f, 0.5f + club.division->reputation / 30.7f)
                      : std::min(1.0f, 0.5f + club.reputation / 15350.0f);
  if (rnd(5) == 0) cf = 1.0f;
  return std::clamp(cf, 0.1f, 3.0f);
}

void temperament(DEVELOPMENT_DAY& d) {
  const STAFF& p = *d.person;
  const int prof = p.professionalism;
  if (d.age < p.id % 4 + 24 && d.change < 0 && rnd(prof) != 0) {
    d.change = rnd(d.change);
  } else if (d.age < 30 && prof > 10 && utils_random_margin(prof, 200) > 0) {
    d.change = std::max(d.change, std::min(d.change + rnd(20), 25));
  } else if (d.age > p.id % 4 + 26 && prof < 6 && rnd(prof + 6) == 0 && rnd(prof + 6) == 0) {
    d.change = std::min(d.change, std::max(d.change - rnd(20), -25));
  }
}

void fit_young_player(DEVELOPMENT_DAY& d) {
  const int ability = d.player->current_ability;
  if (d.age < 30 && !d.injured && d.club && d.fitness > 1050 && d.change < 0 && -d.change > 0.05 * ability)
    d.change = std::min(static_cast<int>(-0.05 * ability), -1);
}

void apply_change(DEVELOPMENT_DAY& d) {
  PLAYER& p = *d.player;
  const int before = p.current_ability;
  int ability = before + rnd(d.change);
  const CLUB* club = d.club;
  if (club && ability > before) {
    const int division = club->division ? club->division->reputation : 0;
    if (club->reputation + 500 * division < 12000 && rnd(5) != 0) {
      const int cap = static_cast<int>((division * division * 25 + club->reputation) * 0.01);
      if (ability > cap) ability = std::max(before, static_cast<int>(0.1 * cap) + static_cast<int>(0.9 * ability));
    }
  }
  p.current_ability = static_cast<int16_t>(ability);
}

// The assistant tells a human manager of a player who has come on well.
void assistant_report(DEVELOPMENT_DAY& d, int before) {
  CLUB* club = d.club;
  const int rise = d.player->current_ability - before;
  if (!club || rise <= rnd(20) || d.player->current_ability <= 80 || !NEWS::club_gets_news(club)) return;
  STAFF* assistant = club->assistant_manager;
  if (staff_unrest(d.person) >= 10 || !assistant || d.injured || people_services.is_awol(d.person)) return;
  if (game_services.injury_state && game_services.injury_state(d.person) != 0) return;
  const STAFF_CONTRACT* contract = people_services.club_contract(d.person, club);
  if (!contract || (contract->type & 0x3F) != FIXED_TERM) return;
  if (contract_standing(contract) >= 0 && contract_second_standing(contract) <= 5) return;
  if (people_services.rating_at_positions(d.person, club, assistant) > 0.85f * people_services.club_rating(club))
    news_training_report(d.person, assistant, club, true);
}
}  // namespace

uint8_t& development_attribute(PLAYER& player, int k) { return reinterpret_cast<uint8_t*>(&player)[26 + k]; }

int development_peak_age(const PLAYER& p) {
  int peak = 31;
  if (p.attacker >= 15 || p.attacking_midfielder >= 15) peak = 28;
  else if (p.midfielder >= 15) peak = 29;
  else if (p.defensive_midfielder >= 15) peak = 30;
  if (p.goalkeeper == NATURAL) peak = 33;
  else if (p.sweeper >= 15 || p.defender >= 15) peak = 31;
  return peak;
}

int development_coached_change(const STAFF& person, int change) {
  if (change <= 0) return change;
  if (!person.club) return static_cast<int>(0.2 * change);
  const float cf = coaching_factor(person, *person.club);
  const int coached = static_cast<int>(static_cast<float>(change) * cf);
  return std::clamp(std::clamp(coached, change - 5, change + 5), 2, 25);
}

bool development_day(STAFF* person) {
  if (!person || !person->player) {
    ERROR_REPORT();
    return false;
  }
  DEVELOPMENT_DAY d{person, person->player, person->club, person->age, 0, 0.0f, player_stats_average_rating()};
  const int16_t start = person->player->current_ability;
  d.fitness = game_services.fitness_level ? game_services.fitness_level(person->id) : 0;
  development_record_abilities();
  development_drift_character(d);
  d.x = static_cast<float>(development_peak_age(*d.player) - d.age);
  if (d.x > 0) d.x *= 0.25f;
  if (d.x < 0) age_reputations(d);
  const float R = performance(d);
  ability_change(d, R);
  fitness(d);
  injury(d);
  d.change = development_coached_change(*person, d.change);
  temperament(d);
  fit_young_player(d);
  const int before = d.player->current_ability;
  apply_change(d);
  assistant_report(d, before);
  // The record is packed: its fields are read into values, never bound to references.
  d.player->current_ability = std::min(int16_t{d.player->current_ability}, int16_t{d.player->potential_ability});
  development_attributes(d);
  development_decline(d);
  player_rebalance_attributes(person);
  staff_preferences_fade(person);
  return d.change != 0 || d.player->current_ability != start;
}
