// Seeds of the careers' saved entries: awol.dat, dispute.dat, fine.dat, scout_manager.dat, retire.dat and player stats.dat (with
// its history chains) as a new game makes them and with an entry in every list, written by the
// game's own writers on the database tests' small world.
#include <string>
#include <vector>

#include <cstring>

#include "code/absences/awol_manager.h"
#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/disputes/dispute_manager.h"
#include "code/fines/fine_manager.h"
#include "code/scouts/scout_manager.h"
#include "code/retirements/player_regen.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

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

// fine.dat of a new game, and with an action, a club's count and a follow-up.
void make_fine_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  FINE_MANAGER manager(nullptr);
  writer.add("new-game", bytes_of(manager.save_bytes()));
  std::vector<uint8_t> bytes;
  put(bytes, std::vector<FINE_RECORD>{{1, 3, 0, current_date.add_days(14)}});
  std::vector<int8_t> counts(static_cast<size_t>(db_club_count), 0);
  counts[0] = 5;
  put(bytes, counts);
  put(bytes, std::vector<FINE_FOLLOW_UP>{{2, 1, FINE_WEAR_DOWN, current_date.add_days(3)}});
  writer.add("lists", bytes_of(bytes));
}

// scout_manager.dat of a new game, and with a request and a short-listed player.
void make_scouts_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  SCOUT_MANAGER manager(nullptr);
  writer.add("new-game", bytes_of(manager.save_bytes()));
  STAFF* human = &db_staff[db_staff_count - 1];
  manager.add_report(&db_staff[1], &db_clubs[0]);
  manager.add_to_shortlist(&db_staff[2], human);
  writer.add("request", bytes_of(manager.save_bytes()));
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

namespace {
// A few matches' figures, languages, closed spells and a removed player in the store.
void fill_statistics(PLAYER_STATS& stats) {
  for (int32_t s = 0; s < 40; ++s) {
    STAFF& person = db_staff[s];
    if (!person.player) continue;
    for (int scope : {SCOPE_LEAGUE, SCOPE_SENIOR_CLUB, s % 3 == 0 ? SCOPE_CUP : SCOPE_NON_COMPETITIVE}) {
      STAT_ROW* row = stats.create_stats(person.player, scope);
      row->appearances = static_cast<uint8_t>(5 + s % 7);
      row->goals = static_cast<uint8_t>(s % 4);
      row->rating_sum = static_cast<int16_t>(7 * row->appearances);
      row->passes_attempted = 200;
      row->passes_completed = 150;
      row->minutes = 90 * row->appearances;
    }
    if (s % 4 == 1) stats.close_club_spell(&person, s % 8 == 1 ? 250000 : -1, false, s % 8 == 5, 2, false);
    if (s % 6 == 2) stats.add_language(&person, 8 + s % 20, 3 + s % 8, true);
  }
  stats.remove_player(db_staff[10].player);
}

// The entry and its chains as an old save kept them: rows of 16 bytes and chains of 27-byte
// records (the statistics' first 16 bytes), the index records pointing into the old chain file.
std::string old_layout_input(PLAYER_STATS& stats, const std::string& entry, const std::string& folder) {
  const size_t rows_at = 8, row_count = static_cast<size_t>(stats.row_count());
  std::string old = entry.substr(0, rows_at);
  for (size_t r = 0; r < row_count; ++r) old += entry.substr(rows_at + sizeof(STAT_ROW) * r, STAT_ROW_OLD_BYTES);
  old += entry.substr(rows_at + sizeof(STAT_ROW) * row_count);
  const size_t index_at = rows_at + STAT_ROW_OLD_BYTES * row_count + 4;
  const std::string old_path = folder + "/old chains.tmp";
  FILE_LLIST old_chains(old_path.c_str(), HISTORY_ROW_OLD_BYTES);
  for (int32_t p = 0; p < db_player_count; ++p) {
    PLAYER_STATS_INDEX entry_of{};
    const size_t at = index_at + sizeof(PLAYER_STATS_INDEX) * static_cast<size_t>(p);
    std::memcpy(&entry_of, &old[at], sizeof entry_of);
    int32_t first = -1, last = -1;
    if (entry_of.chain_last != -1) {
      BYTE_LIST* nodes = stats.history_file().get_nodes(entry_of.chain_first, entry_of.chain_last);
      for (BYTE_LIST_NODE* n = nodes ? nodes->head : nullptr; n; n = n->next) {
        HISTORY_ROW row;
        std::memcpy(&row, n->data, sizeof row);
        uint8_t narrow[HISTORY_ROW_OLD_BYTES];
        std::memcpy(narrow, &row.season, 2);
        std::memcpy(narrow + 2, &row.club_id, 4);
        std::memcpy(narrow + 6, &row.stats, STAT_ROW_OLD_BYTES);
        std::memcpy(narrow + 22, &row.fee, 4);
        narrow[26] = row.flags;
        old_chains.add_node(&first, &last, narrow);
      }
      delete nodes;
    }
    std::memcpy(&old[at + 24], &first, 4);
    std::memcpy(&old[at + 28], &last, 4);
  }
  return player_stats_input(1, old, read_file(old_path));
}
}  // namespace

// player stats.dat of a new game without chains, of a played game with its chains, and the same
// in an old save's layout.
void make_player_stats_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  make_statistics_players();
  test::TempFolder folder;
  test::ScopedEnv temp("KZ3_TEMP", folder.path().c_str());
  utils_seed_random(5);
  PLAYER_STATS stats;
  stats.start_new_game(false);
  const std::string fresh = folder.file("fresh.sav");
  if (!stats.save_to_disk(fresh.c_str())) return writer.fail("player stats.dat could not be saved");
  writer.add("new-game", player_stats_input(0, test::archive_entry_bytes(fresh, PLAYER_STATS_ENTRY), ""));
  fill_statistics(stats);
  const std::string played = folder.file("played.sav");
  if (!stats.save_to_disk(played.c_str())) return writer.fail("player stats.dat could not be saved");
  const std::string entry = test::archive_entry_bytes(played, PLAYER_STATS_ENTRY);
  const std::string chains = read_file(utils_make_path("KZ3_TEMP", PLAYER_STATS_HISTORY_FILE));
  if (chains.empty()) return writer.fail("no history chains were written");
  writer.add("played", player_stats_input(0, entry, chains));
  writer.add("old-layout", old_layout_input(stats, entry, folder.path()));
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
