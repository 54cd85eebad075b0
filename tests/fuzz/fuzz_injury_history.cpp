// injury_history.tmp, the working file of every player's injury history, as a saved game brings
// it back, with a player's chain starting and ending where the input says. Oracles: his history
// reads as a list of whole records or not at all (a loop or an offset outside the file is refused),
// each entry's match line is written without a fault, and an injury that ends afterwards is added
// without a fault.
//
// Input: the chain's first and last offsets (32-bit little-endian each), then the file's bytes.
#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/file_llist.h"
#include "tests/fuzz/support/fuzz_fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_injury_history");
  fuzz::fitness_world();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::HISTORY_INPUT input = fuzz::history_input(data, size);
  const int32_t first = input.first, last = input.last;
  const std::string& file = input.file;
  fuzz::run(fuzz::FATAL::finding, [&] {
    INJURY_MANAGER& m = *injury_manager;
    fuzz::write_file(m.history()->path(), file);
    STAFF* player = &db_staff[fuzz::FITNESS_HISTORY_PLAYER];
    FITNESS_RECORD& r = *m.record(player->id);
    r.history_first = first;
    r.history_last = last;
    BYTE_LIST* history = m.get_injury_history(player);
    const int before = history ? history->count : 0;
    FUZZ_CHECK(static_cast<size_t>(before) * (INJURY_HISTORY_BYTES + 4) <= file.size());
    for (BYTE_LIST_NODE* node = history ? history->head : nullptr; node; node = node->next) {
      FUZZ_CHECK(node->length == INJURY_HISTORY_BYTES);
      INJURY_RECORD entry{};
      std::memcpy(static_cast<void*>(&entry), node->data, INJURY_HISTORY_BYTES);
      COMP_TEXT text;
      injury_history_match_text(entry, text);
    }
    delete history;
    if (m.add_injury(5, player, INJURY_REQUEST{}) >= 0) m.end_injury(player, false);
    BYTE_LIST* after = m.get_injury_history(player);
    // A sound chain grows by the record; a damaged one may refuse it (an error box) or read as
    // whatever its links now say, but never as part of a record.
    FUZZ_CHECK(!after || static_cast<size_t>(after->count) * (INJURY_HISTORY_BYTES + 4) <= fuzz::read_file(m.history()->path()).size());
    delete after;
    r.history_first = r.history_last = -1;
  });
  return 0;
}
