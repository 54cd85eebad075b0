// The event logs of stored matches ("human events1.tmp" and the three others of the working
// folder), which travel in saved games, read back by a match record's reference and written on.
// Oracles: a refused reference leaves the handler's list as it was; an accepted one gives 1..700
// events whose ids, players and sides the texts can use, and every report text expands; a write
// into a log whose head is damaged leaves the file as it was, and a match written is read back the
// same.
//
// Input: the 13-byte reference, one byte (bit 0 the pair's second file, bit 1 the human pair),
// then the bytes of that log file.
#include <cstdio>
#include <cstring>
#include <string>

#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string temp_folder;
MATCH_RECORD* record = nullptr;

std::string log_path(uint8_t which) { return temp_folder + "/" + fuzz::event_log_name(which); }

// A match of three events, the list a reader starts from.
void fill_list(MATCH_EVENT_HANDLER& h) {
  for (int i = 0; i < 3; ++i) h.list[i] = {static_cast<int16_t>(8100 + i), 0, 5, 1, 0, 2, 1, i, -1};
  h.list_count = 3;
}

bool same_list(const MATCH_EVENT_HANDLER& a, const MATCH_EVENT_HANDLER& b) {
  return a.list_count == b.list_count &&
         std::memcmp(a.list, b.list, sizeof(MATCH_EVENT) * static_cast<size_t>(a.list_count > 0 ? a.list_count : 0)) == 0;
}

void check_events(MATCH_EVENT_HANDLER& h) {
  FUZZ_CHECK(h.list_count >= 1 && h.list_count <= MATCH_EVENT_LIST);
  for (int i = 0; i < h.list_count; ++i) {
    MATCH_EVENT& e = h.list[i];
    FUZZ_CHECK(e.id >= MATCH_EVENT_FIRST && e.id <= MATCH_EVENT_LAST);
    FUZZ_CHECK(e.player >= -1 && e.player < MATCH_RECORD_PLAYERS && e.second_player >= -1 &&
               e.second_player < MATCH_RECORD_PLAYERS);
    FUZZ_CHECK(e.side >= 0 && e.side <= 1 && e.second_side >= -1 && e.second_side <= 1);
    for (int part = -1; part < 3; ++part) MATCH_EVENT_HANDLER::report_text(&e, record, 0, part);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_event_logs");
  temp_folder = fuzz::scratch_path("work");
  fuzz::load_plain_events(fuzz::scratch_path("event_data"));
  record = new MATCH_RECORD{};
  std::memset(record, 0xFF, sizeof *record);  // no clubs, referee or players to name
  record->teams[0].kit = 1;
  record->teams[1].kit = 2;
  fuzz::free_at_exit([](void* p) { delete static_cast<MATCH_RECORD*>(p); }, record);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    EVENT_LOG_REF reference{};
    uint8_t head[sizeof reference];
    for (uint8_t& b : head) b = in.byte();
    std::memcpy(&reference, head, sizeof reference);
    const uint8_t which = in.byte() & 3;
    const std::string file = in.rest();
    for (uint8_t w = 0; w < 4; ++w) std::remove(log_path(w).c_str());
    fuzz::write_file(log_path(which), file);

    MATCH_EVENT_HANDLER handler(0);
    MATCH_EVENT_HANDLER before(0);
    fill_list(handler);
    fill_list(before);
    if (handler.read_event_log(&reference)) {
      check_events(handler);
    } else {
      FUZZ_CHECK(same_list(handler, before));
    }

    const uint8_t human = which >> 1;
    EVENT_LOG_REF written{};
    if (handler.write_event_log(&written, human)) {
      MATCH_EVENT_HANDLER reader(0);
      FUZZ_CHECK(reader.read_event_log(&written));
      FUZZ_CHECK(same_list(reader, handler));
    } else {
      FUZZ_CHECK(fuzz::read_file(log_path(which)) == file);
    }
  });
  return 0;
}
