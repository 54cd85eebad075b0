#pragma once
// People and referees by name, and ages.
//
// Name styles (F first name, S surname, C common name; the first choice whose parts are present
// wins; F0, S0, C0 their first characters):
//   1 full name             C | "F S"   | S | F
//   2 initial and surname   C | "F0.S"  | S | F
//   3 surname first         C | "S, F"  | S | F
//   4 surname and initial   C | "S, F0" | S | F
//   5 one name              C | S       | F
//   6 initials              C0 | F0S0 (name_format: "F0 S0") | S0 | F0
//   7 first and second name "F S" | S | C | F   (name_format: "F S" | C | S | F)
// No part present gives the empty text. The nickname that the served human manager has given a
// person takes the place of C. Buffers must hold at least 105 bytes; texts are always cut to the
// buffer, and names and nicknames are only ever arguments, never format templates.
#include <cstdint>

struct DATE;
struct OFFICIAL;
struct STAFF;

constexpr int16_t NAME_BUFFER_MINIMUM = 105;

// The person's name in style 1-7.
bool staff_name(const STAFF* person, char* buffer, int16_t length, int style);
// A name from indexes into the first-, second- and common-name tables (negative: the part is
// absent). For a person id that is not negative, the served manager's nickname for that person
// takes the place of C while the indexes are his own.
bool name_from_indexes(int32_t first, int32_t second, int32_t common, char* buffer, int16_t length,
                       int style, int32_t person_id);
// The styles from plain texts (null or empty: absent).
bool name_format(const char* first, const char* second, const char* common, char* buffer,
                 int16_t length, int style);
// Whether the person's name parts carry the given ids (a part he lacks matches any id) and, with a
// date, he was born on it. False for a person with neither playing nor non-playing data.
bool staff_name_matches(const STAFF* person, int32_t first, int32_t second, int32_t common,
                        const DATE* date);
// Whether the person's first and second name, written "F S" (nicknames aside), equal the text
// exactly; and whether his surname alone does. False for no person.
bool person_name_equals(const STAFF* person, const char* text);
bool person_surname_equals(const STAFF* person, const char* text);
// A referee's name in style 1-6 (no common name). Spanish referees are always shown by surname.
bool official_name(const OFFICIAL* referee, char* buffer, int16_t length, int style);

// Whole years from the person's birth to the date; -1 (255 as a byte) with the error box for a
// missing person.
int8_t staff_age(const STAFF* person, const DATE& date);
// The age at the date of someone born on `birth`, written with "%d" (0 when born after it).
bool age_text(const DATE* date, const DATE* birth, char* buffer, int32_t length);
