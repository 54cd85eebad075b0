// The saved entry "player stats.dat": the rows, the index records, the rating averages, the free
// row count and the language list, each count and link checked before the store takes them; and
// the conversion of an old save's 27-byte history rows into today's.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "code/careers/chain_bytes.h"
#include "code/careers/player_stats.h"
#include "code/database/db_tables.h"
#include "code/game/save.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"
#include "platform/files.h"

// The entry taken apart and checked as a whole before the store changes.
struct PLAYER_STATS_FILE {
  int32_t row_capacity = 0;
  platform::HUGE_PAGE_VECTOR<STAT_ROW> rows;
  platform::HUGE_PAGE_VECTOR<PLAYER_STATS_INDEX> index;
  double averages[4] = {};
  int32_t free_rows = 0;
  std::vector<LANGUAGE_SKILL> languages;
  int32_t language_count = 0;
  bool languages_sorted = true;

  // Reads the entry's bytes; false when a count or a link is out of range or bytes are missing
  // or left over (`what` then names the fault).
  bool read(const std::vector<uint8_t>& bytes, bool old_layout, const char*& what);
  bool check_index(int64_t chain_file_bytes, int32_t node_bytes, const char*& what) const;
  bool check_languages(const char*& what);
  static void write(const PLAYER_STATS& stats, ENTRY_OUT& out);
};

namespace {
constexpr int FIRST_LANGUAGE = 1;
constexpr int LAST_LANGUAGE = 64;
constexpr int TOP_LEVEL = 10;

bool take_count(ENTRY_IN& in, int32_t& value) { return in.take_int(value) && value >= 0; }

bool chain_offset_ok(int32_t offset, int64_t file_bytes, int32_t node_bytes) {
  return offset == -1 || (offset >= 0 && offset % node_bytes == 0 && offset + int64_t{node_bytes} <= file_bytes);
}

// The most bytes an entry for this database can hold: every player with all six rows and room to
// spare, and every person with every language.
size_t largest_entry() {
  const size_t players = static_cast<size_t>(std::max(db_player_count, 0)) + DB_RESERVE_RECORDS;
  const size_t people = static_cast<size_t>(std::max(db_staff_count, 0)) + DB_RESERVE_RECORDS;
  return 64 + players * (8 * sizeof(STAT_ROW) + sizeof(PLAYER_STATS_INDEX)) + people * (LAST_LANGUAGE + 1) * sizeof(LANGUAGE_SKILL);
}

bool entry_exists(const char* archive) {
  ZIP_HANDLE* entry = zopen(archive, PLAYER_STATS_ENTRY, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return false;
  zclose(&entry);
  return true;
}

// An old 27-byte history row widened: the 16 bytes of statistics it kept, the rest zero.
HISTORY_ROW widened(const uint8_t* old) {
  HISTORY_ROW row{};
  std::memcpy(&row.season, old, 2);
  std::memcpy(&row.club_id, old + 2, 4);
  std::memcpy(&row.stats, old + 6, STAT_ROW_OLD_BYTES);
  std::memcpy(&row.fee, old + 22, 4);
  row.flags = old[26];
  return row;
}
}  // namespace

bool PLAYER_STATS_FILE::read(const std::vector<uint8_t>& bytes, bool old_layout, const char*& what) {
  ENTRY_IN in{bytes.data(), bytes.size()};
  int32_t row_count = 0, player_count = 0, language_capacity = 0;
  what = "PLAYER_STATS::load_from_disk() : bad row counts";
  if (!take_count(in, row_capacity) || !take_count(in, row_count) || row_count > row_capacity) return false;
  const size_t row_bytes = old_layout ? STAT_ROW_OLD_BYTES : sizeof(STAT_ROW);
  if (in.left < row_bytes * static_cast<size_t>(row_count)) return false;
  rows.assign(static_cast<size_t>(row_count), STAT_ROW{});
  for (STAT_ROW& row : rows) in.take(&row, row_bytes);
  what = "PLAYER_STATS::load_from_disk() : the player count differs from the database";
  if (!take_count(in, player_count) || player_count != std::max(db_player_count, 0)) return false;
  index.resize(static_cast<size_t>(player_count));
  what = "PLAYER_STATS::load_from_disk() : short entry";
  if (player_count > 0 && !in.take(index.data(), sizeof(PLAYER_STATS_INDEX) * index.size())) return false;
  if (!in.take(averages, sizeof averages)) return false;
  what = "PLAYER_STATS::load_from_disk() : bad rating averages";
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(averages[i]) || (i % 2 == 1 && averages[i] <= 0)) return false;
  what = "PLAYER_STATS::load_from_disk() : bad free row count";
  if (!take_count(in, free_rows) || free_rows > row_count) return false;
  what = "PLAYER_STATS::load_from_disk() : bad language counts";
  if (!take_count(in, language_capacity) || language_capacity == 0 || !take_count(in, language_count) ||
      language_count > language_capacity || in.left != sizeof(LANGUAGE_SKILL) * static_cast<size_t>(language_capacity))
    return false;
  languages.resize(static_cast<size_t>(language_capacity));
  in.take(languages.data(), in.left);
  return true;
}

bool PLAYER_STATS_FILE::check_index(int64_t chain_file_bytes, int32_t node_bytes, const char*& what) const {
  // Each row belongs to one player at most, and never to a player while it is free.
  std::vector<uint8_t> taken(rows.size(), 0);
  for (const PLAYER_STATS_INDEX& entry : index) {
    what = "PLAYER_STATS::load_from_disk() : bad row number";
    for (int scope = 0; scope < STAT_SCOPES; ++scope) {
      const int32_t row = entry.rows[scope];
      if (row == -1) continue;
      if (row < 0 || row >= static_cast<int32_t>(rows.size()) || taken[static_cast<size_t>(row)]) return false;
      if (rows[static_cast<size_t>(row)].rating_sum == -1) return false;
      taken[static_cast<size_t>(row)] = 1;
    }
    what = "PLAYER_STATS::load_from_disk() : bad history chain offset";
    const int32_t first = entry.chain_first, last = entry.chain_last;
    if (!chain_offset_ok(first, chain_file_bytes, node_bytes) || !chain_offset_ok(last, chain_file_bytes, node_bytes) ||
        (first == -1 && last != -1))
      return false;
  }
  return true;
}

bool PLAYER_STATS_FILE::check_languages(const char*& what) {
  what = "PLAYER_STATS::load_from_disk() : bad language entry";
  for (int32_t i = 0; i < language_count; ++i) {
    const LANGUAGE_SKILL& e = languages[static_cast<size_t>(i)];
    if (e.staff_id < 0 || e.staff_id >= db_staff_count || e.language < FIRST_LANGUAGE || e.language > LAST_LANGUAGE ||
        e.level > TOP_LEVEL)
      return false;
    if (i > 0) {
      const LANGUAGE_SKILL& p = languages[static_cast<size_t>(i - 1)];
      if (p.staff_id > e.staff_id || (p.staff_id == e.staff_id && p.language >= e.language)) languages_sorted = false;
    }
  }
  return true;
}

void PLAYER_STATS_FILE::write(const PLAYER_STATS& stats, ENTRY_OUT& out) {
  out.put_int(stats.row_capacity_);
  out.put_int(stats.row_count());
  if (!stats.rows_.empty()) out.put(stats.rows_.data(), sizeof(STAT_ROW) * stats.rows_.size());
  out.put_int(stats.index_count());
  if (!stats.index_.empty()) out.put(stats.index_.data(), sizeof(PLAYER_STATS_INDEX) * stats.index_.size());
  const double averages[4] = {stats.full_sum_, stats.full_count_, stats.quick_sum_, stats.quick_count_};
  out.put(averages, sizeof averages);
  out.put_int(stats.free_rows_);
  out.put_int(static_cast<int32_t>(stats.languages_.size()));
  out.put_int(stats.language_count_);
  out.put(stats.languages_.data(), sizeof(LANGUAGE_SKILL) * stats.languages_.size());
}

int PLAYER_STATS::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  PLAYER_STATS_FILE::write(*this, out);
  if (!archive || !saved_entry_write(archive, PLAYER_STATS_ENTRY, out.bytes)) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

int PLAYER_STATS::load_from_disk(const char* archive) {
  if (!archive || !entry_exists(archive)) return 0;
  const bool old_layout = save_version_magnitude() <= PLAYER_STATS_OLD_LAYOUT_VERSION;
  const int32_t old_node = HISTORY_ROW_OLD_BYTES + 4, node = static_cast<int32_t>(sizeof(HISTORY_ROW)) + 4;
  std::vector<uint8_t> bytes;
  PLAYER_STATS_FILE file;
  const char* what = "PLAYER_STATS::load_from_disk() : unreadable entry";
  const int64_t chain_bytes = std::max<int64_t>(platform::file_size(history_->path()), 0);
  if (!saved_entry_read(archive, PLAYER_STATS_ENTRY, largest_entry(), bytes) || !file.read(bytes, old_layout, what) ||
      !file.check_index(chain_bytes, old_layout ? old_node : node, what) || !file.check_languages(what)) {
    game_load_refused(__FILE__, __LINE__, what);
    return -1;
  }
  if (old_layout && !convert_old_history(file.index)) {
    game_load_refused(__FILE__, __LINE__, "PLAYER_STATS::load_from_disk() : the old history could not be converted");
    return -1;
  }
  row_capacity_ = file.row_capacity;
  rows_ = std::move(file.rows);
  index_ = std::move(file.index);
  hold_row_memory();
  full_sum_ = file.averages[0];
  full_count_ = file.averages[1];
  quick_sum_ = file.averages[2];
  quick_count_ = file.averages[3];
  free_rows_ = file.free_rows;
  first_maybe_free_ = 0;
  mark_free_rows();
  languages_ = std::move(file.languages);
  language_count_ = file.language_count;
  languages_sorted_ = file.languages_sorted;
  index_languages();
  forget_chains();
  digests_.reset(index_.size(), false);
  return 1;
}

// Every chain of the old 27-byte rows read and written again with today's rows into a new file,
// which then takes the old one's place; the index records take the new offsets. False when a chain
// cannot be read (its box said so) or the new file cannot be written; nothing changes then.
bool PLAYER_STATS::convert_old_history(platform::HUGE_PAGE_VECTOR<PLAYER_STATS_INDEX>& index) {
  FILE_LLIST old_file(history_->path(), HISTORY_ROW_OLD_BYTES);
  CHAIN_BYTES chains(history_->path());
  platform::HUGE_PAGE_VECTOR<PLAYER_STATS_INDEX> converted = index;
  for (PLAYER_STATS_INDEX& entry : converted) {
    std::vector<HISTORY_ROW> records;
    if (entry.chain_last != -1) {
      BYTE_LIST* nodes = old_file.get_nodes(entry.chain_first, entry.chain_last);
      if (!nodes) return false;
      for (BYTE_LIST_NODE* n = nodes->head; n; n = n->next) records.push_back(widened(n->data));
      delete nodes;
    }
    int32_t first = -1, last = -1;
    chains.add(records, &first, &last);
    entry.chain_first = first;
    entry.chain_last = last;
  }
  if (!chains.write()) return false;
  index = std::move(converted);
  return true;
}
