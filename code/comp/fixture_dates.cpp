// The fixture calendar's side stores and helpers: the time slot of a match day, the neighbour
// categories, the first and last fixture years of each club, and the queue of moved cup legs.
#include "code/comp/fixture_dates.h"

#include <cstring>
#include <memory>
#include <new>

#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/round_codes.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/game/saved_entry.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/game_entry.h"

namespace {

constexpr int SUNDAY = 6;
constexpr int SATURDAY = 5;
constexpr int FIRST_GAME_YEAR = 2001;
constexpr char CLUB_DATES_FILE[] = "club_dates.tmp";
constexpr char LEGS_FILE[] = "check_fixture_legs.tmp";

std::unique_ptr<uint16_t[]> club_dates;
int32_t club_dates_count = 0;

uint16_t* club_value(const CLUB* club) {
  if (!club || !club_dates || club->id < 0 || club->id >= club_dates_count) return nullptr;
  return &club_dates[club->id];
}

void note_club(const CLUB* club, int year) {
  uint16_t* value = club_value(club);
  if (!value) return;
  if (*value > 1) {
    if (year == FIRST_GAME_YEAR) *value &= static_cast<uint16_t>(~1u);
    if (year > *value / 2) *value = static_cast<uint16_t>(year * 2 + (*value & 1));
    return;
  }
  *value = static_cast<uint16_t>(year * 2 + (year != FIRST_GAME_YEAR ? 1 : 0));
}

bool in_table(int32_t id, int32_t count) { return id >= 0 && id < count; }

}  // namespace

BYTE_LIST fixture_legs_queue;

bool fix_nation_is(const NATION* nation, int32_t index) { return nation && index >= 0 && nation->id == index; }

uint8_t fixture_time_slot(const CLUB_COMP* comp, int weekday) {
  using namespace named_index;
  const NATION* nation = comp ? comp->nation : nullptr;
  const bool sunday_only = fix_nation_is(nation, HOLLAND) || fix_nation_is(nation, REPUBLIC_OF_IRELAND) ||
                           fix_nation_is(nation, BELGIUM) || fix_nation_is(nation, FRANCE);
  if (weekday == SUNDAY || (weekday == SATURDAY && !sunday_only)) return TIME_SLOT_AFTERNOON;
  return TIME_SLOT_EVENING;
}

int neighbour_nation_category(const CLUB* club) {
  using namespace named_index;
  if (!club || !db_nations) return NO_CATEGORY;
  int32_t other = fix_nation_is(club->nation, ENGLAND) ? WALES : fix_nation_is(club->nation, WALES) ? ENGLAND : -1;
  if (!in_table(other, db_nation_count)) return NO_CATEGORY;
  int category = key_nation_category_of_nation(&db_nations[other]);
  return category >= 0 ? category : NO_CATEGORY;
}

// ---- Club dates ----

void club_dates_note(const FIXTURE& fixture) {
  note_club(fixture.home, fixture.year);
  note_club(fixture.away, fixture.year);
}

int club_first_fixture_year(const CLUB* club) {
  const uint16_t* value = club_value(club);
  return value && (*value & 1) ? FIRST_GAME_YEAR + 1 : FIRST_GAME_YEAR;
}

int club_last_fixture_year(const CLUB* club) {
  const uint16_t* value = club_value(club);
  return value && *value > 1 ? *value / 2 : current_date.year;
}

int club_dates_load() {
  if (club_dates) {
    ERROR_REPORT();
    return 0;
  }
  const int32_t count = db_club_count > 0 ? db_club_count : 0;
  club_dates.reset(new (std::nothrow) uint16_t[static_cast<size_t>(count) + 1]());
  if (!club_dates) {
    ERROR_REPORT();
    return 0;
  }
  club_dates_count = count;
  std::vector<uint8_t> bytes;
  switch (fix_file_read(CLUB_DATES_FILE, &bytes, int64_t{2} * count)) {
    case FIX_FILE_READ::MISSING:
      saved_working_file_failed(CLUB_DATES_FILE, "fixture calendar");
      return 1;
    case FIX_FILE_READ::READ:
      if (bytes.size() == size_t{2} * count) {
        std::memcpy(club_dates.get(), bytes.data(), bytes.size());
        return 1;
      }
      [[fallthrough]];
    case FIX_FILE_READ::FAILED:
      break;
  }
  ERROR_REPORT();
  return 0;
}

int club_dates_save() {
  if (!club_dates) {
    ERROR_REPORT();
    return 0;
  }
  std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(club_dates.get()),
                             reinterpret_cast<const uint8_t*>(club_dates.get() + club_dates_count));
  if (fix_file_write(CLUB_DATES_FILE, bytes)) return 1;
  ERROR_REPORT();
  return 0;
}

void club_dates_free() {
  club_dates.reset();
  club_dates_count = 0;
}

bool club_dates_exist() { return club_dates != nullptr; }

// ---- The legs queue ----

void fixture_legs_note(const FIXTURE& fixture) {
  int leg = comp_round_leg(fixture.round_code);
  if (leg != 3 && leg != 4) return;
  FIXTURE_LEG_RECORD record{fixture.comp_id, static_cast<int8_t>(fixture.stage_index), fixture.round_index,
                            fixture.home_id, fixture.away_id};
  if (!fixture_legs_queue.append(&record, sizeof record)) ERROR_REPORT();
}

namespace {

bool leg_record_valid(const FIXTURE_LEG_RECORD& record) {
  return in_table(record.comp_id, db_comp_count) && in_table(record.home_id, db_club_count) &&
         in_table(record.away_id, db_club_count);
}

// The queue from the file's bytes; false for a damaged file.
bool read_legs(const std::vector<uint8_t>& bytes) {
  int16_t count = 0;
  if (bytes.size() < sizeof count) return false;
  std::memcpy(&count, bytes.data(), sizeof count);
  if (count < 0 || bytes.size() != sizeof count + size_t{sizeof(FIXTURE_LEG_RECORD)} * count) return false;
  for (int i = 0; i < count; ++i) {
    FIXTURE_LEG_RECORD record;
    std::memcpy(&record, bytes.data() + sizeof count + sizeof record * i, sizeof record);
    if (!leg_record_valid(record) || !fixture_legs_queue.append(&record, sizeof record)) return false;
  }
  return true;
}

}  // namespace

int fixture_legs_load() {
  fixture_legs_queue.clear();
  std::vector<uint8_t> bytes;
  constexpr int64_t largest = 2 + 32767 * int64_t{sizeof(FIXTURE_LEG_RECORD)};
  FIX_FILE_READ read = fix_file_read(LEGS_FILE, &bytes, largest);
  if (read == FIX_FILE_READ::MISSING) return 1;
  if (read == FIX_FILE_READ::READ && read_legs(bytes)) return 1;
  fixture_legs_queue.clear();
  ERROR_REPORT();
  return 0;
}

int fixture_legs_save() {
  if (fixture_legs_queue.count == 0) {
    if (fix_file_remove(LEGS_FILE)) return 1;
    ERROR_REPORT();
    return 0;
  }
  std::vector<uint8_t> bytes;
  fix_put(&bytes, fixture_legs_queue.count);
  for (BYTE_LIST_NODE* node = fixture_legs_queue.head; node; node = node->next)
    fix_put(&bytes, *reinterpret_cast<const FIXTURE_LEG_RECORD*>(node->data));
  if (fix_file_write(LEGS_FILE, bytes)) return 1;
  ERROR_REPORT();
  return 0;
}
