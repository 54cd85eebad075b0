#pragma once
// Player profiles: two flag words that sum up a player's strengths and weaknesses from his
// positions, attributes, this season's statistics and a few random draws (so two reports on one
// player differ; the order of the draws is fixed), and the short style phrase of a strength word
// ("pacey goalscorer", "ball-winner", "veteran") that coaches', scouts' and press texts use.
#include <cstdint>

#include "code/database/position_flags.h"

struct CLUB;
struct STAFF;

// Strength word bits.
constexpr uint32_t PROFILE_GOALKEEPER = 0x1;
constexpr uint32_t PROFILE_FULL_BACK = 0x2;
constexpr uint32_t PROFILE_CENTRE_BACK = 0x4;
constexpr uint32_t PROFILE_DEFENSIVE_MIDFIELDER = 0x8;
constexpr uint32_t PROFILE_MIDFIELDER = 0x10;
constexpr uint32_t PROFILE_ATTACKING_MIDFIELDER = 0x20;
constexpr uint32_t PROFILE_ATTACKER = 0x40;
constexpr uint32_t PROFILE_VERSATILE = 0x80;
constexpr uint32_t PROFILE_STAMINA = 0x100;
constexpr uint32_t PROFILE_PASSING = 0x200;
constexpr uint32_t PROFILE_DEFENDING = 0x400;
constexpr uint32_t PROFILE_JUMPING = 0x800;
constexpr uint32_t PROFILE_TECHNIQUE = 0x1000;
constexpr uint32_t PROFILE_WORK_RATE = 0x2000;
constexpr uint32_t PROFILE_ANTICIPATION = 0x4000;
constexpr uint32_t PROFILE_CONSISTENT = 0x8000;
constexpr uint32_t PROFILE_DRIBBLING = 0x10000;
constexpr uint32_t PROFILE_FLAIR = 0x20000;
constexpr uint32_t PROFILE_SCORING_RATE = 0x40000;
constexpr uint32_t PROFILE_ACCURATE_SHOOTER = 0x80000;
constexpr uint32_t PROFILE_OFF_THE_BALL = 0x100000;
constexpr uint32_t PROFILE_PACE = 0x200000;
constexpr uint32_t PROFILE_ACCELERATION = 0x400000;
constexpr uint32_t PROFILE_TACKLER = 0x800000;
constexpr uint32_t PROFILE_STATUS_LEVEL = 0x1000000;

// Weakness word bits (the position bits are the strength word's 0x2-0x40 moved up three places).
constexpr uint32_t WEAKNESS_BOOKINGS = 0x1;
constexpr uint32_t WEAKNESS_STAMINA = 0x2;
constexpr uint32_t WEAKNESS_POOR_IN_SLOT = 0x4;
constexpr uint32_t WEAKNESS_FITNESS = 0x8;
constexpr uint32_t WEAKNESS_PASSING = 0x400;
constexpr uint32_t WEAKNESS_DEFENDING = 0x800;
constexpr uint32_t WEAKNESS_JUMPING = 0x1000;
constexpr uint32_t WEAKNESS_TECHNIQUE = 0x2000;
constexpr uint32_t WEAKNESS_WORK_RATE = 0x4000;
constexpr uint32_t WEAKNESS_ANTICIPATION = 0x8000;
constexpr uint32_t WEAKNESS_HOT_HEADED = 0x10000;
constexpr uint32_t WEAKNESS_INCONSISTENT = 0x20000;
constexpr uint32_t WEAKNESS_DRIBBLES_LITTLE = 0x40000;
constexpr uint32_t WEAKNESS_FLAIR = 0x80000;
constexpr uint32_t WEAKNESS_SCORING_RATE = 0x100000;
constexpr uint32_t WEAKNESS_SHOOTS_RARELY = 0x200000;
constexpr uint32_t WEAKNESS_OFF_THE_BALL = 0x400000;
constexpr uint32_t WEAKNESS_VERSATILE = 0x800000;

// The strength word of a player (a person with playing data) at the club; 0 when either is
// missing.
uint32_t player_profile_flags(const STAFF* player, const CLUB* club);
// The weakness word; the club is the one whose selection and formation are consulted.
uint32_t player_profile_flags_b(const STAFF* player, const CLUB* club);

// Writes the style phrase of the strength word (player `staff_id`, his position set) into `out`
// (length at least 30) and answers the phrase's grammar code; without a phrase nothing is written
// and the given code is answered (in Spanish always 1). A shorter length: error box, 0, nothing
// written.
uint8_t player_style_description(int32_t staff_id, POSITION_FLAGS positions, uint32_t strengths, char* out,
                                 int16_t length, uint8_t grammar);
