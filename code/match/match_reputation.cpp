// The reputation steps of one match for a player, a manager and a club (see match_reputation.h).
//
// A competition's reputation is read within 1..20, so every divisor below stays at least 1 even
// for a competition record whose reputation lies outside its scale.
#include "code/match/match_reputation.h"

#include <cmath>

#include "code/comp/fixture.h"
#include "code/comp/major_tournament.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/contracts/staff_contract.h"
#include "framework/utils.h"

namespace {

constexpr int32_t NO_COMPETITION = -2;
constexpr int REPUTATION_MAX = 10000;
constexpr uint8_t TYPE_CONTINENTAL = 8;
constexpr uint8_t TYPE_NATIONAL = 10;

int at_most(int v, int high) { return v > high ? high : v; }
int at_least(int v, int low) { return v < low ? low : v; }
// Within low..high; the low bound wins when the two cross.
int within(int v, int low, int high) { return at_least(at_most(v, high), low); }
int whole(double v) { return static_cast<int>(v); }

int comp_reputation(const FIXTURE& f) { return within(f.comp ? f.comp->reputation : 1, 1, 20); }
int reputation_of(const CLUB* club) { return club ? club->reputation : 0; }

bool in(int v, int low, int high) { return v >= low && v <= high; }
// The late stages of a continental club competition, by round code.
bool late_round(int round) { return in(round, 120, 124) || in(round, 130, 135) || in(round, 150, 155); }
bool continental(const FIXTURE& f) { return f.type == TYPE_CONTINENTAL; }

int scaled_22(int r) { return r / 1000 <= 5 ? 22 : r / 1000 + 16; }
int scaled_21(int r) { return r / 1000 <= 4 ? 21 : r / 1000 + 16; }

// The match's weight: 5 without a competition, a first team's match by the opponent's standing
// and the competition, a major tournament at least 15 (for players), else the competition; at
// most 20.
int match_weight(const FIXTURE& f, const CLUB* other, bool major_step) {
  int k = 0;
  if (f.comp_id == NO_COMPETITION) k = 5;
  else if (f.home_first_team) k = (reputation_of(other) / 500 + comp_reputation(f)) / 2;
  else if (major_step && match_services.national_teams_exist() && is_major_international_tournament(f.comp))
    k = comp_reputation(f) > 15 ? comp_reputation(f) : 15;
  else k = comp_reputation(f);
  return at_most(k, 20);
}

bool at_home(const CLUB* own, const FIXTURE& f, const STAFF* person) {
  if (own && club_is_national_side(own)) return true;
  const NATION* nation = person ? person->nation : nullptr;
  return nation && ((f.comp && f.comp->nation == nation) || (own && own->nation == nation));
}

// How far the rating lies from the average: plainly above it, squared below it.
float rating_gap(float rating, float average) {
  const float d = rating - average;
  return d < 0.0f ? -(d * d) : d;
}

// The least raw value a rating gives when floors apply.
int rating_floor(float rating, int weight, float average, float gap) {
  const float f = rating * static_cast<float>(weight * 250) / average;
  return gap < 0.0f ? whole(rating * static_cast<float>(whole(f)) / average) : whole(f);
}

// One value stepped towards the raw value by the divisor.
int stepped(int raw, int old, int divisor) {
  divisor = at_least(divisor, 1);
  return (raw + old * (divisor - 1)) / divisor;
}

float band(int r) { return 2.0f - static_cast<float>(r) * 0.0001f; }
int limit_change(int v, int old, float down, float up) {
  return within(v, whole(old - down * band(old)), whole(old + up * band(old)));
}

struct TRIPLE {
  int home, current, world;
};

// ---- the player's floors ----

// The floors of an outstanding rating in a big match against a strong opponent (all 1 else).
TRIPLE player_floors(const FIXTURE& f, bool national, bool home, float adjusted, int opponent) {
  TRIPLE floor{1, 1, 1};
  const auto split = [&](float n, int high, int low) {
    floor.current = whole(std::fmin(n, static_cast<float>(high)));
    floor.world = whole(std::fmin(n * 2.0f / 3.0f, static_cast<float>(low)));
    floor.home = home ? floor.current : floor.world;
  };
  if (opponent <= 5500) return floor;
  const float o = static_cast<float>(opponent);
  if (national) {
    if (f.type != TYPE_NATIONAL || !match_services.national_teams_exist() || !f.comp ||
        !is_major_international_tournament(f.comp) || f.comp->reputation < 17 || adjusted < 7.0f)
      return floor;
    if (in(f.stage_code, 1055, 1062) || f.round_code == 140) {
      split((o - 4500.0f) * (adjusted - 7.0f), 7000, 5500);
      return floor;
    }
    float value = 0.0f;
    switch (f.round_code) {
      case 20: value = std::fmin((o - 4500.0f) * (adjusted - 6.5f), 7500.0f); break;
      case 120: value = std::fmin((o - 4000.0f) * (adjusted - 6.5f), 7750.0f); break;
      case 130: value = std::fmin((o - 4000.0f) * (adjusted - 6.5f), 8000.0f); break;
      case 150: value = std::fmin((o - 4000.0f) * (adjusted - 6.0f), 8500.0f); break;
      default: return floor;
    }
    floor = {whole(value), whole(value), whole(value)};
    return floor;
  }
  if (!continental(f)) return floor;
  if (in(f.stage_code, 1085, 1096) && adjusted >= 8.0f) {
    const float n = (o - 5500.0f) * (adjusted - 8.0f);
    floor.current = whole(n * 5.0f / 9.0f);
    floor.world = whole(n / 3.0f);
    floor.home = home ? floor.current : floor.world;
  } else if (late_round(f.round_code) && adjusted >= 7.5f) {
    split((o - 4500.0f) * (adjusted - 7.0f), 7000, 5500);
  }
  return floor;
}

// The rating the floors read: a great rating counts for less without a goal, without an assist,
// with a missed penalty or with a red card.
float floor_rating(const MATCH_PLAYER* p, float rating) {
  if (!p || rating < 8.0f) return rating;
  if (p->goals == 0) rating *= 10.0f / 11.0f;
  if (p->assists == 0) rating *= 20.0f / 21.0f;
  if (p->penalties_taken != p->penalties_scored) rating *= 20.0f / 21.0f;
  if (p->red_cards != 0) rating *= 10.0f / 11.0f;
  return rating;
}

// ---- the form step ----

int form_step(int change, int current, float rating, const STAFF& person) {
  int u = whole(static_cast<float>(change) * 300.0f / static_cast<float>(at_least(current, 1)) + (rating + 1.0f) * 0.5f);
  if (u == 0) return 0;
  if (u >= 1) u = at_most(u, change) + utils_random(3);
  else u = whole(std::fmax(static_cast<float>(u) * 1.5f, static_cast<float>(change)) - static_cast<float>(utils_random(3)));
  if (u < 0) u = whole(static_cast<float>(u) / (static_cast<float>(utils_random(person.determination) + 1) * 0.25f));
  return utils_random(within(u, -20, 20));
}

// The share of the club's reputation a contracted player keeps at least, by his squad status.
float status_factor(int status) {
  switch (status) {
    case 1: return 1.2f;
    case 2: return 1.1f;
    case 3: return 1.0f;
    case 4: return 0.8f;
    case 5: return 1.0f;
    default: return 0.0f;
  }
}

int contract_minimum(const STAFF& person, const CLUB* own, int weight, int current) {
  if (!own || club_is_national_side(own) || weight < 11) return current;
  const STAFF_CONTRACT* contract = match_services.club_contract(&person, own);
  if (!contract) return current;
  const int age = static_cast<int8_t>(person.age & 0xFF);
  const float share = static_cast<float>(at_most(age, 19)) / 19.0f;
  const float m = static_cast<float>(own->reputation) * share * share * share * 0.5f * status_factor(contract->squad_status());
  return static_cast<float>(current) < m ? whole(0.1f * m + 0.9f * static_cast<float>(current)) : current;
}

}  // namespace

void player_match_reputation(MATCH_PLAYER* p, STAFF* person, const CLUB* own, const CLUB* other,
                             const FIXTURE* fixture, float rating, uint8_t quick, uint8_t with_floor) {
  PLAYER* record = person ? person->player : nullptr;
  if (!record || !fixture) return;
  const FIXTURE& f = *fixture;
  const int hc = record->home_reputation, cc = record->current_reputation, wc = record->world_reputation;
  const int ability = record->current_ability;
  const bool national = own && club_is_national_side(own);
  const bool home = at_home(own, f, person);
  const int k = match_weight(f, other, true);
  int weight = k;
  const int dc = scaled_22(cc) - k;
  const int dh = home ? scaled_22(hc) - k : at_least((scaled_22(hc) - 11 * k + 202) / 2, 4);
  int dw = 202 - 10 * k;
  if (national) dw = scaled_21(wc) - k;
  else if (continental(f) && in(f.stage_code, 1085, 1096)) dw = scaled_21(wc) - k + 1;
  else if (continental(f) && late_round(f.round_code)) {
    weight = comp_reputation(f);
    dw = scaled_21(wc) - weight;
  }
  const TRIPLE floor = player_floors(f, national, home, floor_rating(p, rating), reputation_of(other));

  const float average = match_services.mode_average_rating(quick);
  const float gap = rating_gap(rating, average);
  const float shift = gap * (static_cast<float>(weight) * 0.5f + 5.0f) * 50.0f;
  TRIPLE raw{whole(hc + shift), whole(cc + shift), whole(wc + shift)};
  if (with_floor) {
    const int least = rating_floor(rating, weight, average, gap);
    raw = {at_least(raw.home, least), at_least(raw.current, least), at_least(raw.world, least)};
  }
  TRIPLE now{stepped(raw.home, hc, dh), stepped(raw.current, cc, dc), stepped(raw.world, wc, dw)};

  const int8_t step = static_cast<int8_t>(form_step(now.current - cc, cc, rating, *person));
  if (p) p->change_form(step);
  else player_nudge_rating(person, step, 1);

  const int cap = weight * 300 + 4000;
  now.current = limit_change(within(at_most(now.current, cap > cc ? cap : cc), ability * 50 - 3750, ability * 50 + 2500),
                             cc, 250.0f, 300.0f);
  now.home = limit_change(within(at_most(now.home, cap > hc ? cap : hc), ability * 50 - 3750, ability * 50 + 2500),
                          hc, 250.0f, 375.0f);
  now.world = limit_change(within(at_most(now.world, cap > wc ? cap : wc), ability * 50 - 10000, ability * 50 + 1250),
                           wc, 500.0f, 100.0f * static_cast<float>(weight));
  now.current = contract_minimum(*person, own, weight, now.current);

  now = {within(now.home, floor.home, REPUTATION_MAX), within(now.current, floor.current, REPUTATION_MAX),
         within(now.world, floor.world, REPUTATION_MAX)};
  if (p) {
    p->home_reputation = static_cast<int16_t>(now.home);
    p->current_reputation = static_cast<int16_t>(now.current);
    p->world_reputation = static_cast<int16_t>(now.world);
  } else {
    record->home_reputation = static_cast<int16_t>(now.home);
    record->current_reputation = static_cast<int16_t>(now.current);
    record->world_reputation = static_cast<int16_t>(now.world);
  }
}

void manager_match_reputation(MATCH_MANAGER* m, const CLUB* own, const CLUB* other, const FIXTURE* fixture,
                              float rating, uint8_t quick, uint8_t with_floor) {
  const NON_PLAYER* data = m && m->manager ? m->manager->non_player : nullptr;
  if (!data || !fixture) return;
  const FIXTURE& f = *fixture;
  const int hc = data->home_reputation, cc = data->current_reputation, wc = data->world_reputation;
  const int k = match_weight(f, other, false);
  int weight = k;
  const bool home = at_home(own, f, m->manager);
  const int h = home ? 1 : 2;
  const int dc = scaled_22(cc) - k;
  const int dh = home ? scaled_22(hc) - k : at_least((scaled_22(hc) - 11 * k + 202) / 2, 4);
  int dw = 202 - 10 * k;
  int g = 1;
  if (own && club_is_national_side(own)) dw = scaled_21(wc) - k;
  else if (continental(f) && in(f.stage_code, 1055, 1062)) dw = scaled_21(wc) - k + 1;
  else if (continental(f) && late_round(f.round_code)) {
    weight = comp_reputation(f);
    dw = scaled_21(wc) - weight;
  } else if (!continental(f)) {
    g = 2;
  }

  const float average = match_services.mode_average_rating(quick);
  const float gap = (rating - average) * 1.3f;
  const float shift = gap * (static_cast<float>(weight) * 0.5f + 5.0f) * 50.0f;
  TRIPLE raw{whole(hc + shift), whole(cc + shift), whole(wc + shift)};
  if (with_floor) {
    const int least = rating_floor(rating, weight, average, gap);
    raw = {at_least(raw.home, least), at_least(raw.current, least), at_least(raw.world, least)};
  }
  const int cap = weight * 300 + 4000;
  const int current = limit_change(at_most(stepped(raw.current, cc, dc), cap > cc ? cap : cc), cc, 250.0f, 300.0f);
  const int home_value = limit_change(at_most(stepped(raw.home, hc, dh), cap > hc ? cap : hc), hc, 250.0f, 375.0f);
  const int world = limit_change(at_most(stepped(raw.world, wc, dw), cap > wc ? cap : wc), wc, 500.0f,
                                 100.0f * static_cast<float>(weight));

  const int current_ceiling = weight <= 12 ? 5000 : weight > 25 ? REPUTATION_MAX : 400 * weight;
  const int home_ceiling = within(400 * weight / h, 5000, REPUTATION_MAX);
  const int world_ceiling = within(400 * weight / g, 3000, REPUTATION_MAX);
  m->manager_current_reputation = static_cast<int16_t>(at_least(at_most(current, current_ceiling > cc ? current_ceiling : cc), 1));
  m->manager_home_reputation = static_cast<int16_t>(at_least(at_most(home_value, home_ceiling > hc ? home_ceiling : hc), 1));
  m->manager_world_reputation = static_cast<int16_t>(at_least(at_most(world, world_ceiling > wc ? world_ceiling : wc), 1));
}

void club_match_reputation(KZ3_MATCH_ENGINE* e, int side, float rating, uint8_t quick, uint8_t with_floor) {
  if (!e || !e->fixture || side < 0 || side > 1) return;
  const FIXTURE& f = *e->fixture;
  const CLUB* own = e->side_club(side);
  if (!own) return;
  const int r = own->reputation;
  int k = match_weight(f, e->side_club(1 - side), false);
  int divisor = 202 - 10 * k;
  if (continental(f) && in(f.stage_code, 1055, 1062)) {
    divisor = scaled_21(r) - k + 1;
  } else if (continental(f) && late_round(f.round_code)) {
    k = comp_reputation(f);
    divisor = scaled_21(r) - k;
  }
  const float average = match_services.mode_average_rating(quick);
  const float gap = rating_gap(rating, average);
  int w = whole(static_cast<float>(r) + (static_cast<float>(k) * 0.5f + 5.0f) * gap * 50.0f);
  if (with_floor) w = at_least(w, rating_floor(rating, k, average, gap));
  const int cap = k * 300 + 4000;
  const float t = band(r) * 5.0f * static_cast<float>(k);
  int now = at_most(stepped(w, r, divisor), cap > r ? cap : r);
  now = within(now, whole(static_cast<float>(r) - t), whole(static_cast<float>(r) + t));
  e->club_reputation[side] = static_cast<int16_t>(within(now, 1, REPUTATION_MAX));
}
