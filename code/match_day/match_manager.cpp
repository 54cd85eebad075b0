// The match manager's set-up, a human side's own team sheet, captains and the kick-off record.
#include "code/match_day/match_manager.h"

#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/match_day/captain_standings.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr int MAX_SUBSTITUTES = MATCH_SQUAD - FORMATION_SLOTS;
constexpr int32_t NO_COMPETITION = -2;

int substitutions_allowed(const FIXTURE* fixture) {
  return fixture ? std::min((fixture->match_word >> 4) & 0x0F, MAX_SUBSTITUTES) : 0;
}

bool is_human_record(const STAFF* person) {
  return staff_human_index(person) >= 0 && person->record_state == 1;
}

// KZ_CHECK_SELECTION=1: a player the captain's pick passed over has his standing within its bound,
// and his value as the manager reads it is not above the best so far.
void check_passed_over(const STAFF* person, const CLUB* club, bool misread, double factor, int32_t best_value,
                       CAPTAIN_STANDINGS* kept) {
  const int32_t standing = kept ? kept->of(person) : team_selection_score(person, nullptr, club);
  const int32_t value = misread ? static_cast<int32_t>(factor * standing) : standing;
  if (standing > team_selection_score_bound(person, club) || value > best_value)
    team_selection_check_failed(__FILE__, __LINE__, "a player passed over for captain has a standing above its bound");
}

}  // namespace

MATCH_MANAGER::~MATCH_MANAGER() {
  if (!has_club_tactics || !club || !tactics_data) return;
  if (reserve_side && !club_is_national_side(club)) {
    STAFF* boss = club_manager(club);
    bool leaves_reserves = is_human_record(boss) && human_manager_table &&
                           !human_manager_table->controls_reserve_team(boss);
    if (leaves_reserves) return;
  }
  tactics_data->set_club_tactics(club, &club_tactics, reserve_side != 0);
}

int MATCH_MANAGER::squad_size() const {
  // The low nibble may name up to 15 substitutes; the engine holds 20 match players.
  int named = fixture ? (fixture->match_word & 0x0F) : 0;
  return FORMATION_SLOTS + std::min(named, MAX_SUBSTITUTES);
}

bool MATCH_MANAGER::is_national() const { return club && club_is_national_side(club); }

bool MATCH_MANAGER::human_controlled() const { return club && human_controls_club(club, 0, 1); }

bool MATCH_MANAGER::away_with_option(int option) const {
  if (reserve_side || !club || !human_manager_table) return false;
  STAFF* boss = club_manager(club);
  if (!is_human_record(boss) || !human_controls_club(club, 1, 1)) return false;
  return human_manager_table->is_on_holiday(boss) &&
         human_manager_table->get_holiday_option(option, boss) != 0;
}

void MATCH_MANAGER::store_side(KZ3_MATCH_ENGINE* engine_in, STAFF* manager_in, STAFF** squad_in,
                               MATCH_PLAYER* players_in, int side_in, CLUB* club_in,
                               CLUB* opposition_in, FIXTURE* fixture_in) {
  engine = engine_in;
  manager = manager_in;
  manager_record = manager_in ? manager_in->non_player : nullptr;
  squad_list = squad_in;
  players = players_in;
  side = static_cast<int8_t>(side_in);
  club = club_in;
  opposition = opposition_in;
  fixture = fixture_in;
  captain = nullptr;
  std::fill(std::begin(star_players), std::end(star_players), nullptr);
  working_formation = &engine->formations[side_in];
  bool first = !fixture_in || (fixture_in->home == club_in ? fixture_in->home_first_team
                                                          : fixture_in->away_first_team);
  reserve_side = first ? 0 : 1;
  rotation_state = first ? 3 : 0;
  take_reputations();
}

void MATCH_MANAGER::take_reputations() {
  if (!manager_record) return;
  manager_current_reputation = manager_record->current_reputation;
  manager_home_reputation = manager_record->home_reputation;
  manager_world_reputation = manager_record->world_reputation;
}

void MATCH_MANAGER::use_assistant() {
  manager = club_assistant_or_best_coach(club);
  manager_record = manager ? manager->non_player : nullptr;
  take_reputations();
}

uint8_t MATCH_MANAGER::setup(KZ3_MATCH_ENGINE* engine_in, STAFF* manager_in, STAFF** squad_in,
                             MATCH_PLAYER* players_in, int side_in, CLUB* club_in,
                             CLUB* opposition_in, FIXTURE* fixture_in, int* named) {
  if (named) *named = 0;
  // A side that cannot be set up is reported; the engine reports the short side.
  if (!engine_in || !squad_in || !players_in || !club_in || !opposition_in || side_in < 0 ||
      side_in >= MATCH_SIDES) {
    ERROR_REPORT();
    return 0;
  }
  store_side(engine_in, manager_in, squad_in, players_in, side_in, club_in, opposition_in,
             fixture_in);
  uint8_t placed = 0;
  if (engine->mode == MATCH_MODE_FULL && club_manager(club) && human_controlled()) {
    placed = setup_human_side(named);
  } else {
    if (is_human_record(manager)) use_assistant();
    placed = pick_squad(opposition, PICK_WHOLE_SQUAD);
    if (named) {
      for (int i = 0; i < squad_size(); ++i) {
        const STAFF* person = players[i].staff;
        if (person && person->id < db_staff_count) ++*named;
      }
    }
  }
  substitutes_left = static_cast<int8_t>(
      std::max(0, std::min(substitutions_allowed(fixture), placed - FORMATION_SLOTS)));
  has_club_tactics = tactics_data && tactics_data->get_club_tactics(club, &club_tactics, reserve_side);
  return placed;
}

uint8_t MATCH_MANAGER::setup_human_side(int* named) {
  STAFF* boss = club_manager(club);
  if (club_is_second_national_side(club)) {
    CLUB* main_side = nation_national_side(club->nation);
    if (main_side && club_manager(main_side)) boss = club_manager(main_side);
  }
  FORMATION* tactic = nullptr;
  if (human_manager_table) {
    human_manager_table->select_tactic_slot(reserve_side != 0, club, boss);
    tactic = human_manager_table->active_tactic(boss);
  }
  // Without an active tactic the side plays the store's formation for it, else the default.
  if (!tactic && tactics_data) tactic = tactics_data->get_club_formation(club, reserve_side);
  if (tactic) *working_formation = *tactic;
  bool own_sheet = !reserve_side;
  if (reserve_side && human_manager_table) {
    own_sheet = is_national() ? human_manager_table->controls_all_national_teams(boss)
                              : human_manager_table->controls_reserve_team(boss);
  }
  uint8_t placed = 0;
  if (own_sheet) placed = place_squad_from_tactics();
  // A sheet short of a team (a manager who has picked nobody yet, or whose players are out) is
  // completed by his assistant: the side never takes the field short.
  if (!own_sheet || placed < FORMATION_SLOTS) {
    use_assistant();
    placed = pick_squad(opposition, PICK_KEEP_SQUAD);
  }
  if (named) *named = squad_size();
  return placed;
}

uint8_t MATCH_MANAGER::place_squad_from_tactics() {
  if (!tactics_data) return 0;
  uint8_t placed = 0;
  for (int n = 0; n < squad_size(); ++n) {
    STAFF* person = tactics_data->get_squad_player(club, n, reserve_side);
    if (!person || match_services.injury_state(person) == 2) continue;
    bool asked = fixture && fixture->comp_id != NO_COMPETITION;
    if (asked && game_services.is_suspended &&
        game_services.is_suspended(person, fixture->comp_id))
      continue;
    if (game_services.away_with_national_squad &&
        game_services.away_with_national_squad(person, current_date, club))
      continue;
    placed += engine->place_player_in_team(side, n, person, n);
  }
  return placed;
}

STAFF* MATCH_MANAGER::pick_captain(STAFF* const* list, int count, CAPTAIN_STANDINGS* kept) {
  STAFF* best = nullptr;
  int32_t best_value = 0;
  // The manager's judging is the same for every player he looks at.
  const int judging = manager_record ? attribute_from_intrinsic(manager_record, manager_record->judging_ability) : 0;
  for (int i = 0; i < count; ++i) {
    STAFF* person = list[i];
    if (!person || !person->player) continue;
    // A poor judge of players misreads some of them, by a factor between 0.9 and 1.3.
    const bool misread = manager_record && judging < person->id % 20;
    const double factor = misread ? 1.1 - 0.01 * (manager_record->id % 20) : 1;
    // Only a value above the best so far takes his place: a player whose standing cannot give one
    // is passed over without it.
    if (best && factor * team_selection_score_bound(person, club) <= best_value) {
      if (team_selection_check_mode()) check_passed_over(person, club, misread, factor, best_value, kept);
      continue;
    }
    int32_t v = kept ? kept->of(person) : team_selection_score(person, nullptr, club);
    if (misread) v = static_cast<int32_t>(factor * v);
    if (!best || v > best_value) {
      best = person;
      best_value = v;
    }
  }
  return best;
}

uint8_t MATCH_MANAGER::choose_new_captain() {
  if (!players) return 255;
  uint8_t best = 255;
  int best_score = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = players[i];
    if (p.formation_slot < 0 || !p.staff) continue;
    int score = team_selection_score(nullptr, &p, club);
    if (best == 255 || score > best_score) {
      best = static_cast<uint8_t>(i);
      best_score = score;
    }
  }
  return best;
}

MATCH_PLAYER* MATCH_MANAGER::find_match_player(const STAFF* person) {
  if (!players || !person) return nullptr;
  for (int i = 0; i < MATCH_SQUAD; ++i)
    if (players[i].staff == person) return &players[i];
  return nullptr;
}
