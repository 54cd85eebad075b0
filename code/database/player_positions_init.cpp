// People initialisation, natural positions: every player ends with a natural position (20), a
// natural side and a natural foot.
#include "code/database/db_people_records.h"
#include "code/database/person_values.h"
#include "framework/utils.h"

namespace {

int r(int n) { return utils_random(n); }

// The eight position ratings in list order: goalkeeper, sweeper, defender, defensive midfielder,
// midfielder, attacking midfielder, striker, wing back.
enum POSITION { GK, SW, D, DM, M, AM, S, WB, POSITIONS };
constexpr int NATURAL = 20;

struct RATINGS {
  uint8_t* position[POSITIONS];
  uint8_t *right, *left, *centre;
};

RATINGS ratings_of(PLAYER& p) {
  return {{&p.goalkeeper, &p.sweeper, &p.defender, &p.defensive_midfielder, &p.midfielder,
           &p.attacking_midfielder, &p.attacker, &p.wing_back},
          &p.right_side,
          &p.left_side,
          &p.centre};
}

// Ratings are read as the signed bytes the attribute lists see: a stored -1 is missing.
int value(const uint8_t* rating) { return static_cast<int8_t>(*rating); }

void make_goalkeeper(RATINGS& p) {
  *p.position[GK] = NATURAL;
  for (int i = SW; i <= S; ++i) *p.position[i] = 1;
  *p.right = *p.left = *p.centre = 1;
}

// The natural and second positions a player without any position rating becomes, by a draw of
// 0-181: row k covers the draws up to `last`.
struct POSITION_DRAW {
  uint8_t last;
  POSITION natural[2];    // POSITIONS: none
  POSITION secondary[3];  // in drawing order
};
constexpr POSITION_DRAW POSITION_DRAWS[] = {
    {0, {SW, POSITIONS}, {POSITIONS, POSITIONS, POSITIONS}},
    {6, {D, POSITIONS}, {SW, POSITIONS, POSITIONS}},
    {10, {D, POSITIONS}, {SW, DM, POSITIONS}},
    {14, {D, POSITIONS}, {SW, WB, POSITIONS}},
    {15, {D, POSITIONS}, {SW, DM, M}},
    {16, {D, POSITIONS}, {SW, WB, M}},
    {36, {D, POSITIONS}, {POSITIONS, POSITIONS, POSITIONS}},
    {48, {D, POSITIONS}, {DM, POSITIONS, POSITIONS}},
    {60, {D, POSITIONS}, {WB, POSITIONS, POSITIONS}},
    {72, {D, POSITIONS}, {WB, M, POSITIONS}},
    {84, {D, POSITIONS}, {DM, M, POSITIONS}},
    {85, {D, POSITIONS}, {S, POSITIONS, POSITIONS}},
    {100, {M, POSITIONS}, {DM, POSITIONS, POSITIONS}},
    {102, {M, POSITIONS}, {DM, AM, POSITIONS}},
    {105, {M, POSITIONS}, {WB, AM, POSITIONS}},
    {125, {M, POSITIONS}, {POSITIONS, POSITIONS, POSITIONS}},
    {139, {M, POSITIONS}, {AM, POSITIONS, POSITIONS}},
    {141, {M, POSITIONS}, {S, AM, POSITIONS}},
    {142, {M, POSITIONS}, {S, POSITIONS, POSITIONS}},
    {148, {M, AM}, {POSITIONS, POSITIONS, POSITIONS}},
    {154, {AM, POSITIONS}, {S, POSITIONS, POSITIONS}},
    {160, {S, POSITIONS}, {AM, POSITIONS, POSITIONS}},
    {181, {S, POSITIONS}, {POSITIONS, POSITIONS, POSITIONS}},
};

void draw_positions(RATINGS& p) {
  if (r(20) == 0) {
    make_goalkeeper(p);
    return;
  }
  int d = r(182);
  for (const POSITION_DRAW& row : POSITION_DRAWS) {
    if (d > row.last) continue;
    for (POSITION natural : row.natural) {
      if (natural != POSITIONS) *p.position[natural] = NATURAL;
    }
    for (POSITION second : row.secondary) {
      if (second != POSITIONS) *p.position[second] = static_cast<uint8_t>(15 + r(6));
    }
    return;
  }
}

void settle_positions(RATINGS& p) {
  int gk = value(p.position[GK]);
  if (gk >= 16 && gk <= 19) make_goalkeeper(p);
  int best = -1;
  for (int i = GK; i < POSITIONS; ++i) {
    if (value(p.position[i]) == NATURAL) return;
    int v = value(p.position[i]);
    if (v >= 6 && v <= 19 && (best < 0 || v > value(p.position[best]))) best = i;
  }
  if (best >= 0) {
    *p.position[best] = NATURAL;
    return;
  }
  draw_positions(p);  // no rating between 6 and 19
}

bool natural_side(const RATINGS& p) {
  return value(p.right) == NATURAL || value(p.left) == NATURAL || value(p.centre) == NATURAL;
}

void settle_sides(RATINGS& p) {
  if (value(p.position[GK]) == NATURAL) return;
  if (value(p.position[SW]) >= 15) {
    *p.centre = NATURAL;
    return;
  }
  if (value(p.position[WB]) >= 15 && value(p.right) < 15 && value(p.left) < 15) {
    *(r(10) < 3 ? p.left : p.right) = NATURAL;
  }
  while (!natural_side(p)) {
    if (r(11) < 4 || r(value(p.centre)) > 5) *p.centre = NATURAL;
    if (r(11) > 8 || r(value(p.left)) > 5) *p.left = NATURAL;
    if (r(11) < 4 || r(value(p.right)) > 5) *p.right = NATURAL;
  }
}

void raise_to(uint8_t* rating, int least) {
  if (value(rating) < least) *rating = static_cast<uint8_t>(least);
}

// Positions that go with the natural ones.
void settle_related_positions(RATINGS& p) {
  int am = value(p.position[AM]);
  if (am >= 15 && value(p.position[M]) < 15 && value(p.centre) < 15) {
    *p.position[M] = static_cast<uint8_t>(am);
  } else {
    raise_to(p.position[M], am / 2);
  }
  raise_to(p.position[D], value(p.position[SW]) / 2);
  if (value(p.position[S]) >= 15 && value(p.centre) < 15) {
    raise_to(p.position[AM], 14 + r(7));
    raise_to(p.position[M], 10 + r(11));
  }
}

bool valid_foot(const uint8_t* foot) { return value_in(value(foot), 1, 20); }
uint8_t weak_foot() {
  int inner = r(20);
  return static_cast<uint8_t>(1 + r(inner));
}

void settle_feet(PLAYER& player) {
  uint8_t& left = player.left_foot;
  uint8_t& right = player.right_foot;
  if (left != NATURAL && right != NATURAL) {
    bool left_valid = valid_foot(&left);
    bool right_valid = valid_foot(&right);
    if (left_valid && right_valid) {
      (left >= right ? left : right) = NATURAL;
    } else if (left_valid) {
      right = NATURAL;
    } else if (right_valid) {
      left = NATURAL;
    } else if (value(&player.left_side) > value(&player.right_side)) {
      left = NATURAL;
      right = weak_foot();
    } else {
      right = NATURAL;
      left = weak_foot();
    }
  }
  if (!valid_foot(&left)) left = weak_foot();
  if (!valid_foot(&right)) right = weak_foot();
  if (left != NATURAL && right != NATURAL) (r(4) == 0 ? left : right) = NATURAL;
}

}  // namespace

void initialise_positions(PLAYER& player) {
  RATINGS ratings = ratings_of(player);
  settle_positions(ratings);
  settle_sides(ratings);
  settle_related_positions(ratings);
  settle_feet(player);
}
