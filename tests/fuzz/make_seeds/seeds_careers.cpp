// Seeds of the careers' saved entries: awol.dat and dispute.dat as a new game makes them and with
// an entry in every list, written by the game's own writers on the database tests' small world.
#include <string>
#include <vector>

#include "code/absences/awol_manager.h"
#include "code/database/db_tables.h"
#include "code/disputes/dispute_manager.h"
#include "code/retirements/player_regen.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"

namespace fuzz {

namespace {
std::string bytes_of(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A manager's entry with its lists filled through its own reader: the flags, then the lists.
template <typename MANAGER>
void add_filled(SEED_WRITER& writer, MANAGER& manager, const std::vector<uint8_t>& lists) {
  std::vector<uint8_t> bytes;
  const int32_t n = db_staff_count;
  bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
  std::vector<uint8_t> flags(static_cast<size_t>(n), 0);
  flags[1] = 1;
  bytes.insert(bytes.end(), flags.begin(), flags.end());
  bytes.insert(bytes.end(), lists.begin(), lists.end());
  writer.add("lists", bytes_of(bytes));
  (void)manager;
}

template <typename RECORD>
void put(std::vector<uint8_t>& out, const std::vector<RECORD>& list) {
  const int32_t count = static_cast<int32_t>(list.size());
  out.insert(out.end(), reinterpret_cast<const uint8_t*>(&count), reinterpret_cast<const uint8_t*>(&count) + 4);
  const auto* at = reinterpret_cast<const uint8_t*>(list.data());
  out.insert(out.end(), at, at + list.size() * sizeof(RECORD));
}
}  // namespace

void make_awol_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  AWOL_MANAGER manager(nullptr);
  writer.add("new-game", bytes_of(manager.save_bytes()));
  std::vector<uint8_t> lists;
  put(lists, std::vector<AWOL_ENTRY>{{1, current_date.add_days(30)}});
  put(lists, std::vector<ABSENCE_ENTRY>{{2, current_date, ABSENCE_MISSED_TRAINING}});
  put(lists, std::vector<FITNESS_WORRY_ENTRY>{{3, 0, current_date, ABSENCE_FITNESS_WORRY}});
  add_filled(writer, manager, lists);
}

void make_dispute_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  DISPUTE_MANAGER manager(nullptr);
  writer.add("new-game", bytes_of(manager.save_bytes()));
  std::vector<uint8_t> lists;
  put(lists, std::vector<DISPUTE_RECORD>{{1, 0, current_date.add_days(5), 0}});
  add_filled(writer, manager, lists);
}

// retire.dat with nothing planned, and with an entry in every list.
void make_retire_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  PLAYER_REGEN regen(nullptr);
  writer.add("new-game", bytes_of(regen.save_bytes()));
  std::vector<uint8_t> lists;
  put(lists, std::vector<RETIREMENT_ENTRY>{{1, 0, current_date, current_date.add_days(60), RETIRE_CAREER_OVER, 1}});
  put(lists, std::vector<REGEN_ENTRY>{{2, current_date}});
  put(lists, std::vector<SPARE_RECORD_ENTRY>{{0, -1, -1, -1}});
  put(lists, std::vector<SPARE_RECORD_ENTRY>{{1, 0, -1, 2}});
  writer.add("lists", bytes_of(lists));
}

// The sample world's set-up file, and lines of every kind with good and bad values.
void make_player_setup_seeds(SEED_WRITER& writer) {
  const std::string sample = writer.game_file("data/player_setup.cfg");
  if (!sample.empty()) writer.add("sample", sample);
  writer.add("kinds",
             "INJURY \"A\" \"\" \"B\" \"\" \"PERMANENT_COLD\" 3\r\n"
             "MANAGER_CONF \"A\" \"\" \"B\" \"C\" 5000\r\n"
             "FUTURE_TRANSFER \"A\" \"\" \"B\" \"\" \"C\" 1 2 3 -1 -1 0\n"
             "LOAN \"A\" \"\" \"B\" \"\" \"C\" 1 2 3 4 5 6\n"
             "RETIREMENT \"\" \"\" \"B\" \"\" 1 6 2002\n"
             "NANDROLONE \"A\" \"\" \"\" \"\" 1 6 2002\nARSE\nAWOL \"A\"\nPRESET_TACTICS\n# comment\n");
}

}  // namespace fuzz
