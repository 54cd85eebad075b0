// Continue Game through a match day: the fixtures pages a PC has not seen, then before a watched
// match the squad-numbers and team-selection checks, whose Yes hands the PC to the next manager of
// the match or opens the live match; the waiting screen of a manager who only watches; and the
// live match's state button.
#include <cstdio>

#include "code/game/hooks.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/screens/background.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

MATCH_DAY_FIXTURE* viewed_by(STAFF* manager) {
  const MENUBAR_STATE* state = manager ? menubar_state(manager) : nullptr;
  return state ? state->watched_fixture : nullptr;
}

// Another manager of this PC who has not finished and takes part in the same match: he gets the
// PC (-6), so that he passes his own check first.
int32_t hand_over(const MATCH_DAY_FIXTURE* viewed) {
  SCREEN_MANAGER& s = sm();
  const int16_t pc = s.current_player;
  for (int k = 1; k < s.entry_counts[pc]; ++k) {
    const MANAGER_ENTRY& other = s.slots[pc][k];
    if (other.inactive || !other.manager || viewed_by(reinterpret_cast<STAFF*>(other.manager)) != viewed) continue;
    s.pending_manager = other.manager;
    return screen_finish_for_good;
  }
  return 0;
}

// Clears this PC's screens and opens the live match (-4); -11 while a screen must still be seen.
int32_t open_match(STAFF* manager, MATCH_DAY_FIXTURE* viewed, int32_t progress) {
  SCREEN_MANAGER& s = sm();
  if (!s.close_player_screens()) return screen_redraw_again;
  char text[100];
  s.show_progress(lang_format(text, "Waiting for other players..."), progress, 0, s.current_player);
  match_day_screens.open_live_match(manager, match_screens_fixture_index(viewed));
  return screen_redraw;
}

// Whether this PC is at the live match already (its check is behind it).
bool at_the_match(const MATCH_DAY_FIXTURE& viewed) {
  const int pc = sm().current_player;
  return viewed.engine || viewed.status != MATCH_DAY_NOT_STARTED ||
         (viewed.view && pc >= 0 && pc < VIEW_PCS && viewed.view->ready[pc]);
}

// The first group of the day this PC has not seen: those with a watched fixture first, then those
// that concern a human manager; -1 when none is left.
int32_t next_page(const MATCH_DAY& day, int pc) {
  const auto& groups = day.groups();
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t g = 0; g < static_cast<int32_t>(groups.size()); ++g) {
      const MATCH_DAY_GROUP& group = groups[static_cast<size_t>(g)];
      if ((pass == 0 ? group.watched : group.interest) && !day.group_seen(g, pc)) return g;
    }
  }
  return -1;
}

// The check's answer (its purpose is its own: no other dialog's Ok starts a match). Yes hands the
// PC on or opens the match; Ok and No leave the manager where he was (0).
int32_t answer_check(STAFF* manager, MATCH_DAY_FIXTURE* viewed) {
  SCREEN_MANAGER& s = sm();
  const intptr_t answer = s.dialog_answer;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  if (answer != TEAM_CHECK_YES || !viewed) return 0;
  if (int32_t result = hand_over(viewed)) return result;
  return open_match(manager, viewed, 0);
}

int32_t open_next_page(STAFF* manager, const MATCH_DAY& day) {
  SCREEN_MANAGER& s = sm();
  const int32_t group = next_page(day, s.current_player);
  if (group < 0) return screen_finish_pc;
  if (manager) {
    match_screens_open_day_fixtures(manager, group);
  } else if (s.add_screen(match_screens_draw_day_fixtures, match_screens_handle_day_fixtures, 0)) {
    match_screens_set_day_fixtures_cells(group);  // a PC without a manager: this PC only
  }
  return screen_redraw;
}

}  // namespace

int32_t match_screens_continue(int16_t event) {
  SCREEN_MANAGER& s = sm();
  STAFF* manager = match_screens_manager();
  MATCH_DAY_FIXTURE* viewed = viewed_by(manager);
  if (s.returning && s.dialog_purpose == TEAM_CHECK_PURPOSE) {
    if (int32_t result = answer_check(manager, viewed)) return result;
  } else if (s.returning && s.dialog_purpose == TEAM_CHECK_REQUEST) {
    s.dialog_purpose = 0;
    s.dialog_answer = 0;
    match_screens_open_team_check();
    return screen_redraw;
  }
  if (s.object_command(event) != menubar_continue) return 0;
  if (const MATCH_DAY* day = match_day_data; day && day->showing_fixtures()) return open_next_page(manager, *day);
  // A manager who only watches has no side to check: his waiting screen takes him to the match.
  const MENUBAR_STATE* state = menubar_state(manager);
  if (!viewed || !state->watched_club || at_the_match(*viewed)) return 0;
  const FIXTURE& f = viewed->copy;
  const uint8_t first_team = state->watched_club == f.home ? f.home_first_team : f.away_first_team;
  game_hooks.squad_screens_select_for_match(state->watched_club, first_team == 0, &f);
  if (game_hooks.club_screens_check_squad_numbers(manager)) return screen_redraw;
  match_screens_open_team_check();
  return screen_redraw;
}

// ---- The waiting screen ----

int match_screens_open_waiting(STAFF* manager, int32_t) {
  if (!manager) {
    ERROR_REPORT();
    return -1;
  }
  SCREEN_MANAGER& s = sm();
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  const int16_t pc = s.find_player_of_manager(key);
  if (pc < 0) return -1;
  const int16_t current = s.current_player;
  s.add_screen_to_all(key, match_screens_draw_waiting, match_screens_waiting_events, 0);
  s.current_player = current;
  return pc;
}

void match_screens_draw_waiting() { background_picture(); }

int32_t match_screens_waiting_events(int16_t) {
  STAFF* manager = match_screens_manager();
  MATCH_DAY_FIXTURE* viewed = viewed_by(manager);
  if (!viewed) return screen_finish_for_good;
  if (int32_t result = hand_over(viewed)) return result;
  return open_match(manager, viewed, 1);
}

// ---- The live match's state button ----

int match_screens_state_button_text(uint8_t kind, const MATCH_VIEW* view, char* text, size_t size, int32_t* attribute) {
  if (!view || !text || !attribute || size < 100 || kind < 1 || kind > 5) {
    ERROR_REPORT();
    return 0;
  }
  constexpr int32_t PLAIN = 0x1021, OTHERS = 0x1061;  // 0x40: the text reports another party
  SCREEN_MANAGER& s = sm();
  text[0] = '\0';
  *attribute = PLAIN;
  const int pc = s.current_player;
  switch (kind) {
    case 1: lang_format(text, size, "Waiting"); break;
    case 2: lang_format(text, size, "Kick Off\nMatch"); break;
    case 3: lang_format(text, size, "Re-start\nMatch"); break;
    case 4:
      if (pc >= 0 && pc < VIEW_PCS && view->paused[pc]) {
        lang_format(text, size, "Resume\nMatch");
      } else if (view->paused_count) {
        lang_format(text, size, "Paused");
        *attribute = OTHERS;
      } else {
        lang_format(text, size, "Pause\nMatch");
      }
      break;
    default:
      if (s.entry().done) {
        lang_format(text, size, "Waiting\nFor Players");
        *attribute = OTHERS;
      } else {
        lang_format(text, size, "Continue\nGame");
      }
      break;
  }
  return 1;
}
