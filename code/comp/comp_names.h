#pragma once
// The full names of competitions, stages and rounds: a competition's name followed by the names
// of a stage code and a round code ("English FA Cup Third Round Replay"), and the grammar byte of
// such a name.
#include <cstdint>

struct CLUB_COMP;
struct FIXTURE;

// Forms of a full name.
constexpr int COMP_NAME_LONG = 1;        // long competition name, long stage and round names
constexpr int COMP_NAME_SHORT = 2;       // short competition name, long stage and round names
constexpr int COMP_NAME_ABBREVIATED = 3;  // short competition name, short stage and round names

// Buffers for full names hold at least this many bytes; for stage and round names alone, 200.
constexpr int COMP_FULL_NAME_MINIMUM = 103;
constexpr int COMP_STAGE_ROUND_MINIMUM = 200;

// Writes the name of the competition's stage and round (codes of 0 are absent) into dst. comp may
// be null: the stage and round names alone (dst untouched when both are absent). Two stages of the
// German regional league name a division of their own. 1, or 0 (error box) without dst or with
// len below 103.
int comp_full_name(const CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int form, char* dst, int len);
// The same for a fixture's competition, stage and round. 0 (error box) without a fixture, dst or
// competition, or with len below 103.
int comp_fixture_full_name(const FIXTURE* fixture, int form, char* dst, int len);
// The stage and round names in one name form (0 long, 1 short, 3 plural), without a competition.
// dst is emptied first; 0 (error box) without dst or with len below 200.
int comp_stage_round_name(int16_t stage_code, int16_t round_code, char* dst, int len, int8_t form);
// The grammar byte of comp_full_name's text: the round's, else the stage's, else the competition's
// long (long_flag 1) or short name's; 1 without a competition.
int8_t comp_name_grammar(const CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int long_flag);
