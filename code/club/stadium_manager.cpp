// The stadium manager's state: the neutral-venue bookings, the host list and its orders, the daily
// step with England's national stadium, and the working file Stadium.tmp.
#include "code/club/stadium_manager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

STADIUM_MANAGER* current_stadium_manager = nullptr;
int32_t closed_english_stadium = -1;

namespace {

constexpr int32_t GROWTH = 30;
constexpr int SWEEP_DAYS = 30;
constexpr int REOPEN_DAY = 1;
constexpr int REOPEN_MONTH = 6;  // July
constexpr int REOPEN_YEAR = 2003;
constexpr int CLOSED_BEFORE_YEAR = 2003;
constexpr int32_t REOPENED_CAPACITY = 90000;
constexpr int32_t LEAST_PLAYED_HOST = 5000;
constexpr const char* NEVER_HOST = "City of Manchester Stadium";
constexpr size_t HOST_BYTES = 16;
// No sound Stadium.tmp is larger: every ground a host and far more bookings than a game makes.
constexpr size_t LARGEST_FILE = size_t{64} << 20;

bool booking_before(const STADIUM_BOOKING& a, const STADIUM_BOOKING& b) {
  if (a.date != b.date) return a.date < b.date;
  return a.stadium_id < b.stadium_id;
}

// Capacity for the orders: a missing ground comes after every real one.
int64_t capacity_of(const HOST_STADIUM& h) { return h.stadium ? h.stadium->capacity : INT64_MIN; }

bool host_before(int8_t order, const HOST_STADIUM& a, const HOST_STADIUM& b) {
  if (order == HOSTS_BY_NATION && a.nation_id != b.nation_id) return a.nation_id < b.nation_id;
  if (order == HOSTS_BY_CONTINENT && a.continent_id != b.continent_id) return a.continent_id < b.continent_id;
  return capacity_of(a) > capacity_of(b);
}

// What the lookups of an order rely on: the nation or continent groups in order. Within a group the
// capacities may have changed since the list was sorted (grounds grow and shrink), so a saved list
// is not held to them.
bool group_before(int8_t order, const HOST_STADIUM& a, const HOST_STADIUM& b) {
  if (order == HOSTS_BY_NATION) return a.nation_id < b.nation_id;
  if (order == HOSTS_BY_CONTINENT) return a.continent_id < b.continent_id;
  return false;
}

bool in_table(int32_t id, int32_t count) { return id >= 0 && id < count; }
bool id_or_none(int32_t id, int32_t count) { return id == -1 || in_table(id, count); }

NATION* england() {
  return in_table(named_index::ENGLAND, db_nation_count) ? &db_nations[named_index::ENGLAND] : nullptr;
}

// The bytes of Stadium.tmp, taken from the front.
struct READER {
  const uint8_t* at;
  size_t left;
  template <class T>
  bool take(T& out) {
    if (left < sizeof out) return false;
    std::memcpy(&out, at, sizeof out);
    at += sizeof out;
    left -= sizeof out;
    return true;
  }
};

template <class T>
void put(std::vector<uint8_t>& bytes, const T& value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof value);
}

}  // namespace

STADIUM_MANAGER::STADIUM_MANAGER() {
  closed_english_stadium = -1;
  if (load()) return;
  saved_working_file_failed(STADIUM_FILE_NAME, "stadiums");
  for (int32_t c = 0; c < db_club_count; ++c)
    if (club_is_second_national_side(&db_clubs[c])) db_clubs[c].stadium = nullptr;
  build_host_list();
}

void STADIUM_MANAGER::build_host_list() {
  hosts_.clear();
  host_capacity_ = GROWTH;
  for (int32_t i = 0; i < db_stadium_count; ++i) {
    STADIUM& s = db_stadiums[i];
    const NATION* nation = s.city ? s.city->nation : nullptr;
    if (!nation || !nation->continent || std::strcmp(s.name, NEVER_HOST) == 0) continue;
    if ((nation->flags & 3) && s.capacity < LEAST_PLAYED_HOST) continue;
    if (static_cast<int32_t>(hosts_.size()) == host_capacity_) host_capacity_ += GROWTH;
    hosts_.push_back({nation->id, nation->continent->id, nation->national_stadium == &s ? 1 : 0, &s});
  }
  host_order_ = 0;
  sort_hosts(HOSTS_BY_NATION);
}

void STADIUM_MANAGER::sort_hosts(int8_t order) {
  if (host_order_ == order) return;
  std::stable_sort(hosts_.begin(), hosts_.end(),
                   [order](const HOST_STADIUM& a, const HOST_STADIUM& b) { return host_before(order, a, b); });
  host_order_ = order;
}

size_t STADIUM_MANAGER::first_host_of(int8_t order, int32_t id) {
  sort_hosts(order);
  const auto found = std::partition_point(hosts_.begin(), hosts_.end(), [order, id](const HOST_STADIUM& h) {
    return (order == HOSTS_BY_NATION ? h.nation_id : h.continent_id) < id;
  });
  return static_cast<size_t>(found - hosts_.begin());
}

bool STADIUM_MANAGER::is_free(const STADIUM* stadium, const DATE& date) const {
  if (!stadium) return true;
  const STADIUM_BOOKING key{stadium->id, date};
  return !std::binary_search(bookings_.begin(), bookings_.end(), key, booking_before);
}

bool STADIUM_MANAGER::book(const STADIUM* stadium, const DATE& date) {
  if (!stadium) {
    ERROR_REPORT();
    return false;
  }
  if (static_cast<int32_t>(bookings_.size()) >= booking_capacity_) booking_capacity_ += GROWTH;
  const STADIUM_BOOKING entry{stadium->id, date};
  bookings_.insert(std::upper_bound(bookings_.begin(), bookings_.end(), entry, booking_before), entry);
  return true;
}

void STADIUM_MANAGER::sweep_bookings() {
  const DATE today = current_date;
  const auto first_kept = std::find_if(bookings_.begin(), bookings_.end(),
                                       [&today](const STADIUM_BOOKING& b) { return !(b.date < today); });
  bookings_.erase(bookings_.begin(), first_kept);
}

void STADIUM_MANAGER::process_day(const DATE& date) {
  if (date.day == 0) build_host_list();
  NATION* home_of_england = england();
  CLUB* side = home_of_england ? nation_national_side(home_of_england) : nullptr;
  if (date.year < CLOSED_BEFORE_YEAR && home_of_england && home_of_england->national_stadium) {
    closed_english_stadium = home_of_england->national_stadium->id;
    home_of_england->national_stadium = nullptr;
    if (side) side->stadium = nullptr;
  }
  if (date == DATE::from_day_month_year(REOPEN_DAY, REOPEN_MONTH, REOPEN_YEAR) &&
      in_table(closed_english_stadium, db_stadium_count) && home_of_england) {
    STADIUM& stadium = db_stadiums[closed_english_stadium];
    home_of_england->national_stadium = &stadium;
    if (side) side->stadium = &stadium;
    stadium.capacity = stadium.seated_capacity = REOPENED_CAPACITY;
    closed_english_stadium = -1;
  }
  if (date.day % SWEEP_DAYS == 0 && !bookings_.empty()) sweep_bookings();
}

// ---- Stadium.tmp ----

std::vector<uint8_t> STADIUM_MANAGER::save_bytes() const {
  std::vector<uint8_t> bytes;
  put(bytes, booking_capacity_);
  put(bytes, static_cast<int32_t>(bookings_.size()));
  for (const STADIUM_BOOKING& b : bookings_) put(bytes, b);
  put(bytes, host_capacity_);
  put(bytes, static_cast<int32_t>(hosts_.size()));
  put(bytes, host_order_);
  for (const HOST_STADIUM& h : hosts_) {
    put(bytes, h.nation_id);
    put(bytes, h.continent_id);
    put(bytes, h.national);
    put(bytes, h.stadium ? h.stadium->id : int32_t{-1});
  }
  put(bytes, closed_english_stadium);
  return bytes;
}

bool STADIUM_MANAGER::load_bytes(const uint8_t* data, size_t size) {
  READER in{data, size};
  int32_t booking_capacity = 0, booking_count = 0, host_capacity = 0, host_count = 0;
  if (!in.take(booking_capacity) || !in.take(booking_count) || booking_count < 0 || booking_capacity < booking_count ||
      in.left / sizeof(STADIUM_BOOKING) < static_cast<size_t>(booking_count))
    return false;
  std::vector<STADIUM_BOOKING> bookings(static_cast<size_t>(booking_count));
  for (STADIUM_BOOKING& b : bookings)
    if (!in.take(b) || !in_table(b.stadium_id, db_stadium_count) || b.date.day < 0 || b.date.day > 365) return false;
  if (!std::is_sorted(bookings.begin(), bookings.end(), booking_before)) return false;
  int8_t order = 0;
  if (!in.take(host_capacity) || !in.take(host_count) || !in.take(order) || host_count < 0 ||
      host_capacity < host_count || order < HOSTS_BY_NATION || order > HOSTS_BY_CAPACITY ||
      in.left / HOST_BYTES < static_cast<size_t>(host_count))
    return false;
  std::vector<HOST_STADIUM> hosts(static_cast<size_t>(host_count));
  for (HOST_STADIUM& h : hosts) {
    int32_t stadium_id = -1;
    if (!in.take(h.nation_id) || !in.take(h.continent_id) || !in.take(h.national) || !in.take(stadium_id)) return false;
    if (!id_or_none(h.nation_id, db_nation_count) || !id_or_none(h.continent_id, db_continent_count) ||
        (h.national != 0 && h.national != 1) || !id_or_none(stadium_id, db_stadium_count))
      return false;
    h.stadium = stadium_id >= 0 ? &db_stadiums[stadium_id] : nullptr;
  }
  if (!std::is_sorted(hosts.begin(), hosts.end(),
                      [order](const HOST_STADIUM& a, const HOST_STADIUM& b) { return group_before(order, a, b); }))
    return false;
  int32_t closed = -1;
  const bool has_closed = save_version_magnitude() >= STADIUM_CLOSED_ID_VERSION;
  if (has_closed && (!in.take(closed) || !id_or_none(closed, db_stadium_count))) return false;
  if (in.left != 0 && (has_closed || in.left != sizeof closed)) return false;
  bookings_.swap(bookings);
  hosts_.swap(hosts);
  booking_capacity_ = booking_capacity;
  host_capacity_ = host_capacity;
  host_order_ = order;
  closed_english_stadium = closed;
  return true;
}

bool STADIUM_MANAGER::load() {
  const std::string path = platform::resolve_case(utils_make_path("KZ3_TEMP", STADIUM_FILE_NAME));
  if (!platform::path_exists(path)) return false;  // a new game has none
  const int64_t size = platform::file_size(path);
  std::FILE* file = size >= 0 && static_cast<uint64_t>(size) <= LARGEST_FILE ? std::fopen(path.c_str(), "rb") : nullptr;
  std::vector<uint8_t> bytes(file ? static_cast<size_t>(size) : 0);
  const bool read = file && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::ferror(file) == 0;
  if (file) std::fclose(file);
  if (!read || !load_bytes(bytes.data(), bytes.size())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

int STADIUM_MANAGER::save() const {
  const std::vector<uint8_t> bytes = save_bytes();
  if (!platform::write_file_atomically(utils_make_path("KZ3_TEMP", STADIUM_FILE_NAME), bytes.data(), bytes.size())) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}
