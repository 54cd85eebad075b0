#pragma once
// Small self-contained references that a news poster copies into consecutive item parameters and
// a text builder copies back out, weeks later, when fixtures may be freed and staff records
// reused: one match result seen from one club, a person by name ids and date of birth, and a value
// with two dates. Their parameter images are part of news.dat and must not change:
//   RESULT_REF   11 parameters: day, year, competition, stage, round, venue, club, opponent,
//                goals for, goals against, match number
//   STAFF_REF     6 parameters: first, second and common name ids, staff id, day and year of birth
//   ID_DATES_REF  5 parameters: value, first day and year, second day and year
// A date takes two parameters (day of the year sign-extended, year zero-extended); its leap flag is
// recomputed when read. Also here: the result comparisons of the record keepers, the venue letters
// and the phrase for a length of time.
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

struct CLUB;
struct FIXTURE;
struct NEWS_ITEM;
struct STAFF;

#pragma pack(push, 1)
struct RESULT_REF {
  DATE date;
  int32_t comp_id = -1;  // -1: no result recorded yet
  int16_t stage_code = 0;
  int16_t round_code = 0;
  int8_t venue = 0;  // 1 home, 2 away, 3 neutral ground
  int32_t club_id = -1;
  int32_t opponent_id = -1;
  int8_t goals_for = 0;
  int8_t goals_against = 0;
  int32_t match_number = -1;
};
static_assert(sizeof(RESULT_REF) == 31, "RESULT_REF is stored as 31 bytes");

struct STAFF_REF {
  int32_t first_name_id = -1;
  int32_t second_name_id = -1;
  int32_t common_name_id = -1;
  int32_t staff_id = -1;
  DATE birth_date;
};
static_assert(sizeof(STAFF_REF) == 24, "STAFF_REF is stored as 24 bytes");

struct ID_DATES_REF {
  int32_t value = 0;
  DATE first;
  DATE second;
};
static_assert(sizeof(ID_DATES_REF) == 20, "ID_DATES_REF is stored as 20 bytes");
#pragma pack(pop)

// All operations give 1 on success and 0, reported, for a missing argument, with nothing written.

// The club's result of a played fixture: after extra time when the club's side has that score,
// else full time, from the club's side.
int record_fill_result(const FIXTURE* fixture, const CLUB* club, RESULT_REF* out);
int record_fill_staff_ref(const STAFF* staff, STAFF_REF* out);

// Write the reference into the item's parameters from the index in *cursor on, moving the cursor
// one step per parameter. Parameters past 49 are refused by the item (posters reserve the room).
int record_pack_result(const RESULT_REF* ref, NEWS_ITEM* item, uint8_t* cursor);
int record_pack_staff_ref(const STAFF_REF* ref, NEWS_ITEM* item, uint8_t* cursor);
int record_pack_id_dates(const ID_DATES_REF* ref, NEWS_ITEM* item, uint8_t* cursor);
// Read them back the same way.
int record_unpack_result(const NEWS_ITEM* item, uint8_t* cursor, RESULT_REF* out);
int record_unpack_staff_ref(const NEWS_ITEM* item, uint8_t* cursor, STAFF_REF* out);
int record_unpack_id_dates(const NEWS_ITEM* item, uint8_t* cursor, ID_DATES_REF* out);

// Biggest win: a is a win with a larger goal difference than b, or the same and more goals for.
int record_result_better(const RESULT_REF* a, const RESULT_REF* b);
// Heaviest defeat: a is a defeat with a larger deficit than b, or the same and more against.
int record_result_worse(const RESULT_REF* a, const RESULT_REF* b);
// Most goals: a's total of goals exceeds b's.
int record_result_more_goals(const RESULT_REF* a, const RESULT_REF* b);
// 3 win, 2 scoring draw, 1 goalless draw, -3 defeat; 0 (reported) for a missing reference.
int8_t record_result_kind(const RESULT_REF* ref);

// "H", "A" or "N" (translated) for venue 1, 2, 3. 0, reported, for no output, a size below 5 or
// another venue (the output is then empty).
int venue_letter(int venue, char* out, size_t size);
// A length of time in days as a phrase, approximate ("about ten days") or exact ("13 days"); the
// empty text below one day. 0, reported, for no output or a size below 12.
int time_length_text(int days, char* out, size_t size, int approximate);
