// The module rows and the new game, load, save and free orders that run them, with the checks of
// free disk and memory between the steps.
#include "code/game/modules.h"

#include <iterator>
#include <vector>

#include "code/absences/awol_manager.h"
#include "code/careers/player_stats.h"
#include "code/careers/virtual_staff.h"
#include "code/club/finance_module.h"
#include "code/club/stadium_module.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/group_creators.h"
#include "code/comp/key_nation.h"
#include "code/comp/reserve_comp.h"
#include "code/comp/squad_manager.h"
#include "code/comp/comp_registration.h"
#include "code/contracts/module.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/sort_orders.h"
#include "code/disputes/dispute_manager.h"
#include "code/fines/fine_manager.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/jobs/module.h"
#include "code/national/module.h"
#include "code/managers/fog_of_war.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/loop.h"
#include "code/game/save.h"
#include "code/game/season_rollover.h"
#include "code/managers/human_manager.h"
#include "code/match_stats/match_stats.h"
#include "code/media/media_manager.h"
#include "code/media/pundit_list.h"
#include "code/game/new_game_tables.h"
#include "code/officials/officials_manager.h"
#include "code/people/people_module.h"
#include "code/retirements/player_regen.h"
#include "code/scouts/scout_manager.h"
#include "code/screens/awards/award_screens.h"
#include "code/screens/comp/news_actions.h"
#include "code/match_day/simulated_stats.h"
#include "code/news/news.h"
#include "code/news/notes.h"
#include "code/database/staff_runtime.h"
#include "code/tactics/tactics.h"
#include "code/training/training_manager.h"
#include "code/transfers/module.h"
#include "code/weather/weather.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

int32_t disk_full_flag = 0;
int32_t no_memory_flag = 0;
int32_t memory_check_enabled = 1;
int32_t game_running = 0;
int32_t leagues_selected = 0;
int32_t foreground_leagues = 0;
int32_t play_time_seconds = 0;
int32_t play_time_mark = 0;

GAME_SPACE_QUERIES game_space_queries = {
    [] { return os_free_disk_mb(utils_folder_for_key("KZ3_TEMP")); },
    [] { return os_available_memory_mb(); },
};

namespace {
constexpr int32_t STEP_DISK_MB = 25;
constexpr int32_t STEP_MEMORY_MB = 25;

// ---- The rows ----

// The working files of an earlier game go before anything is built.
const GAME_MODULE working_files_row = {"working files",
                                       [](const char*) {
                                         utils_delete_temp_files("*.tmp");
                                         return true;
                                       },
                                       nullptr, nullptr};

const GAME_MODULE group_numbers_row = {
    "competition group numbers", [](const char*) { return key_nation_number_categories() != 0; }, nullptr, nullptr};

const GAME_MODULE news_row = {
    "news",
    [](const char* archive) {
      delete news_store;
      news_store = new NEWS(archive);
      // The competition items' Respond (the Intertoto application) and View Draw.
      comp_screens_install_news_actions();
      award_screens_install_news_actions();
      return true;
    },
    [](const char* archive) { return news_store ? news_store->save(archive) : 1; },
    [] {
      comp_screens_remove_news_actions();
      award_screens_remove_news_actions();
      delete news_store;
      news_store = nullptr;
    },
};

// The managers' notes: empty for a new game, read from notes.dat by a load.
const GAME_MODULE notes_row = {"notes", notes_create, notes_save, notes_free};

const GAME_MODULE tactics_row = {
    "tactics", tactics_create, [](const char* archive) { return tactics_save(archive) ? 1 : 0; }, tactics_free};

const GAME_MODULE human_manager_row = {"human managers", human_manager_create, human_manager_save,
                                       human_manager_free};

// The friendlies read "Friendly.tmp" when the working folder has one (a loaded game).
const GAME_MODULE friendly_row = {"friendlies", friendly_create, friendly_save, friendly_free};

// The calendar of the current year; a loaded game's year files are already in the working folder.
const GAME_MODULE fixture_calendar_row = {
    "fixture calendar",
    [](const char*) {
      delete fixture_calendar;
      fixture_calendar = new FIX_MAN(current_date.year, nullptr, true);
      return fixture_calendar->built();
    },
    [](const char*) { return fixture_calendar ? fixture_calendar->save_year(1) : 1; },
    [] {
      delete fixture_calendar;
      fixture_calendar = nullptr;
    },
};

// The groups' competitions (each reads its working file when it has one); a loaded game's groups
// get back the season rules the running game held when it was saved.
const GAME_MODULE competition_groups_row = {"competition groups",
                                            [](const char* archive) {
                                              if (!key_nation_create_comps()) return false;
                                              if (archive) restore_group_dates();
                                              return true;
                                            },
                                            [](const char*) { return key_nation_save_comps(); },
                                            key_nation_free_comps};

// The running competitions by id.
const GAME_MODULE competition_table_row = {
    "competition table", [](const char*) { return register_competitions() != 0; }, nullptr, comp_table_free};

// Squad numbers and the European registration; a new game numbers every squad.
const GAME_MODULE squad_manager_row = {"squad numbers", squad_manager_create, squad_manager_save, squad_manager_free};

// The reserve competition with the 'B' and Under-21 objects, entered after the table is made.
const GAME_MODULE reserve_comps_row = {"reserve competitions", reserve_comp_create, nullptr, reserve_comp_free};

const GAME_MODULE club_figures_row = {"club figures",
                                      [](const char*) {
                                        new_game_club_figures();
                                        return true;
                                      },
                                      nullptr, nullptr};

// The Evening life of people: a new game seeds the nations' rating history; the development's
// recorded abilities travel in the save.
const GAME_MODULE people_row = {"people", people_create, people_save, people_free};

const GAME_MODULE fog_of_war_row = {"fog of war", fog_of_war_create, fog_of_war_save, fog_of_war_free};

// The referees: a new game (or a load whose "off.dat" is unsound) trims and completes the
// officials table and gives every nation and division its range.
const GAME_MODULE officials_row = {"officials", officials_manager_create, officials_manager_save,
                                   officials_manager_free};

// The idle clubs' groups for their behind-the-scenes matches.
const GAME_MODULE simulated_stats_row = {"simulated statistics", simulated_stats_create, simulated_stats_save,
                                         simulated_stats_free};

const GAME_MODULE match_store_row = {"match store", match_stats_create, match_stats_save, match_stats_free};

// The transfer market: fresh for a new game (and for a save made before it existed), read from
// transfer.dat by a load.
const GAME_MODULE transfers_row = {"transfers", transfers_create, transfers_save, transfers_free};

// Every person's contracts: the first contracts for a new game (and for a save made before they
// were kept), read from contract.dat by a load.
const GAME_MODULE contracts_row = {"contracts", contracts_create, contracts_save, contracts_free};
// A load's check, once the market is read, that the contract offers name its offers.
const GAME_MODULE contract_offers_row = {"contract offers", contracts_check_market_offers, nullptr, nullptr};

// Bans, bookings and the ruling bodies: "discipline.dat" and the working file "ban_history.tmp".
const GAME_MODULE discipline_row = {"discipline", discipline_manager_create, discipline_manager_save,
                                    discipline_manager_free};

// Retirements and new players: the new game plans its first retirements; "retire.dat".
const GAME_MODULE new_players_row = {"new players", player_regen_create, player_regen_save, player_regen_free};

// The players absent without leave, their missed training and fitness worries: "awol.dat".
const GAME_MODULE absences_row = {"absences", awol_create, awol_save, awol_free};

// The human managers' searches and scouting requests: "scout_manager.dat".
const GAME_MODULE scouts_row = {"scouts", scouts_create, scouts_save, scouts_free};

// The managers' warnings and fines of their players: "fine.dat".
const GAME_MODULE fines_row = {"fines", fine_create, fine_save, fine_free};

// The players' complaints to the Player Status Committee: "dispute.dat".
const GAME_MODULE disputes_row = {"disputes", dispute_create, dispute_save, dispute_free};

// Fitness, condition and injuries: "injury.dat" and the working file "injury_history.tmp".
const GAME_MODULE injuries_row = {"injuries", injury_manager_create, injury_manager_save, injury_manager_free};

// The national teams: a new game counts the nationals, builds the pools and picks the first
// squads; a load reads national_teams.dat (a game saved without it starts them afresh).
const GAME_MODULE national_teams_row = {"national teams", national_teams_create, national_teams_save,
                                        national_teams_free};

// The venues and crowds: a new game builds the host list, a load reads Stadium.tmp.
const GAME_MODULE stadium_row = {"stadiums", stadium_create, stadium_save, stadium_free};

// The clubs' money: a new game gives every club its starting finances (and, once the contracts are
// made, its wage bill); a load reads finance.dat.
const GAME_MODULE finance_row = {"finances", finance_create, finance_save, finance_free};
const GAME_MODULE club_wages_row = {"club finances", finance_new_game_wages, nullptr, nullptr};

// The managers' job market: a new game opens the vacancies of managerless clubs; a load reads
// man_conf.dat (a game saved without it starts the market fresh).
const GAME_MODULE jobs_row = {"managers", jobs_create, jobs_save, jobs_free};

// The press's stories and transfer interest: empty for a new game, read from media.dat by a load.
const GAME_MODULE media_row = {"media", media_create, media_save, media_free};

// The media outlets are read from the data folder again at a load; nothing of them is saved.
const GAME_MODULE pundits_row = {"pundits", pundit_list_create, nullptr, pundit_list_free};

// Nothing of the weather is saved: a loaded game reads weather.cfg and draws fresh city states.
const GAME_MODULE weather_row = {"weather", weather_create, nullptr, weather_free};

// The players' statistics, careers and languages: a new game imports the real players' past.
const GAME_MODULE player_stats_row = {"player statistics", player_stats_create, player_stats_save, player_stats_free};

// Every player's training, the schedules and the coaching tables: "training.dat".
const GAME_MODULE training_row = {"training", training_create, training_save, training_free};

// The temporary players lent to short squads; nothing of them is saved.
const GAME_MODULE virtual_staff_row = {"temporary staff", virtual_staff_create, nullptr, virtual_staff_free};

template <int N>
GAME_MODULE_ORDER order_of(const GAME_MODULE* const (&rows)[N]) {
  return GAME_MODULE_ORDER{rows, N};
}

// ---- The orders ----

// The new game's steps, each with its number among the 44: 1 working files, 2 group numbers,
// 3 tactics, 4 human managers, 5 scouts, 6 news, 7 friendlies, 8-9 the continental seedings,
// 10 staff records, 11 match store, 12 club records, 13 player statistics, 14 club history,
// 15 host nations, 16 discipline, 17 awards, 18 fines, 19 absences, 20 disputes, 21 notes,
// 22 injuries, 23 national teams, 24 temporary staff, 25 stadiums, 26 fixture calendar,
// 27 reserve competitions and the groups' competitions, 28 competition table, 29 squads,
// 30 reserve registration, 31 finances, 32 contracts, 33 club finances, 34 transfers, 35 club
// figures, 36 new players, 37 managers, 38 media, 39 fog of war, 40 officials, 41 squad
// registration, 42 simulated statistics, 43 weather, 44 training and the pundits.
const GAME_MODULE* const new_game_rows[] = {
    &working_files_row,    &group_numbers_row,      &tactics_row,           &human_manager_row,
    &scouts_row,           &news_row,             &friendly_row,           &match_store_row,       &player_stats_row,
    &discipline_row,       &fines_row,              &absences_row,           &disputes_row,
    &notes_row,
    &injuries_row,
    &national_teams_row,
    &virtual_staff_row,    &stadium_row,
    &fixture_calendar_row,
    &competition_groups_row, &competition_table_row, &squad_manager_row,    &reserve_comps_row,
    &finance_row,          &contracts_row,          &club_wages_row,        &transfers_row,
    &club_figures_row,     &people_row,             &new_players_row,       &jobs_row,
    &media_row,            &fog_of_war_row,
    &officials_row,        &simulated_stats_row,    &weather_row,           &training_row,
    &pundits_row};
const int8_t new_game_steps[] = {1, 2, 3, 4, 5, 6, 7, 11, 13, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                 36, 36, 37, 38, 39, 40, 42, 43, 44, 44};
static_assert(std::size(new_game_rows) == std::size(new_game_steps), "one step number per row");

// The load's steps among its 45: 1-6 the working files, general.dat and the groups (the load
// itself), 7 tactics, 8 human managers, 9 scouts, 10 news, 11 friendlies, 12-13 the continental
// seedings, 14 staff records, 15 match store, 16 club records, 17 player statistics, 18 club
// history, 19 host nations, 20 discipline, 21 awards, 22 fines, 23 absences, 24 disputes, 25 notes,
// 26 injuries, 27 national teams, 28 temporary staff, 29 stadiums, 30 fixture calendar, 31 the
// groups' competitions, 32 competition table, 33 squads, 34 reserve competitions, 35 finances,
// 36 contracts, 37 transfers, 38 new players, 39 managers, 40 media, 41 fog of war, 42 officials,
// 43 simulated statistics, 44 weather, 45 training and the pundits.
const GAME_MODULE* const load_rows[] = {&tactics_row,          &human_manager_row,      &scouts_row,            &news_row,
                                        &friendly_row,         &match_store_row,        &player_stats_row,
                                        &discipline_row,       &fines_row,              &absences_row,
                                        &disputes_row,
                                        &notes_row,
                                        &injuries_row,
                                        &national_teams_row,
                                        &virtual_staff_row,    &stadium_row,
                                        &fixture_calendar_row,
                                        &competition_groups_row, &competition_table_row, &squad_manager_row,
                                        &reserve_comps_row,    &finance_row,            &contracts_row,
                                        &transfers_row,        &contract_offers_row,
                                        &people_row,           &new_players_row,        &jobs_row,
                                        &media_row,            &fog_of_war_row,
                                        &officials_row,        &simulated_stats_row,    &weather_row,
                                        &training_row,          &pundits_row};
const int8_t load_steps[] = {7, 8, 9, 10, 11, 15, 17, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 37, 38, 38, 39, 40, 41,
                             42, 43, 44, 45, 45};
static_assert(std::size(load_rows) == std::size(load_steps), "one step number per row");

// The save's steps among its 37: 1 general.dat (the save itself), 2 human managers, 3 scouts,
// 4 news, 5 friendlies, 6-7 the continental seedings, 8 staff records, 9 match store, 10 player
// statistics, 11 club history, 12 club records, 13 tactics, 14 host nations, 15 discipline,
// 16 awards, 17 fines, 18 absences, 19 disputes, 20 notes, 21 injuries, 22 national teams,
// 23 stadiums, 24 fixture calendar, 25 the groups' competitions, 26 contracts, 27 finances,
// 28 transfers, 29 new players, 30 media, 31 fog of war, 32 managers, 33 officials, 34 simulated
// statistics, 35 training, 36 squads, 37 the working files packed (the save itself).
const GAME_MODULE* const save_rows[] = {&human_manager_row,    &scouts_row,             &news_row,               &friendly_row,           &match_store_row,
                                        &player_stats_row,
                                        &tactics_row,
                                        &discipline_row,       &fines_row,              &absences_row,
                                        &disputes_row,
                                        &notes_row,
                                        &injuries_row,         &national_teams_row,     &stadium_row,
                                        &fixture_calendar_row,   &competition_groups_row,
                                        &contracts_row,        &finance_row,
                                        &transfers_row,
                                        &people_row,           &new_players_row,        &media_row,
                                        &fog_of_war_row,
                                        &jobs_row,
                                        &officials_row,        &simulated_stats_row,    &training_row,
                                        &squad_manager_row};
const int8_t save_steps[] = {2, 3, 4, 5, 9, 10, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 30, 31, 32, 33, 34, 35, 36};
static_assert(std::size(save_rows) == std::size(save_steps), "one step number per row");
// After the match day: the table, the groups' competitions, then the modules.
const GAME_MODULE* const free_rows[] = {&pundits_row,           &jobs_row,              &media_row,             &reserve_comps_row,     &competition_table_row, &competition_groups_row,
                                        &fog_of_war_row,        &officials_row,          &simulated_stats_row,
                                        &tactics_row,           &training_row,           &transfers_row,
                                        &contracts_row,
                                        &friendly_row,          &fixture_calendar_row,
                                        &match_store_row,       &weather_row,           &scouts_row,            &human_manager_row,
                                        &squad_manager_row,     &new_players_row,        &people_row,
                                        &finance_row,
                                        &stadium_row,
                                        &national_teams_row,
                                        &injuries_row,          &discipline_row,
                                        &disputes_row,          &fines_row,              &absences_row,
                                        &virtual_staff_row,     &player_stats_row,
                                        &notes_row,
                                        &news_row};

// The room the store of played matches asks for: 3,450 bytes a match, in whole MB (25 when 0).
int32_t match_store_disk_mb() {
  const auto mb = static_cast<int32_t>(int64_t{match_stats_option_capacity()} * MATCH_RECORD_BYTES / (1024 * 1024));
  return mb ? mb : STEP_DISK_MB;
}

int step_of(const GAME_MODULE_ORDER& order, int i) { return order.steps ? order.steps[i] : i + 1; }

void close_every_players_screens() {
  SCREEN_MANAGER& s = screen_manager;
  const int16_t current = s.current_player;
  for (int16_t slot = 0; slot < screen_player_slots; ++slot) {
    if (s.entry_counts[slot] <= 0) continue;
    s.current_player = slot;
    s.close_screens();
  }
  s.current_player = current;
}

void free_runtime_tables() {
  staff_runtime_free();
  club_runtime_free();
  std::vector<int32_t>().swap(db_club_order);
}
}  // namespace

const GAME_MODULE_ORDER& game_modules_new_game_order() {
  static const GAME_MODULE_ORDER order{new_game_rows, static_cast<int>(std::size(new_game_rows)), new_game_steps,
                                      NEW_GAME_STEPS, NEW_GAME_MATCH_STORE_STEP};
  return order;
}
const GAME_MODULE_ORDER& game_modules_load_order() {
  static const GAME_MODULE_ORDER order{load_rows, static_cast<int>(std::size(load_rows)), load_steps, LOAD_GAME_STEPS};
  return order;
}
const GAME_MODULE_ORDER& game_modules_save_order() {
  static const GAME_MODULE_ORDER order{save_rows, static_cast<int>(std::size(save_rows)), save_steps, SAVE_GAME_STEPS};
  return order;
}
const GAME_MODULE_ORDER& game_modules_free_order() {
  static const GAME_MODULE_ORDER order = order_of(free_rows);
  return order;
}

bool game_space_low(int32_t disk_mb, int32_t memory_mb) {
  if (game_space_queries.free_disk_mb() < disk_mb) {
    disk_full_flag = 1;
    return true;
  }
  if (memory_check_enabled && game_space_queries.available_memory_mb() < memory_mb) {
    no_memory_flag = 1;
    return true;
  }
  return false;
}

bool game_modules_create(const GAME_MODULE_ORDER& order, const char* archive, const char* english_progress,
                         bool (*check)(const GAME_MODULE& row, bool created)) {
  char text[100];
  lang_format(text, english_progress);
  const int total = order.total ? order.total : order.count;
  int previous = 0;
  for (int i = 0; i < order.count; ++i) {
    const int step = step_of(order, i);
    // The match store's check stands in for the usual one before its step, built or not.
    const bool before_store =
        order.match_store_step && previous < order.match_store_step && step >= order.match_store_step;
    if (game_space_low(before_store ? match_store_disk_mb() : STEP_DISK_MB, STEP_MEMORY_MB)) return false;
    screen_manager.show_progress(text, step, total, -1);
    const bool created = order.rows[i]->create(archive);
    if (check ? !check(*order.rows[i], created) : !created) {
      if (!check) ERROR_REPORT();
      return false;
    }
    previous = step;
  }
  return true;
}

int free_game(int close_screens) {
  screen_manager.disconnect();
  if (close_screens) close_every_players_screens();
  const GAME_MODULE_ORDER& order = game_modules_free_order();
  for (int i = 0; i < order.count; ++i)
    if (order.rows[i]->free) order.rows[i]->free();
  free_runtime_tables();
  utils_delete_temp_files("*.tmp");
  database_free_name_ranges();
  database_free();
  // The screens' manager keys and the default nation pointed into the people and nations just freed.
  screen_manager.forget_managers();
  default_nation = nullptr;
  key_nation_reset();
  // A game whose transfer rules changed must not hand the change to the next game.
  game_loop_reset_transfer_rules();
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
  last_processed_date = DATE();
  last_processed_slot = 0;
  game_running = 0;
  game_started = 0;
  game_created = 0;
  game_has_save_name = 0;
  return 1;
}
