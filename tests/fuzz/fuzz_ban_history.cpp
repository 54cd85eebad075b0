// ban_history.tmp, the working file of every player's served and expired bans, as a saved game
// brings it back, with a player's chain starting and ending where the input says. Oracles: his
// history reads as a list of whole 20-byte bans or not at all (a loop or an offset outside the file
// is refused), and a ban he serves afterwards is added without a fault.
//
// Input: the chain's first and last offsets (32-bit little-endian each), then the file's bytes.
#include <string>

#include "code/fitness/discipline_manager.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/fuzz/support/fuzz_fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_ban_history");
  fuzz::fitness_world();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::HISTORY_INPUT input = fuzz::history_input(data, size);
  const int32_t first = input.first, last = input.last;
  const std::string& file = input.file;
  fuzz::run(fuzz::FATAL::finding, [&] {
    DISCIPLINE_MANAGER& m = *discipline_manager;
    fuzz::write_file(m.history()->path(), file);
    const int32_t player = fuzz::FITNESS_HISTORY_PLAYER;
    m.set_history(player, first, last);
    BYTE_LIST* history = m.get_ban_history(player);
    const int before = history ? history->count : 0;
    FUZZ_CHECK(static_cast<size_t>(before) * (sizeof(BAN_RECORD) + 4) <= file.size());
    for (BYTE_LIST_NODE* node = history ? history->head : nullptr; node; node = node->next)
      FUZZ_CHECK(node->length == static_cast<int16_t>(sizeof(BAN_RECORD)));
    delete history;
    BAN_RECORD ban;
    ban.matches = 1;
    ban.days = MATCH_BAN;
    ban.start = current_date;
    ban.bodies[0] = test::ENGLISH_BODY;
    if (m.add_ban(player, ban)) m.update_body_ban(player, test::ENGLISH_BODY, true);
    BYTE_LIST* after = m.get_ban_history(player);
    // A sound chain grows by the record; a damaged one may refuse it (an error box) or read as
    // whatever its links now say, but never as part of a record.
    FUZZ_CHECK(!after || static_cast<size_t>(after->count) * (sizeof(BAN_RECORD) + 4) <= fuzz::read_file(m.history()->path()).size());
    delete after;
    m.set_history(player, -1, -1);
  });
  return 0;
}
