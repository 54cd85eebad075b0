// The daily walk of the people update: each person's club, the non-playing staff's drift, each
// player's steps and development day, and the abilities mapped back after it.
#include <algorithm>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/database/admired_player.h"
#include "code/database/attribute_lists.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/steps.h"
#include "code/people/admirable_squads.h"
#include "code/people/development.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_internal.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/system.h"

namespace {
constexpr int RETIRING = 2;

bool person_day_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_PERSON_DAY");
  return on;
}

[[noreturn]] void person_day_check_failed(const char* what) {
  error_report_detail(__FILE__, __LINE__, what);
  fatal_exit();
}

int asked_injury_state(const STAFF* person) {
  return game_services.injury_state ? game_services.injury_state(person) : 0;
}
constexpr int16_t VISITED_REPUTATION = 4750;

// His club and his contract with it: the club of his main contract and that contract, or without
// one the club he manages, with which he then has no contract.
struct CLUB_AND_CONTRACT {
  CLUB* club = nullptr;
  STAFF_CONTRACT* contract = nullptr;
};
CLUB_AND_CONTRACT club_of(const STAFF& person) {
  STAFF_CONTRACT* main = people_services.main_contract(&person);
  CLUB_AND_CONTRACT at;
  if (main && main->club_id >= 0 && main->club_id < db_club_count) at = {&db_clubs[main->club_id], main};
  else if (!main && (person.club_job == JOB_MANAGER || person.club_job == JOB_PLAYER_MANAGER)) at.club = person.club;
  return at.club && at.club->nation ? at : CLUB_AND_CONTRACT{};
}

// Non-playing staff drift in reputation towards their club's standing and in ability.
void staff_drift(PERSON_DAY& d) {
  STAFF& p = *d.person;
  NON_PLAYER& np = *p.non_player;
  if (p.club_job != JOB_MANAGER)
    np.current_reputation = static_cast<int16_t>(0.95 * np.current_reputation +
                                                 0.05 * ((d.club->reputation + 50 * np.current_ability) / 2));
  int move = 0;
  if (p.age < 40) {
    const int spread = utils_random(4) != 0 ? 3 : 6;
    const int up = utils_random(spread);
    move = up - utils_random(spread);
  } else if (chance_in(20)) {
    const int up = utils_random(6);
    move = up - utils_random(6);
  }
  np.current_ability = static_cast<int16_t>(std::min(np.current_ability + move, int{np.potential_ability}));
  non_player_rebalance_attributes(&p);
}

bool visited_in_full(const PERSON_DAY& d, bool development) {
  const STAFF& p = *d.person;
  if (development) return true;
  if (d.contract && d.club && comp_table_of(d.club->division)) return true;
  if (p.player->current_reputation >= VISITED_REPUTATION) return true;
  return d.day == 0 && p.id % 7 == 0;
}

ADMIRABLE_SQUADS admirable_squads;

// Whether he looks up to a team-mate, and who when it counts (see PERSON_DAY). Nobody admires
// anyone in a squad that holds nobody to admire; his own gate is asked first, so a squad is looked
// at only for a player who may look up to somebody.
void note_admiration(PERSON_DAY& d) {
  if (!d.club || !d.contract || !staff_may_look_up_to_anyone(d.person, d.club) || admirable_squads.none(d.club)) return;
  if (contract_grievances(d.contract) & HOMESICK_GRIEVANCES) {
    d.admired = staff_pick_admired_player(d.person, d.club);
    d.admires = d.admired != nullptr;
  } else {
    d.admires = admirable_squads.looks_up_to_anyone(d.person, d.club);
  }
}

// The gates of steps at which nearly every day stops, asked in the walk rather than in a call to
// each step: a club abroad, of a nation neither his own nor his second; no club by contract and
// none on his staff record.
bool at_club_abroad(const PERSON_DAY& d) {
  const STAFF& p = *d.person;
  return d.contract && d.club && d.club->nation && d.club->nation != p.nation && d.club->nation != p.second_nation;
}
bool unattached(const PERSON_DAY& d) { return !d.club && !d.person->club; }

// A player's day; true when his ability changed on a development day.
bool player_day(PERSON_DAY& d) {
  people_services.fitness_level_decay(d.person->id);
  const bool development = is_own_development_day(d.person->id, d.day);
  const bool full = visited_in_full(d, development);
  if (full) {
    note_admiration(d);
    people_unrest(d);
    people_reactions(d);
    people_grievance_upkeep(d);
    people_contract_wishes(d);
  }
  if (d.contract && d.club && chance_in(50)) people_feelings(d);
  people_settling(d);
  if (at_club_abroad(d)) people_foreign_club(d);
  if (unattached(d)) people_unattached(d);
  people_training_knock(d);
  const bool changed = development && development_day(d.person);
  people_interest(d);
  return changed;
}

// The market keeps players' home and world reputations over the night: it hears of every change.
void told_reputations(const STAFF& person) {
  if (game_services.staff_reputations_changed) game_services.staff_reputations_changed(&person);
}

// One person of the walk; true when a development day changed his ability.
bool person_day(STAFF& person) {
  if (!person.nation || staff_retirement_state(&person) == RETIRING) return false;
  const CLUB_AND_CONTRACT at = club_of(person);
  PERSON_DAY d{&person, at.club, at.contract, nullptr, current_date.day};
  if (person.player) {
    const PLAYER& record = *person.player;
    const int16_t reputation = record.current_reputation, ability = record.current_ability;
    const int16_t home = record.home_reputation, world = record.world_reputation;
    const CLUB* const club = person.club;
    const bool changed = player_day(d);
    if (record.current_reputation > reputation || record.current_ability > ability)
      admirable_squads.figures_rose({d.club, club, person.club});
    if (record.home_reputation != home || record.world_reputation != world) told_reputations(person);
    return changed;
  }
  if (!person.non_player) return false;
  people_learn_language(d);
  if (d.club) staff_drift(d);
  if (unattached(d)) people_unattached(d);
  return false;
}

}  // namespace

int injury_state(PERSON_DAY& d) {
  INJURY_SEEN& seen = d.injury;
  if (!seen.state_asked || person_day_check_mode()) {
    const int state = asked_injury_state(d.person);
    if (seen.state_asked && state != seen.state) person_day_check_failed("his injury state differs from the one his day kept");
    seen.state = state;
    seen.state_asked = true;
  }
  return seen.state;
}

bool out_injured(PERSON_DAY& d) { return injury_state(d) == OUT_INJURED; }

bool injured_for(PERSON_DAY& d, int days) {
  INJURY_SEEN& seen = d.injury;
  if (!seen.current_asked || person_day_check_mode()) {
    int recovery = 0, length = 0;
    const bool injured = game_services.current_injury && game_services.current_injury(d.person, &recovery, &length);
    if (seen.current_asked && (injured != seen.injured || (injured && recovery != seen.recovery)))
      person_day_check_failed("his current injury differs from the one his day kept");
    seen.injured = injured;
    seen.recovery = recovery;
    seen.current_asked = true;
    // An answer of no current injury from the injury manager is a fit state as well: his state
    // is then not asked of its own.
    if (!injured && !seen.state_asked && game_services.current_injury) {
      seen.state = 0;
      seen.state_asked = true;
    }
  }
  return seen.injured && seen.recovery >= days;
}

namespace {
// The league games of each club as the walk first asks them, by club id (UNASKED until then); empty
// outside a walk, where every ask goes to the league tables.
constexpr int32_t UNASKED = INT32_MIN;
std::vector<int32_t> walk_club_games;

int32_t asked_league_games(const CLUB* club) {
  CLUB_STANDING standing;
  if (!game_day_steps.club_league_standing || !game_day_steps.club_league_standing(club, &standing))
    return NO_LEAGUE_GAMES;
  return standing.games_played;
}
}  // namespace

int32_t club_league_games(const CLUB* club) {
  const size_t id = static_cast<size_t>(club->id);
  if (club->id < 0 || id >= walk_club_games.size()) return asked_league_games(club);
  int32_t& kept = walk_club_games[id];
  if (kept == UNASKED) {
    kept = asked_league_games(club);
  } else if (person_day_check_mode() && asked_league_games(club) != kept) {
    person_day_check_failed("a club's league games differ from those the walk kept");
  }
  return kept;
}

bool agreed_move(const STAFF* person) {
  return game_services.has_agreed_future_transfer && game_services.has_agreed_future_transfer(person);
}

bool human_club(const CLUB* club) { return club && human_controls_club(club, 1, 1); }

void people_daily_update() {
  // Bringing a player's fitness up to date may end his injury, which goes to his history: the
  // walk adds them all through one handle on the histories' file.
  const FILE_LLIST::KEEP_OPEN histories(staff_injury_histories());
  admirable_squads.start(db_club_count);
  // No match is played during the walk: a club's league games are asked once for all its players.
  walk_club_games.assign(static_cast<size_t>(std::max(db_club_count, 0)), UNASKED);
  bool changed = false;
  const int32_t count = people_walk_count();
  // The playing records in staff order and their abilities after each one's day, gathered while
  // the walk holds each person's record, for the redistribution (the human managers past the walk
  // are added after it).
  static DEVELOPMENT_PLAYERS players;
  players.start(static_cast<size_t>(std::max(db_staff_count, 0)));
  for (int32_t id = 0; id < count; ++id) {
    STAFF& person = db_staff[id];
    changed |= person_day(person);
    if (person.player) players.add(person.player);
  }
  walk_club_games.clear();
  if (!changed) return;
  players.make_room(static_cast<size_t>(std::max(db_staff_count, 0)));
  for (int32_t id = count; id < db_staff_count; ++id)
    if (db_staff[id].player) players.add(db_staff[id].player);
  development_redistribute(players);
}
