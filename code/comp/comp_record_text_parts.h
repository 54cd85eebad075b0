#pragma once
// What the record lines (comp_record_lines.cpp) and the record news (comp_record_news.cpp) share:
// the names they put into their templates, each with its grammar byte and link.
#include <cstdint>

#include "code/comp/comp_text_names.h"

struct DATE;
struct RESULT_REF;
struct STAFF_REF;

namespace record_words {

constexpr int TEXT_SIZE = 2000;
// The grammar byte of a date or a player's name.
constexpr int8_t PLAIN = 100;
// Name styles: the full name, and initial and surname.
constexpr int FULL_NAME = 1;
constexpr int SHORT_NAME = 2;

// The club of the id by its short name, linked; empty for an id outside the club table.
TEXT_NAME club(int32_t club_id);
// The person by the names he had when the record was set, linked to his profile only while his
// staff record still carries those names and that date of birth.
TEXT_NAME person(const STAFF_REF& ref, int style);
// The stage and round of the result in a name form, linked to the result's competition; empty
// when the result names neither.
TEXT_NAME stage_round(const RESULT_REF& ref, int8_t form);
// The score with the first number first, linked to the played match while the match store still
// holds it.
TEXT_NAME score(const RESULT_REF& ref, int first, int second);
// A date in the short numeric form (lines) or the long form with weekday (news), no time of day.
TEXT_NAME numeric_date(const DATE& date);
TEXT_NAME long_date(const DATE& date);

}  // namespace record_words
