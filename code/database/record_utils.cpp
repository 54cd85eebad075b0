// The result, person and dated-value references packed into news item parameters and read back,
// their comparisons, and the phrases of a length of time.
#include "code/database/record_utils.h"

#include <source_location>

#include "code/comp/comp_club_side.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
// Reports a refusal at the caller's line.
bool reported(bool failed, std::source_location where = std::source_location::current()) {
  if (failed) error_report(where.file_name(), static_cast<int>(where.line()));
  return failed;
}

// Writes parameters at the cursor, one step each.
class PARAMETER_WRITER {
 public:
  PARAMETER_WRITER(NEWS_ITEM* item, uint8_t* cursor) : item_(item), cursor_(cursor) {}
  void put(int32_t value) { item_->set_parameter(static_cast<int8_t>((*cursor_)++), value); }
  void put_date(const DATE& date) {
    put(date.day);
    put(static_cast<uint16_t>(date.year));
  }

 private:
  NEWS_ITEM* item_;
  uint8_t* cursor_;
};

class PARAMETER_READER {
 public:
  PARAMETER_READER(const NEWS_ITEM* item, uint8_t* cursor) : item_(item), cursor_(cursor) {}
  int32_t get() { return item_->get_parameter(static_cast<int8_t>((*cursor_)++)); }
  DATE get_date() {
    int16_t day = static_cast<int16_t>(get());
    return DATE::from_day_of_year(day, static_cast<uint16_t>(get()));
  }

 private:
  const NEWS_ITEM* item_;
  uint8_t* cursor_;
};

int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

int goal_difference(const RESULT_REF* ref) { return ref->goals_for - ref->goals_against; }

// A phrase of the time-length tables: a fixed text or one with a number.
struct LENGTH_PHRASE {
  int up_to;  // the last day count the phrase covers
  const char* text;
  int divisor;  // 0: a fixed text; else the number is days / divisor + offset
  int offset;
};

constexpr LENGTH_PHRASE approximate_phrases[] = {
    {1, "one day", 0, 0},
    {5, "a few days", 0, 0},
    {8, "about a week", 0, 0},
    {13, "about ten days", 0, 0},
    {27, "about <%d - number> weeks", 7, 0},
    {39, "about a month", 0, 0},
    {364, "about <%d - number> months", 30, 1},
    {449, "about a year", 0, 0},
    {629, "about 18 months", 0, 0},
    {909, "about 2 years", 0, 0},
    {INT32_MAX, "about <%d - number> years", 365, 0},
};

constexpr LENGTH_PHRASE exact_phrases[] = {
    {1, "1 day", 0, 0},
    {13, "<%d - number> days", 1, 0},
    {42, "<%d - number> weeks", 7, 0},
};

void format_phrase(const LENGTH_PHRASE& phrase, int days, char* out, size_t size) {
  if (phrase.divisor) {
    lang_format(out, size, phrase.text, days / phrase.divisor + phrase.offset);
  } else {
    lang_format(out, size, phrase.text);
  }
}

void exact_length(int days, char* out, size_t size) {
  for (const LENGTH_PHRASE& phrase : exact_phrases) {
    if (days <= phrase.up_to) return format_phrase(phrase, days, out, size);
  }
  int months = (days - 15) / 30 + 1;
  if (months == 1) {
    lang_format(out, size, "1 month");
  } else {
    lang_format(out, size, "<%d - number> months", months);
  }
}
}  // namespace

int record_fill_result(const FIXTURE* fixture, const CLUB* club, RESULT_REF* out) {
  if (reported(!fixture || !club || !out)) return 0;
  RESULT_REF ref;
  ref.date = DATE::from_day_of_year(fixture->day, fixture->year);
  ref.comp_id = fixture->comp_id;
  ref.stage_code = fixture->stage_code;
  ref.round_code = fixture->round_code;
  ref.venue = comp_club_side(club, fixture);
  ref.club_id = club->id;
  ref.match_number = fixture->match_number;
  bool home = club->id == fixture->home_id;
  ref.opponent_id = home ? fixture->away_id : fixture->home_id;
  uint8_t own_extra = home ? fixture->home_extra_time : fixture->away_extra_time;
  uint8_t other_extra = home ? fixture->away_extra_time : fixture->home_extra_time;
  uint8_t own_goals = home ? fixture->home_goals : fixture->away_goals;
  uint8_t other_goals = home ? fixture->away_goals : fixture->home_goals;
  bool extra_time = static_cast<int8_t>(own_extra) >= 0;
  ref.goals_for = static_cast<int8_t>(extra_time ? own_extra : own_goals);
  ref.goals_against = static_cast<int8_t>(extra_time ? other_extra : other_goals);
  *out = ref;
  return 1;
}

int record_fill_staff_ref(const STAFF* staff, STAFF_REF* out) {
  if (reported(!staff || !out)) return 0;
  out->first_name_id = name_id(staff->first_name);
  out->second_name_id = name_id(staff->second_name);
  out->common_name_id = name_id(staff->common_name);
  out->staff_id = staff->id;
  out->birth_date = staff->birth_date;
  return 1;
}

int record_pack_result(const RESULT_REF* ref, NEWS_ITEM* item, uint8_t* cursor) {
  if (reported(!ref || !item || !cursor)) return 0;
  PARAMETER_WRITER writer(item, cursor);
  writer.put_date(ref->date);
  for (int32_t value : {ref->comp_id, int32_t{ref->stage_code}, int32_t{ref->round_code},
                        int32_t{ref->venue}, ref->club_id, ref->opponent_id,
                        int32_t{ref->goals_for}, int32_t{ref->goals_against}, ref->match_number}) {
    writer.put(value);
  }
  return 1;
}

int record_pack_staff_ref(const STAFF_REF* ref, NEWS_ITEM* item, uint8_t* cursor) {
  if (reported(!ref || !item || !cursor)) return 0;
  PARAMETER_WRITER writer(item, cursor);
  for (int32_t value : {ref->first_name_id, ref->second_name_id, ref->common_name_id,
                        ref->staff_id}) {
    writer.put(value);
  }
  writer.put_date(ref->birth_date);
  return 1;
}

int record_pack_id_dates(const ID_DATES_REF* ref, NEWS_ITEM* item, uint8_t* cursor) {
  if (reported(!ref || !item || !cursor)) return 0;
  PARAMETER_WRITER writer(item, cursor);
  writer.put(ref->value);
  writer.put_date(ref->first);
  writer.put_date(ref->second);
  return 1;
}

int record_unpack_result(const NEWS_ITEM* item, uint8_t* cursor, RESULT_REF* out) {
  if (reported(!item || !cursor || !out)) return 0;
  PARAMETER_READER reader(item, cursor);
  out->date = reader.get_date();
  out->comp_id = reader.get();
  out->stage_code = static_cast<int16_t>(reader.get());
  out->round_code = static_cast<int16_t>(reader.get());
  out->venue = static_cast<int8_t>(reader.get());
  out->club_id = reader.get();
  out->opponent_id = reader.get();
  out->goals_for = static_cast<int8_t>(reader.get());
  out->goals_against = static_cast<int8_t>(reader.get());
  out->match_number = reader.get();
  return 1;
}

int record_unpack_staff_ref(const NEWS_ITEM* item, uint8_t* cursor, STAFF_REF* out) {
  if (reported(!item || !cursor || !out)) return 0;
  PARAMETER_READER reader(item, cursor);
  out->first_name_id = reader.get();
  out->second_name_id = reader.get();
  out->common_name_id = reader.get();
  out->staff_id = reader.get();
  out->birth_date = reader.get_date();
  return 1;
}

int record_unpack_id_dates(const NEWS_ITEM* item, uint8_t* cursor, ID_DATES_REF* out) {
  if (reported(!item || !cursor || !out)) return 0;
  PARAMETER_READER reader(item, cursor);
  out->value = reader.get();
  out->first = reader.get_date();
  out->second = reader.get_date();
  return 1;
}

int record_result_better(const RESULT_REF* a, const RESULT_REF* b) {
  if (reported(!a || !b)) return 0;
  if (a->goals_for <= a->goals_against) return 0;
  int difference = goal_difference(a), other = goal_difference(b);
  return difference > other || (difference == other && a->goals_for > b->goals_for);
}

int record_result_worse(const RESULT_REF* a, const RESULT_REF* b) {
  if (reported(!a || !b)) return 0;
  if (a->goals_for >= a->goals_against) return 0;
  int deficit = -goal_difference(a), other = -goal_difference(b);
  return deficit > other || (deficit == other && a->goals_against > b->goals_against);
}

int record_result_more_goals(const RESULT_REF* a, const RESULT_REF* b) {
  if (reported(!a || !b)) return 0;
  return a->goals_for + a->goals_against > b->goals_for + b->goals_against;
}

int8_t record_result_kind(const RESULT_REF* ref) {
  if (reported(!ref)) return 0;
  if (ref->goals_for > ref->goals_against) return 3;
  if (ref->goals_for < ref->goals_against) return -3;
  return ref->goals_for ? 2 : 1;
}

int venue_letter(int venue, char* out, size_t size) {
  if (reported(!out || size < 5)) return 0;
  out[0] = 0;
  switch (venue) {
    case SIDE_HOME:
      lang_format(out, size, "H<%s - COMMENT - home>", "");
      return 1;
    case SIDE_AWAY:
      lang_format(out, size, "A<%s - COMMENT - away>", "");
      return 1;
    case SIDE_NEUTRAL:
      lang_format(out, size, "N<%s - COMMENT - neutral>", "");
      return 1;
    default:
      ERROR_REPORT();
      return 0;
  }
}

int time_length_text(int days, char* out, size_t size, int approximate) {
  if (reported(!out || size < 12)) return 0;
  out[0] = 0;
  if (days < 1) return 1;
  if (!approximate) {
    exact_length(days, out, size);
    return 1;
  }
  for (const LENGTH_PHRASE& phrase : approximate_phrases) {
    if (days <= phrase.up_to) {
      format_phrase(phrase, days, out, size);
      break;
    }
  }
  return 1;
}
