// The common links and the defaults they hold until the modules above fill them in, so that a game
// without a module answers as if it had none.
#include "code/game/hooks.h"

#include "code/awards/awards.h"
#include "code/club/cash.h"
#include "code/comp/comp_game_hooks.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/awards/award_screens.h"
#include "code/screens/comp/comp_history.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/rankings_screens.h"
#include "code/screens/confirm_dialog.h"
#include "code/screens/file_name_dialog.h"
#include "code/screens/match/match_screens.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/game/save.h"
#include "code/managers/hooks.h"
#include "code/match_day/match_day.h"
#include "code/news/news_screen.h"
#include "code/screens/setup/setup_hooks.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/screens/training/training_screens.h"
#include "code/tactics/tactics_hooks.h"
#include "code/transfers/module.h"
#include "code/transfers/offer.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

GAME_HOOKS game_hooks;

namespace {
// Active human managers (state 1); with flag 1 only those whose turn is done or who have no
// screens.
int count_active_managers(int flag) {
  int count = 0;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* manager = human_manager_record(h);
    if (!manager || manager->record_state != 1) continue;
    if (flag == 1 && !screen_manager.is_manager_done(reinterpret_cast<MANAGER_KEY>(manager))) continue;
    ++count;
  }
  return count;
}

bool current_manager_being_created() {
  auto* manager = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  return manager && manager->record_state == 5;
}

STAFF* highest_free_manager() {
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = human_manager_record(h);
    if (manager && manager->record_state == 0) return manager;
  }
  return nullptr;
}

const char* translated_title() {
  static char title[100];
  return lang_format(title, "Tarvello 2001/02");
}

uint16_t title_colour(int flag) { return flag ? colour_yellow : colour_navy; }
}  // namespace

void game_hooks_reset() {
  game_hooks = GAME_HOOKS{
      .news_unread_count = [](STAFF*, int) { return 0; },
      .news_has_news_to_show = [](STAFF*, int) { return 0; },
      .news_screen_open = [](STAFF*, int) {},
      .news_screens_open_send_message = [](STAFF*) {},
      .comp_history_find = [](CLUB_COMP*, int) -> CLUB* { return nullptr; },
      // The competition groups and the running competitions: comp_fill_game_hooks below.
      .save_game_data = save_game_data,
      .count_human_managers = count_active_managers,
      .slot_manager_being_created = current_manager_being_created,
      .find_free_human_manager = highest_free_manager,
      .game_title_text = translated_title,
      .setup_text_colour = title_colour,
      .setup_open_manager_status = [] {},
      .setup_open_hall_of_fame = [] {},
      .setup_open_selected_leagues = [](int16_t) {},
      .setup_open_disk_full = [](int) {},
      .setup_open_no_memory = [](int) {},
      .setup_add_manager = [] {},
      .setup_saved_game_filter = [](const char*) { return 2; },
      .setup_quick_start_filter = [](const char*) { return 2; },
      .setup_player_joined = [](int16_t) {},
      .setup_player_left = [](int16_t) {},
      .setup_game_settings_hook = [](int) {},
      .setup_open_network_play = [] {},
      .setup_attach_loaded_managers = [] { return false; },
      // The human managers: human_manager_fill_game_hooks below.
      .match_day_exists = [] { return false; },
      .match_day_fixture_count = []() -> int32_t { return 0; },
      .match_day_finished_count = []() -> int32_t { return 0; },
      .match_day_first_viewed = []() -> MATCH_DAY_FIXTURE* { return nullptr; },
      .match_day_background_running = [] { return 0; },
      .match_fixture_club = [](MATCH_DAY_FIXTURE*, int) -> CLUB* { return nullptr; },
      .match_fixture_status = [](MATCH_DAY_FIXTURE*) -> uint8_t { return 2; },
      .match_fixture_minute = [](MATCH_DAY_FIXTURE*) -> int16_t { return 0; },
      .match_fixture_record = [](MATCH_DAY_FIXTURE*) -> MATCH_RECORD* { return nullptr; },
      .match_stats_get_fixture = [](int32_t) { return false; },
      .match_day_mark_human_interest = [] {},
      .match_day_showing_fixtures = [] { return false; },
      .match_day_leave_viewing = [] {},
      // The tactics store: tactics_fill_game_hooks below.
      .transfer_offer_free = [](TRANSFER_OFFER* offer) { delete offer; },
      .shortlist_reset_club = transfers_reset_club_shortlist,
      .cash_set_currency = [](int currency) { cash_set_currency(currency); },
      .cash_current_currency = [] { return cash_currency_index(); },
      .ask_resign = [](CLUB*) {},
      .scout_chosen_player = [](int) -> STAFF* { return nullptr; },
      .club_screens_open_club = [](CLUB*, int, int, int, int) {},
      .club_screens_open_club_for_manager = [](STAFF*, int) {},
      .club_screens_check_squad_numbers = [](STAFF*) { return 0; },
      .squad_screens_select_for_match = match_screens_assistant_selection,
      .club_screens_open_history = [](CLUB*) {},
      .club_screens_open_invitations = [](void*) {},
      .staff_screens_open_profile = [](STAFF*, int, int, int) {},
      .staff_screens_open_compare = [](STAFF*) {},
      .staff_screens_open_cannot_compare = [] {},
      .comp_screens_open_competition_stage =
          [](CLUB_COMP* comp, int stage, int round) { comp_screens_open_competition_stage(comp, stage, round); },
      .comp_screens_open_history = [](CLUB_COMP* comp) { comp_screens_open_history(comp); },
      .comp_screens_open_world_rankings = comp_screens_open_world_rankings,
      .comp_screens_open_coefficients = comp_screens_open_coefficients,
      .award_screens_open_award = [](void* record) { award_screens_open(static_cast<STAFF_COMP*>(record)); },
      .match_screens_open_latest_scores = [](STAFF*, int32_t) {},
      .match_screens_open_result = [](int32_t) {},
      .match_screens_continue_check = match_screens_continue,
      .award_set_first = [](int) -> void* { return nullptr; },
      .nation_awards_first = [](NATION*) -> void* { return nullptr; },
      .award_find_comp_award = [](CLUB_COMP*) -> void* { return nullptr; },
      .history_exists = [](const char*) { return false; },
      .history_open_screen = [](const char*) {},
      .history_open_index = [](int) {},
      .award_vote_invitation = [](STAFF*, STAFF*) -> void* { return nullptr; },
      .award_get_vote = [](void*, STAFF*) { return -2; },
      .search_screens_open = [](intptr_t) {},
      .file_screens_open_file = file_name_dialog_open,
      .file_screens_open_message = confirm_dialog_open,
      .find_screens_open_team_chooser = [](int, void*, NATION*) {},
      .find_screens_open_find = [](int) {},
      .manager_screens_open_stats = [] {},
      .manager_screens_open_job_information = [] {},
      .manager_screens_open_confidence = [](CLUB*) {},
      .manager_screens_open_retire = [] {},
      .manager_screens_open_holiday = [] {},
      .transfer_screens_open_transfers = [] {},
      .printouts_print_competition = [](CLUB_COMP*, int, const char*, int) { return 0; },
      .credits_open = [] {},
      .credits_open_web_links = [] {},
  };
  // The news is built: its entries answer from the game's news store (nothing while none exists).
  news_screens_install_hooks();
  // The competitions: the groups by nation and the running competitions.
  comp_fill_game_hooks(game_hooks);
  // The human managers: their options, holidays and watched matches.
  human_manager_fill_game_hooks(game_hooks);
  // The tactics store: the human managers' squads and a side's formation.
  tactics_fill_game_hooks(game_hooks);
  // The tactics screen behind the club screen's and the live match's tactics requests.
  tactics_screens_fill_game_hooks(game_hooks);
  // The profile screen behind every person link.
  staff_screens_fill_game_hooks(game_hooks);
  // The start and manager screens.
  setup_screens_fill_game_hooks(game_hooks);
  // The match day of the slot being played.
  match_day_fill_game_hooks(game_hooks);
  // The club screens.
  club_screens_fill_game_hooks(game_hooks);
  // The training screen behind the club screen's Training tab.
  training_screens_fill_game_hooks(game_hooks);
  // The match screens: played fixtures.
  match_screens_fill_game_hooks(game_hooks);
  // The award sets (none until the awards subsystem hands them over).
  awards_fill_game_hooks(game_hooks);
}

namespace {
// The table holds its defaults before anything runs.
struct HOOKS_AT_START {
  HOOKS_AT_START() { game_hooks_reset(); }
} hooks_at_start;
}  // namespace
