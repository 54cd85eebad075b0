// The year files of the calendar: "fixtures_<year>.tmp" in the working folder holds an int32
// count, then the 79-byte records of the year, day 0 to 365, within a day category 0 upward,
// within a category the time slots 0, 1 and 2, each list in its order.
#include <cstring>
#include <vector>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man.h"
#include "code/comp/fix_man_internal.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture_record.h"
#include "code/game/saved_entry.h"

namespace {

// Years before this one have no file.
constexpr int FIRST_FILE_YEAR = 1980;
// The largest year file read: far beyond any world's year of fixtures.
constexpr int64_t LARGEST_FILE = int64_t{64} << 20;

}  // namespace

int FIX_MAN::save_year(int flag) {
  if (!built()) {
    ERROR_REPORT();
    return 0;
  }
  std::vector<uint8_t> bytes(sizeof(int32_t), 0);
  int32_t count = 0;
  for (int day = 0; day < FIX_MAN_DAYS; ++day)
    for (int category = 0; category < category_count_; ++category)
      for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
        for (BYTE_LIST_NODE* node = list_at(day, slot, category)->head; node; node = node->next) {
          fix_put(&bytes, fixture_to_record(*reinterpret_cast<const FIXTURE*>(node->data)));
          ++count;
        }
  std::memcpy(bytes.data(), &count, sizeof count);
  // An empty year has no file, except the one a save packs: a loaded game then knows that a
  // missing file was lost.
  if (count == 0 && !flag ? !fix_file_remove(file_name_) : !fix_file_write(file_name_, bytes)) {
    ERROR_REPORT();
    return 0;
  }
  if (!flag || !primary_) return 1;
  if (other_ && !other_->save_year(0)) return 0;
  const int dates = club_dates_save();
  const int legs = fixture_legs_save();
  return dates && legs;
}

int FIX_MAN::load_year() {
  if (year_ < FIRST_FILE_YEAR || !built()) return 1;
  std::vector<uint8_t> bytes;
  FIX_FILE_READ read = fix_file_read(file_name_, &bytes, LARGEST_FILE);
  if (read == FIX_FILE_READ::MISSING) {
    if (primary_) saved_working_file_failed(file_name_, "fixture calendar");
    return 1;
  }
  if (read == FIX_FILE_READ::READ && parse_year_file(bytes.data(), bytes.size())) return 1;
  clear_lists();
  ERROR_REPORT();
  return 0;
}

// Every record must name an existing competition and both clubs, the file's year, and a day, time
// slot and category inside the lists; the first that does not refuses the file.
bool FIX_MAN::parse_year_file(const uint8_t* bytes, size_t size) {
  int32_t count = 0;
  if (size < sizeof count) return false;
  std::memcpy(&count, bytes, sizeof count);
  if (count < 0 || size != sizeof count + sizeof(FIXTURE_RECORD) * static_cast<size_t>(count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    FIXTURE_RECORD record;
    std::memcpy(&record, bytes + sizeof count + sizeof record * static_cast<size_t>(i), sizeof record);
    FIXTURE fixture = fixture_from_record(record);
    // The calendar files every fixture in the year of its own date.
    if (!fixture_relink(fixture) || fixture.year != year_) return false;
    BYTE_LIST* list = list_at(fixture.day, fixture.time_slot, comp_fixture_slot_category(nullptr, &fixture));
    if (!list || list->count == INT16_MAX || !list->append(&fixture, sizeof fixture)) return false;
  }
  return true;
}
