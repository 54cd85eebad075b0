// A generated player's playing data: his role in a squad, his positions and sides, his feet and
// attributes, and abilities that rise to a peak in the late twenties and fall in the thirties.
#pragma once

#include "tools/world/world_model.h"

namespace world {

class RNG;

enum ROLE { GK, SW, RB, LB, CB, RWB, LWB, DM, CM, RM, LM, RW, LW, AM, ST };

// Position ratings in W_PLAYER::positions.
enum { P_GK, P_SW, P_D, P_DM, P_M, P_AM, P_ATT, P_WB, P_RIGHT, P_LEFT, P_CENTRE, P_FREE };

// The role of the k-th player of a squad: the first sixteen cover every line on both sides, with
// two goalkeepers; later ones are drawn by how often squads carry each role, with a third
// goalkeeper at 22.
ROLE squad_role(int k, RNG& rng);
const int SQUAD_CORE = 16;  // players of a squad the first roles fix

// A player's age in years: mostly 20-30, some teenagers and a few veterans.
int player_age(RNG& rng);

// The share of his best ability a player shows at an age: 1 from 27 to 29, less before and after;
// goalkeepers reach it three years later.
double age_form(int age, bool keeper);

// Positions, feet, attributes and abilities of a player of the role and age whose best ability
// (at his peak) is peak. Young players keep room to grow above their present ability. Only a
// versatile player is also at home on a line or side other than his role's; the core of a squad is
// not, so that it covers every line on both sides.
void make_playing_data(W_PLAYER& pl, ROLE role, int age, int peak, bool versatile, RNG& rng);

}  // namespace world
