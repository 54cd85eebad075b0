// The names that the record lines and the record news put into their templates: clubs, people,
// stages and rounds, scores and dates, each with its grammar byte.
#include "code/comp/comp_record_text_parts.h"

#include <cstdint>
#include <cstdio>

#include "code/comp/comp_names.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news_event_parts.h"
#include "framework/comp_text.h"
#include "framework/date.h"

namespace record_words {

namespace {
constexpr uint8_t NO_TIME_OF_DAY = 255;
}  // namespace

TEXT_NAME club(int32_t club_id) { return club_text_name(comp_text_club(club_id), false); }

TEXT_NAME person(const STAFF_REF& ref, int style) {
  TEXT_NAME name;
  name_from_indexes(ref.first_name_id, ref.second_name_id, ref.common_name_id, name.text, sizeof name.text, style,
                    ref.staff_id);
  name.grammar = PLAIN;
  const DATE birth = ref.birth_date;
  if (ref.staff_id >= 0 && ref.staff_id < db_staff_count &&
      staff_name_matches(&db_staff[ref.staff_id], ref.first_name_id, ref.second_name_id, ref.common_name_id, &birth)) {
    name.link = news_event::LINK_PROFILE;
    name.record = &db_staff[ref.staff_id];
  }
  return name;
}

TEXT_NAME stage_round(const RESULT_REF& ref, int8_t form) {
  TEXT_NAME name;
  comp_stage_round_name(ref.stage_code, ref.round_code, name.text, sizeof name.text, form);
  name.grammar = comp_name_grammar(nullptr, ref.stage_code, ref.round_code, 1);
  name.record = comp_text_comp(ref.comp_id);
  name.link = name.record ? LINK_COMPETITION : 0;
  return name;
}

TEXT_NAME score(const RESULT_REF& ref, int first, int second) {
  TEXT_NAME name;
  std::snprintf(name.text, sizeof name.text, "%d-%d", first, second);
  const DATE date = ref.date;
  if (ref.match_number >= 0 && match_stats_data &&
      match_stats_data->match_is_fixture(ref.match_number, ref.club_id, ref.opponent_id, date.day, date.year)) {
    name.link = LINK_MATCH;
    name.record = reinterpret_cast<void*>(static_cast<intptr_t>(ref.match_number));
  }
  return name;
}

TEXT_NAME numeric_date(const DATE& date) {
  TEXT_NAME name;
  date.format_numeric(name.text, sizeof name.text, NO_TIME_OF_DAY);
  name.grammar = PLAIN;
  return name;
}

TEXT_NAME long_date(const DATE& date) {
  TEXT_NAME name;
  date.format_long_weekday_day_month(name.text, sizeof name.text, NO_TIME_OF_DAY);
  name.grammar = PLAIN;
  return name;
}

}  // namespace record_words
