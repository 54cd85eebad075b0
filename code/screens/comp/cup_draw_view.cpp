// The competition screen's cup draw: one round of a cup stage with its ties as far as the draw has
// been revealed, their results, the teams given a bye, and while the round's draw is open the
// buttons that reveal it team by team, all at once or automatically at a steady pace.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/cup.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t { HOME_LABEL, HOME_MARK, HOME_CLUB, HOME_LETTER, SCORE, AWAY_LETTER, AWAY_CLUB, AWAY_MARK, AWAY_LABEL };
constexpr int MOST_CANDIDATES = 64;
constexpr uint32_t AUTOMATIC_STEP_MS = 1500;
// One pace for every screen that draws automatically.
uint32_t last_automatic_step = 0;

bool complete(const CUP_TIE& tie) { return tie.state >= CUP_TIE_FIXTURES_MADE; }
bool half_shown(const CUP_TIE& tie) { return tie.state == CUP_TIE_ARRANGING; }
bool shown(const CUP_TIE& tie) { return tie.state >= CUP_TIE_ARRANGING; }

int tie_count(const CUP& cup, int round) { return cup.rounds[round].tie_count; }

// The last tie that is at least half shown (-1 none).
int last_shown_tie(const CUP& cup, int round) {
  int k = -1;
  for (int t = 0; t < tie_count(cup, round); ++t)
    if (shown(cup.ties[round][t])) k = t;
  return k;
}

bool last_tie_complete(const CUP& cup, int round) {
  const int n = tie_count(cup, round);
  return n > 0 && complete(cup.ties[round][n - 1]);
}

// The entry indexes that can fill one side of a tie (one, or the teams of an undecided feeder).
std::vector<int16_t> candidates(CUP& cup, int round, int t, bool home) {
  const CUP_TIE& tie = cup.ties[round][t];
  const int16_t side = home ? tie.home : tie.away;
  if (side >= 0) return {side};
  if ((home ? tie.home_feeder : tie.away_feeder) < 0) return {};
  int16_t found[MOST_CANDIDATES];
  const int n = cup.tie_candidates(round, t, home ? 1 : 0, found, MOST_CANDIDATES);
  return std::vector<int16_t>(found, found + std::max(n, 0));
}

// One side's candidates from the row on, "<name> or" for all but the last; the rows used.
int add_side(COMP* comp, CUP& cup, int16_t area, int32_t row, const std::vector<int16_t>& side, int32_t name_column,
             int32_t label_column) {
  for (size_t i = 0; i < side.size(); ++i) {
    CLUB* club = cup.entries[side[i]].club;
    if (!club) continue;
    const auto r = static_cast<int32_t>(row + static_cast<int32_t>(i));
    comp_add_club_label(area, label_column, r, comp, club, true);
    char text[80];
    const char* name = club->short_name;
    if (i + 1 < side.size())
      name = lang_format(text, "{}<%s - club name>{} or", club->short_name_gender, club->short_name_gender, club->short_name);
    comp_add_club_name(area, name_column, r, club, true, name);
  }
  return static_cast<int>(side.size());
}

// The latest played fixture of the tie up to today.
bool latest_fixture(CUP& cup, int round, const CUP_TIE& tie, FIXTURE* out) {
  if (!fixture_calendar || tie.home < 0 || tie.away < 0) return false;
  const CLUB* home = cup.entries[tie.home].club;
  const CLUB* away = cup.entries[tie.away].club;
  if (!home || !away) return false;
  FIX_POSITION position;
  position.year = current_date.year;
  position.day = current_date.day;
  position.slot = 2;
  BYTE_LIST found;
  fixture_calendar->club_fixtures(&position, 0, cup.comp_id(), round, FIX_ANY, home->id, away->id, FIX_LIMIT_FIRST, &found,
                                  FIX_PLAYED, cup.stage_index, FIX_ANY, 1);
  const auto* f = found.head ? reinterpret_cast<const FIXTURE*>(found.head->data) : nullptr;
  if (!f) return false;
  *out = *f;
  return true;
}

void add_centred(int16_t area, int32_t column, int32_t row, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, text);
}

// The tie's marks, result letters and the score of its latest match played, seen from its home
// team.
void add_result(CUP& cup, int round, const CUP_TIE& tie, int16_t area, int32_t row) {
  if (tie.scores[0][0] == FIXTURE_NOT_PLAYED) {
    add_centred(area, SCORE, row, "v");
    return;
  }
  FIXTURE f;
  const bool found = latest_fixture(cup, round, tie, &f);
  const bool turned = found && cup.entries[tie.home].club != f.home;
  const uint8_t* first = tie.scores[0];
  auto pick = [&](uint8_t home_byte, uint8_t away_byte, uint8_t& home, uint8_t& away) {
    home = turned ? away_byte : home_byte;
    away = turned ? home_byte : away_byte;
  };
  uint8_t home_goals = first[0], away_goals = first[1], home_aggregate = 255, away_aggregate = 255;
  if (found) {
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    pick(extra ? f.home_extra_time : f.home_goals, extra ? f.away_extra_time : f.away_goals, home_goals, away_goals);
    pick(f.home_aggregate, f.away_aggregate, home_aggregate, away_aggregate);
  } else if (first[4] != FIXTURE_NOT_PLAYED) {
    home_goals = first[4];
    away_goals = first[5];
  }
  char text[20];
  for (int side = 0; side < 2; ++side) {
    const int32_t column = side == 0 ? HOME_MARK : AWAY_MARK;
    const uint8_t aggregate = side == 0 ? home_aggregate : away_aggregate;
    const auto mark = static_cast<int8_t>(side == 0 ? tie.home_outcome : tie.away_outcome);
    if (home_aggregate != FIXTURE_NOT_PLAYED)
      add_centred(area, column, row, lang_format(text, "%d", static_cast<int>(aggregate)));
    else if (const char* shown = comp_mark_text(mark, text, sizeof text))
      add_centred(area, column, row, shown);
    if (const char* letter = comp_result_letter(static_cast<uint8_t>(mark)))
      add_centred(area, side == 0 ? HOME_LETTER : AWAY_LETTER, row, letter);
  }
  char goals[8], home[20], away[20];
  lang_format(goals, "%d", static_cast<int>(home_goals));
  add_centred(area, SCORE, row, lang_format(home, "%s    ", goals));
  if (found && comp_stored_match_confirmed(f))
    sm().add_area_button(area, SCORE, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, ":", 2003, f.match_number);
  else
    add_centred(area, SCORE, row, ":");
  lang_format(goals, "%d", static_cast<int>(away_goals));
  lang_format(away, "    %s", goals);
  add_centred(area, SCORE, row, away);  // the buffer keeps the blanks before the goals
}

// The teams entered up to this round that no tie of it holds and that are still in the cup.
int add_byes(COMP* comp, CUP& cup, int round, int16_t area, int32_t row) {
  std::vector<bool> in_round(static_cast<size_t>(cup.team_count), false);
  for (int t = 0; t < tie_count(cup, round); ++t)
    for (bool home : {true, false})
      for (int16_t e : candidates(cup, round, t, home))
        if (e >= 0 && e < cup.team_count) in_round[static_cast<size_t>(e)] = true;
  std::vector<CLUB*> byes;
  for (int r = 0; r <= round; ++r) {
    const CUP_ROUND& row_of = cup.rounds[r];
    for (int e = row_of.first_entering; e < row_of.first_entering + row_of.entering_count && e < cup.team_count; ++e)
      if (e >= 0 && !in_round[static_cast<size_t>(e)] && cup.entries[e].fate == CUP_FATE_IN && cup.entries[e].club)
        byes.push_back(cup.entries[e].club);
  }
  if (byes.empty()) return row;
  char text[60];
  ++row;
  comp_add_heading(area, &row, lang_format(text, "Teams given bye"), 0, 0);
  for (CLUB* club : byes) {
    comp_add_club_label(area, HOME_LABEL, row, comp, club, true);
    comp_add_club_name(area, HOME_CLUB, row++, club, true, nullptr);
  }
  return row;
}

bool four_column_bar() {
  const int language = current_language();
  return language == LANGUAGE_FRENCH || language == LANGUAGE_ITALIAN || language == LANGUAGE_SPANISH;
}

// The draw bar; true while the round's draw is open.
bool draw_bar(const CUP& cup, int round, int32_t top) {
  const bool previous_open = round > 0 && round - 1 >= comp_cup_arranged_rounds(cup) && !last_tie_complete(cup, round - 1);
  const bool done = last_tie_complete(cup, round);
  const bool enabled = !previous_open && !done;
  const int columns = four_column_bar() ? 4 : 5;
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, top + 20, columns, nullptr, 1,
                                               nullptr, 1, 0, -1);
  const bool automatic = comp_cell(COMP_CELL_DRAW_AUTOMATIC) != 0;
  const struct {
    const char* text;
    int32_t code;
    intptr_t data;
  } buttons[3] = {{"Draw Next Team", COMP_CODE_DRAW_NEXT, 0},
                  {"Draw All Teams", COMP_CODE_DRAW_ALL, 0},
                  {"Automatic Draw", COMP_CODE_DRAW_AUTOMATIC, automatic ? 0 : 1}};
  char text[80];
  for (int i = 0; i < 3; ++i) {
    lang_format(text, buttons[i].text);
    if (enabled)
      sm().add_area_button(area, i, 0, i == 2 && automatic ? 0x830 : 0x30, colour_grey, 0xC, COMP_PAGE_FONT,
                           colour_light_grey, text, buttons[i].code, buttons[i].data);
    else
      sm().add_area_text(area, i, 0, 0x30, colour_grey, 0x2C, COMP_PAGE_FONT, colour_dark_grey, text);
  }
  const int k = last_shown_tie(cup, round);
  const bool half = k >= 0 && half_shown(cup.ties[round][k]);
  const int to_draw = (tie_count(cup, round) - k) * 2 - 1 - (half ? 0 : 1);
  lang_format(text, " <%d - Number(e.g.10)> teams to draw", to_draw);
  sm().add_area_text(area, columns - 1, 0, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, text);
  return !done;
}

void draw_not_drawn(COMP* stage, const CUP& cup, int32_t top, int32_t bottom) {
  char text[200], date_text[80];
  if (cup.stage_code) {
    comp_round_name(text, sizeof text, cup.stage_code, ROUND_NAME_LONG);
    sm().add_text(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, top + 35, 0, 0, 0xC, 2, colour_white, text);
  }
  if (comp_is_scheduled(stage)) {
    cup.draw_date(0).format_long_with_weekday(date_text, sizeof date_text, 255);
    comp_text_panel(top + 40, bottom, lang_format(text, "The draw will be made on {}<%s - date >.", 0, date_text));
  } else {
    comp_text_panel(top + 40, bottom, lang_format(text, "The draw has not yet been made."));
  }
}

void remember_progress(const CUP& cup, int round) {
  const int k = last_shown_tie(cup, round);
  comp_set_cell(COMP_CELL_DRAW_TIE, k);
  comp_set_cell(COMP_CELL_DRAW_HALF, k >= 0 && half_shown(cup.ties[round][k]) ? 1 : 0);
}

// The cup whose draw the page showed open at its last draw, and its round.
CUP* open_draw(COMP* comp, int* round) {
  const intptr_t open = comp_cell(COMP_CELL_DRAW_OPEN);
  if (!open || !comp->has_stage(static_cast<int>(open - 2))) return nullptr;
  CUP* cup = cup_cast(comp->get_stage(static_cast<int>(open - 2)));
  *round = static_cast<int>(comp_cell(COMP_CELL_ROUND));
  return cup && cup->ties && *round >= 0 && *round < cup->meetings ? cup : nullptr;
}

// Whether the draw has moved on since the last redraw (another screen revealed a team).
bool moved_on(const CUP& cup, int round) {
  const auto k = static_cast<int>(comp_cell(COMP_CELL_DRAW_TIE));
  const int n = tie_count(cup, round);
  if (comp_cell(COMP_CELL_DRAW_HALF) == 0) return k + 1 < n && shown(cup.ties[round][k + 1]);
  return k >= 0 && k < n && complete(cup.ties[round][k]);
}

// After a draw step the list shows its newest rows, and the Fixtures view searches again.
void after_step() {
  comp_set_cell(COMP_CELL_TABLE_ROW, -1);
  for (int cell = COMP_CELL_FIXTURES_DAY; cell <= COMP_CELL_FIXTURES_ROW; ++cell) comp_set_cell(cell, 0);
}

CUP* shown_cup(COMP* comp) {
  const auto index = static_cast<int>(comp_cell(COMP_CELL_STAGE));
  if (!comp->has_stage(index)) return nullptr;
  COMP* stage = comp->get_stage(index);
  return stage->kind == COMP_KIND_CUP ? cup_cast(stage) : nullptr;
}

}  // namespace

void comp_draw_cup(COMP* comp, CUP& cup, int32_t top, int32_t bottom) {
  const int drawn = comp_cup_drawn_rounds(cup);
  if (comp_cell(COMP_CELL_ROUND) == -2) comp_set_cell(COMP_CELL_ROUND, drawn - 1);
  if (comp_screens_add_stage_chooser(comp, static_cast<int>(comp_cell(COMP_CELL_STAGE)), top)) top += 25;
  const int round = static_cast<int>(comp_cell(COMP_CELL_ROUND));
  if (drawn == 0 || !cup.ties || !cup.rounds || round < 0 || round >= cup.meetings) {
    draw_not_drawn(&cup, cup, top, bottom);
    return;
  }
  char name[COMP_STAGE_ROUND_MINIMUM];
  comp_stage_round_name(cup.stage_code, cup.rounds[round].round_code, name, sizeof name, 0);
  if (name[0]) sm().add_text(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, top + 35, 0, 0, 0xC, 2, colour_white, name);
  top += 40;
  const bool arranged = round < comp_cup_arranged_rounds(cup);
  const bool play_off = cup.rounds[round].round_code == CUP_CODE_THIRD_PLACE;
  if (!arranged && !play_off) {
    if (draw_bar(cup, round, top)) comp_set_cell(COMP_CELL_DRAW_OPEN, cup.stage_index + 2);
    top += 25;
  }
  const int rows = std::max(1, static_cast<int>((bottom - top - 16) / font_line_height(COMP_PAGE_FONT)));
  const int16_t area = comp_fixture_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, rows);
  if (area < 0) return;
  int32_t row = 0;
  for (int t = 0; t < tie_count(cup, round); ++t) {
    const CUP_TIE& tie = cup.ties[round][t];
    if (!shown(tie)) continue;
    const int home_rows = add_side(comp, cup, area, row, candidates(cup, round, t, true), HOME_CLUB, HOME_LABEL);
    add_result(cup, round, tie, area, row);
    int away_rows = 0;
    if (complete(tie)) away_rows = add_side(comp, cup, area, row, candidates(cup, round, t, false), AWAY_CLUB, AWAY_LABEL);
    row += std::max({home_rows, away_rows, 1});
  }
  const bool next_row = round + 1 < cup.meetings && cup.rounds[round + 1].round_code != CUP_CODE_THIRD_PLACE;
  if ((arranged || last_tie_complete(cup, round)) && next_row && !play_off) row = add_byes(comp, cup, round, area, row);
  remember_progress(cup, round);
  if (comp_cell(COMP_CELL_TABLE_ROW) == -1) comp_set_cell(COMP_CELL_TABLE_ROW, std::max(0, row - rows));
  sm().set_area_scroll(area, static_cast<int32_t>(comp_cell(COMP_CELL_TABLE_ROW)));
  comp_set_cell(COMP_CELL_TABLE_AREA, area);
}

bool comp_handle_cup(COMP* comp, int16_t event, int32_t code, intptr_t data, int32_t* result) {
  if (event < 0) {
    int round = 0;
    CUP* cup = open_draw(comp, &round);
    if (!cup) return false;
    if (moved_on(*cup, round)) {
      *result = screen_redraw;
      return true;
    }
    if (!comp_cell(COMP_CELL_DRAW_AUTOMATIC) || utils_clock() - last_automatic_step <= AUTOMATIC_STEP_MS) return false;
    last_automatic_step = utils_clock();
    cup->draw_next_team(round);
    after_step();
    *result = screen_redraw;
    return true;
  }
  CUP* cup = shown_cup(comp);
  if (!cup) return false;
  const int round = static_cast<int>(comp_cell(COMP_CELL_ROUND));
  switch (code) {
    case COMP_CODE_STAGE_ITEM:
      comp_show_stage_round(data);
      break;
    case COMP_CODE_DRAW_NEXT:
      if (round >= 0 && round < cup->meetings) cup->draw_next_team(round);
      after_step();
      break;
    case COMP_CODE_DRAW_ALL:
      if (round >= 0 && round < cup->meetings)
        while (cup->draw_next_team(round)) {
        }
      after_step();
      break;
    case COMP_CODE_DRAW_AUTOMATIC:
      comp_set_cell(COMP_CELL_DRAW_AUTOMATIC, data);
      break;
    default:
      return false;
  }
  *result = screen_redraw;
  return true;
}
