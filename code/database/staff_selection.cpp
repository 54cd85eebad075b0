// The staff cut of a new game: generated staff, quotas, the keep-or-drop tests, the compaction of
// the people tables and the placeholder players.
#include <cstdio>
#include <cstring>

#include "code/database/cut_working.h"
#include "code/database/db_tables.h"
#include "code/database/generated_staff.h"
#include "code/database/named_indexes.h"
#include "code/database/size_selection.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

char diagnostic[120];

int r(int n) { return utils_random(n); }

enum VERDICT { UNDECIDED, KEEP, DROP };

// Placeholder players per kept person.
double placeholder_ratio(uint8_t size) { return size == DB_SIZE_MAXIMUM ? 0.01 : 0.02; }
// Bytes of a past award that hold staff indexes (-1 for none).
constexpr size_t AWARD_HISTORY_STAFF[3] = {14, 30, 46};

struct STAFF_CUT {
  uint8_t size;
  bool small;  // Normal or Minimum
  int32_t old_count;
  int32_t humans;  // the human-manager records: the last of the table
  std::vector<uint8_t> keep;
  std::vector<int32_t> map;
  std::vector<uint8_t> keep_player, keep_non_player, keep_preferences;
  std::vector<int32_t> player_map, non_player_map, preferences_map;
  QUOTA_LISTS non_player_quotas, player_quotas;
  int32_t kept = 0, placeholders = 0;
  int32_t kept_players = 0, kept_non_players = 0, kept_preferences = 0, added_non_players = 0;
};

bool allocate(STAFF_CUT& cut) {
  size_t staff = static_cast<size_t>(cut.old_count);
  bool ok = cut_allocate(cut.keep, staff) && cut_allocate(cut.map, staff) &&
            cut_allocate(cut.keep_player, static_cast<size_t>(db_player_count)) &&
            cut_allocate(cut.player_map, static_cast<size_t>(db_player_count)) &&
            cut_allocate(cut.keep_non_player, static_cast<size_t>(db_non_player_count)) &&
            cut_allocate(cut.non_player_map, static_cast<size_t>(db_non_player_count)) &&
            cut_allocate(cut.keep_preferences, static_cast<size_t>(db_staff_preferences_count)) &&
            cut_allocate(cut.preferences_map, static_cast<size_t>(db_staff_preferences_count));
  if (ok && cut.size == DB_SIZE_MAXIMUM) {
    ok = cut.non_player_quotas.allocate(db_nation_count, 10) &&
         cut.player_quotas.allocate(db_nation_count, 100);
  }
  return ok;
}

bool has_non_player(const STAFF& p) {
  return (p.record_state == RECORD_NON_PLAYER || p.record_state == RECORD_BOTH) && p.non_player;
}
bool has_player(const STAFF& p) {
  return (p.record_state == RECORD_PLAYER || p.record_state == RECORD_BOTH) && p.player;
}

// Maximum: every nation keeps its best players and non-players, more for a stronger nation.
void apply_quotas(STAFF_CUT& cut) {
  for (int32_t i = 0; i < cut.old_count; ++i) {
    const STAFF& p = db_staff[i];
    if (!p.nation) continue;
    int level = static_cast<int8_t>(p.nation->reputation_level & 0xFF);
    int t = level < 5 ? 5 : level > 15 ? 15 : level;
    if (has_non_player(p)) {
      cut.non_player_quotas.offer(p.nation->id, t * 10 / 15, i, p.non_player->current_ability);
    }
    if (has_player(p)) {
      cut.player_quotas.offer(p.nation->id, t * 100 / 15, i, p.player->current_ability);
    }
  }
  cut.non_player_quotas.mark(cut.keep);
  cut.player_quotas.mark(cut.keep);
}

bool in_upper_division(const STAFF& p) {
  return p.club && p.club->division && p.club->division->id != named_index::A_LOWER_DIVISION;
}

// People of the played nations, or playing in them.
VERDICT nationality_test(const STAFF_CUT& cut, const STAFF& p) {
  const NATION* club_nation = p.club ? p.club->nation : nullptr;
  if (!cut.small) {
    bool played = nation_played(p.nation) || nation_played(p.second_nation) ||
                  nation_played(club_nation);
    return played ? KEEP : UNDECIDED;
  }
  bool upper = in_upper_division(p);
  if (nation_played(p.nation) && (upper || r(20) == 0)) return KEEP;
  if (nation_played(p.second_nation) && upper && r(50) == 0) return KEEP;
  if (nation_played(club_nation) && (upper || r(35) == 0)) return KEEP;
  return UNDECIDED;
}

bool high_potential(int potential) { return potential >= 150 || potential == -1 || potential == -2; }

// Well-known people: national managers, people of big clubs, internationals, strong or famous
// people.
VERDICT standing_test(const STAFF_CUT& cut, const STAFF& p) {
  if (p.national_side && (p.national_job == JOB_MANAGER || p.national_job == JOB_PLAYER_MANAGER))
    return KEEP;
  if (p.club && p.club->reputation >= 7500) {
    if (!cut.small) return KEEP;
    if (p.club->nation && p.club->nation->standing > 10 && r(3) == 0) return KEEP;
  }
  if (!cut.small && p.caps > 0) return KEEP;
  if (cut.small && p.record_state == RECORD_NON_PLAYER && p.club && nation_played(p.club->nation))
    return KEEP;
  const NON_PLAYER* np = has_non_player(p) ? p.non_player : nullptr;
  if (!cut.small && np &&
      (np->current_ability >= 150 || high_potential(np->potential_ability) ||
       np->home_reputation >= 160 || np->current_reputation >= 155))
    return KEEP;
  if (p.non_player && p.non_player->world_reputation >= 150) return KEEP;
  const PLAYER* player = has_player(p) ? p.player : nullptr;
  if (player && player->current_ability >= 150) return KEEP;
  if (cut.size != DB_SIZE_MINIMUM && player &&
      (high_potential(player->potential_ability) || player->home_reputation >= 160 ||
       player->current_reputation >= 155))
    return KEEP;
  if (player && player->world_reputation >= 150) return KEEP;
  return UNDECIDED;
}

bool thinned_nation(const NATION* nation) {
  using namespace named_index;
  int32_t id = nation->id;
  return id == CHINA || id == MEXICO || id == CZECH_REPUBLIC || id == SOUTH_AFRICA ||
         id == SOUTH_KOREA || id == YUGOSLAVIA || id == AUSTRIA || id == SWITZERLAND;
}

// Small games thin out the people of weaker nations and weaker players.
VERDICT thinning_test(const STAFF_CUT& cut, const STAFF& p) {
  if (!cut.small) return UNDECIDED;
  if (p.nation && p.nation->standing < 6) return DROP;
  if (p.nation && thinned_nation(p.nation) && r(20) != 0) return DROP;
  const PLAYER* player = has_player(p) ? p.player : nullptr;
  if (cut.size == DB_SIZE_MINIMUM && player && p.nation && p.nation->standing < 10) {
    if (player->potential_ability < 40 || r(15) != 0) return DROP;
  }
  if (player && player->potential_ability < 80 && r(12) != 0) return DROP;
  return UNDECIDED;
}

bool keeps(const STAFF_CUT& cut, int32_t i) {
  const STAFF& p = db_staff[i];
  if (p.record_state == RECORD_FREE_SPARE) return false;
  if (cut.keep[static_cast<size_t>(i)]) return true;
  if (i >= cut.old_count - cut.humans) return true;
  for (VERDICT (*test)(const STAFF_CUT&, const STAFF&) :
       {nationality_test, standing_test, thinning_test}) {
    VERDICT verdict = test(cut, p);
    if (verdict != UNDECIDED) return verdict == KEEP;
  }
  int chance = cut.size == DB_SIZE_MAXIMUM ? 30 : cut.size == DB_SIZE_NORMAL ? 75 : 100;
  return r(chance) == 0;
}

template <class RECORD>
int32_t index_in(const RECORD* link, const RECORD* table, int32_t count) {
  if (!link || !table) return -1;
  int64_t index = link - table;
  return index >= 0 && index < count ? static_cast<int32_t>(index) : -1;
}

// Marks a kept person's records and gives the kept records of a table their new positions in
// table order (-1 for a dropped one); the number kept.
int32_t rank(const std::vector<uint8_t>& keep, std::vector<int32_t>& map) {
  int32_t next = 0;
  for (size_t i = 0; i < keep.size(); ++i) map[i] = keep[i] ? next++ : -1;
  return next;
}

// Decides every person, then the placeholders and the new positions of every kept record.
void plan(STAFF_CUT& cut) {
  for (int32_t i = 0; i < cut.old_count; ++i) {
    bool kept = keeps(cut, i);
    cut.keep[static_cast<size_t>(i)] = kept;
    if (!kept) continue;
    ++cut.kept;
    const STAFF& p = db_staff[i];
    int32_t player = index_in(p.player, db_players, db_player_count);
    int32_t non_player = index_in(p.non_player, db_non_players, db_non_player_count);
    int32_t preferences =
        index_in(p.preferences, db_staff_preferences, db_staff_preferences_count);
    if (player >= 0) cut.keep_player[static_cast<size_t>(player)] = 1;
    if (non_player >= 0) cut.keep_non_player[static_cast<size_t>(non_player)] = 1;
    if (preferences >= 0) cut.keep_preferences[static_cast<size_t>(preferences)] = 1;
  }
  cut.kept_players = rank(cut.keep_player, cut.player_map);
  cut.kept_non_players = rank(cut.keep_non_player, cut.non_player_map);
  cut.kept_preferences = rank(cut.keep_preferences, cut.preferences_map);

  // Placeholders, as many as the staff table's reserve and the player and preference tables
  // leave room for.
  int32_t v = static_cast<int32_t>(cut.kept * placeholder_ratio(cut.size));
  if (cut.kept + v + DB_RESERVE_RECORDS > cut.old_count) {
    v = cut.old_count - cut.kept - DB_RESERVE_RECORDS;
  }
  if (v > db_player_count - cut.kept_players) v = db_player_count - cut.kept_players;
  if (v > db_staff_preferences_count - cut.kept_preferences) {
    v = db_staff_preferences_count - cut.kept_preferences;
  }
  cut.placeholders = v > 0 ? v : 0;
  int32_t room = db_non_player_count - cut.kept_non_players;
  cut.added_non_players = room < 10 ? room : 10;

  // The human managers go to the end of the new table, the others keep their order.
  int32_t new_count = cut.kept + cut.placeholders;
  int32_t next = 0;
  for (int32_t i = 0; i < cut.old_count; ++i) {
    int32_t human = i - (cut.old_count - cut.humans);
    if (!cut.keep[static_cast<size_t>(i)]) {
      cut.map[static_cast<size_t>(i)] = -1;
    } else {
      cut.map[static_cast<size_t>(i)] = human >= 0 ? new_count - cut.humans + human : next++;
    }
  }
}

void relink(const STAFF_CUT& cut, STAFF*& link) { cut_relink(cut.map, db_staff, link); }

template <size_t N>
void relink_all(const STAFF_CUT& cut, STAFF* (&links)[N]) {
  for (STAFF*& link : links) relink(cut, link);
}

// Every link to a person follows him to his new position, or is cleared when he is dropped.
void relink_people(const STAFF_CUT& cut) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    relink_all(cut, club.favoured_staff);
    relink_all(cut, club.disliked_staff);
    relink(cut, club.chairman);
    relink_all(cut, club.directors);
    relink(cut, club.manager);
    relink(cut, club.assistant_manager);
    relink_all(cut, club.squad);
    relink_all(cut, club.coaches);
    relink_all(cut, club.scouts);
    relink_all(cut, club.physios);
    relink_all(cut, club.selected);  // the picked team
  }
  for (int32_t i = 0; i < db_non_player_count; ++i) relink_all(cut, db_non_players[i].staff_links);
  for (int32_t i = 0; i < db_staff_preferences_count; ++i) {
    relink_all(cut, db_staff_preferences[i].favoured_staff);
    relink_all(cut, db_staff_preferences[i].disliked_staff);
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) relink(cut, db_staff_history[i].staff);
  for (int32_t i = 0; i < db_staff_comp_history_count; ++i) {
    uint8_t* bytes = db_staff_comp_history[i].field_4;
    for (size_t at : AWARD_HISTORY_STAFF) {
      int32_t index;
      std::memcpy(&index, bytes + at, sizeof(index));
      index = cut_mapped(cut.map, index);
      std::memcpy(bytes + at, &index, sizeof(index));
    }
  }
}

template <class RECORD>
RECORD* moved(RECORD* link, RECORD* table, int32_t count, const std::vector<int32_t>& map) {
  int32_t position = cut_mapped(map, index_in(link, table, count));
  return position >= 0 ? &table[position] : nullptr;
}

// Moves the kept records of a table forward to their new positions (never above the old ones)
// and clears the records from the new count to the old one.
template <class RECORD>
void compact(RECORD* table, int32_t old_count, const std::vector<int32_t>& map,
             int32_t new_count) {
  for (int32_t i = 0; i < old_count; ++i) {
    int32_t position = map[static_cast<size_t>(i)];
    if (position < 0) continue;
    if (position != i) table[position] = table[i];
    table[position].id = position;
  }
  for (int32_t i = new_count; i < old_count; ++i) table[i] = RECORD{};
}

void compact_people(const STAFF_CUT& cut) {
  for (int32_t i = 0; i < cut.old_count; ++i) {
    STAFF& p = db_staff[i];
    if (!cut.keep[static_cast<size_t>(i)]) continue;
    p.player = moved(p.player, db_players, db_player_count, cut.player_map);
    p.non_player = moved(p.non_player, db_non_players, db_non_player_count, cut.non_player_map);
    p.preferences = moved(p.preferences, db_staff_preferences, db_staff_preferences_count,
                          cut.preferences_map);
  }
  int32_t new_count = cut.kept + cut.placeholders;
  compact(db_staff, cut.old_count, cut.map, new_count);
  for (int32_t i = cut.kept - cut.humans; i < new_count - cut.humans; ++i) db_staff[i] = STAFF{};
  compact(db_players, db_player_count, cut.player_map, cut.kept_players + cut.placeholders);
  compact(db_non_players, db_non_player_count, cut.non_player_map,
          cut.kept_non_players + cut.added_non_players);
  compact(db_staff_preferences, db_staff_preferences_count, cut.preferences_map,
          cut.kept_preferences + cut.placeholders);
  db_staff_count = new_count;
  db_player_count = cut.kept_players + cut.placeholders;
  db_non_player_count = cut.kept_non_players + cut.added_non_players;
  db_staff_preferences_count = cut.kept_preferences + cut.placeholders;
}

// Spare non-player records for people who later take up coaching: copies of kept ones, each
// with its own id (a link to a record is saved as the record's id).
void add_non_players(const STAFF_CUT& cut) {
  for (int32_t j = 0; j < cut.added_non_players; ++j) {
    int32_t index = db_non_player_count - 1 - j;
    NON_PLAYER& record = db_non_players[index];
    record = cut.kept_non_players > 0 ? db_non_players[r(cut.kept_non_players)] : NON_PLAYER{};
    record.id = index;
  }
}

// Players per nation; the placeholders, still empty, add theirs as they are made.
void count_nation_players() {
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].player_count = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    if (p.player && p.nation) ++p.nation->player_count;
  }
}

// Among 50 clubs drawn at random, the biggest of the nation (the first drawn of equal size).
CLUB* favourite_club(const NATION* nation) {
  CLUB* best = nullptr;
  int best_size = 0;
  for (int draw = 0; draw < 50; ++draw) {
    CLUB& club = db_clubs[r(db_club_count)];
    int club_size = club.reputation + club.attendance;
    if (club.nation != nation || (best && club_size <= best_size)) continue;
    best = &club;
    best_size = club_size;
  }
  return best;
}

// The nation of a kept person drawn at random.
NATION* drawn_nation(int32_t people) {
  for (int attempt = 0; people > 0 && attempt < 1000; ++attempt) {
    if (NATION* nation = db_staff[r(people)].nation) return nation;
  }
  return nullptr;
}

// A young player still to be invented: names, abilities and attributes come with the people
// initialisation.
void build_placeholder(const STAFF_CUT& cut, int32_t l) {
  int32_t index = db_staff_count - cut.humans - 1 - l;
  STAFF& p = db_staff[index];
  p = STAFF{};
  p.id = index;
  p.age = 1982;
  p.birth_date = DATE::from_day_of_year(static_cast<int16_t>(utils_runtime_random(365)), 1982);
  p.nation = drawn_nation(db_staff_count - cut.placeholders - cut.humans);
  if (p.nation) ++p.nation->player_count;
  p.club_job = JOB_PLAYER;
  p.squad_flags = 2;
  p.record_state = RECORD_PLAYER;
  p.player = &db_players[db_player_count - 1 - l];
  p.preferences = &db_staff_preferences[db_staff_preferences_count - 1 - l];
  STAFF_PREFERENCES& preferences = *p.preferences;
  preferences = STAFF_PREFERENCES{};
  preferences.id = db_staff_preferences_count - 1 - l;
  if (r(10) == 0 && db_club_count > 0) preferences.favoured_clubs[0] = favourite_club(p.nation);
  PLAYER& player = *p.player;
  player = PLAYER{};
  player.id = db_player_count - 1 - l;
  if (r(100) == 0) {
    player.potential_ability = -2;
  } else if (r(50) == 0) {
    player.potential_ability = -1;
  }
}

}  // namespace

bool database_select_staff(uint8_t size) {
  if (!db_nations) {
    ERROR_REPORT();
    return false;
  }
  STAFF_CUT cut;
  cut.size = size;
  cut.small = size != DB_SIZE_MAXIMUM;
  cut.old_count = db_staff_count;
  cut.humans = db_staff_count < DB_HUMAN_MANAGERS ? db_staff_count : DB_HUMAN_MANAGERS;
  if (!allocate(cut)) {
    ERROR_REPORT();
    return false;
  }
  database_generate_staff();
  if (size == DB_SIZE_MAXIMUM) apply_quotas(cut);
  plan(cut);
  relink_people(cut);
  compact_people(cut);
  add_non_players(cut);
  count_nation_players();
  for (int32_t l = 0; l < cut.placeholders; ++l) build_placeholder(cut, l);
  std::snprintf(diagnostic, sizeof(diagnostic), "Player table has %d entries", db_player_count);
  return true;
}

const char* staff_selection_diagnostic() { return diagnostic; }
