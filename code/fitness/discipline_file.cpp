// The discipline manager's saved entry "discipline.dat": each player's body links, the block of
// every ruling body built, the ban table, the index of world bans and the parked links. Everything
// is checked against the database before any of it is kept; a damaged entry is refused whole
// (a loaded game then fails), except that a bad parked link is left out.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/fitness/discipline_manager.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr const char* ENTRY_NAME = "discipline.dat";
// Saves before this version have no block for the Asian body.
constexpr int64_t ASIAN_BODY_VERSION = 254020;
constexpr int ASIAN_BODY = 41;
constexpr int DATE_SPAN_YEARS = 200;
constexpr size_t MOST_BODY_BYTES = 64u << 20;

bool body_number_sound(uint8_t number) { return number == NO_BODY || number < RULING_BODY_COUNT; }

bool link_sound(BODY_LINK& link) {
  if (!body_number_sound(link.body) || link.index < -1) return false;
  // A link to a body this game does not build is forgotten.
  if (link.body != NO_BODY && !ruling_body_built(link.body)) link = BODY_LINK{};
  return true;
}

bool player_sound(PLAYER_DISCIPLINE& p) {
  for (BODY_LINK& link : p.slots)
    if (!link_sound(link)) return false;
  return p.history_first >= -1 && p.history_last >= -1;
}

bool index_entry_sound(const BANNED_PLAYER_ENTRY& e) {
  return e.staff_id >= 0 && e.staff_id < db_staff_count && e.nation_id >= -1 && e.nation_id < db_nation_count;
}

bool parked_sound(const PARKED_BODY_SLOT& e) {
  return e.staff_id >= 0 && e.staff_id < db_staff_count && e.slot < 3 && e.link.body < RULING_BODY_COUNT &&
         e.link.index >= -1;
}

template <typename RECORD>
bool take_records(ENTRY_IN& in, std::vector<RECORD>& out, int16_t count, bool (*sound)(const RECORD&)) {
  if (count < 0 || in.left < sizeof(RECORD) * static_cast<size_t>(count)) return false;
  out.resize(static_cast<size_t>(count));
  for (RECORD& r : out)
    if (!in.take(&r, sizeof r) || !sound(r)) return false;
  return true;
}

}  // namespace

bool stored_date_sound(const DATE& d) {
  return d.day >= 0 && d.day <= 365 && std::abs(d.year - current_date.year) <= DATE_SPAN_YEARS;
}

bool ban_record_sound(const BAN_RECORD& b) {
  if (b.free()) return true;
  for (uint8_t number : b.bodies)
    if (!body_number_sound(number)) return false;
  return b.reason <= BAN_INVALID_PASSPORT && b.days >= MATCH_BAN && stored_date_sound(b.start);
}

bool DISCIPLINE_MANAGER::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  out.put(players_.data(), players_.size() * sizeof(PLAYER_DISCIPLINE));
  for (const auto& b : bodies_)
    if (b) b->save_to_disk(out);
  const auto bans = static_cast<int16_t>(bans_.size());
  out.put(&bans, sizeof bans);
  out.put(bans_.data(), bans_.size() * sizeof(BAN_RECORD));
  const auto banned = static_cast<int16_t>(banned_.size());
  out.put(&banned, sizeof banned);
  out.put(banned_.data(), banned_.size() * sizeof(BANNED_PLAYER_ENTRY));
  const auto parked = static_cast<int16_t>(parked_.size());
  out.put(&parked, sizeof parked);
  out.put(parked_.data(), parked_.size() * sizeof(PARKED_BODY_SLOT));
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool DISCIPLINE_MANAGER::load_from_disk(const char* archive) {
  if (!archive || db_staff_count <= 0) return false;
  const size_t largest = sizeof(PLAYER_DISCIPLINE) * static_cast<size_t>(db_staff_count) + MOST_BODY_BYTES +
                         6 + sizeof(BAN_RECORD) * BAN_TABLE_LIMIT + sizeof(BANNED_PLAYER_ENTRY) * INT16_MAX +
                         sizeof(PARKED_BODY_SLOT) * INT16_MAX;
  std::vector<uint8_t> bytes;
  if (saved_entry_read(archive, ENTRY_NAME, largest, bytes) && read_entry(bytes.data(), bytes.size())) return true;
  // Outside a loaded game (and in one saved before the entry existed) the manager starts afresh; a
  // damaged entry, or one missing from a game saved with its digest, fails the load.
  if (saved_entry_exists(archive, ENTRY_NAME)) ERROR_REPORT();
  saved_entry_failed(archive, ENTRY_NAME, "discipline");
  return false;
}

bool DISCIPLINE_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  platform::HUGE_PAGE_VECTOR<PLAYER_DISCIPLINE> players(static_cast<size_t>(std::max(db_staff_count, 0)));
  if (players.empty() || !in.take(players.data(), players.size() * sizeof(PLAYER_DISCIPLINE))) return false;
  // Every ban history chain lies in the working file the game brought.
  const int64_t history_bytes = history_ ? history_->length() : 0;
  for (PLAYER_DISCIPLINE& p : players) {
    if (!player_sound(p) || !history_ || !history_->ends_fit(p.history_first, p.history_last, history_bytes)) return false;
    p.parked = 0;  // counted again from the parked list
  }
  // The bodies look their players up through the records being read; the old ones come back when
  // the entry is refused.
  players_.swap(players);
  std::unique_ptr<RULING_BODY> old_bodies[RULING_BODY_COUNT];
  for (int n = 0; n < RULING_BODY_COUNT; ++n) old_bodies[n] = std::move(bodies_[n]);
  bool sound = create_ruling_bodies(&in);
  int16_t ban_total = 0, index_total = 0, parked_total = 0;
  std::vector<BAN_RECORD> bans;
  std::vector<BANNED_PLAYER_ENTRY> banned;
  sound = sound && in.take(&ban_total, sizeof ban_total) && ban_total <= BAN_TABLE_LIMIT &&
          take_records(in, bans, ban_total, ban_record_sound) && in.take(&index_total, sizeof index_total) &&
          index_total <= ban_total && take_records(in, banned, index_total, index_entry_sound);
  for (const auto& b : bodies_) sound = sound && (!b || b->bans_below(ban_total));
  if (!sound) {
    players_.swap(players);
    for (int n = 0; n < RULING_BODY_COUNT; ++n) bodies_[n] = std::move(old_bodies[n]);
    return false;
  }
  std::vector<PARKED_BODY_SLOT> parked;
  if (!in.take(&parked_total, sizeof parked_total) || parked_total < 0) parked_total = 0;
  for (int16_t i = 0; i < parked_total; ++i) {
    PARKED_BODY_SLOT entry{};
    if (!in.take(&entry, sizeof entry) || !parked_sound(entry)) {
      ERROR_REPORT();  // the link is left out
      continue;
    }
    parked.push_back(entry);
    if (players_[static_cast<size_t>(entry.staff_id)].parked < UINT8_MAX) ++players_[static_cast<size_t>(entry.staff_id)].parked;
  }
  std::sort(banned.begin(), banned.end(), [](const BANNED_PLAYER_ENTRY& a, const BANNED_PLAYER_ENTRY& b) {
    return a.nation_id != b.nation_id ? a.nation_id < b.nation_id : a.staff_id < b.staff_id;
  });
  bans_ = std::move(bans);
  free_bans_ = static_cast<int32_t>(std::count_if(bans_.begin(), bans_.end(), [](const BAN_RECORD& b) { return b.free(); }));
  banned_ = std::move(banned);
  parked_ = std::move(parked);
  mark_table_links();
  return true;
}

bool DISCIPLINE_MANAGER::create_ruling_bodies(ENTRY_IN* in) {
  const bool asian_block = save_version_magnitude() >= ASIAN_BODY_VERSION;
  for (int n = 0; n < RULING_BODY_COUNT; ++n) {
    bodies_[n].reset(ruling_body_create(n));
    if (bodies_[n]) bodies_[n]->set_owner(this);
    if (!bodies_[n] || !in || (n == ASIAN_BODY && !asian_block)) continue;
    if (!bodies_[n]->load_from_disk(*in)) return false;
  }
  return true;
}
