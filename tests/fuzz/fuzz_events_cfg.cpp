// The events file of the match commentary (events_eng.cfg), read when the language is set. A bad
// file ends the program on purpose, so fatal ends are counted, not findings. Oracles for a file
// that loads: every event has at least one variant, each with a live text; record counts lie in
// 0..11; every weight is positive and the total is their sum; sound names are plain names; a
// second reading gives the same configuration; a handler draws variants and walks its live view
// within the loaded variants.
//
// Input: one control byte (bit 0: the -verifysounds switch), then the file.
#include <cstdlib>
#include <string>

#include "code/match/match_events.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string data;

// Everything a reading leaves, as text, for comparing two readings.
std::string summary() {
  std::string all;
  for (const MATCH_EVENT_TYPE& type : match_event_types) {
    FUZZ_CHECK(type.variants != nullptr && type.variant_count >= 1);
    FUZZ_CHECK(type.record_count >= 0 && type.record_count <= MATCH_EVENT_MAX_RECORD);
    int32_t total = 0;
    all += std::to_string(type.priority) + "," + std::to_string(type.record_count) + "," +
           std::to_string(type.follow_on) + "," + std::to_string(type.clear) + ":";
    for (int i = 0; i < type.variant_count; ++i) {
      const MATCH_EVENT_TEXT& v = type.variants[i];
      FUZZ_CHECK(v.weight >= 1);
      FUZZ_CHECK(v.game_text != nullptr);
      FUZZ_CHECK(v.sound[0] == 0 || utils_is_plain_file_name(v.sound));
      total += v.weight;
      all += std::to_string(v.weight) + "/" + v.sound + "/" + v.game_text + "/" +
             (v.report_text ? v.report_text : "(none)") + ";";
    }
    FUZZ_CHECK(total == type.weight_total);
    all += "\n";
  }
  return all;
}

// A handler's events with variants drawn by weight, and the live view over them.
void play_some_events(const uint8_t* ids, size_t count) {
  MATCH_EVENT_HANDLER handler(0);
  handler.display_mode = 0;
  for (size_t i = 0; i < count && i < 64; ++i) {
    auto id = static_cast<int16_t>(MATCH_EVENT_FIRST + (ids[i] * 677 / 256));
    handler.add_event(id, nullptr, static_cast<int8_t>(i % 20), static_cast<int8_t>(i % 2), -1, -1,
                      0);
  }
  for (int shown = 0; shown < 200; ++shown) {
    MATCH_EVENT* event = handler.next_event_to_show(nullptr);
    if (!event) break;
    const MATCH_EVENT_TYPE* type = match_event_type(event->id);
    FUZZ_CHECK(type && event->variant >= 0 && event->variant < type->variant_count);
  }
  FUZZ_CHECK(handler.list_count <= MATCH_EVENT_LIST);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_events_cfg");
  data = fuzz::scratch_path("data");
  fuzz::fresh_folder(data);
  std::string sounds = fuzz::scratch_path("sounds");
  fuzz::fresh_folder(sounds);
  fuzz::write_file(sounds + "/cheer.wav", "RIFF");
  setenv("KZ3_DATA", data.c_str(), 1);
  setenv("KZ3_SOUNDS", sounds.c_str(), 1);
  utils_seed_random(11);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::INPUT in(bytes, size);
  command_line = (in.byte() & 1) ? "-verifysounds" : "";
  std::string file = in.rest();
  fuzz::write_file(data + "/events_eng.cfg", file);
  MATCH_EVENT_HANDLER::free_config();
  bool loaded = fuzz::run(fuzz::FATAL::counted, [] { MATCH_EVENT_HANDLER::read_config(); });
  if (loaded) {
    fuzz::run(fuzz::FATAL::finding, [&] {
      const std::string first = summary();
      MATCH_EVENT_HANDLER::free_config();
      MATCH_EVENT_HANDLER::read_config();
      FUZZ_CHECK(summary() == first);
      play_some_events(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    });
  }
  MATCH_EVENT_HANDLER::free_config();
  command_line.clear();
  return 0;
}
