#pragma once
// Round codes: the 16-bit codes that name every round, leg, replay, stage, group and section of a
// competition. Fixtures, cup rounds, stages, news items and histories keep codes, never texts.
//   0            no round (its name is empty)
//   1 - 999      a base (a multiple of 10) and a digit: 0 the single match or the whole round,
//                1 replay, 2 second replay, 3 first leg, 4 second leg, 5 decider
//   1000 and up  whole codes for groups, sections, conferences, periods and stages
// A code that has no name is invalid: its name is empty and "Cannot find index %d" goes into the
// shared text buffer.
#include <cstdint>

// Name forms.
constexpr int8_t ROUND_NAME_LONG = 0;
constexpr int8_t ROUND_NAME_SHORT = 1;
constexpr int8_t ROUND_NAME_PLURAL = 3;  // all the matches of the round or leg together

// Buffers handed to comp_round_name hold at least this many bytes.
constexpr int ROUND_NAME_MINIMUM = 30;

// The digit of a code below 1000; 0 for a code of 1000 and above.
int8_t comp_round_leg(int16_t code);
// The code without its digit below 1000 (a truncating remainder: -2 gives 0); codes of 1000 and
// above unchanged.
int16_t comp_round_base(int16_t code);
// The group stage code that a group or section code belongs to, or -1.
int16_t comp_round_group(int16_t code);

// Writes the name of the code in the form (long, short or plural) into dst of len bytes and
// returns dst. A code without a name leaves dst empty and writes the diagnostic; len below 30
// and any other form are refused with the error box (dst empty as far as it has room).
char* comp_round_name(char* dst, int len, int16_t code, int8_t form);
// The English template of the name (the language database's key), or null when the code has no
// name in the form. The empty text for code 0.
const char* comp_round_name_template(int16_t code, int8_t form, char* buffer, int len);
// Whether the code has a long (and short) name.
bool comp_round_code_valid(int16_t code);
// Writes "Cannot find index <code>" into the shared text buffer.
void comp_round_note_missing(int16_t code);

// The grammar byte (0-7) of the code's name in the current language: the plural form has its own
// values, every other form uses the long form's. Languages without tables give 0; a code a table
// lacks gives 0 and writes the diagnostic.
int8_t comp_round_name_grammar(int16_t code, int8_t form);
