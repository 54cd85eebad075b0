// A club's reputation this season in the eyes of one of its players, and the staff of linked
// reserve clubs, merged into the main club's places when a game starts.
#include "code/database/club_standing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/sort_orders.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/shared_text.h"

namespace {

// How strongly a league position pulls a club towards its division's level, by position on a
// 20-club scale.
constexpr double POSITION_FACTOR[20] = {2.1,  2.025, 1.95, 1.85, 1.75, 1.65, 1.55, 1.45, 1.4, 1.35,
                                        1.35, 1.3,   1.25, 1.2,  1.15, 1.1,  1.05, 1.0,  0.95, 0.9};
constexpr double NO_STANDING_FACTOR = 1.3;
constexpr const char* SOURCE = "Database.cpp";
constexpr int LEVEL_PER_DIVISION_POINT = 500;
constexpr int PREFERENCE_ADJUSTMENT = 500;
constexpr int SCALE_CLUBS = 20;
constexpr int SENIOR_CLUB = 6;
constexpr int POINTS_PER_GAME = 20;
constexpr int PAIR_SQUAD_LIMIT = 50;

double factor_at(int index) { return POSITION_FACTOR[std::clamp(index, 0, SCALE_CLUBS - 1)]; }

// The factor of a 0-based position in a division of n clubs, brought to the 20-club scale.
double factor_for_position(int position, int n) {
  if (n != 0 && n != SCALE_CLUBS) position = position * SCALE_CLUBS / n;
  return factor_at(position);
}

// Last season's factor: only a club that played in the same division has one.
double last_season_factor(const CLUB& club, int n) {
  if (club.last_division != club.division) return NO_STANDING_FACTOR;
  if (n != 0 && n != SCALE_CLUBS) return factor_at((club.last_position * SCALE_CLUBS - SCALE_CLUBS) / n);
  if (club.last_position >= 1 && club.last_position <= SCALE_CLUBS) return factor_at(club.last_position - 1);
  return NO_STANDING_FACTOR;
}

// Whether the person is a player whose main contract is with the club.
bool plays_for(const STAFF* person, const CLUB& club) {
  return person && person->player && game_services.main_contract_club &&
         game_services.main_contract_club(person) == club.id;
}

int preference_adjustment(const STAFF* person, const CLUB& club) {
  if (staff_favours_club(person, &club)) return PREFERENCE_ADJUSTMENT;
  if (staff_dislikes_club(person, &club)) return -PREFERENCE_ADJUSTMENT;
  return 0;
}

// The club's own reputation with only the person's like or dislike of it.
int16_t adjusted_only(const CLUB& club, const STAFF* person) {
  int adjustment = plays_for(person, club) && person->preferences ? preference_adjustment(person, club) : 0;
  return static_cast<int16_t>(club.reputation + adjustment);
}

const COMP_CLUB_STATS* division_stats(const CLUB& club, const COMP* comp) {
  const COMP_CLUB_STATS* stats = comp->stats ? comp->stats->find_club(&club) : nullptr;
  if (!stats) {
    std::snprintf(shared_text_buffer, SHARED_TEXT_SIZE, "No comp stats for %s ( %s )", club.short_name,
                  club.division->short_name);
  }
  return stats;
}

bool counts(const STAFF* person) { return person && person->id >= 0 && person->id < db_staff_count; }

int count_filled(STAFF* const* places, int n) {
  return static_cast<int>(std::count_if(places, places + n, counts));
}

// The reserve club's squad, oldest first, cut to what fits beside the main club's n members.
void cut_reserve_squad(CLUB& reserve, int n) {
  std::sort(std::begin(reserve.squad), std::end(reserve.squad),
            [](STAFF* a, STAFF* b) { return compare_staff_by_age(&a, &b) < 0; });
  for (STAFF* member : reserve.squad) {
    if (!counts(member)) continue;
    if (++n > PAIR_SQUAD_LIMIT) club_remove_staff(&reserve, member, nullptr, true, false);
  }
}

// Each of the reserve club's people in the places moves to the main club's places of the job
// while fewer than `room` are filled there; the others leave.
void hand_over(CLUB& reserve, CLUB& main, STAFF** from, STAFF** to, int room, int job) {
  int k = count_filled(to, room);
  for (int i = 0; i < room; ++i) {
    STAFF* person = from[i];
    if (!counts(person) || !club_remove_staff(&reserve, person, nullptr, true, false)) continue;
    if (k < room) {
      club_add_staff(&main, person, job, &current_date, true, false);
      ++k;
    }
  }
}

void hand_over_managers(CLUB& reserve, CLUB& main) {
  STAFF* manager = reserve.manager;
  if (manager && club_remove_staff(&reserve, manager, nullptr, true, false) && !main.manager) {
    club_add_staff(&main, manager, manager->club_job, nullptr, true, false);
  }
  if (main.assistant_manager && reserve.assistant_manager) {
    club_remove_staff(&reserve, reserve.assistant_manager, nullptr, true, false);
  }
}

void merge_pair(CLUB& main, CLUB& reserve) {
  cut_reserve_squad(reserve, count_filled(main.squad, CLUB_SQUAD_PLACES));
  hand_over(reserve, main, reserve.coaches, main.coaches, CLUB_COACH_PLACES, JOB_COACH);
  hand_over(reserve, main, reserve.scouts, main.scouts, CLUB_SCOUT_PLACES, JOB_SCOUT);
  hand_over(reserve, main, reserve.physios, main.physios, CLUB_PHYSIO_PLACES, JOB_PHYSIO);
  hand_over_managers(reserve, main);
}

int add_staff_of(const CLUB& club, STAFF** out, int n, int capacity) {
  auto add = [&](STAFF* person) {
    if (person && n < capacity) out[n++] = person;
  };
  add(club.chairman);
  for (STAFF* director : club.directors) add(director);
  add(club.manager);
  add(club.assistant_manager);
  for (STAFF* coach : club.coaches) add(coach);
  for (STAFF* scout : club.scouts) add(scout);
  for (STAFF* physio : club.physios) add(physio);
  return n;
}

}  // namespace

int16_t club_reputation_for_player(const CLUB* club, const STAFF* person) {
  if (!club) return 0;
  if (!club->division) return club->reputation;
  // The level is computed in int: the division's standing times 500 overflows 16 bits.
  const int level = club->division->reputation * LEVEL_PER_DIVISION_POINT;
  const COMP* comp = comp_table_of(club->division);
  if (!comp || club->reputation >= level) return adjusted_only(*club, person);
  const COMP_CLUB_STATS* stats = division_stats(*club, comp);
  if (!stats) return adjusted_only(*club, person);
  const int n = comp->team_count;
  double f = factor_for_position(stats->progress[0] - 1, n);
  const int games = stats->games;
  if (games < SCALE_CLUBS) {
    // Last season's standing counts fully at the start and fades out over 20 games.
    f = (last_season_factor(*club, n) * (SCALE_CLUBS - games) + f * games) * 0.05;
  }
  int adjustment = 0;
  if (plays_for(person, *club)) {
    f = (staff_stat_value(person->player, SENIOR_CLUB, POINTS_PER_GAME, static_cast<float>(f)) + f) / 2;
    adjustment = preference_adjustment(person, *club);
  }
  const double h = std::clamp(f * 14 - 18, 0.0, 10.0);
  const int answer = static_cast<int>(((10 - h) * club->reputation + h * level) * 0.1) + adjustment;
  return static_cast<int16_t>(std::clamp(answer, INT16_MIN, INT16_MAX));
}

bool club_is_linked_reserve(const CLUB* club) {
  if (!club) {
    error_report(SOURCE, 19434);
    return false;
  }
  int is_main = 0;
  return club_linked_club(club, &is_main, true) && is_main == 0;
}

int8_t club_staff_with_linked(const CLUB* club, STAFF** out, int8_t capacity) {
  if (!club || !out) {
    error_report(SOURCE, 19655);
    return 0;
  }
  int n = add_staff_of(*club, out, 0, capacity);
  if (const CLUB* linked = club_linked_club(club, nullptr, true)) n = add_staff_of(*linked, out, n, capacity);
  return static_cast<int8_t>(n);
}

void merge_reserve_club_staff() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    int is_main = 0;
    CLUB* reserve = club_linked_club(&db_clubs[i], &is_main, true);
    if (reserve && is_main) merge_pair(db_clubs[i], *reserve);
  }
}
