// Opening the tactics screen, its event handling and the end of its working data: Ok and the end of
// the screen loop write the edits back, Cancel asks first after a change, the read-only screen
// frees its data when it is left and builds it again when it is shown.
#include "code/screens/tactics/tactics_screen.h"

#include <cstdio>
#include <memory>
#include <new>

#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/tactics/instruction_dialogs.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int VIEW_WITH_ENGINE = 6;
constexpr int VIEW_WITHOUT_ENGINE = 2;
constexpr intptr_t ANSWER_YES = 2;
constexpr int CLUB_WEEKS = 8;
constexpr int NATIONAL_WEEKS = 24;

// Gives cell 0 a copy of the data, owned by the screen (freed with its cells).
TACTICS_SCREEN_DATA* keep_in_cell(const TACTICS_SCREEN_DATA& data) {
  char* block = sm().set_buffer(TACTICS_CELL_DATA, sizeof(TACTICS_SCREEN_DATA));
  return block ? new (block) TACTICS_SCREEN_DATA(data) : nullptr;
}

void free_data() { sm().set_value(TACTICS_CELL_DATA, 0); }

int32_t id_of(const STAFF* person) { return person ? person->id : -1; }

// The data's running match is over: what it keeps of the engine is dropped and nothing more may
// change.
void drop_finished_engine(TACTICS_SCREEN_DATA& d) {
  if (!d.engine || tactics_screens_engine_running(d.engine)) return;
  d.engine = nullptr;
  d.source = nullptr;
  d.view_only = 1;
}

void write_view(const TACTICS_SCREEN_DATA& d) {
  if (!human_manager_table) return;
  human_manager_table->select_tactic_slot(d.second_team != 0, d.club);
  TACTIC_SLOT* slot = human_manager_table->active_slot();
  if (!slot) return;
  const TACTICS_EDIT_STATE& s = d.current;
  slot->view_flag_1 = s.page;
  slot->view_flag_2 = s.previous_page;
  slot->view_value_1 = (s.zone_row << 16) | s.zone_column;
  slot->view_value_2 = (s.previous_zone_row << 16) | s.previous_zone_column;
  slot->view_value_3 = s.show_runs;
}

void write_roles(const TACTICS_SCREEN_DATA& d) {
  CLUB_TACTICS roles = CLUB_TACTICS::fresh();
  const bool second = d.second_team != 0;
  if (!tactics_data || !tactics_data->get_club_tactics(d.club, &roles, second)) return;
  const TACTICS_EDIT_STATE& s = d.current;
  if (s.captain != -1) roles.captain = s.captain;
  for (int i = 0; i < TACTICS_SET_PIECE_KINDS * 2; ++i) roles.set_piece_takers[i] = id_of(s.set_piece_takers[i]);
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) roles.penalty_order[k] = s.penalty_order[k];
  for (int i = 0; i < 2; ++i) roles.playmakers[i] = id_of(s.key_roles[i]);
  tactics_data->set_club_tactics(d.club, &roles, second);
}

// The message box's title for the club's side: its name, its reserves or its 'B' squad.
void side_title(const TACTICS_SCREEN_DATA& d, char* out, size_t size) {
  const CLUB* c = d.club;
  if (!d.second_team) {
    std::snprintf(out, size, "%s", c->short_name);
    return;
  }
  lang_format(out, size, club_is_national_side(c) ? "{}<%s - club name>{} 'B' Squad" : "{}<%s - club name>{} Reserves",
              c->short_name_gender, c->short_name_gender, c->short_name);
}

// The most recent fixture of the side with a result within the weeks of its kind, if any.
bool last_played(const TACTICS_SCREEN_DATA& d, FIXTURE* out) {
  if (!fixture_calendar) return false;
  const int weeks = club_is_national_side(d.club) ? NATIONAL_WEEKS : CLUB_WEEKS;
  BYTE_LIST found;
  fixture_calendar->collect_fixtures(current_date.add_days(static_cast<int16_t>(-weeks * 7)), current_date, d.club->id,
                                     &found, -1, -2, d.second_team ? 0 : 1);
  bool any = false;
  for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
    const auto& f = *reinterpret_cast<const FIXTURE*>(node->data);
    if (f.home_goals >= FIXTURE_ABANDONED) continue;
    const bool later = !any || f.year > out->year || (f.year == out->year && f.day > out->day) ||
                       (f.year == out->year && f.day == out->day && f.time_slot >= out->time_slot);
    if (later) *out = f;
    any = true;
  }
  return any;
}

int32_t last_match(const TACTICS_SCREEN_DATA& d) {
  FIXTURE f;
  char title[200], subtitle[100], text[200];
  side_title(d, title, sizeof(title));
  const bool national = club_is_national_side(d.club);
  if (!last_played(d, &f)) {
    lang_format(text, !d.second_team ? "No recent matches have been played."
                      : national     ? "No recent 'B' international matches have been played."
                                     : "No recent reserve matches have been played.");
    tactics_screens_message(title, lang_format(subtitle, "No Recent Matches"), text, 0, 0);
    return screen_redraw;
  }
  const bool stored = match_stats_data && f.match_number >= 0 &&
                      match_stats_data->match_is_fixture(f.match_number, f.home_id, f.away_id, f.day, f.year);
  if (stored) {
    tactics_screens_open(d.club, d.second_team, nullptr, 0, f.match_number, 0);
    return screen_redraw;
  }
  lang_format(text, !d.second_team ? "No tactics are available for the last match."
                    : national     ? "No tactics are available for the last 'B' international."
                                   : "No tactics are available for the last reserve match.");
  tactics_screens_message(title, lang_format(subtitle, "No Tactics Available"), text, 0, 0);
  return screen_redraw;
}

int phase_of(const TACTICS_EDIT_STATE& s) { return s.page == TACTICS_PAGE_WITH_BALL ? 1 : 0; }

int32_t pack_spot(const FORMATION_SPOT& spot) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(spot.y)) << 16) |
                              static_cast<uint16_t>(spot.x));
}
FORMATION_SPOT unpack_spot(int32_t value) {
  FORMATION_SPOT spot;
  spot.x = static_cast<int16_t>(value & 0xFFFF);
  spot.y = static_cast<int16_t>((value >> 16) & 0xFFFF);
  return spot;
}

// Copy, Copy All, Paste and Reflect of the ball-zone pages.
void zone_edit(TACTICS_SCREEN_DATA& d, int32_t command) {
  TACTICS_EDIT_STATE& s = d.current;
  if (s.page == TACTICS_PAGE_OVERVIEW) return;
  FORMATION_SPOT spots[FORMATION_SLOTS * FORMATION_BALL_AREAS];
  const int phase = phase_of(s);
  int32_t* one = d.clipboard;
  int32_t* all = d.clipboard + FORMATION_SLOTS;
  if (command == TACTICS_COPY && s.formation.get_ball_area_spots(phase, s.zone_column, s.zone_row, spots)) {
    for (int i = 0; i < FORMATION_SLOTS; ++i) one[i] = pack_spot(spots[i]);
    d.clipboard_kind = 1;
  } else if (command == TACTICS_COPY_ALL && s.formation.get_phase_spots(phase, spots)) {
    for (int i = 0; i < FORMATION_SLOTS * FORMATION_BALL_AREAS; ++i) all[i] = pack_spot(spots[i]);
    d.clipboard_kind = 2;
  } else if (command == TACTICS_PASTE && d.clipboard_kind && d.begin_change()) {
    const int count = d.clipboard_kind == 1 ? FORMATION_SLOTS : FORMATION_SLOTS * FORMATION_BALL_AREAS;
    for (int i = 0; i < count; ++i) spots[i] = unpack_spot((d.clipboard_kind == 1 ? one : all)[i]);
    const bool pasted = d.clipboard_kind == 1 ? s.formation.set_ball_area_spots(phase, s.zone_column, s.zone_row, spots)
                                              : s.formation.set_phase_spots(phase, spots);
    if (pasted)
      s.changed = 1;
    else
      d.undo_change();
  } else if (command == TACTICS_REFLECT && d.begin_change()) {
    if (s.formation.reflect_spots(phase, s.zone_column, s.zone_row)) {
      s.zone_column = static_cast<int16_t>(FORMATION_COLUMN_THIRDS - 1 - s.zone_column);
      s.changed = 1;
    } else {
      d.undo_change();
    }
  }
}

int32_t set_to_default(TACTICS_SCREEN_DATA& d, intptr_t index) {
  sm().set_value(TACTICS_CELL_PRESET, index);
  if (d.current.formation.saved_flag)
    tactics_screens_set_preset(d, static_cast<int>(index));
  else
    tactics_screens_ask_not_saved(d, "Set To Default",
                                  "The formation \"<%s - name>\" has not been saved. Set the formation to a default ?",
                                  TACTICS_ASK_DEFAULT);
  return screen_redraw;
}

// Ok: the edits go to the side (in a running match after the questions its changes raise).
int32_t finish(TACTICS_SCREEN_DATA& d) {
  tactics_screens_choose_captain(d);
  tactics_screens_apply(d);
  free_data();
  return screen_close_dialog;
}

int32_t ok(TACTICS_SCREEN_DATA& d) {
  drop_finished_engine(d);
  char text[4000];
  tactics_screens_leave_warnings(d, text, sizeof(text));
  if (!text[0] || !d.changes_allowed) return finish(d);
  char title[100], subtitle[100];
  tactics_screens_message(lang_format(title, "Tactics"), lang_format(subtitle, "Please Confirm"), text, 1,
                          TACTICS_ASK_OK);
  return screen_redraw;
}

int32_t cancel(const TACTICS_SCREEN_DATA& d) {
  if (!d.current.changed) {
    free_data();
    return screen_close_dialog;
  }
  char title[100], subtitle[100], text[200];
  tactics_screens_message(lang_format(title, "Tactics"), lang_format(subtitle, "Changes Made"),
                          lang_format(text, "Changes have been made to the current tactics. Cancel all changes ?"), 1,
                          TACTICS_ASK_CANCEL);
  return screen_redraw;
}

// What a message or file screen left on closing; true when it was this screen's.
bool take_answer(TACTICS_SCREEN_DATA& d, int32_t* result) {
  const int32_t code = sm().dialog_purpose;
  const intptr_t answer = sm().dialog_answer;
  if (code == TACTICS_ASK_CANCEL || code == TACTICS_ASK_OK) {
    sm().dialog_purpose = 0;
    sm().dialog_answer = 0;
    if (answer != ANSWER_YES) {
      *result = screen_redraw;
    } else if (code == TACTICS_ASK_OK) {
      *result = finish(d);
    } else {
      free_data();
      *result = screen_close_dialog;
    }
    return true;
  }
  if (code < TACTICS_ASK_LOAD || code > TACTICS_PRESET_PATH) return false;
  sm().dialog_purpose = 0;
  sm().dialog_answer = 0;
  tactics_screens_file_answer(d, code, answer);
  *result = screen_redraw;
  return true;
}

int32_t handle_command(TACTICS_SCREEN_DATA& d, int16_t event, int32_t command, intptr_t value) {
  TACTICS_EDIT_STATE& s = d.current;
  switch (command) {
    case TACTICS_TEAM_INSTRUCTIONS:
      return tactics_screens_open_team_instructions(d) ? screen_redraw : 0;
    case TACTICS_ROW:
      if (d.view_only || value < 0 || value >= TACTICS_ROWS) return 0;
      return tactics_screens_open_player_instructions(d, static_cast<int>(value)) ? screen_redraw : 0;
    case TACTICS_PENALTY_LIST:
      game_hooks.club_screens_open_club(d.club, d.second_team, 1, 0, 1);  // the squad's penalty takers
      return screen_redraw;
    case TACTICS_SET_TO_DEFAULT:
      return d.view_only ? 0 : set_to_default(d, value);
    case TACTICS_VIEW:
      if (value >= 1 && value <= 21) sm().set_value(TACTICS_CELL_VIEW, value);
      return screen_redraw;
    case TACTICS_LAST_MATCH:
      return last_match(d);
    case TACTICS_UNDO:
      if (d.undo_available && !d.view_only) {
        s = d.undo;
        d.undo_available = 0;
      }
      return screen_redraw;
    case TACTICS_COPY:
    case TACTICS_COPY_ALL:
    case TACTICS_PASTE:
    case TACTICS_REFLECT:
      if (!d.view_only) zone_edit(d, command);
      return screen_redraw;
    case TACTICS_RUNS:
      if (!d.view_only) s.show_runs = s.show_runs ? 0 : 1;
      return screen_redraw;
    case TACTICS_PAGE:
      if (d.view_only || value < TACTICS_PAGE_OVERVIEW || value > TACTICS_PAGE_WITHOUT_BALL) return 0;
      s.previous_page = s.page;
      s.page = static_cast<uint8_t>(value);
      s.previous_zone_column = s.zone_column;
      s.previous_zone_row = s.zone_row;
      return screen_redraw;
    case TACTICS_CANCEL:
      return cancel(d);
    case TACTICS_OK:
      return d.view_only ? 0 : ok(d);
    case TACTICS_CAPTAIN_TAG:
    case TACTICS_PENALTY_TAG:
    case TACTICS_LABEL:
    case TACTICS_INSTRUCTION:
    case TACTICS_MARKING:
    case TACTICS_MARKER:
    case TACTICS_MARKER_RUN:
    case TACTICS_ZONE:
      return tactics_screens_edit_command(d, event, command, value);
    default:
      break;
  }
  if (!d.view_only && command >= TACTICS_LOAD && command <= TACTICS_RECENT_FILE) {
    if (const int32_t result = tactics_screens_file_command(d, command, value)) return result;
  }
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
}  // namespace

void tactics_screens_message(const char* title, const char* subtitle, const char* text, int mode, int32_t code) {
  game_hooks.file_screens_open_message(title, subtitle, text, mode, colour_white, colour_navy, code);
}

void tactics_screens_ask_not_saved(const TACTICS_SCREEN_DATA& d, const char* title, const char* question,
                                   int32_t code) {
  char t[100], s[100], text[600];
  lang_format(text, question, d.current.formation.name);
  tactics_screens_message(lang_format(t, title), lang_format(s, "Formation Not Saved"), text, 1, code);
}

int tactics_screens_open(CLUB* club, int second_team, KZ3_MATCH_ENGINE* engine, int changes_allowed,
                         int stored_match, int shoot_out) {
  if (!club || (changes_allowed && shoot_out)) {
    ERROR_REPORT();
    return 0;
  }
  auto data = std::make_unique<TACTICS_SCREEN_DATA>(club, second_team, engine, changes_allowed, stored_match, shoot_out);
  const SCREEN_CALLBACK draw = second_team ? tactics_screens_draw_second_team : tactics_screens_draw;
  const int pushed = data->view_only
                         ? sm().add_screen(draw, tactics_screens_handle, 0, tactics_screens_leave, nullptr)
                         : sm().add_screen(draw, tactics_screens_handle, 1, nullptr, tactics_screens_loop_end);
  if (!pushed) return 0;
  const intptr_t cells[] = {0, reinterpret_cast<intptr_t>(club), reinterpret_cast<intptr_t>(engine), second_team ? 1 : 0,
                            changes_allowed ? 1 : 0, 0, 0, stored_match, shoot_out ? 1 : 0, -1,
                            data->engine ? VIEW_WITH_ENGINE : VIEW_WITHOUT_ENGINE};
  for (int cell = TACTICS_CELL_CLUB; cell <= TACTICS_CELL_VIEW; ++cell) sm().set_value(cell, cells[cell]);
  if (!keep_in_cell(*data)) ERROR_REPORT();
  return 1;
}

TACTICS_SCREEN_DATA* tactics_screens_data() {
  if (!sm().current_screen()) return nullptr;
  auto* d = reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(TACTICS_CELL_DATA));
  if (!d) {
    auto built = std::make_unique<TACTICS_SCREEN_DATA>(
        reinterpret_cast<CLUB*>(sm().get_value(TACTICS_CELL_CLUB)),
        static_cast<int>(sm().get_value(TACTICS_CELL_SECOND_TEAM)),
        reinterpret_cast<KZ3_MATCH_ENGINE*>(sm().get_value(TACTICS_CELL_ENGINE)),
        static_cast<int>(sm().get_value(TACTICS_CELL_CHANGES)), static_cast<int>(sm().get_value(TACTICS_CELL_STORED)),
        static_cast<int>(sm().get_value(TACTICS_CELL_SHOOT_OUT)));
    if (!built->club) return nullptr;
    d = keep_in_cell(*built);
  }
  if (d) drop_finished_engine(*d);
  return d;
}

void tactics_screens_apply(TACTICS_SCREEN_DATA& d) {
  drop_finished_engine(d);
  if (d.view_only || !d.club) return;
  FORMATION& edited = d.current.formation;
  edited.build_zone_grids();
  if (d.source) *d.source = edited;
  write_view(d);
  write_roles(d);
  tactics_screens_commit_substitutions(d);
}

void tactics_screens_leave() { free_data(); }

void tactics_screens_loop_end() {
  if (auto* d = reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(TACTICS_CELL_DATA))) {
    drop_finished_engine(*d);
    tactics_screens_choose_captain(*d);
    tactics_screens_apply(*d);
  }
  free_data();
}

int32_t tactics_screens_handle(int16_t event) {
  TACTICS_SCREEN_DATA* d = tactics_screens_data();
  if (!d) {
    ERROR_REPORT();
    return 0;
  }
  int32_t result = 0;
  if (sm().returning && take_answer(*d, &result)) return result;
  const int32_t command = sm().object_command(event);
  const intptr_t value = event >= 0 ? sm().display().object_data(event) : 0;
  return handle_command(*d, event, command, value);
}

void tactics_screens_fill_game_hooks(GAME_HOOKS& hooks) { hooks.tactics_screens_open = tactics_screens_open; }
