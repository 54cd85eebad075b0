// One temporary player made from the runtime generator: his person record, his playing record
// copied from a real player who fits the position group, and his place in the side's squad.
#include "code/careers/virtual_player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "code/careers/virtual_staff.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/match/match_services.h"
#include "framework/game_entry.h"
#include "framework/random_peek.h"
#include "framework/utils.h"

namespace {

constexpr int COPIED_FROM = 30000;  // players drawn from the first of the table
constexpr int MOST_DRAWS = 1000;
constexpr int MODEL_DRAWS_AHEAD = 16;
constexpr int YOUTH_AGE = 17;
constexpr int DAYS = 365;
constexpr int CONTRACT_YEARS = 6;
constexpr int ABILITY_CUT = 30;
constexpr int ABILITY_CUT_SPAN = 41;
constexpr int ADAPTABILITY_SPAN = 10;
constexpr uint8_t PLAIN_ATTRIBUTE = 10;
// A made player copies a real player's playing record from his position ratings on: the fields
// before them (his id, squad number, abilities and reputations) are his own.
constexpr size_t COPIED_PART = offsetof(PLAYER, goalkeeper);

bool above(uint8_t rating) { return rating > 14; }

// Whether a real player's positions suit each position group, a test for each.
bool fits_goalkeeper(const PLAYER& p) { return p.goalkeeper == 20; }
bool fits_left_defender(const PLAYER& p) { return above(p.defender) && above(p.left_side); }
bool fits_right_defender(const PLAYER& p) { return above(p.defender) && above(p.right_side); }
bool fits_central_defender(const PLAYER& p) { return above(p.defender) && above(p.centre); }
bool fits_left_midfielder(const PLAYER& p) { return p.midfielder >= 15 && above(p.left_side); }
bool fits_central_midfielder(const PLAYER& p) { return p.midfielder >= 15 && above(p.centre); }
bool fits_right_midfielder(const PLAYER& p) { return p.midfielder >= 15 && above(p.right_side); }
bool fits_forward(const PLAYER& p) { return above(p.attacker); }

// The index of a real player who fits (`fits` one of the tests above), drawn again until one fits
// (the last draw after 1,000). The draws lie far apart in the table and most do not fit: the
// records of the next few draws are asked for from memory together (the generator looked ahead,
// not moved) before they are tested, and the generator is then moved past the draws tested.
template <bool (*FITS)(const PLAYER&)>
int32_t model_player_fitting() {
  const int32_t pool = std::min<int32_t>(db_player_count, COPIED_FROM);
  int32_t drawn = 0;
  if (pool <= 0) return drawn;
  for (int draw = 0; draw < MOST_DRAWS;) {
    int32_t ahead[MODEL_DRAWS_AHEAD];
    const int count = std::min(MODEL_DRAWS_AHEAD, MOST_DRAWS - draw);
    utils_runtime_peek(pool, ahead, count);
    for (int i = 0; i < count; ++i) {
      const PLAYER& p = db_players[ahead[i]];
      __builtin_prefetch(&p.goalkeeper);
      __builtin_prefetch(&p.centre);
    }
    // The peeked draws are the generator's next ones: it is moved past those taken.
    for (int i = 0; i < count; ++i) {
      drawn = ahead[i];
      if (FITS(db_players[drawn])) {
        utils_runtime_skip(i + 1);
        return drawn;
      }
    }
    utils_runtime_skip(count);
    draw += count;
  }
  return drawn;
}

// The index of a real player whose positions suit the position group.
int32_t model_player(int group) {
  switch (group) {
    case 0: return model_player_fitting<fits_goalkeeper>();
    case 1: return model_player_fitting<fits_left_defender>();
    case 2: return model_player_fitting<fits_right_defender>();
    case 3: return model_player_fitting<fits_central_defender>();
    case 4: return model_player_fitting<fits_left_midfielder>();
    case 5: return model_player_fitting<fits_central_midfielder>();
    case 6: return model_player_fitting<fits_right_midfielder>();
    default: return model_player_fitting<fits_forward>();
  }
}

int reputation_ability(const CLUB& side, bool national) {
  const int r = side.reputation;
  if (national) return r <= 5000 ? static_cast<int>(std::trunc(r * 0.052 - 150)) : r / 100 + 40;
  return r <= 5000 ? r / 25 - 100 : static_cast<int>(std::trunc(r * 0.016 + 20));
}

bool basque_club(const CLUB& side) {
  using namespace named_index;
  for (int32_t id : {ATHLETIC_CLUB_DE_BILBAO, C_D__ALAVES, REAL_SOCIEDAD_C_F_, ATHLETIC_CLUB_DE_BILBAO_B,
                     DEPORTIVO_ALAVES_B, REAL_SOCIEDAD_C_F__B})
    if (id >= 0 && side.id == id) return true;
  return false;
}

int16_t drawn_day() { return static_cast<int16_t>(utils_runtime_random(DAYS)); }

// The fields of the job a made player holds at his side: a national side's or a club's.
struct JOB_FIELDS {
  CLUB* STAFF::*side;
  int8_t STAFF::*job;
  DATE STAFF::*joined;
  DATE STAFF::*contract_end;
};
constexpr JOB_FIELDS NATIONAL_JOB{&STAFF::national_side, &STAFF::national_job, &STAFF::national_joined,
                                  &STAFF::national_contract_end};
constexpr JOB_FIELDS CLUB_JOB{&STAFF::club, &STAFF::club_job, &STAFF::club_joined, &STAFF::club_contract_end};

const JOB_FIELDS& job_fields(bool national) { return national ? NATIONAL_JOB : CLUB_JOB; }

// The date of the day of the year whose day 0 is given.
DATE on_day(DATE year_start, int16_t day_of_year) {
  year_start.day = day_of_year;
  return year_start;
}

// The first empty squad place at or after `from`; -1 when none.
int first_empty_place(const CLUB& side, int from) {
  for (int i = from; i < CLUB_SQUAD_PLACES; ++i)
    if (!side.squad[i]) return i;
  return -1;
}

// Whether the id is one of the spare records beyond a table of `count` records.
bool spare_record(int32_t id, int32_t count) {
  return static_cast<int64_t>(id) - count >= 0 && static_cast<int64_t>(id) - count < DB_RESERVE_RECORDS;
}

}  // namespace

// The years of the dates a made player gets, from the three-year period of the year he is made in:
// he joined in the year before it and his contract ends six years after its start, and he is born
// 17 years before its start and the years older drawn for him (the day 0 of each, the drawn day put
// in); and the age he is from his birthday in that year, by the years older.
struct VIRTUAL_YEAR_DATES {
  int year = -1;  // the year they are for; -1 none yet
  DATE joined;
  DATE end;
  DATE birth[VIRTUAL_OLDER_SPAN];
  int16_t birthday_age[VIRTUAL_OLDER_SPAN] = {};
};

namespace {

// The dates of the year, worked out when the year is not the one last asked for: every fill of a
// day asks for the same year.
const VIRTUAL_YEAR_DATES& year_dates(int year) {
  static VIRTUAL_YEAR_DATES kept;
  if (kept.year == year) return kept;
  const int y = year / 3 * 3;
  kept.year = year;
  kept.joined = DATE::from_day_of_year(0, y - 1);
  kept.end = DATE::from_day_of_year(0, y + CONTRACT_YEARS);
  for (int older = 0; older < VIRTUAL_OLDER_SPAN; ++older) {
    kept.birth[older] = DATE::from_day_of_year(0, y - YOUTH_AGE - older);
    kept.birthday_age[older] = static_cast<int16_t>(year - kept.birth[older].year);
  }
  return kept;
}

}  // namespace

VIRTUAL_DRAWS virtual_player_draws(const CLUB& side, int group, bool young, bool second_string) {
  VIRTUAL_DRAWS d;
  d.first_name = nation_random_first_name(side.nation);
  d.second_name = nation_random_second_name(side.nation);
  d.older = static_cast<uint8_t>(young ? 0 : utils_runtime_random(VIRTUAL_OLDER_SPAN));
  d.birth_day = drawn_day();
  d.joined_day = drawn_day();
  d.end_day = drawn_day();
  d.adaptability = static_cast<uint8_t>(1 + utils_runtime_random(ADAPTABILITY_SPAN));
  d.model = model_player(group);
  if (young) d.young_cut = static_cast<uint8_t>(ABILITY_CUT + utils_runtime_random(ABILITY_CUT_SPAN));
  if (second_string) d.second_cut = static_cast<uint8_t>(ABILITY_CUT + utils_runtime_random(ABILITY_CUT_SPAN));
  return d;
}

void virtual_player_prefetch(const VIRTUAL_DRAWS& d) {
  if (d.model < 0 || d.model >= db_player_count) return;
  // The part copied lies in one cache line or two; the record's first line is one only when the part
  // starts in it.
  const char* record = reinterpret_cast<const char*>(&db_players[d.model]);
  __builtin_prefetch(record + COPIED_PART);
  __builtin_prefetch(record + sizeof(PLAYER) - 1);
}

VIRTUAL_MAKER::VIRTUAL_MAKER(CLUB* side, bool young, int first_number)
    : side_(side),
      young_(young),
      next_number_(first_number),
      national_(club_is_national_side(side)),
      second_nation_(basque_club(*side) && named_index::PAYS_BASQUE >= 0 ? &db_nations[named_index::PAYS_BASQUE]
                                                                          : nullptr),
      ability_(reputation_ability(*side, national_)),
      numbered_(match_services.uses_squad_numbers(side)),
      joined_(job_fields(national_).joined),
      contract_end_(job_fields(national_).contract_end),
      today_(current_date.day),
      years_(&year_dates(current_date.year)) {
  STAFF& s = shared_[0];
  s.common_name = db_common_name_count > 0 ? &db_common_names[0] : nullptr;
  s.nation = side->nation;
  s.second_nation = second_nation_;
  const JOB_FIELDS& job = job_fields(national_);
  s.*job.side = side;
  s.*job.job = JOB_PLAYER;
  s.wage = side->reputation / 5;
  s.ambition = s.determination = s.loyalty = s.pressure = s.professionalism = s.field_92 = s.temperament = PLAIN_ATTRIBUTE;
  s.record_state = RECORD_PLAYER;
  shared_[1] = s;
  staff_set_flags(&shared_[0], national_ ? SQUAD_NATIONAL : SQUAD_FIRST_TEAM);
  staff_set_flags(&shared_[1], national_ ? SQUAD_SECOND_NATIONAL : SQUAD_RESERVES);
}

bool VIRTUAL_MAKER::make(const VIRTUAL_DRAWS& d, int32_t staff_id, int32_t player_id, bool second_string) {
  const int place = first_empty_place(*side_, next_place_);
  if (place < 0 || !spare_record(staff_id, db_staff_count) || !spare_record(player_id, db_player_count) ||
      db_player_count <= 0 || d.model < 0 || d.model >= db_player_count)
    return false;
  STAFF& s = db_staff[staff_id];
  PLAYER& p = db_players[player_id];
  s = shared_[second_string ? 1 : 0];
  s.id = staff_id;
  s.first_name = d.first_name;
  s.second_name = d.second_name;
  const VIRTUAL_YEAR_DATES& years = *years_;
  s.birth_date = on_day(years.birth[d.older], d.birth_day);
  s.*joined_ = on_day(years.joined, d.joined_day);
  s.*contract_end_ = on_day(years.end, d.end_day);
  // His age as staff_age gives it: a year less until his birthday.
  s.age = static_cast<int8_t>(years.birthday_age[d.older] - (d.birth_day > today_ ? 1 : 0));
  s.adaptability = d.adaptability;
  s.player = &p;
  std::memcpy(reinterpret_cast<char*>(&p) + COPIED_PART, reinterpret_cast<const char*>(&db_players[d.model]) + COPIED_PART,
              sizeof(PLAYER) - COPIED_PART);
  p.id = player_id;
  // A made player has some ability, however modest his side.
  const int ability = ability_ - (young_ ? d.young_cut : 0) - (second_string ? d.second_cut : 0);
  p.current_ability = p.potential_ability = static_cast<int16_t>(std::max(ability, 1));
  p.home_reputation = p.current_reputation = p.world_reputation = 0;
  p.squad_number = static_cast<int8_t>(numbered_ ? next_number_ : 0);
  ++next_number_;
  side_->squad[place] = &s;
  next_place_ = place + 1;
  return true;
}
