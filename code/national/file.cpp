// national_teams.dat: the nations' records, both pool arrays as staff ids, the tournament squads,
// the clubs' call-up heads and their entries, the queued competitions and the Olympic flags.
// Every count, id, start and date is checked before anything is allocated or kept.
#include <algorithm>
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/saved_entry.h"
#include "code/national/internal.h"
#include "code/national/national_teams.h"
#include "framework/message_box.h"

using namespace national_detail;

namespace {

bool sound_date(const DATE& d) { return d.day >= 0 && d.day <= 365; }
bool comp_or_none(int32_t id) { return id == -1 || (id >= 0 && id < db_comp_count); }
bool staff_or_none(int32_t id) { return id == -1 || (id >= 0 && id < db_staff_count); }

bool sound_groups(const POOL_GROUP (&groups)[POOL_GROUPS], int size) {
  int capacity = 0;
  for (const POOL_GROUP& g : groups) {
    if (g.count > g.capacity) return false;
    capacity += g.capacity;
  }
  return capacity <= size;
}

bool sound_record(const NATION_TEAM_RECORD& r, int32_t main_total, int32_t youth_total) {
  if (r.main_size > MAIN_POOL_FULL || r.youth_size > YOUTH_POOL_FULL) return false;
  if (r.main_start < 0 || r.main_start > main_total - r.main_size) return false;
  if (r.youth_start < 0 || r.youth_start > youth_total - r.youth_size) return false;
  if (!sound_groups(r.main_groups, r.main_size) || !sound_groups(r.youth_groups, r.youth_size)) return false;
  if (!comp_or_none(r.current_competition)) return false;
  for (const SQUAD_LEVEL_BLOCK& b : r.levels)
    if (!sound_date(b.selected_on) || !sound_date(b.until) || b.max_size > CLUB_SQUAD_PLACES) return false;
  return true;
}

bool take_pool(ENTRY_IN& in, int32_t& total, std::vector<STAFF*>& pool) {
  if (!in.take_int(total) || total < 0 || in.left / 4 < static_cast<size_t>(total)) return false;
  pool.assign(static_cast<size_t>(total), nullptr);
  for (STAFF*& entry : pool) {
    int32_t id = 0;
    if (!in.take_int(id) || !staff_or_none(id)) return false;
    entry = staff_at(id);
  }
  return true;
}

void put_pool(ENTRY_OUT& out, const std::vector<STAFF*>& pool) {
  out.put_int(static_cast<int32_t>(pool.size()));
  for (const STAFF* p : pool) out.put_int(p ? p->id : -1);
}

}  // namespace

std::vector<uint8_t> NATIONAL_TEAMS::save_bytes() const {
  ENTRY_OUT out;
  if (!records.empty()) out.put(records.data(), records.size() * sizeof(NATION_TEAM_RECORD));
  put_pool(out, main_pool);
  put_pool(out, youth_pool);
  const int16_t t = static_cast<int16_t>(std::min<size_t>(tournament.size(), INT16_MAX));
  out.put(&t, 2);
  if (t > 0) out.put(tournament.data(), static_cast<size_t>(t) * sizeof(TOURNAMENT_SQUAD_ENTRY));
  for (const CLUB_CALL_UPS& list : call_ups) {
    // The pointer place of a head carries no meaning in the file: zeros.
    const CLUB_CALL_UPS_HEAD head{0, std::max<uint8_t>(list.capacity, static_cast<uint8_t>(list.entries.size())),
                                  static_cast<uint8_t>(list.entries.size())};
    out.put(&head, sizeof head);
  }
  for (const CLUB_CALL_UPS& list : call_ups)
    if (!list.entries.empty()) out.put(list.entries.data(), list.entries.size() * sizeof(CLUB_CALL_UP));
  if (!queued.empty()) out.put(queued.data(), queued.size() * 4);
  if (!olympic.empty()) out.put(olympic.data(), olympic.size());
  return out.bytes;
}

bool NATIONAL_TEAMS::load_bytes(const uint8_t* data, size_t size) {
  ENTRY_IN in{data, size};
  const size_t nations = static_cast<size_t>(std::max(0, db_nation_count));
  const size_t clubs = static_cast<size_t>(national_ordinary_club_count());
  if (in.left / sizeof(NATION_TEAM_RECORD) < nations) return false;
  std::vector<NATION_TEAM_RECORD> read(nations);
  if (nations && !in.take(read.data(), nations * sizeof(NATION_TEAM_RECORD))) return false;
  int32_t main_total = 0, youth_total = 0;
  std::vector<STAFF*> main, youth;
  if (!take_pool(in, main_total, main) || !take_pool(in, youth_total, youth) || youth_total != main_total) return false;
  for (const NATION_TEAM_RECORD& r : read)
    if (!sound_record(r, main_total, youth_total)) return false;
  int16_t t = 0;
  if (!in.take(&t, 2) || t < 0 || in.left / sizeof(TOURNAMENT_SQUAD_ENTRY) < static_cast<size_t>(t)) return false;
  std::vector<TOURNAMENT_SQUAD_ENTRY> entries(static_cast<size_t>(t));
  if (t > 0 && !in.take(entries.data(), entries.size() * sizeof(TOURNAMENT_SQUAD_ENTRY))) return false;
  for (const TOURNAMENT_SQUAD_ENTRY& e : entries) {
    const TOURNAMENT_SQUAD_ENTRY copy = e;
    if (!club_at(copy.side_id) || !comp_at(copy.comp_id) || !sound_date(copy.from) ||
        !(copy.expiry == TOURNAMENT_NO_EXPIRY || (copy.expiry >= 0 && copy.expiry <= 365)))
      return false;
  }
  std::vector<CLUB_CALL_UPS> lists(clubs);
  std::vector<CLUB_CALL_UPS_HEAD> heads(clubs);
  // Heads that cannot be read whole leave every club without entries.
  const bool heads_read = clubs == 0 || in.take(heads.data(), clubs * sizeof(CLUB_CALL_UPS_HEAD));
  for (size_t c = 0; heads_read && c < clubs; ++c) {
    const uint8_t count = heads[c].count;
    if (!count) continue;
    lists[c].entries.resize(count);
    // The capacity read is kept while it holds the entries, so that a game saved again writes the
    // same heads.
    lists[c].capacity = std::max(count, heads[c].capacity);
    if (!in.take(lists[c].entries.data(), count * sizeof(CLUB_CALL_UP))) return false;
    for (const CLUB_CALL_UP& e : lists[c].entries) {
      const CLUB_CALL_UP copy = e;
      if (!sound_date(copy.date)) return false;
    }
  }
  std::vector<int32_t> next(nations, -1);
  if (nations && in.left >= nations * 4) {
    in.take(next.data(), nations * 4);
    for (int32_t& id : next)
      if (!comp_or_none(id)) return false;
  }
  std::vector<uint8_t> flags(nations, 0);
  if (nations && in.left >= nations) in.take(flags.data(), nations);
  if (in.left != 0) return false;
  records.swap(read);
  main_pool.swap(main);
  youth_pool.swap(youth);
  tournament.swap(entries);
  has_tournament_list = t > 0;
  call_ups.swap(lists);
  queued.swap(next);
  olympic.swap(flags);
  marks.clear();
  qualifiers.clear();
  return true;
}

int NATIONAL_TEAMS::save_to_disk(const char* archive) const {
  if (!archive || records.empty() || tournament.size() > INT16_MAX ||
      !saved_entry_write(archive, NATIONAL_TEAMS_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

int NATIONAL_TEAMS::load_from_disk(const char* archive) {
  const size_t nations = static_cast<size_t>(std::max(0, db_nation_count));
  const size_t clubs = static_cast<size_t>(national_ordinary_club_count());
  // The largest entry a game can hold: full pools for every nation, a full tournament list and
  // every club's list full.
  const size_t largest = nations * (sizeof(NATION_TEAM_RECORD) + 2 * 4 * MAIN_POOL_FULL + 5) + 10 +
                         size_t{INT16_MAX} * sizeof(TOURNAMENT_SQUAD_ENTRY) +
                         clubs * (sizeof(CLUB_CALL_UPS_HEAD) + 255 * sizeof(CLUB_CALL_UP));
  const bool present = saved_entry_exists(archive, NATIONAL_TEAMS_ENTRY_NAME);
  std::vector<uint8_t> bytes;
  if (present && saved_entry_read(archive, NATIONAL_TEAMS_ENTRY_NAME, largest, bytes) &&
      load_bytes(bytes.data(), bytes.size()))
    return 1;
  // A game saved without the entry starts the national teams afresh; a damaged entry fails the
  // load with its message.
  if (!present) return 0;
  ERROR_REPORT();
  saved_entry_failed(archive, NATIONAL_TEAMS_ENTRY_NAME, "national teams");
  return -1;
}
