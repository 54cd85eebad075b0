// The behind-the-scenes matches of the clubs that play in no running competition, and their saved
// entry "simulated_stats.dat".
#include "code/match_day/simulated_stats.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/game/saved_entry.h"
#include "framework/date.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

SIMULATED_STATS* simulated_stats_data = nullptr;

namespace {

constexpr const char* ENTRY_NAME = "simulated_stats.dat";
// Until temporary players fill a short squad, a club plays only with eleven players of its own.
constexpr int PLAYERS_NEEDED = 11;
// The months without simulated matches: June and July.
constexpr int FIRST_QUIET_MONTH = 5;
constexpr int LAST_QUIET_MONTH = 6;
// A club with a calendar fixture this many days before or after today rests.
constexpr int DAYS_BEFORE = 2;
constexpr int DAYS_AFTER = 3;

bool runs(const CLUB_COMP* comp) { return comp && comp_table_get(comp->id) != nullptr; }

CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

// j = i - rand(n / 150) + rand(n / 150), drawn again until it lies in 0..n-1.
int near_index(int i, int n) {
  for (;;) {
    const int j = static_cast<int>(i - utils_random_margin(n / 150, n / 150));
    if (j >= 0 && j < n) return j;
  }
}

// Highest first: each later entry above the one at a position is swapped into it.
template <typename LIST, typename KEY>
void sort_by_swaps(LIST&& list, KEY key) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (key(list[j]) > key(list[i])) std::swap(list[i], list[j]);
}

bool away_with_national_side(const STAFF* person) {
  return game_services.away_with_national_squad && game_services.away_with_national_squad(person, current_date, person->club);
}

// The ids the calendar is asked about for the group's clubs, one for each into `ids` (-1 for a club
// without a nation: it fields nobody, and is not looked for).
void asked_ids(const SIMULATED_GROUP& group, int32_t* ids) {
  for (int k = 0; k < group.count; ++k) {
    const CLUB* club = club_of(group.club_ids[k]);
    ids[k] = club && club->nation ? club->id : -1;
  }
}

// Which of the `count` clubs asked about have a calendar fixture near today (none without a
// calendar).
void clubs_near_fixtures(const int32_t* ids, int count, bool* near) {
  std::fill(near, near + count, false);
  if (fixture_calendar)
    fixture_calendar->clubs_with_fixtures(current_date.add_days(-DAYS_BEFORE), current_date.add_days(DAYS_AFTER), ids,
                                          count, near);
}

// How many players the club can field (-1: it has a match near today, or no nation).
int availability(CLUB& club, bool near_fixture) {
  if (!club.nation || near_fixture) return -1;
  return match_day_services.idle_club_players(&club);
}

// Asks for what counting the group's k-th club reads first, one stage at a time: 0 its squad
// places; 1 the lines of its players' records that the count reads first (their id, playing
// record, club and squad marks); 2 their fitness records. Hints only: each player's records lie
// far from the others', and a club is counted in a microsecond or two, so the next clubs' are
// asked for while one is counted, each stage a club after the one before.
constexpr int COUNT_AHEAD_STAGES = 3;
[[gnu::always_inline]] inline void count_ahead(const SIMULATED_GROUP& group, int k, int stage) {
  const CLUB* club = k >= 0 && k < group.count ? club_of(group.club_ids[k]) : nullptr;
  if (!club) return;
  if (stage == 0) {
    const char* places = reinterpret_cast<const char*>(club->squad);
    for (size_t at = 0; at < sizeof club->squad; at += 64) __builtin_prefetch(places + at);
    return;
  }
  const auto fitness = game_services.prefetch_fitness;
  for (const STAFF* person : club->squad) {
    if (!person) continue;
    if (stage == 2) {
      if (fitness) fitness(person->id);
      continue;
    }
    __builtin_prefetch(&person->id);
    __builtin_prefetch(&person->player);
    __builtin_prefetch(&person->club);
    __builtin_prefetch(&person->squad_flags);
  }
}

// The one record every simulated match reuses.
MATCH_RECORD& shared_record() {
  static auto* record = new MATCH_RECORD();
  return *record;
}

// As many groups as n clubs need at 16 a group, when 15 or 16 clubs fill each; a world with too
// few idle clubs for that has fewer groups, and none below 15 clubs.
int simulated_group_count(int n) {
  int groups = n / SIMULATED_GROUP_CLUBS + (n % SIMULATED_GROUP_CLUBS ? 1 : 0);
  while (groups > 0 && groups * (SIMULATED_GROUP_CLUBS - 1) > n) --groups;
  return groups;
}

}  // namespace

int match_day_idle_club_players(CLUB* club) {
  int fit = 0;
  for (const STAFF* person : club->squad)
    if (person && person->player && staff_injury_state(person) != 2 && !away_with_national_side(person)) ++fit;
  return fit;
}

bool simulated_stats_idle_club(const CLUB* club) {
  if (!club || runs(club->division) || runs(club->regional_division) || club_is_national_side(club)) return false;
  return !(game_services.is_all_star_side && game_services.is_all_star_side(club));
}

SIMULATED_STATS::SIMULATED_STATS(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  if (archive) saved_entry_failed(archive, ENTRY_NAME, "simulated statistics");
  build();
}

// Groups of 15 or 16 idle clubs of similar reputation, mixed a little with their neighbours.
void SIMULATED_STATS::build() {
  groups_.clear();
  std::vector<CLUB*> idle;
  for (int32_t c = 0; c < db_club_count; ++c)
    if (simulated_stats_idle_club(&db_clubs[c])) idle.push_back(&db_clubs[c]);
  const int n = static_cast<int>(idle.size());
  sort_by_swaps(idle, [](const CLUB* club) { return club->reputation; });
  for (int k = 0; k < n / 2; ++k) {
    const int i = utils_random(n);
    std::swap(idle[static_cast<size_t>(i)], idle[static_cast<size_t>(near_index(i, n))]);
  }
  const int group_count = simulated_group_count(n);
  // Clubs beyond the groups' room (the least reputable) play no simulated matches.
  const int placed = std::min(n, group_count * SIMULATED_GROUP_CLUBS);
  const int short_groups = group_count * SIMULATED_GROUP_CLUBS - placed;
  groups_.assign(static_cast<size_t>(group_count), SIMULATED_GROUP{});
  size_t next = 0;
  for (int g = 0; g < group_count; ++g) {
    SIMULATED_GROUP& group = groups_[static_cast<size_t>(g)];
    const int size = g < short_groups ? SIMULATED_GROUP_CLUBS - 1 : SIMULATED_GROUP_CLUBS;
    for (int k = 0; k < size; ++k) group.club_ids[group.count++] = idle[next++]->id;
  }
}

void SIMULATED_STATS::play_day() {
  matches_ = 0;
  exchange();
  const int month = current_date.month();
  if (month >= FIRST_QUIET_MONTH && month <= LAST_QUIET_MONTH) return;
  // The injury histories that counting the clubs' squads adds to go through one handle.
  FILE_LLIST::KEEP_OPEN histories(match_day_services.injury_histories());
  playing_.clear();
  size_t clubs = 0;
  for (int g = 0; g < group_count(); ++g)
    if (current_date.day % 7 == g % 7) {
      playing_.push_back(&groups_[static_cast<size_t>(g)]);
      clubs += static_cast<size_t>(playing_.back()->count);
    }
  // The calendar is asked about every playing group's clubs at once, the groups' in their order; a
  // group takes its clubs' answers from there while the calendar's lists are as they were then.
  asked_ids_.resize(clubs);
  if (near_room_ < clubs) {
    near_.reset(new bool[clubs]);
    near_room_ = clubs;
  }
  size_t at = 0;
  for (const SIMULATED_GROUP* group : playing_) {
    asked_ids(*group, asked_ids_.data() + at);
    at += static_cast<size_t>(group->count);
  }
  clubs_near_fixtures(asked_ids_.data(), static_cast<int>(clubs), near_.get());
  const uint64_t asked = FIX_MAN::lists_touched();
  at = 0;
  for (SIMULATED_GROUP* group : playing_) {
    play_group(*group, FIX_MAN::lists_touched() == asked ? near_.get() + at : nullptr);
    at += static_cast<size_t>(group->count);
  }
}

// As many swaps as there are groups, each between a group and a near one; an empty group is passed
// over.
void SIMULATED_STATS::exchange() {
  const int n = group_count();
  for (int k = 0; k < n; ++k) {
    SIMULATED_GROUP& a = groups_[static_cast<size_t>(utils_random(n))];
    SIMULATED_GROUP& b = groups_[static_cast<size_t>(near_index(static_cast<int>(&a - groups_.data()), n))];
    if (a.count <= 0 || b.count <= 0) continue;
    const int32_t from_b = utils_random(b.count);  // drawn first
    std::swap(a.club_ids[utils_random(a.count)], b.club_ids[from_b]);
  }
}

// The free clubs, the most available first, shuffled among those with players, play in pairs.
void SIMULATED_STATS::play_group(SIMULATED_GROUP& group, const bool* near_asked) {
  struct ENTRY {
    CLUB* club;
    int available;
  };
  std::array<ENTRY, SIMULATED_GROUP_CLUBS> room;
  size_t count = 0;
  int with_players = 0;
  bool asked_now[SIMULATED_GROUP_CLUBS];
  if (!near_asked) {
    int32_t ids[SIMULATED_GROUP_CLUBS];
    asked_ids(group, ids);
    clubs_near_fixtures(ids, group.count, asked_now);
  }
  const bool* near = near_asked ? near_asked : asked_now;
  // The first steps, before the first club, ask for the first clubs' stages as the counts before
  // would have.
  for (int k = -COUNT_AHEAD_STAGES; k < group.count; ++k) {
    for (int stage = 0; stage < COUNT_AHEAD_STAGES; ++stage) count_ahead(group, k + COUNT_AHEAD_STAGES - stage, stage);
    if (k < 0) continue;
    CLUB* club = club_of(group.club_ids[k]);
    if (!club) continue;
    room[count] = {club, availability(*club, near[k])};
    with_players += room[count++].available > 0;
  }
  const std::span<ENTRY> entries(room.data(), count);
  sort_by_swaps(entries, [](const ENTRY& e) { return e.available; });
  if (with_players >= 3)
    for (int k = 0; k < with_players * with_players; ++k) {
      const auto second = static_cast<size_t>(utils_random(with_players));  // drawn first
      std::swap(entries[static_cast<size_t>(utils_random(with_players))], entries[second]);
    }
  const auto sides = [&entries](size_t match) {
    return MATCH_DAY_SIDES{entries[2 * match].club, entries[2 * match + 1].club};
  };
  for (size_t p = 0; p + 1 < entries.size(); p += 2) {
    if (entries[p].available < PLAYERS_NEEDED || entries[p + 1].available < PLAYERS_NEEDED) break;
    match_day_lend_ahead(p / 2, entries.size() / 2, sides);
    play_match(entries[p].club, entries[p + 1].club);
  }
}

void SIMULATED_STATS::play_match(CLUB* home, CLUB* away) {
  FIXTURE fixture;
  fixture.comp_id = SIMULATED_COMP;
  fixture.home = home;
  fixture.home_id = home->id;
  fixture.away = away;
  fixture.away_id = away->id;
  fixture.type = 2;
  fixture.year = current_date.year;
  fixture.day = current_date.day;
  const MATCH_DAY_SERVICES& s = match_day_services;
  s.add_virtual_players(&fixture, -2, 0);
  KZ3_MATCH_ENGINE* engine = &room_.set_up(&fixture, MATCH_MODE_QUICK);
  match_day_count_match(engine->mode);
  uint8_t status = PLAY_GOES_ON;
  while (status != PLAY_OVER && status != PLAY_ABANDONED) status = engine->play(-1);
  MATCH_RECORD& record = shared_record();
  MATCH_STATS::build_record(engine, &record, 0);
  const MATCH_DAY_AFTER_STEP steps[] = {s.player_stats, s.pay_match_bonuses, s.injuries, s.awards, s.transfers};
  for (MATCH_DAY_AFTER_STEP step : steps) step(&fixture, &record);
  room_.clear();
  s.remove_virtual_players(&fixture);
  ++matches_;
}

// ---- The saved entry: the group count, then each group's 68 bytes ----

bool SIMULATED_STATS::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  out.put_int(group_count());
  if (!groups_.empty()) out.put(groups_.data(), groups_.size() * sizeof(SIMULATED_GROUP));
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool SIMULATED_STATS::load_from_disk(const char* archive) {
  groups_.clear();
  // No more groups than clubs can fill.
  const size_t largest = 4 + sizeof(SIMULATED_GROUP) * static_cast<size_t>(std::max(db_club_count, 0) + 1);
  std::vector<uint8_t> bytes;
  if (!archive || !saved_entry_read(archive, ENTRY_NAME, largest, bytes)) return false;
  ENTRY_IN in{bytes.data(), bytes.size()};
  int32_t count = 0;
  if (!in.take_int(count) || count < 0 || static_cast<size_t>(count) * sizeof(SIMULATED_GROUP) != in.left) return false;
  std::vector<SIMULATED_GROUP> groups(static_cast<size_t>(count));
  for (SIMULATED_GROUP& g : groups) {
    if (!in.take(&g, sizeof g) || g.count < 0 || g.count > SIMULATED_GROUP_CLUBS) return false;
    for (int k = 0; k < g.count; ++k)
      if (!simulated_stats_idle_club(club_of(g.club_ids[k]))) return false;
  }
  groups_ = std::move(groups);
  return true;
}

// ---- The game module ----

bool simulated_stats_create(const char* archive) {
  simulated_stats_free();
  simulated_stats_data = new (std::nothrow) SIMULATED_STATS(archive);
  if (!simulated_stats_data) return false;
  league_services.reset_simulated_stats = simulated_stats_new_season;
  return true;
}

int simulated_stats_save(const char* archive) {
  return simulated_stats_data && simulated_stats_data->save_to_disk(archive) ? 1 : 0;
}

void simulated_stats_free() {
  delete simulated_stats_data;
  simulated_stats_data = nullptr;
  league_services.reset_simulated_stats = nullptr;
}

void simulated_stats_play_day_step() {
  if (simulated_stats_data) simulated_stats_data->play_day();
}

void simulated_stats_new_season() {
  if (simulated_stats_data) simulated_stats_create(nullptr);
}
