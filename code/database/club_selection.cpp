// The club cut of a new game, and the trim of the competition history that comes before it.
#include <algorithm>
#include <cstdio>

#include "code/database/cut_working.h"
#include "code/database/db_files.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/size_selection.h"
#include "code/database/sort_orders.h"
#include "framework/message_box.h"

namespace {

char diagnostic[120];

bool quota_exempt(const NATION* nation) {
  using namespace named_index;
  for (int32_t id : {ENGLAND, ITALY, GERMANY, SPAIN, FRANCE, NORWAY, BRAZIL, ARGENTINA, DENMARK,
                     BELGIUM, HOLLAND, JAPAN, PORTUGAL, SCOTLAND, SWEDEN}) {
    if (nation->id == id) return true;
  }
  return false;
}

bool small_english_club(const CLUB& club) {
  return club.nation && club.nation->id == named_index::ENGLAND && club.reputation <= 500;
}

int32_t club_index(const CLUB* club) {
  if (!club || !db_clubs) return -1;
  int64_t index = club - db_clubs;
  return index >= 0 && index < db_club_count ? static_cast<int32_t>(index) : -1;
}

void mark(std::vector<uint8_t>& marks, const CLUB* club) {
  int32_t index = club_index(club);
  if (index >= 0) marks[static_cast<size_t>(index)] = 1;
}

// Each nation's best clubs by reputation; a small game takes only the first few clubs of a
// nation that is neither played nor one of the main football nations.
void mark_quotas(uint8_t size, QUOTA_LISTS& quotas, std::vector<int32_t>& first_clubs,
                 std::vector<uint8_t>& marks) {
  int32_t quota = size == DB_SIZE_MAXIMUM ? 20 : 15;
  int32_t first_limit = size == DB_SIZE_MINIMUM ? 5 : 11;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    if (!club.nation) continue;
    if (size != DB_SIZE_MAXIMUM && !nation_played(club.nation) && !quota_exempt(club.nation)) {
      int32_t& taken = first_clubs[static_cast<size_t>(club.nation->id)];
      if (taken < first_limit) {
        ++taken;
        marks[static_cast<size_t>(i)] = 1;
      }
      continue;
    }
    quotas.offer(club.nation->id, quota, i, club.reputation);
  }
  quotas.mark(marks);
}

// Clubs that people, past results and (Maximum) careers refer to.
void mark_references(uint8_t size, std::vector<uint8_t>& marks) {
  for (int32_t i = 0; i < db_staff_count; ++i) {
    mark(marks, db_staff[i].club);
    mark(marks, db_staff[i].national_side);
  }
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_club_comp_history[i];
    mark(marks, h.first_placed);
    mark(marks, h.second_placed);
    mark(marks, h.third_placed);
  }
  if (size != DB_SIZE_MAXIMUM) return;
  for (int32_t i = 0; i < db_staff_history_count; ++i) {
    const STAFF_HISTORY& h = db_staff_history[i];
    const NATION* person_nation = h.staff ? h.staff->nation : nullptr;
    const NATION* club_nation = h.club ? h.club->nation : nullptr;
    if (nation_played(person_nation) || nation_played(club_nation)) mark(marks, h.club);
  }
}

// Decides every club in table order and gives each kept one the next position; the named
// indexes move with their clubs. The number kept.
int32_t plan(uint8_t size, const std::vector<uint8_t>& marks, std::vector<int32_t>& map) {
  int32_t next = 0;
  int32_t first_national_side = db_club_count - db_nation_club_count;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    bool keep = renumber_named_indexes(i, next) || marks[static_cast<size_t>(i)] ||
                i >= first_national_side ||
                (nation_played(club.nation) &&
                 !(size != DB_SIZE_MAXIMUM && small_english_club(club)));
    map[static_cast<size_t>(i)] = keep ? next++ : -1;
  }
  return next;
}

void relink(const std::vector<int32_t>& map, CLUB*& link) { cut_relink(map, db_clubs, link); }

void relink_clubs(const std::vector<int32_t>& map) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    for (CLUB*& rival : db_clubs[i].rival_clubs) relink(map, rival);
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    relink(map, db_staff[i].club);
    relink(map, db_staff[i].national_side);
  }
  for (int32_t i = 0; i < db_staff_preferences_count; ++i) {
    for (CLUB*& club : db_staff_preferences[i].favoured_clubs) relink(map, club);
    for (CLUB*& club : db_staff_preferences[i].disliked_clubs) relink(map, club);
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) relink(map, db_staff_history[i].club);
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    COMP_HISTORY& h = db_club_comp_history[i];
    relink(map, h.first_placed);
    relink(map, h.second_placed);
    relink(map, h.third_placed);
    relink(map, h.fourth_placed);
  }
}

}  // namespace

bool database_select_clubs(uint8_t size) {
  if (!db_nations || !db_clubs) {
    ERROR_REPORT();
    return false;
  }
  std::vector<int32_t> map, first_clubs, remap;
  std::vector<uint8_t> marks;
  QUOTA_LISTS quotas;
  if (!cut_allocate(map, static_cast<size_t>(db_club_count)) ||
      !cut_allocate(marks, static_cast<size_t>(db_club_count)) ||
      !cut_allocate(remap, static_cast<size_t>(db_club_count)) ||
      !cut_allocate(first_clubs, static_cast<size_t>(db_nation_count)) ||
      !quotas.allocate(db_nation_count, size == DB_SIZE_MAXIMUM ? 20 : 15)) {
    ERROR_REPORT();
    return false;
  }
  mark_quotas(size, quotas, first_clubs, marks);
  mark_references(size, marks);
  int32_t kept = plan(size, marks, map);
  relink_clubs(map);
  bool had_remap = static_cast<int32_t>(db_club_remap.size()) == db_club_count;
  for (int32_t i = 0; i < db_club_count; ++i) {
    int32_t position = map[static_cast<size_t>(i)];
    if (position < 0) continue;
    if (position != i) db_clubs[position] = db_clubs[i];
    db_clubs[position].id = position;
    remap[static_cast<size_t>(position)] = had_remap ? db_club_remap[static_cast<size_t>(i)] : i;
  }
  for (int32_t i = kept; i < db_club_count; ++i) db_clubs[i] = CLUB{};
  remap.resize(static_cast<size_t>(kept));
  db_club_remap.swap(remap);
  db_club_count = kept;
  db_nation_clubs = db_clubs + kept - db_nation_club_count;
  std::snprintf(diagnostic, sizeof(diagnostic), "Club table has %d entries", kept);
  return true;
}

void database_trim_comp_history() {
  if (!db_club_comp_history) return;
  int32_t first_nation_comp = static_cast<int32_t>(db_nation_comps - db_club_comps);
  int32_t kept = 0, kept_nation = 0;
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_club_comp_history[i];
    if (!h.comp || (h.comp->nation && !nation_played(h.comp->nation))) continue;
    if (h.comp->id >= first_nation_comp) ++kept_nation;
    db_club_comp_history[kept++] = h;
  }
  for (int32_t i = kept; i < db_club_comp_history_count; ++i) {
    db_club_comp_history[i] = COMP_HISTORY{};
  }
  std::sort(db_club_comp_history, db_club_comp_history + kept,
            [](const COMP_HISTORY& a, const COMP_HISTORY& b) {
              return compare_comp_history(&a, &b) < 0;
            });
  for (int32_t i = 0; i < kept; ++i) db_club_comp_history[i].id = i;
  db_club_comp_history_count = kept;
  db_nation_comp_history_count = kept_nation;
  db_nation_comp_history = db_club_comp_history + kept - kept_nation;
}

const char* club_selection_diagnostic() { return diagnostic; }
