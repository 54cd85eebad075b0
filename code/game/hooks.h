#pragma once
// What the options, the background pictures and the menu bar ask of the modules built above them:
// the news, the competitions, the match day, the club, competition, office and file screens, the
// finances, the awards, the history and the searches. Each module fills in its entries when it is
// set up; until then every entry holds a default that answers as a game without that module
// would: nothing to show, nothing opened, no competitions, no match day.
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct CONTINENT;
struct NATION;
struct STAFF;
struct STAFF_COMP;
struct MATCH_DAY_FIXTURE;
struct MATCH_RECORD;
struct FORMATION;
struct FIXTURE;
struct TRANSFER_OFFER;
class COMP;
class KZ3_MATCH_ENGINE;

struct GAME_HOOKS {
  // ---- news ----
  // Unread items of the manager (category 0 all); 0 while there is no news store.
  int (*news_unread_count)(STAFF* manager, int category);
  // flag 1: an unread important item or one that needs an answer.
  int (*news_has_news_to_show)(STAFF* manager, int flag);
  void (*news_screen_open)(STAFF* manager, int mode);
  // The message composer to one manager, or to all when null.
  void (*news_screens_open_send_message)(STAFF* target);

  // ---- competitions ----
  // The club in place 0-2 of the competition's history entry, or null.
  CLUB* (*comp_history_find)(CLUB_COMP* comp, int place);
  // The competitions fill these in (code/comp/comp_game_hooks.h).
  // The competition groups by nation (34 while a game runs, else 0), in the sorted order.
  int (*key_nation_count)() = nullptr;
  const uint8_t* (*key_nation_sorted)() = nullptr;
  NATION* (*key_nation_nation)(int entry) = nullptr;
  CONTINENT* (*key_nation_continent)(int entry) = nullptr;
  int (*key_nation_comp_count)(int entry) = nullptr;
  CLUB_COMP* (*key_nation_comp)(int entry, int index) = nullptr;
  // Paging of the nation menus: prepare, the number of pages (1 or 2), the page of a nation and
  // the page's title.
  void (*key_nation_menu_init)() = nullptr;
  int (*key_nation_menu_split)() = nullptr;
  int (*key_nation_menu_item)(NATION* nation) = nullptr;
  void (*key_nation_menu_title)(char* buffer, int length, int page) = nullptr;
  NATION* (*key_nation_main_nation)() = nullptr;
  CLUB_COMP* (*key_nation_main_group)() = nullptr;
  // The running competitions by id; null where the game runs none.
  int (*comp_count)() = nullptr;
  COMP* (*comp_at)(int index) = nullptr;
  CLUB_COMP* (*comp_record)(COMP* comp) = nullptr;
  // Stages -1 (the main object) .. count - 1.
  int (*comp_stage_count)(COMP* comp) = nullptr;
  bool (*comp_stage_exists)(COMP* comp, int stage) = nullptr;
  int16_t (*comp_stage_id)(COMP* comp, int stage) = nullptr;
  uint8_t (*comp_stage_kind)(COMP* comp, int stage) = nullptr;  // 1 = cup
  int (*comp_stage_round_count)(COMP* comp, int stage) = nullptr;
  int16_t (*comp_stage_round_code)(COMP* comp, int stage, int round) = nullptr;
  int16_t (*comp_round_base)(int16_t code) = nullptr;
  bool (*comp_is_tableless)(CLUB_COMP* comp) = nullptr;
  bool (*friendly_is_self)(CLUB_COMP* comp) = nullptr;

  // ---- game control ----
  // 1 on success (the save state then records the save); 0 with save_disk_full or save_no_memory.
  int (*save_game_data)(const char* path, int archive_type);
  // Active human managers; with flag 1 only those whose entry is done or who have none.
  int (*count_human_managers)(int flag);
  bool (*slot_manager_being_created)();
  STAFF* (*find_free_human_manager)();
  const char* (*game_title_text)();
  uint16_t (*setup_text_colour)(int flag);
  void (*setup_open_manager_status)();
  void (*setup_open_hall_of_fame)();
  void (*setup_open_selected_leagues)(int16_t event);
  void (*setup_open_disk_full)(int mode);
  void (*setup_open_no_memory)(int mode);
  void (*setup_add_manager)();
  // The file screens' filters: 1 for an archive of a saved game, respectively of a quick-start
  // game, else 2.
  int (*setup_saved_game_filter)(const char* path);
  int (*setup_quick_start_filter)(const char* path);
  void (*setup_player_joined)(int16_t network_id);
  void (*setup_player_left)(int16_t network_id);
  // Opens the Game Settings screen (on a joined PC when `joined`).
  void (*setup_game_settings_hook)(int joined);
  // The start menu's Network Play screen.
  void (*setup_open_network_play)();
  // Gives a loaded game's active human managers their player slots; true when one is locked
  // until he resumes control.
  bool (*setup_attach_loaded_managers)();
  // The human managers (null: the current player's manager); the human managers' module fills
  // these in (code/managers/hooks.h).
  int32_t (*human_locked_count)() = nullptr;
  bool (*human_is_on_holiday)(STAFF* manager) = nullptr;
  void (*human_set_on_holiday)(int on, STAFF* manager) = nullptr;
  bool (*human_controls_reserve_team)(STAFF* manager) = nullptr;
  void (*human_set_controls_reserve_team)(int on, STAFF* manager) = nullptr;
  // Reports 0 and sets *too_small for a nation too small to allow it.
  bool (*human_controls_all_national_teams)(STAFF* manager, int* too_small) = nullptr;
  void (*human_set_controls_all_national_teams)(int on, STAFF* manager) = nullptr;
  int32_t (*human_activity_clock)(STAFF* manager) = nullptr;
  void (*human_set_activity_clock)(int32_t clock, STAFF* manager) = nullptr;
  bool (*human_get_holiday_option)(int option, STAFF* manager) = nullptr;
  // The saved team selection: 16 staff ids (negative = empty); false when there is none.
  bool (*human_match_state)(STAFF* manager, int32_t ids[16]) = nullptr;
  // The same with the position each was picked for (-1 any): the team sheet that team selection
  // follows.
  bool (*human_team_sheet)(STAFF* manager, int32_t ids[16], int32_t positions[16]) = nullptr;
  // A FIXTURE: whether the current player's manager watches it; watch it (null: none).
  bool (*human_is_watched_fixture)(void* fixture) = nullptr;
  int (*human_set_watched_fixture)(void* fixture) = nullptr;

  // ---- match day ----
  bool (*match_day_exists)();
  int32_t (*match_day_fixture_count)();
  int32_t (*match_day_finished_count)();
  MATCH_DAY_FIXTURE* (*match_day_first_viewed)();
  int (*match_day_background_running)();
  CLUB* (*match_fixture_club)(MATCH_DAY_FIXTURE* fixture, int away);
  uint8_t (*match_fixture_status)(MATCH_DAY_FIXTURE* fixture);  // 2 over, 8 abandoned
  int16_t (*match_fixture_minute)(MATCH_DAY_FIXTURE* fixture);
  MATCH_RECORD* (*match_fixture_record)(MATCH_DAY_FIXTURE* fixture);
  bool (*match_stats_get_fixture)(int32_t index);
  // Marks again the match day's fixtures that concern human managers (control, holiday or the
  // match watched changed); whether the match day's fixtures screen shows (the choice of the match
  // to watch is open only then).
  void (*match_day_mark_human_interest)();
  bool (*match_day_showing_fixtures)();
  // The current player PC leaves the match its manager watches (a player who leaves the game, or
  // whose manager goes on holiday or hands over control, during a match day).
  void (*match_day_leave_viewing)();
  // The tactics store (filled by code/tactics/tactics_hooks.cpp): empty the club's squad, put a
  // player in squad slot 0-19; the player in a squad slot, or null; the club's current formation,
  // or null.
  void (*tactics_clear_squad)(CLUB* club) = nullptr;
  void (*tactics_set_squad_player)(CLUB* club, int slot, STAFF* person) = nullptr;
  STAFF* (*tactics_squad_player)(CLUB* club, int slot) = nullptr;
  FORMATION* (*tactics_club_formation)(CLUB* club) = nullptr;
  // The tactics screen of the club's side (second_team 1 its reserve side) during a running match:
  // changes passed to the engine when allowed, the penalty takers alone in a shoot-out. Until the
  // tactics screens exist a request opens nothing (null): 1 when a screen was opened.
  int (*tactics_screens_open)(CLUB* club, int second_team, KZ3_MATCH_ENGINE* engine, int changes_allowed,
                              int stored_match, int shoot_out) = nullptr;

  // ---- transfers, clubs, managers and finance ----
  // Frees an offer a human manager's record owned (the transfer screens build them).
  void (*transfer_offer_free)(TRANSFER_OFFER* offer);
  void (*shortlist_reset_club)(CLUB* club);
  void (*cash_set_currency)(int currency);
  int (*cash_current_currency)();
  void (*ask_resign)(CLUB* side);
  STAFF* (*scout_chosen_player)(int which);  // 1 or 2

  // ---- club, staff, competition and match screens ----
  // The club screen of a club or national side (null: the current player's manager's): its
  // reserve or second side, the view cells of the screen on top kept, opened on the finances, and
  // with the squad's penalty takers shown.
  void (*club_screens_open_club)(CLUB* club, int reserve, int keep_view, int finances, int penalty_takers);
  // The manager's own side (his side in the match he is about to play, else his club, else his
  // national side) on every player slot of his.
  void (*club_screens_open_club_for_manager)(STAFF* manager, int reserve);
  // Before the manager's watched match: when his side's squad wears numbers and a player of its
  // match squad has none, the squad-numbers dialog opens (its close asks for the team-selection
  // check) and 1 is returned; else 0.
  int (*club_screens_check_squad_numbers)(STAFF* manager);
  // When the manager presses Continue Game before his watched match, his side's match squad as
  // the squad page leaves it (second_team: its reserve or second side). Until the squad page
  // exists his assistant picks it (code/screens/match/match_screens.h).
  void (*squad_screens_select_for_match)(CLUB* side, int second_team, const FIXTURE* fixture);
  void (*club_screens_open_history)(CLUB* club);
  // The invitations of a friendly tournament (the record a link 2001 carries).
  void (*club_screens_open_invitations)(void* tournament);
  void (*staff_screens_open_profile)(STAFF* person, int page, int view, int option);
  void (*staff_screens_open_compare)(STAFF* manager);
  void (*staff_screens_open_cannot_compare)();
  void (*comp_screens_open_competition_stage)(CLUB_COMP* comp, int stage, int round);
  // A competition's history screen (past winners and records).
  void (*comp_screens_open_history)(CLUB_COMP* comp);
  void (*comp_screens_open_world_rankings)();
  void (*comp_screens_open_coefficients)();
  // The award screen of an award record (STAFF_COMP).
  void (*award_screens_open_award)(void* award);
  // The latest scores of a match day group (the leading viewed fixture's) on the manager's PCs.
  void (*match_screens_open_latest_scores)(STAFF* manager, int32_t group);
  void (*match_screens_open_result)(int32_t index);
  // Continue during a match day and the match day's dialogs: 0 when it did nothing.
  int32_t (*match_screens_continue_check)(int16_t event);

  // ---- awards, history and searches ----
  // The first award record (STAFF_COMP) of set 0 (world), 1 (international) or 2 (European), or of
  // a nation's set.
  void* (*award_set_first)(int set);
  void* (*nation_awards_first)(NATION* nation);
  // The record of the award attached to a competition, or null.
  void* (*award_find_comp_award)(CLUB_COMP* comp);
  // Whether a written history exists for the key (a competition's display name), and its screen.
  bool (*history_exists)(const char* key);
  void (*history_open_screen)(const char* key);
  void (*history_open_index)(int mode);
  // The award whose shortlist the manager is invited to vote in with the person as a candidate,
  // or null; and the manager's vote in an award's shortlist: the candidate's index, -1 when he may
  // vote and has not, -2 when he may not vote.
  void* (*award_vote_invitation)(STAFF* manager, STAFF* person);
  int (*award_get_vote)(void* award, STAFF* manager);
  void (*search_screens_open)(intptr_t search);

  // ---- office and file screens ----
  // The file-name screen; on closing it leaves the purpose and a new path (or 0) in the screen
  // manager's dialog fields. `name` is the name to edit.
  void (*file_screens_open_file)(const char* title, const char* folder, const char* extension,
                                 const char* name, uint16_t colour1, uint16_t colour2,
                                 int32_t purpose, int save);
  // A message (mode 0 "Ok") or a No/Yes question (mode 1); on closing it leaves the purpose and
  // the answer (1 No, 2 Yes, 3 Ok) in the dialog fields.
  void (*file_screens_open_message)(const char* title, const char* subtitle, const char* text,
                                    int mode, uint16_t colour1, uint16_t colour2, int32_t purpose);
  void (*find_screens_open_team_chooser)(int kind, void* record, NATION* nation);
  void (*find_screens_open_find)(int kind);
  void (*manager_screens_open_stats)();
  void (*manager_screens_open_job_information)();
  void (*manager_screens_open_confidence)(CLUB* side);
  void (*manager_screens_open_retire)();
  void (*manager_screens_open_holiday)();
  void (*transfer_screens_open_transfers)();
  // The competition printout: the sections of the selection (bits: 1 tables, 2 goals, 4 assists,
  // 8 average ratings, 16 man of the match) written to the file (null: a file of its own in the
  // private working folder) and, with `print`, sent to the printer. 0 when it could not be written.
  int (*printouts_print_competition)(CLUB_COMP* comp, int selection, const char* file, int print);
  void (*credits_open)();
  void (*credits_open_web_links)();

  // ---- the transfer and contract dialogs a person's profile opens ----
  // Filled by the transfer and contract screens; an entry left null is a dialog not built yet, and
  // the profile then offers no action that needs it. `bid` is an offer of the market (null none).
  void (*transfer_screens_open_negotiation)(STAFF* person, TRANSFER_OFFER* bid) = nullptr;
  void (*transfer_screens_open_offer_negotiation)(TRANSFER_OFFER* offer, int flag) = nullptr;
  void (*transfer_screens_open_loan_offer)(STAFF* person) = nullptr;
  void (*transfer_screens_open_trial)(STAFF* person) = nullptr;
  void (*transfer_screens_open_withdraw)(TRANSFER_OFFER* bid) = nullptr;
  void (*transfer_screens_open_bid_news)(TRANSFER_OFFER* bid, int32_t value) = nullptr;
  // Why an approach is refused: kind 0 buy, 1 loan, 2 trial, 3 sign.
  void (*transfer_screens_open_refusal)(STAFF* person, CLUB* club, int reason, int kind) = nullptr;
  // 0 the transfer list, 1 the loan list.
  void (*transfer_screens_open_transfer_list)(STAFF* person, int loan) = nullptr;
  void (*transfer_screens_open_release)(STAFF* person) = nullptr;
  // 0 remove from, 1 add to the manager's shortlist.
  void (*transfer_screens_open_shortlist)(STAFF* person, int add) = nullptr;
  // The "Set Staff Transfer Status" dialog (the profile passes no bid, -1, 0); the squad lists'
  // value cells open it too, and open nothing while it is null.
  void (*transfer_screens_open_transfer_status)(STAFF* person, TRANSFER_OFFER* bid, int a, int b) = nullptr;
  void (*transfer_screens_open_loan_end)(STAFF* person) = nullptr;
  // Slot 1 the first, 2 the second player of the manager's comparison.
  void (*transfer_screens_open_comparison_choice)(STAFF* person, int flag, int slot) = nullptr;
  // Mode 0 a new contract with his own club, 1 a contract with the manager's club.
  void (*contract_screens_open_squad_status)(STAFF* person, TRANSFER_OFFER* bid, int mode, int flag) = nullptr;
  void (*contract_screens_open_terminate)(STAFF* person) = nullptr;
  // The manager's vote for the person in the award's shortlist (the awards record it).
  void (*award_add_vote)(void* award, STAFF* manager, STAFF* person) = [](void*, STAFF*, STAFF*) {};

  // ---- what the club screens ask of modules still to come ----
  // The club printouts (selection bits 1 squad, 2 statistics, 4 transfers, 8 fixtures) printed,
  // or written to the file (null: none); 0 on failure. No printouts exist yet: always 0.
  int (*printouts_club)(CLUB* club, int reserve, int selection, const char* file, int flag) =
      [](CLUB*, int, int, const char*, int) { return 0; };
  // The part-exchange chooser on a transfer bid, opened by the bid screen.
  void (*club_screens_open_bid_player_chooser)(TRANSFER_OFFER* bid) = nullptr;
  // The training screen of a club; null until it exists (the tab then opens nothing).
  void (*training_screens_open)(CLUB* club) = nullptr;
  // The screen on which the current player's manager applies for the club's job; null until it
  // exists (the club screen then applies at once).
  void (*manager_screens_open_apply_for_job)(CLUB* club) = nullptr;
  // The manager's scouts: whether he is choosing a club for one of them, whether one of his
  // searches already watches the club, and sending a scout to watch it. Without scouts nobody
  // chooses and nothing is watched.
  bool (*scout_is_choosing_club)(STAFF* manager) = [](STAFF*) { return false; };
  bool (*scout_is_assigned_club)(STAFF* manager, CLUB* club) = [](STAFF*, CLUB*) { return false; };
  void (*scout_assign_club)(STAFF* manager, CLUB* club) = [](STAFF*, CLUB*) {};
};

// The table, filled with the defaults at start.
extern GAME_HOOKS game_hooks;
// Puts every default back (tests, and a module that goes away).
void game_hooks_reset();
