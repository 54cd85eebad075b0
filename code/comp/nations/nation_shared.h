#pragma once
// Operation bodies that several national classes share: a class's override calls the body
// instead of writing it again.
#include <cstdint>
#include <cstdio>

class COMP;
class CUP;
struct CLUB;
struct FIXTURE;

// has_promotion and has_relegation of the classes that always promote and relegate: 1.
int comp_answer_yes();
// placings_count of the competitions whose season's end shows three honours: 3.
uint8_t comp_answer_three();
// is_first_match of the competitions none of whose fixtures the fixture calendar's clash test
// treats as a first match (Argentina's second division, and continental cups that share it):
// false for any fixture.
bool comp_answer_not_first_match(FIXTURE* fixture, FIXTURE* other);
// record_final_placings of a competition whose final placings are those of one of its stages
// (the final of a play-off, the last phase of a split season): the stage's, or nothing while the
// stage does not exist.
void placings_from_stage_n(COMP& comp, int stage_index);
// setup_season_rules of a cup that has a fixed prize pool: the pool, then the calendar from its
// build_calendar (-1) as its rounds, their count and the name code; 1, or -1 without rows.
int cup_rules_pool(CUP& cup, int32_t prize_pool);
// setup_season_rules of the cups whose prize pool is 1,000,000 (a league cup's): cup_rules_pool.
int cup_rules_pool_1000000(CUP& cup);
// save_extra of a cup that keeps one byte of its own after the cup's part of its working file.
void cup_save_extra_byte(std::FILE* file, uint8_t value);
// record_final_placings of a competition whose final is its stage 1.
void placings_from_stage_1(COMP& comp);
// record_final_placings of a competition whose final placings are those of its stage 2 (a
// knock-out after a group stage).
void placings_from_stage_2(COMP& comp);
// record_final_placings of a competition whose placings are those of its stage 0 (Argentina's
// second division, and Brazil's national divisions).
void placings_from_stage_0(COMP& comp);
// record_final_placings of a competition whose title is decided in its stage 7 (a decider between
// the winners of two groups).
void placings_from_stage_7(COMP& comp);
// set_club_stage of a division played in groups whose places count in thirds: for a stage below
// 2 each code c is stored as 3c - 2 (the places of two groups and their periods interleaved),
// any other stage as given.
void set_club_stage_by_thirds(COMP& comp, CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3);
