// Training schedule files (`.tsh`). Oracles: a refused file leaves the schedule exactly as it was
// and the file filter refuses it too; a loaded one holds only sound fields (known intensities and
// type, a terminated name, known position bits, list settings the training screen can use), keeps
// its number, and saves to a file that loads back to the same schedule and saves to the same bytes.
//
// Input: the file's bytes.
#include <cstring>
#include <string>

#include "code/training/training_schedule.h"
#include "code/training/training_view.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

std::string path(const char* name) { return folder + "/" + name; }

bool fields_sound(const TRAINING_SCHEDULE& s) {
  for (uint8_t value : s.intensity)
    if (value != TRAINING_NONE && value != TRAINING_LIGHT && value != TRAINING_MEDIUM && value != TRAINING_INTENSIVE)
      return false;
  return std::memchr(s.name, 0, sizeof s.name) && (s.type <= TRAINING_TYPE_OWN || s.type == TRAINING_TYPE_OVERVIEW) &&
         (s.position_flags & ~(TRAINING_POSITION_BITS | TRAINING_SIDE_BITS)) == 0 &&
         std::memchr(s.file_name(), 0, TRAINING_FILE_NAME_BYTES);
}

// The list settings the training screen reads from a loaded file: known bits and values only.
bool view_sound(const TRAINING_VIEW& v) {
  const int32_t sort_keys = TRAINING_SORT_STATUS | TRAINING_SORT_NAME | TRAINING_SORT_POSITION | TRAINING_SORT_VALUE |
                            TRAINING_SORT_ATTRIBUTE | TRAINING_SORT_AGE | TRAINING_SORT_FORM | TRAINING_SORT_MORALE |
                            TRAINING_SORT_CONDITION;
  const bool attribute = v.sort_attribute == TRAINING_NO_ATTRIBUTE || (v.sort_attribute >= 1 && v.sort_attribute <= 31);
  return (v.view & ~(TRAINING_VIEW_KINDS | TRAINING_GROUPS | sort_keys)) == 0 && attribute &&
         (v.descending == 0 || v.descending == 1) && v.scroll_row >= 0 &&
         (v.filter & TRAINING_FILTER_POSITIONS) && (v.filter & TRAINING_FILTER_SIDES) &&
         (v.filter & ~(TRAINING_FILTER_POSITIONS | TRAINING_FILTER_SIDES)) == 0;
}

bool same(const TRAINING_SCHEDULE& a, const TRAINING_SCHEDULE& b) {
  return a.number == b.number && std::memcmp(a.intensity, b.intensity, sizeof a.intensity) == 0 &&
         std::memcmp(a.name, b.name, sizeof a.name) == 0 && a.type == b.type && a.position_flags == b.position_flags &&
         std::memcmp(a.view, b.view, sizeof a.view) == 0 && std::memcmp(a.header, b.header, sizeof a.header) == 0 &&
         a.unchanged == b.unchanged && a.stored == b.stored;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_training_schedule");
  folder = fuzz::scratch_path("training_schedule");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path("input.tsh"), std::string(reinterpret_cast<const char*>(data), size));
    TRAINING_SCHEDULE schedule;
    schedule.init(4, TRAINING_TYPE_TACTICS);
    schedule.set_default_name();
    schedule.set_intensity(TRAINING_FITNESS, TRAINING_LIGHT);
    const TRAINING_SCHEDULE before = schedule;
    const int filter = training_schedule_check_file(path("input.tsh").c_str());
    if (!schedule.load_file(path("input.tsh").c_str())) {
      FUZZ_CHECK(same(schedule, before));
      FUZZ_CHECK(filter == 2);
      return;
    }
    FUZZ_CHECK(filter == 1);
    FUZZ_CHECK(schedule.number == 4 && schedule.unchanged == 1 && schedule.stored == 1);
    FUZZ_CHECK(fields_sound(schedule));
    FUZZ_CHECK(view_sound(TRAINING_VIEW::of(schedule)));
    FUZZ_CHECK(schedule.save_file(path("first.tsh").c_str()) == 1);
    const std::string first = fuzz::read_file(path("first.tsh"));
    TRAINING_SCHEDULE again;
    again.init(4, TRAINING_TYPE_NO_TRAINING);
    FUZZ_CHECK(again.load_file(path("first.tsh").c_str()) == 1);
    FUZZ_CHECK(same(again, schedule));
    FUZZ_CHECK(again.save_file(path("second.tsh").c_str()) == 1);
    // The header's name field holds the name the schedule was stored as before: all else is equal.
    const std::string second = fuzz::read_file(path("second.tsh"));
    FUZZ_CHECK(second.substr(0, 5) == first.substr(0, 5) && second.substr(104) == first.substr(104));
  });
  return 0;
}
