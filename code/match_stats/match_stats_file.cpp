// The store's archive entry "match_stats.dat" (capacity, index entries, the four write positions,
// the capacity again, the event-log generation) and the store as a game module.
#include <cstring>
#include <new>
#include <vector>

#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news_services.h"
#include "code/comp/fixture.h"
#include "code/game/saved_entry.h"
#include "framework/date.h"
#include "framework/message_box.h"

namespace {
constexpr const char* ENTRY_NAME = "match_stats.dat";
constexpr size_t ENTRY_BYTES_MAX = 4 + sizeof(MATCH_STORE_INDEX_ENTRY) * MATCH_STORE_LARGE + 4 * 6;
}  // namespace

int MATCH_STATS::save_to_disk(const char* archive) const {
  if (!archive || !index_) {
    ERROR_REPORT();
    return 0;
  }
  ENTRY_OUT out;
  out.put_int(capacity_);
  out.put(index_, sizeof(MATCH_STORE_INDEX_ENTRY) * static_cast<size_t>(capacity_));
  out.put(write_positions_, sizeof write_positions_);
  out.put_int(capacity_);
  out.put_int(event_log_generation_);
  if (!saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();  // the save reports its failure
    return 0;
  }
  return 1;
}

int MATCH_STATS::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  if (!archive || !saved_entry_read(archive, ENTRY_NAME, ENTRY_BYTES_MAX, bytes)) {
    ERROR_REPORT();
    return 0;
  }
  ENTRY_IN in{bytes.data(), bytes.size()};
  int32_t capacity = 0, again = 0, generation = 0, positions[MATCH_STORE_QUARTERS] = {};
  const size_t index_bytes = sizeof(MATCH_STORE_INDEX_ENTRY) * MATCH_STORE_LARGE;
  if (!in.take_int(capacity) || !match_stats_capacity_valid(capacity)) {
    ERROR_REPORT();
    return 0;
  }
  auto* index = new (std::nothrow) MATCH_STORE_INDEX_ENTRY[capacity]();
  const size_t wanted = sizeof(MATCH_STORE_INDEX_ENTRY) * static_cast<size_t>(capacity);
  const bool read = index && wanted <= index_bytes && in.take(index, wanted) && in.take(positions, sizeof positions) &&
                    in.take_int(again) && in.take_int(generation) && in.left == 0;
  if (!read || again != capacity || generation < 0 || !positions_inside(positions, capacity) ||
      !matches_file_fits(capacity)) {
    delete[] index;
    ERROR_REPORT();
    return 0;
  }
  free_index();
  index_ = index;
  capacity_ = capacity;
  std::memcpy(write_positions_, positions, sizeof positions);
  event_log_generation_ = generation;
  return 1;
}

int32_t match_stats_option_capacity() {
  const uint32_t flags = current_game_config ? current_game_config->flags : 0;
  return (flags & option_matches_5000) ? MATCH_STORE_SMALL : (flags & option_matches_20000) ? MATCH_STORE_LARGE
                                                                                           : MATCH_STORE_MEDIUM;
}

namespace {
bool hook_get_fixture(int32_t slot) {
  FIXTURE fixture;
  return match_stats_data && match_stats_data->get_fixture(slot, &fixture) != 0;
}

bool news_match_is_fixture(int32_t slot, int32_t club, int32_t opponent, const DATE& date) {
  return match_stats_data && match_stats_data->match_is_fixture(slot, club, opponent, date.day, date.year);
}
}  // namespace

bool match_stats_create(const char* archive) {
  match_stats_free();
  // A loaded game's capacity replaces the one asked for.
  match_stats_data = new MATCH_STATS(archive, archive ? MATCH_STORE_MEDIUM : match_stats_option_capacity());
  if (!match_stats_data->ready()) {
    match_stats_free();
    return false;
  }
  game_hooks.match_stats_get_fixture = hook_get_fixture;
  news_services.match_is_fixture = news_match_is_fixture;
  return true;
}

int match_stats_save(const char* archive) { return match_stats_data ? match_stats_data->save_to_disk(archive) : 1; }

void match_stats_free() {
  delete match_stats_data;
  match_stats_data = nullptr;
  game_hooks.match_stats_get_fixture = [](int32_t) { return false; };
  news_services.match_is_fixture = nullptr;
}
