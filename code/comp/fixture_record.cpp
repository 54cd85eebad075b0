// A fixture to and from its 79-byte stored form, and its links rebuilt from the stored ids.
#include "code/comp/fixture_record.h"

#include <bit>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"

static_assert(std::endian::native == std::endian::little, "fixtures are stored as they are held");

namespace {
// The fields that the two forms share, in one list for both directions.
template <typename FROM, typename TO>
void copy_fields(const FROM& from, TO& to) {
  to.comp_id = from.comp_id;
  to.stadium_id = from.stadium_id;
  to.match_number = from.match_number;
  to.home_id = from.home_id;
  to.away_id = from.away_id;
  to.latest_year = from.latest_year;
  to.latest_day = from.latest_day;
  to.year = from.year;
  to.day = from.day;
  to.season = from.season;
  to.referee = from.referee;
  to.round_code = from.round_code;
  to.stage_code = from.stage_code;
  to.round_index = from.round_index;
  to.tag = from.tag;
  to.rules = from.rules;
  to.type = from.type;
  to.broadcast = from.broadcast;
  to.reserved = from.reserved;
  to.home_outcome = from.home_outcome;
  to.away_outcome = from.away_outcome;
  to.time_slot = from.time_slot;
  to.home_first_team = from.home_first_team;
  to.away_first_team = from.away_first_team;
  to.stage_index = from.stage_index;
  to.home_goals = from.home_goals;
  to.away_goals = from.away_goals;
  to.home_half_time = from.home_half_time;
  to.away_half_time = from.away_half_time;
  to.home_extra_time = from.home_extra_time;
  to.away_extra_time = from.away_extra_time;
  to.home_penalties = from.home_penalties;
  to.away_penalties = from.away_penalties;
  to.home_aggregate = from.home_aggregate;
  to.away_aggregate = from.away_aggregate;
  to.match_word = from.match_word;
}

}  // namespace

FIXTURE_RECORD fixture_to_record(const FIXTURE& fixture) {
  FIXTURE_RECORD record{};
  copy_fields(fixture, record);
  record.comp_link = fixture.comp ? 1 : 0;
  record.stadium_link = fixture.stadium ? 1 : 0;
  record.home_link = fixture.home ? 1 : 0;
  record.away_link = fixture.away ? 1 : 0;
  return record;
}

FIXTURE fixture_from_record(const FIXTURE_RECORD& record) {
  FIXTURE fixture;
  copy_fields(record, fixture);
  fixture.flags = 0;
  return fixture;
}

FIXTURE fixture_none() { return fixture_from_record(FIXTURE_RECORD{}); }

bool fixture_date_valid(const FIXTURE& fixture) {
  return fixture.day >= 0 && fixture.day <= 365 && fixture.time_slot <= 2;
}

bool fixture_relink(FIXTURE& fixture) {
  fixture.comp = nullptr;
  fixture.stadium = nullptr;
  fixture.home = nullptr;
  fixture.away = nullptr;
  auto inside = [](int32_t id, int32_t count) { return id >= 0 && id < count; };
  if (!inside(fixture.comp_id, db_comp_count) || !inside(fixture.home_id, db_club_count) ||
      !inside(fixture.away_id, db_club_count) ||
      (fixture.stadium_id != -1 && !inside(fixture.stadium_id, db_stadium_count))) {
    return false;
  }
  fixture.comp = &db_club_comps[fixture.comp_id];
  fixture.stadium = fixture.stadium_id == -1 ? nullptr : &db_stadiums[fixture.stadium_id];
  fixture.home = &db_clubs[fixture.home_id];
  fixture.away = &db_clubs[fixture.away_id];
  return true;
}
