// The shortlists' block in transfer.dat: the target pairs, the candidate tables, the club states
// and each club's entries, with the layouts of older saves (a list of records after the pairs, 15
// candidate kinds, 25 entries of 36 bytes a club) converted on reading.
#include <algorithm>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/transfers/shortlists.h"

namespace {

constexpr size_t PAIR_BYTES = 8;
constexpr size_t CANDIDATE_BYTES = 12;
constexpr size_t CLUB_STATE_BYTES = 9;
constexpr size_t ENTRY_BYTES = 37;
constexpr int64_t LAST_WITH_OLD_RECORDS = 253973;
constexpr size_t OLD_RECORD_BYTES = 21;
constexpr int64_t LAST_WITH_15_KINDS = 253974;
constexpr int64_t FIRST_WITH_40_ENTRIES = 253975;
constexpr int OLD_CLUB_ENTRIES = 25;
constexpr size_t OLD_ENTRY_BYTES = 36;
constexpr uint8_t OLD_FLAG_BITS = 0x3F;

// Little-endian fields of a byte image, read and written at an offset.
template <typename T>
T get(const uint8_t* at, size_t offset) {
  T v;
  std::memcpy(&v, at + offset, sizeof v);
  return v;
}
template <typename T>
void set(uint8_t* at, size_t offset, T v) {
  std::memcpy(at + offset, &v, sizeof v);
}

void write_entry(const SHORTLIST_ENTRY& e, uint8_t* b) {
  set<int8_t>(b, 0, e.kind);
  set<int16_t>(b, 1, e.positions);
  set<int32_t>(b, 3, e.required_rating);
  set<int32_t>(b, 7, e.budget);
  set<int32_t>(b, 11, e.need_value);
  set<int32_t>(b, 15, e.target);
  set<int32_t>(b, 19, e.holder);
  set<int32_t>(b, 23, e.offer);
  set<DATE>(b, 27, e.retry_date);
  set<uint8_t>(b, 35, e.index);
  set<uint8_t>(b, 36, e.flags);
}

// The fields from the positions on; the kind byte stands before them in the current layout only.
void read_entry_tail(const uint8_t* b, SHORTLIST_ENTRY& e) {
  e.positions = get<int16_t>(b, 0);
  e.required_rating = get<int32_t>(b, 2);
  e.budget = get<int32_t>(b, 6);
  e.need_value = get<int32_t>(b, 10);
  e.target = get<int32_t>(b, 14);
  e.holder = get<int32_t>(b, 18);
  e.offer = get<int32_t>(b, 22);
  e.retry_date = get<DATE>(b, 26);
  e.index = get<uint8_t>(b, 34);
  e.flags = get<uint8_t>(b, 35);
}

bool valid_person(int32_t id) { return id >= 0 && id < db_staff_count; }
bool valid_club(int32_t id) { return id >= 0 && id < db_club_count; }

bool read_candidates(ENTRY_IN& in, std::vector<CANDIDATE>& table, int32_t count) {
  if (static_cast<uint64_t>(count) > in.left / CANDIDATE_BYTES) return false;
  table.resize(static_cast<size_t>(count));
  for (CANDIDATE& c : table) {
    uint8_t b[CANDIDATE_BYTES];
    if (!in.take(b, sizeof b)) return false;
    c = {get<int32_t>(b, 0), get<int32_t>(b, 4), get<int32_t>(b, 8)};
    if (!valid_person(c.person)) return false;
  }
  return true;
}

void write_candidates(ENTRY_OUT& out, const std::vector<CANDIDATE>& table) {
  for (const CANDIDATE& c : table) {
    out.put_int(c.person);
    out.put_int(c.nation);
    out.put_int(c.score);
  }
}

}  // namespace

bool SHORTLIST_MANAGER::load(ENTRY_IN& in) {
  const int64_t version = save_version_magnitude();
  int32_t pairs = 0;
  if (!in.take_int(pairs) || pairs < 0 || static_cast<uint64_t>(pairs) > in.left / PAIR_BYTES) return false;
  by_person_.resize(static_cast<size_t>(pairs));
  for (TARGET_PAIR& p : by_person_) {
    if (!in.take_int(p.person) || !in.take_int(p.club) || !valid_person(p.person) || !valid_club(p.club)) return false;
  }
  if (version <= LAST_WITH_OLD_RECORDS) {
    int32_t old = 0;
    if (!in.take_int(old) || old < 0 || static_cast<uint64_t>(old) > in.left / OLD_RECORD_BYTES) return false;
    in.at += static_cast<size_t>(old) * OLD_RECORD_BYTES;
    in.left -= static_cast<size_t>(old) * OLD_RECORD_BYTES;
  }
  const int kinds = version <= LAST_WITH_15_KINDS ? CANDIDATE_KINDS - 1 : CANDIDATE_KINDS;
  int32_t counts[CANDIDATE_KINDS] = {};
  for (int k = 0; k < kinds; ++k)
    if (!in.take_int(counts[k]) || counts[k] < 0 || counts[k] > db_staff_count) return false;
  int32_t capacity = 0;
  if (!in.take_int(capacity) || capacity < *std::max_element(counts, counts + CANDIDATE_KINDS)) return false;
  for (std::vector<CANDIDATE>* tables : {value_, availability_})
    for (int k = 0; k < CANDIDATE_KINDS; ++k)
      if (!read_candidates(in, tables[k], counts[k])) return false;
  // A table read is put in order (in case the file did not keep it so) when it is next read.
  for (int k = 0; k < CANDIDATE_KINDS; ++k) unordered_[0][k] = unordered_[1][k] = true;
  tables_renewed();
  if (!load_entries(in, version)) return false;
  // Both target tables sorted, each pair once.
  std::sort(by_person_.begin(), by_person_.end(), [](const TARGET_PAIR& a, const TARGET_PAIR& b) {
    return a.person != b.person ? a.person < b.person : a.club < b.club;
  });
  by_person_.erase(std::unique(by_person_.begin(), by_person_.end()), by_person_.end());
  by_club_ = by_person_;
  std::sort(by_club_.begin(), by_club_.end(), [](const TARGET_PAIR& a, const TARGET_PAIR& b) {
    return a.club != b.club ? a.club < b.club : a.person < b.person;
  });
  if (version < FIRST_WITH_40_ENTRIES) update_shortlists();
  if (version <= LAST_WITH_15_KINDS) rank_candidates();
  return true;
}

bool SHORTLIST_MANAGER::load_entries(ENTRY_IN& in, int64_t version) {
  allocate_club_states();
  const size_t clubs = states_.size();
  std::vector<uint8_t> states(CLUB_STATE_BYTES * clubs);
  if (!states.empty() && !in.take(states.data(), states.size())) return false;
  const bool old = version < FIRST_WITH_40_ENTRIES;
  for (size_t c = 0; c < clubs; ++c) {
    const uint8_t* b = &states[CLUB_STATE_BYTES * c];
    SHORTLIST_CLUB_STATE& s = states_[c];
    s.has_entries = get<int32_t>(b, 0) != 0;
    s.state = b[4];
    s.recorded_reputation = std::max(get<int16_t>(b, 5), db_clubs[c].reputation);
    s.formation = b[7];
    s.replan_days = b[8];
    if (!s.has_entries) continue;
    SHORTLIST_ENTRY* e = &entries_[c * SHORTLIST_ENTRIES];
    if (old) {
      uint8_t image[OLD_CLUB_ENTRIES * OLD_ENTRY_BYTES];
      if (!in.take(image, sizeof image)) return false;
      for (int i = 0; i < OLD_CLUB_ENTRIES; ++i) {
        read_entry_tail(image + i * OLD_ENTRY_BYTES, e[i]);
        e[i].kind = 11;
        e[i].flags = static_cast<uint8_t>((e[i].flags & OLD_FLAG_BITS) | (SHORTLIST_ENTRY{}.flags & ~OLD_FLAG_BITS));
      }
      continue;
    }
    uint8_t image[SHORTLIST_ENTRIES * ENTRY_BYTES];
    if (!in.take(image, sizeof image)) return false;
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
      e[i].kind = static_cast<int8_t>(image[i * ENTRY_BYTES]);
      read_entry_tail(image + i * ENTRY_BYTES + 1, e[i]);
    }
  }
  return true;
}

void SHORTLIST_MANAGER::save(ENTRY_OUT& out) const {
  order_tables();
  out.put_int(static_cast<int32_t>(by_person_.size()));
  for (const TARGET_PAIR& p : by_person_) {
    out.put_int(p.person);
    out.put_int(p.club);
  }
  int32_t capacity = 0;
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    out.put_int(static_cast<int32_t>(value_[k].size()));
    capacity = std::max(capacity, static_cast<int32_t>(value_[k].size()));
  }
  out.put_int(capacity);
  for (const std::vector<CANDIDATE>* tables : {value_, availability_})
    for (int k = 0; k < CANDIDATE_KINDS; ++k) write_candidates(out, tables[k]);
  // A market never set up writes every club without entries.
  const size_t clubs = static_cast<size_t>(std::max(db_club_count, 0));
  for (size_t c = 0; c < clubs; ++c) {
    uint8_t b[CLUB_STATE_BYTES] = {};
    if (c < states_.size()) {
      const SHORTLIST_CLUB_STATE& s = states_[c];
      set<int32_t>(b, 0, s.has_entries ? 1 : 0);
      b[4] = s.state;
      // Written as a load would raise it: at least the club's reputation now.
      set<int16_t>(b, 5, std::max(s.recorded_reputation, db_clubs[c].reputation));
      b[7] = s.formation;
      b[8] = s.replan_days;
    }
    out.put(b, sizeof b);
  }
  for (size_t c = 0; c < std::min(clubs, states_.size()); ++c) {
    if (!states_[c].has_entries) continue;
    uint8_t image[SHORTLIST_ENTRIES * ENTRY_BYTES];
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) write_entry(entries_[c * SHORTLIST_ENTRIES + i], image + i * ENTRY_BYTES);
    out.put(image, sizeof image);
  }
}
