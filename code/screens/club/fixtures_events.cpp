// What a click on the club screen's Fixtures page does: stepping the season, the Arrange menu,
// cancel mode and its four confirmations with their answers, tours and tournaments of the club.
#include <algorithm>
#include <cstring>

#include "code/comp/comp_text_names.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

bool match_exists(const FRIENDLY_MATCH* match) {
  if (!friendly_comps) return false;
  const auto& all = friendly_comps->matches;
  return std::any_of(all.begin(), all.end(), [match](const auto& m) { return m.get() == match; });
}

bool tour_exists(const FRIENDLY_TOUR* tour) {
  if (!friendly_comps) return false;
  const auto& all = friendly_comps->tours;
  return std::any_of(all.begin(), all.end(), [tour](const auto& t) { return t.get() == tour; });
}

// ---- The confirmations ----

void ask(int32_t question, const char* title_template, const char* text) {
  char title[60], subtitle[60];
  game_hooks.file_screens_open_message(lang_format(title, title_template), lang_format(subtitle, "Please Confirm"), text,
                                       1, club_screen_back(), club_screen_fore(), question);
}

void long_date(const DATE& date, char* out, uint16_t size) { date.format_long_with_weekday(out, size, 255); }

int32_t ask_cancel_fixture(CLUB* club, const FIXTURE& f) {
  const CLUB* other = f.home == club ? f.away : f.home;
  if (!other) return 0;
  char* copy = sm().set_buffer(CLUB_CELL_PENDING_RECORD, sizeof(FIXTURE));
  if (!copy) return 0;
  std::memcpy(copy, &f, sizeof f);
  char date[80], text[400];
  long_date(fixture_date(f), date, sizeof date);
  const bool tournament = f.stage_index != 255 || (f.comp && f.comp->id >= FRIENDLY::first_tournament_id());
  lang_format(text,
              tournament ? "Cancel the friendly match against {}<%s - club>{} on {}<%s - date>, together with the rest of "
                           "the tournament ?"
                         : "Cancel the friendly match against {}<%s - club>{} on {}<%s - date> ?",
              other->short_name_gender, other->short_name_gender, 0, other->short_name, date);
  ask(CLUB_QUESTION_CANCEL_FIXTURE, "Cancel Friendly", text);
  return screen_redraw;
}

int32_t ask_cancel_proposed(CLUB* club, FRIENDLY_MATCH* m) {
  const CLUB* other = m ? (m->home == club ? m->away : m->home) : nullptr;
  if (!other || !match_exists(m)) return 0;
  club_set_cell(CLUB_CELL_PENDING_RECORD, reinterpret_cast<intptr_t>(m));
  char date[80], text[400];
  long_date(m->date, date, sizeof date);
  lang_format(text, "Cancel the proposed friendly match against {}<%s - club>{} on {}<%s - date> ?",
              other->short_name_gender, other->short_name_gender, 0, other->short_name, date);
  ask(CLUB_QUESTION_CANCEL_PROPOSED, "Cancel Friendly", text);
  return screen_redraw;
}

int32_t ask_cancel_tour(FRIENDLY_TOUR* tour) {
  if (!tour_exists(tour) || tour->count < 1 || !tour->nation) return 0;
  club_set_cell(CLUB_CELL_PENDING_RECORD, reinterpret_cast<intptr_t>(tour));
  const DATE first = tour->slots[0].date;
  char date[80], text[400];
  long_date(first, date, sizeof date);
  const NATION* n = tour->nation;
  lang_format(text,
              first < current_date ? "Cancel the tour of {}<%s - nation>{} which started on {}<%s - date> ?"
                                   : "Cancel the tour of {}<%s - nation>{} which starts on {}<%s - date> ?",
              n->short_name_gender, n->short_name_gender, 0, n->short_name, date);
  ask(CLUB_QUESTION_CANCEL_TOUR, "Cancel Tour", text);
  return screen_redraw;
}

int32_t ask_cancel_tournament(FRIENDLY_TOURNAMENT* t) {
  club_set_cell(CLUB_CELL_PENDING_RECORD, reinterpret_cast<intptr_t>(t));
  char date[80], text[400];
  long_date(t->start, date, sizeof date);
  lang_format(text, "Cancel the <%s - competition> tournament which starts on {}<%s - date> ?", 0, t->name, date);
  ask(CLUB_QUESTION_CANCEL_TOURNAMENT, "Cancel Tournament", text);
  return screen_redraw;
}

// The answer of a confirmation (or a tournament handed back), taken when the page is called again
// after the dialog closed. The record under question is checked again: the game may have moved on.
bool take_answer(CLUB* club, int32_t* result) {
  SCREEN_MANAGER& s = sm();
  const int32_t question = s.dialog_purpose;
  if (question < CLUB_QUESTION_INVITATIONS || question > CLUB_QUESTION_CANCEL_TOURNAMENT) return false;
  const bool yes = s.dialog_answer == 2;
  const intptr_t answer = s.dialog_answer;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  *result = screen_redraw_again;
  if (question == CLUB_QUESTION_INVITATIONS || question == CLUB_QUESTION_TOURNAMENT_MADE) {
    if (answer) club_screens_open_invitations(reinterpret_cast<FRIENDLY_TOURNAMENT*>(answer), 1);
    *result = screen_redraw;
    return true;
  }
  const intptr_t pending = club_cell(CLUB_CELL_PENDING_RECORD);
  FIXTURE fixture;
  if (question == CLUB_QUESTION_CANCEL_FIXTURE && pending) std::memcpy(&fixture, reinterpret_cast<const void*>(pending), sizeof fixture);
  club_set_cell(CLUB_CELL_PENDING_RECORD, 0);
  club_set_cell(CLUB_CELL_FIXTURES_LIST, 0);
  if (!yes || !pending || !friendly_comps || !club_screen_runs(club)) return true;
  switch (question) {
    case CLUB_QUESTION_CANCEL_FIXTURE:
      if (fixture_unplayed(fixture) && current_date < fixture_date(fixture)) friendly_comps->fixture_cancelled(fixture, club);
      break;
    case CLUB_QUESTION_CANCEL_PROPOSED: {
      auto* m = reinterpret_cast<FRIENDLY_MATCH*>(pending);
      if (match_exists(m)) friendly_comps->remove_friendly(m, 1);
      break;
    }
    case CLUB_QUESTION_CANCEL_TOUR: {
      auto* tour = reinterpret_cast<FRIENDLY_TOUR*>(pending);
      if (tour_exists(tour)) friendly_comps->cancel_tour(tour);
      break;
    }
    case CLUB_QUESTION_CANCEL_TOURNAMENT: {
      auto* t = reinterpret_cast<FRIENDLY_TOURNAMENT*>(pending);
      if (t->host == club) friendly_comps->cancel_tournament(t, 1);
      break;
    }
    default: break;
  }
  return true;
}

// A click in cancel mode: one of the four cancellations, or anything else leaves the mode.
bool cancel_click(CLUB* club, int32_t code, intptr_t data, int32_t* result) {
  *result = screen_redraw_again;
  switch (code) {
    case CLUB_FIXTURES_CANCEL_FIXTURE:
      club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
      if (data) *result = ask_cancel_fixture(club, *reinterpret_cast<const FIXTURE*>(data));
      return true;
    case CLUB_FIXTURES_CANCEL_PROPOSED:
      club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
      *result = ask_cancel_proposed(club, reinterpret_cast<FRIENDLY_MATCH*>(data));
      return true;
    case CLUB_FIXTURES_TOUR:
      club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
      *result = ask_cancel_tour(reinterpret_cast<FRIENDLY_TOUR*>(data));
      return true;
    case CLUB_FIXTURES_TOURNAMENT: {
      auto* t = reinterpret_cast<FRIENDLY_TOURNAMENT*>(data);
      // A club invited to another's tournament sees its invitations instead.
      if (!t || t->host != club || !slot_manager_controls_club(club, 0, 1)) return false;
      club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
      *result = ask_cancel_tournament(t);
      return true;
    }
    default:
      club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
      return true;
  }
}

}  // namespace

bool club_fixtures_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result) {
  CLUB* club = club_screen_club();
  if (!club) return false;
  if (event == -1) return take_answer(club, result);
  switch (code) {
    case CLUB_FIXTURES_SEASON_BACK:
    case CLUB_FIXTURES_SEASON_ON:
      club_set_cell(CLUB_CELL_FIXTURES_YEAR, club_cell(CLUB_CELL_FIXTURES_YEAR) + (code == CLUB_FIXTURES_SEASON_ON ? 1 : -1));
      club_set_cell(CLUB_CELL_FIXTURES_LIST, 0);
      *result = screen_redraw_again;
      return true;
    default: break;
  }
  if (club_cell(CLUB_CELL_FIXTURES_STATE) && cancel_click(club, code, data, result)) return true;
  switch (code) {
    case CLUB_FIXTURES_CANCEL:
      club_set_cell(CLUB_CELL_FIXTURES_STATE, club_cell(CLUB_CELL_FIXTURES_STATE) ? 0 : 1);
      *result = screen_redraw_again;
      return true;
    case CLUB_FIXTURES_ARRANGE:
      *result = screen_redraw;
      if (data == FRIENDLY_TOUR_TYPE) club_screens_open_tour_nation_chooser(club);
      else if (data == FRIENDLY_AT_HOME || data == FRIENDLY_AWAY || data == FRIENDLY_ARRANGE_TOURNAMENT)
        club_screens_open_arrange_friendly(club, static_cast<int>(data), nullptr);
      else *result = 0;
      return true;
    case CLUB_FIXTURES_DATE: {
      const auto* f = reinterpret_cast<const FIXTURE*>(data);
      if (!f || !f->comp) return false;
      comp_screens_open_competition(f->comp, f->day, f->year, !fixture_unplayed(*f));
      *result = screen_redraw;
      return true;
    }
    case CLUB_FIXTURES_TOUR:
      *result = screen_redraw;
      if (tour_exists(reinterpret_cast<FRIENDLY_TOUR*>(data))) club_screens_open_tour_clubs(reinterpret_cast<FRIENDLY_TOUR*>(data));
      else ERROR_REPORT();
      return true;
    case CLUB_FIXTURES_TOURNAMENT:
      club_screens_open_invitations(reinterpret_cast<FRIENDLY_TOURNAMENT*>(data), 1);
      *result = screen_redraw;
      return true;
    default: return false;
  }
}
