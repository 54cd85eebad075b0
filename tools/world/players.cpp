// A generated player's playing data: his role in the squad, positions, sides, feet and attributes
// by role, his age, and his ability by age.
#include "tools/world/players.h"

#include "tools/world/rng.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace world {

namespace {

// Player attribute positions in W_PLAYER::attributes.
enum {
    A_ANTICIPATION = 3, A_CROSSING = 8, A_DECISIONS = 9, A_DRIBBLING = 11, A_FINISHING = 12, A_HANDLING = 15,
    A_HEADING = 16, A_INJURY = 18, A_JUMPING = 19, A_LEFT_FOOT = 21, A_LONG_SHOTS = 22, A_MARKING = 23,
    A_OFF_THE_BALL = 24, A_FITNESS = 25, A_PASSING = 28, A_POSITIONING = 30, A_REFLEXES = 31, A_RIGHT_FOOT = 32,
    A_TACKLING = 35, A_CREATIVITY = 40
};

enum KIND { KEEPER, DEFENDER, MIDFIELDER, FORWARD };

const int NONE = -1;

// What a role is naturally (rating 20), on which side, what it may also play (15-19 now and then,
// weaker otherwise), and which attributes stand out.
struct SHAPE {
    int natural[2];
    int side;
    int also[3];
    KIND kind;
};

const SHAPE SHAPES[] = {
    /* GK  */ {{P_GK, NONE}, NONE, {NONE, NONE, NONE}, KEEPER},
    /* SW  */ {{P_SW, NONE}, P_CENTRE, {P_D, NONE, NONE}, DEFENDER},
    /* RB  */ {{P_D, NONE}, P_RIGHT, {P_WB, P_M, NONE}, DEFENDER},
    /* LB  */ {{P_D, NONE}, P_LEFT, {P_WB, P_M, NONE}, DEFENDER},
    /* CB  */ {{P_D, NONE}, P_CENTRE, {P_SW, P_DM, NONE}, DEFENDER},
    /* RWB */ {{P_WB, P_DM}, P_RIGHT, {P_D, P_M, NONE}, DEFENDER},
    /* LWB */ {{P_WB, P_DM}, P_LEFT, {P_D, P_M, NONE}, DEFENDER},
    /* DM  */ {{P_DM, NONE}, P_CENTRE, {P_M, NONE, NONE}, MIDFIELDER},
    /* CM  */ {{P_M, NONE}, P_CENTRE, {P_DM, P_AM, NONE}, MIDFIELDER},
    /* RM  */ {{P_M, NONE}, P_RIGHT, {P_AM, P_WB, NONE}, MIDFIELDER},
    /* LM  */ {{P_M, NONE}, P_LEFT, {P_AM, P_WB, NONE}, MIDFIELDER},
    /* RW  */ {{P_AM, P_M}, P_RIGHT, {P_ATT, NONE, NONE}, MIDFIELDER},
    /* LW  */ {{P_AM, P_M}, P_LEFT, {P_ATT, NONE, NONE}, MIDFIELDER},
    /* AM  */ {{P_AM, NONE}, P_CENTRE, {P_M, P_ATT, P_FREE}, MIDFIELDER},
    /* ST  */ {{P_ATT, NONE}, P_CENTRE, {P_AM, NONE, NONE}, FORWARD},
};

// The first sixteen players of a squad: two goalkeepers, full backs and centre backs, wide and
// central midfielders, a holding and an attacking midfielder, three strikers.
const ROLE CORE[] = {GK, RB, LB, CB, CB, RM, LM, CM, ST, GK, DM, AM, ST, CB, CM, ST};

struct ROLE_WEIGHT {
    ROLE role;
    int weight;
};
const ROLE_WEIGHT LATER[] = {{SW, 3}, {CB, 4}, {RB, 2}, {LB, 2}, {RWB, 3}, {LWB, 3}, {DM, 4},
                             {CM, 3}, {RM, 1}, {LM, 1}, {RW, 2},  {LW, 2},  {AM, 3},  {ST, 4}};

// Share of the best ability shown at ages 16 to 38 (outfield players).
const double FORM[] = {0.58, 0.63, 0.69, 0.75, 0.80, 0.85, 0.89, 0.92, 0.95, 0.97, 0.985, 1.0,
                       1.0,  1.0,  0.985, 0.96, 0.93, 0.89, 0.85, 0.80, 0.75, 0.70, 0.65};

int clamp20(int v) { return std::clamp(v, 1, 20); }
// The level a player's attributes spread around: a professional's (ability 80-160) sits at 11-15
// of 20, a part-timer's lower.
int attribute_level(int ability) { return 7 + ability / 20; }
int clamp200(int v) { return std::clamp(v, 1, 200); }
uint8_t rating(int v) { return static_cast<uint8_t>(clamp20(v)); }

void set_positions(W_PLAYER& pl, ROLE role, bool versatile, RNG& rng) {
    const SHAPE& s = SHAPES[role];
    if (s.kind == KEEPER) {
        pl.positions.fill(1);
        pl.positions[P_GK] = 20;
        return;
    }
    for (uint8_t& v : pl.positions) v = rating(rng.range(1, 8));
    for (int p : s.also) {
        // A striker at home behind the front line counts as a midfielder: only the versatile are.
        bool can_play = rng.below(5) < 2 && (versatile || role != ST);
        if (p != NONE) pl.positions[p] = rating(can_play ? rng.range(15, 19) : rng.range(8, 14));
    }
    for (int p : s.natural)
        if (p != NONE) pl.positions[p] = 20;
    if (role == AM && rng.chance(5)) pl.positions[P_FREE] = 20;
    // Sides: the natural one; a left-sided player now and then on the right too, a versatile
    // central player now and then wide. A side of 15 or more puts a player on that side of his
    // line (the left first), so right-sided players stay on the right.
    if (s.side == P_CENTRE) {
        for (int side : {P_RIGHT, P_LEFT})
            pl.positions[side] = rating(versatile && rng.chance(6) ? rng.range(15, 19) : rng.range(1, 12));
    } else {
        bool left = s.side == P_LEFT;
        pl.positions[left ? P_RIGHT : P_LEFT] =
            rating(left && rng.chance(12) ? 20 : left && rng.chance(6) ? rng.range(15, 19) : rng.range(1, 10));
        pl.positions[P_CENTRE] = rating(rng.range(6, 16));
    }
    pl.positions[s.side] = 20;
}

void set_feet(W_PLAYER& pl, ROLE role, RNG& rng) {
    int side = SHAPES[role].side;
    int left_in_100 = side == P_LEFT ? 75 : side == P_RIGHT ? 5 : 15;
    bool left = rng.below(100) < left_in_100;
    int other = rng.chance(8) ? rng.range(15, 19) : rng.range(3, 13);
    pl.attributes[A_LEFT_FOOT] = rating(left ? 20 : other);
    pl.attributes[A_RIGHT_FOOT] = rating(left ? other : 20);
}

void set_attributes(W_PLAYER& pl, ROLE role, RNG& rng) {
    const SHAPE& s = SHAPES[role];
    int base = clamp20(attribute_level(pl.current_ability));
    for (uint8_t& v : pl.attributes) v = rating(base + rng.range(-4, 4));
    auto boost = [&](int a, int by) { pl.attributes[a] = rating(pl.attributes[a] + by); };
    auto no_hands = [&]() { pl.attributes[A_HANDLING] = pl.attributes[A_REFLEXES] = rating(rng.range(1, 4)); };
    bool wide = s.side == P_RIGHT || s.side == P_LEFT;
    switch (s.kind) {
    case KEEPER:
        for (int a : {A_CROSSING, A_DRIBBLING, A_FINISHING, A_HEADING, A_LONG_SHOTS, A_MARKING, A_OFF_THE_BALL,
                      A_PASSING, A_TACKLING, A_CREATIVITY})
            pl.attributes[a] = rating(rng.range(1, 6));
        boost(A_HANDLING, 3);
        boost(A_REFLEXES, 3);
        boost(A_POSITIONING, 2);
        if (pl.attributes[A_JUMPING] < 8) pl.attributes[A_JUMPING] = rating(rng.range(8, 14));
        break;
    case DEFENDER:
        boost(A_TACKLING, 3);
        boost(A_MARKING, 3);
        boost(A_HEADING, wide ? 0 : 2);
        boost(A_CROSSING, wide ? 2 : 0);
        boost(A_FINISHING, -4);
        no_hands();
        break;
    case MIDFIELDER:
        boost(A_PASSING, 3);
        boost(A_CREATIVITY, role == AM ? 4 : 2);
        boost(A_CROSSING, wide ? 3 : 0);
        boost(A_TACKLING, role == DM ? 3 : 0);
        boost(A_DRIBBLING, role == RW || role == LW ? 3 : 0);
        no_hands();
        break;
    case FORWARD:
        boost(A_FINISHING, 4);
        boost(A_OFF_THE_BALL, 3);
        boost(A_DRIBBLING, 2);
        boost(A_TACKLING, -4);
        boost(A_MARKING, -4);
        no_hands();
        break;
    }
    pl.attributes[A_INJURY] = rating(rng.range(1, 12));
    pl.attributes[A_FITNESS] = rating(rng.range(8, 19));
    set_feet(pl, role, rng);
}

}  // namespace

ROLE squad_role(int k, RNG& rng) {
    static_assert(std::size(CORE) == SQUAD_CORE);
    if (k < SQUAD_CORE) return CORE[k];
    if (k == 21) return GK;
    int total = 0;
    for (const ROLE_WEIGHT& r : LATER) total += r.weight;
    int x = rng.below(total);
    for (const ROLE_WEIGHT& r : LATER)
        if ((x -= r.weight) < 0) return r.role;
    return ST;
}

int player_age(RNG& rng) {
    if (rng.below(100) < 8) return rng.range(16, 20);
    int age = 17 + rng.below(6) + rng.below(6) + rng.below(6) + rng.below(5);
    return rng.chance(10) ? age + rng.range(2, 4) : age;
}

double age_form(int age, bool keeper) {
    int at = (keeper ? age - 3 : age) - 16;
    return FORM[std::clamp(at, 0, static_cast<int>(std::size(FORM)) - 1)];
}

void make_playing_data(W_PLAYER& pl, ROLE role, int age, int peak, bool versatile, RNG& rng) {
    peak = clamp200(peak);
    pl.current_ability = clamp200(static_cast<int>(std::lround(peak * age_form(age, role == GK))) + rng.range(-3, 3));
    int potential = peak;
    if (age <= 23) potential += rng.range(0, (24 - age) * 4);
    else if (age <= 27) potential += rng.range(0, 5);
    pl.potential_ability = std::max(clamp200(potential), pl.current_ability);
    set_positions(pl, role, versatile, rng);
    set_attributes(pl, role, rng);
    pl.morale = 10;
}

}  // namespace world
