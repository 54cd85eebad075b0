// The statistics store itself: building it for a new game, the rows and index records, removing a
// player, the last five ratings and the counters, and the history chains through their cache.
#include "code/careers/player_stats.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/system.h"

PLAYER_STATS* player_stats_data = nullptr;

namespace {
constexpr int32_t ROWS_AT_START = 100;
constexpr int32_t ROW_GROWTH = 100;
// The memory held for rows from the start, a few a player, so that the table rarely moves while
// it grows: a move copies every row into memory touched for the first time, which is slow to
// hand out (a full world moves it 17 times in the set-up and once more in a season).
constexpr size_t ROWS_HELD_A_PLAYER = 3;
constexpr int32_t LANGUAGES_AT_START = 100;
// The chains are kept in memory, each read from the working file once (an open and a seek per
// row), until they hold this many rows (43 MB); the cache then starts again. Every player of a full
// world fits, whose careers the daily people update keeps asking for.
constexpr size_t CACHED_ROWS = 1000000;
constexpr int NO_RATING_FORM = 27;
constexpr float NO_LAST_RATING = 6.5f;

// The rating of a place 0 (oldest) to 4 (newest) among the last five.
int rating_at(const PLAYER_STATS_INDEX& entry, int place) {
  switch (place) {
    case 0: return entry.ratings[0] & 0x0F;
    case 1: return entry.ratings[0] >> 4;
    case 2: return entry.ratings[1] & 0x0F;
    case 3: return entry.ratings[1] >> 4;
    default: return entry.ratings[2] & 0x0F;
  }
}
}  // namespace

PLAYER_STATS::PLAYER_STATS()
    : history_(std::make_unique<FILE_LLIST>(utils_make_path("KZ3_TEMP", PLAYER_STATS_HISTORY_FILE),
                                            static_cast<int32_t>(sizeof(HISTORY_ROW)))) {
  // The list has room from the start, so that every saved entry holds a capacity the reader takes.
  languages_.assign(LANGUAGES_AT_START, LANGUAGE_SKILL{-1, 0, 0});
}

PLAYER_STATS::~PLAYER_STATS() = default;

void PLAYER_STATS::reset_history_file() {
  platform::remove_file(history_->path());
  forget_chains();
}

void PLAYER_STATS::start_new_game(bool import_history) {
  reset_history_file();
  rows_.clear();
  row_capacity_ = ROWS_AT_START;
  free_rows_ = 0;
  first_maybe_free_ = 0;
  free_marks_.clear();
  PLAYER_STATS_INDEX empty{};
  for (int scope = 0; scope < STAT_SCOPES; ++scope) empty.rows[scope] = -1;
  empty.chain_first = empty.chain_last = -1;
  index_.assign(static_cast<size_t>(db_players && db_player_count > 0 ? db_player_count : 0), empty);
  hold_row_memory();
  digests_.reset(index_.size(), true);
  full_sum_ = quick_sum_ = 680.0;
  full_count_ = quick_count_ = 100.0;
  seed_languages();
  if (import_history) import_real_history();
}

void PLAYER_STATS::hold_row_memory() {
  const size_t wanted = std::max(static_cast<size_t>(ROWS_AT_START), index_.size() * ROWS_HELD_A_PLAYER);
  try {
    if (rows_.capacity() < wanted) rows_.reserve(wanted);
  } catch (const std::bad_alloc&) {
    // Without the memory the table grows as rows are made.
  }
}

PLAYER_STATS_INDEX* PLAYER_STATS::index_of(const PLAYER* player) { return player ? index_at(player->id) : nullptr; }

const PLAYER_STATS_INDEX* PLAYER_STATS::index_of(const PLAYER* player) const {
  return player && player->id >= 0 && player->id < index_count() ? &index_[static_cast<size_t>(player->id)] : nullptr;
}

STAT_ROW* PLAYER_STATS::create_stats(const PLAYER* player, int scope) {
  PLAYER_STATS_INDEX* entry = index_of(player);
  if (!entry || scope < 1 || scope > STAT_SCOPES) {
    ERROR_REPORT();
    return nullptr;
  }
  if (STAT_ROW* row = row_of(*entry, scope)) return row;
  return new_row(*entry, scope);
}

STAT_ROW* PLAYER_STATS::new_row(PLAYER_STATS_INDEX& entry, int scope) {
  int32_t number = free_rows_ > 0 ? take_free_row() : -1;
  if (number < 0) {
    if (row_count() >= row_capacity_ && !grow_row_capacity()) return nullptr;
    number = row_count();
    rows_.push_back(STAT_ROW{});
  }
  rows_[static_cast<size_t>(number)] = STAT_ROW{};
  entry.rows[scope - 1] = number;
  return &rows_[static_cast<size_t>(number)];
}

namespace {
bool free_rows_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_FREE_ROWS");
  return on;
}
}  // namespace

int32_t PLAYER_STATS::take_free_row() {
  // The lowest free row; none lies below the first one not known to be in use. Every free row is
  // marked, so only the marked rows are read.
  const auto free = [this](int32_t r) { return rows_[static_cast<size_t>(r)].rating_sum == -1; };
  const int32_t number = free_marks_.lowest(first_maybe_free_, row_count(), free);
  if (free_rows_check_mode()) {
    int32_t plain = -1;
    for (int32_t r = first_maybe_free_; r < row_count() && plain < 0; ++r)
      if (free(r)) plain = r;
    if (plain != number) {
      error_report_detail(__FILE__, __LINE__, "the lowest marked free statistics row differs from the rows' own marks");
      fatal_exit();
    }
  }
  if (number >= 0) free_marks_.unmark(number);
  // A count with no free row behind it is spent: the row is appended instead.
  free_rows_ = number < 0 ? 0 : free_rows_ - 1;
  first_maybe_free_ = number < 0 ? row_count() : number + 1;
  return number;
}

void PLAYER_STATS::mark_free_rows() {
  free_marks_.clear();
  for (int32_t r = 0; r < row_count(); ++r)
    if (rows_[static_cast<size_t>(r)].rating_sum == -1) free_marks_.mark(r);
}

void PLAYER_STATS::mark_free_row(const STAT_ROW* row) { free_marks_.mark(static_cast<int32_t>(row - rows_.data())); }

bool PLAYER_STATS::grow_row_capacity() {
  try {
    // The capacity the entry records grows by 100 rows; the memory behind it grows by half
    // again, so that adding rows one by one does not copy the whole table every 100.
    const size_t wanted = static_cast<size_t>(row_capacity_) + ROW_GROWTH;
    if (rows_.capacity() < wanted) rows_.reserve(std::max(wanted, rows_.capacity() + rows_.capacity() / 2));
  } catch (const std::bad_alloc&) {
    debug_info_box("Memory Allocation Error",
                   "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a "
                   "lack of system memory, you can increase the amount of memory available by freeing up more "
                   "diskspace (for virtual memory), closing other active programs or upgrading your hardware.",
                   __FILE__, __LINE__, "PLAYER_STATS::create_stats() : Unable to allocate enough memory");
    return false;
  }
  row_capacity_ += ROW_GROWTH;
  return true;
}

bool PLAYER_STATS::remove_player(const PLAYER* player) {
  PLAYER_STATS_INDEX* entry = index_of(player);
  if (!entry) {
    ERROR_REPORT();
    return false;
  }
  for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
    if (STAT_ROW* row = row_of(*entry, scope)) {
      row->rating_sum = -1;
      ++free_rows_;
      const int32_t freed = entry->rows[scope - 1];
      free_marks_.mark(freed);
      first_maybe_free_ = std::min(first_maybe_free_, freed);
    }
    entry->rows[scope - 1] = -1;
  }
  entry->league_appearances = entry->league_goals = 0;
  std::memset(entry->ratings, 0, sizeof entry->ratings);
  int32_t first = entry->chain_first, last = entry->chain_last;
  history_->empty_chain(&first, &last);
  entry->chain_first = first;
  entry->chain_last = last;
  forget_chain(player->id);
  digests_.keep_empty(player->id);
  return true;
}

const STAT_ROW* PLAYER_STATS::get_stat_row(const PLAYER* player, int scope) const {
  if (scope < 1 || scope > STAT_SCOPES) {
    ERROR_REPORT();
    return nullptr;
  }
  const PLAYER_STATS_INDEX* entry = index_of(player);
  return entry ? row_of(*entry, scope) : nullptr;
}

int PLAYER_STATS::get_form(const PLAYER* player) const {
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  const PLAYER_STATS_INDEX* entry = index_of(player);
  int sum = 0;
  for (int place = 0; place < 5; ++place) {
    const int rating = entry ? rating_at(*entry, place) : 0;
    sum += rating ? 4 * rating : NO_RATING_FORM;
  }
  return sum / 4;
}

float PLAYER_STATS::get_last_rating(const PLAYER* player) const {
  const PLAYER_STATS_INDEX* entry = index_of(player);
  const int newest = entry ? rating_at(*entry, 4) : 0;
  return newest ? static_cast<float>(newest) : NO_LAST_RATING;
}

int PLAYER_STATS::get_career_counter(const PLAYER* player, int which) const {
  const PLAYER_STATS_INDEX* entry = index_of(player);
  if (which != 1 && which != 2) {
    ERROR_REPORT();
    return 0;
  }
  if (!entry) return 0;
  return which == 1 ? entry->league_appearances : entry->league_goals;
}

float PLAYER_STATS::mean_rating() const {
  return static_cast<float>((full_sum_ + quick_sum_) / (full_count_ + quick_count_));
}

float PLAYER_STATS::mode_mean_rating(int quick) const {
  return static_cast<float>(quick ? quick_sum_ / quick_count_ : full_sum_ / full_count_);
}

// ---- The history chains ----

const std::vector<HISTORY_ROW>* PLAYER_STATS::chain_of(PLAYER_STATS_INDEX& entry, int32_t player_id) {
  auto found = chain_cache_.find(player_id);
  if (found != chain_cache_.end()) return &found->second;
  std::vector<HISTORY_ROW> chain;
  if (entry.chain_last != -1) {
    BYTE_LIST* nodes = history_->get_nodes(entry.chain_first, entry.chain_last);
    if (!nodes) return nullptr;
    chain.reserve(static_cast<size_t>(nodes->count));
    for (BYTE_LIST_NODE* node = nodes->head; node; node = node->next) {
      HISTORY_ROW row;
      std::memcpy(&row, node->data, sizeof row);
      chain.push_back(row);
    }
    delete nodes;
  }
  if (cached_rows_ + chain.size() > CACHED_ROWS) forget_chains();
  cached_rows_ += chain.size();
  return &chain_cache_.emplace(player_id, std::move(chain)).first->second;
}

const std::vector<DIGEST_ROW>* PLAYER_STATS::digest_of(PLAYER_STATS_INDEX& entry, int32_t player_id) {
  if (const std::vector<DIGEST_ROW>* digest = digests_.of(player_id)) return digest;
  const std::vector<HISTORY_ROW>* chain = chain_of(entry, player_id);
  if (!chain) return nullptr;
  digests_.keep(player_id, *chain);
  return digests_.of(player_id);
}

void PLAYER_STATS::forget_chain(int32_t player_id) {
  const auto found = chain_cache_.find(player_id);
  if (found == chain_cache_.end()) return;
  cached_rows_ -= found->second.size();
  chain_cache_.erase(found);
}

void PLAYER_STATS::forget_chains() {
  chain_cache_.clear();
  cached_rows_ = 0;
}

bool PLAYER_STATS::append_chain(PLAYER_STATS_INDEX& entry, int32_t player_id,
                                std::span<const HISTORY_ROW> records) {
  if (records.empty()) return true;
  int32_t first = entry.chain_first, last = entry.chain_last;
  int done = 0;
  if (records.size() == 1) {
    done = history_->add_node(&first, &last, &records[0]);
  } else {
    BYTE_LIST list;
    for (const HISTORY_ROW& row : records) list.append(&row, sizeof row);
    done = history_->add_node(&first, &last, &list);
  }
  if (!done) return false;
  entry.chain_first = first;
  entry.chain_last = last;
  digests_.append(player_id, records);
  auto found = chain_cache_.find(player_id);
  if (found != chain_cache_.end()) {
    found->second.insert(found->second.end(), records.begin(), records.end());
    cached_rows_ += records.size();
  }
  return true;
}
