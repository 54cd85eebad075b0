// The live match's League Table tab: the stage's table as it would stand if the slot's matches of
// the competition ended at the watched match's minute, worked out in a copy of the stage (the
// stage itself is never changed or sorted), with a marker by every club whose position differs
// from the real table's.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "code/comp/comp.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/round_codes.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int COLUMNS = 11;
constexpr uint8_t WEIGHTS[COLUMNS] = {4, 2, 16, 0, 4, 4, 4, 4, 4, 4, 4};
enum : int32_t { POSITION, MARKER, CLUB_NAME, NATION, PLAYED, WON, DRAWN, LOST, GOALS_FOR, GOALS_AGAINST, POINTS };
constexpr int COMPACT_MOST_TEAMS = 8;


void add_cell(int16_t area, int32_t column, int32_t row, const char* text, uint16_t colour = 0, int32_t box = 0) {
  sm().add_area_text(area, column, row, box, 0, 0xC, COMP_PAGE_FONT, colour ? colour : colour_light_grey, text);
}

}  // namespace

void match_screens_tally_live_score(const MATCH_DAY_FIXTURE* watched, int32_t index, FIXTURE* copy) {
  if (!copy) return;
  copy->home_goals = copy->away_goals = 0;
  copy->home_half_time = copy->away_half_time = 0;
  copy->home_aggregate = copy->away_aggregate = 0;
  copy->home_penalties = copy->away_penalties = FIXTURE_NOT_PLAYED;
  copy->home_extra_time = copy->away_extra_time = FIXTURE_NOT_PLAYED;
  const MATCH_DAY_FIXTURE* f = match_screens_fixture(index);
  if (!watched || watched->status == MATCH_DAY_NOT_STARTED || !watched->record || !f || !f->record) return;
  const int minute = watched->record->length_minutes;
  const MATCH_RECORD& r = *f->record;
  const int n = match_screens_key_event_count(r);
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_KEY_EVENT e = r.key_events[i];
    const int side = e.side & 1;
    if (e.kind == KEY_EVENT_SHOOT_OUT_A) {
      uint8_t& penalties = side == 0 ? copy->home_penalties : copy->away_penalties;
      penalties = static_cast<uint8_t>((penalties == FIXTURE_NOT_PLAYED ? 0 : penalties) + 1);
      continue;
    }
    if (e.minute > minute) continue;
    const bool goal = e.kind == KEY_EVENT_GOAL || e.kind == KEY_EVENT_PENALTY_SCORED;
    const int scorer = goal ? side : e.kind == KEY_EVENT_OWN_GOAL ? 1 - side : -1;
    if (scorer == 0) ++copy->home_goals;
    if (scorer == 1) ++copy->away_goals;
  }
}

LEAGUE* match_screens_live_league(const LEAGUE& stage, const MATCH_DAY_FIXTURE& watched) {
  LEAGUE* live = LEAGUE::copy(stage);
  const MATCH_DAY_GROUP* group = match_screens_group(watched.group);
  if (group && watched.engine && watched.engine->clock > 0 && watched.record) {
    for (int32_t i = group->first_fixture; i <= group->last_fixture; ++i) {
      const MATCH_DAY_FIXTURE* f = match_screens_fixture(i);
      if (!f || f->copy.comp_id != watched.copy.comp_id || f->copy.home_goals == FIXTURE_ABANDONED) continue;
      FIXTURE c = f->copy;
      if (c.home_goals == FIXTURE_NOT_PLAYED) {
        // Short of 90 minutes: the watched match counts with its live score, any other as 0-0.
        const bool own = f == &watched;
        c.home_goals = own ? watched.record->teams[0].goals : 0;
        c.away_goals = own ? watched.record->teams[1].goals : 0;
        c.home_penalties = own && watched.record->shoot_out ? watched.record->teams[0].shootout_goals : FIXTURE_NOT_PLAYED;
        c.away_penalties = own && watched.record->shoot_out ? watched.record->teams[1].shootout_goals : FIXTURE_NOT_PLAYED;
        c.home_half_time = c.away_half_time = 0;
        c.home_aggregate = c.away_aggregate = FIXTURE_NOT_PLAYED;
        c.home_extra_time = c.away_extra_time = FIXTURE_NOT_PLAYED;
      } else {
        match_screens_tally_live_score(&watched, i, &c);
      }
      live->process_fixture(&c, nullptr);
    }
  }
  live->sort_table();
  return live;
}

int match_screens_table_marker(const LEAGUE& real, const LEAGUE_TABLE_ROW& live_row, int live_position) {
  for (int i = 0; i < real.team_count; ++i) {
    const LEAGUE_TABLE_ROW* r = const_cast<LEAGUE&>(real).table_row(i);
    if (!r || r->club != live_row.club) continue;
    return live_position < i ? 1 : live_position > i ? -1 : 0;
  }
  return 0;
}

void match_screens_add_live_table_panel(COMP* stage, int32_t top, int32_t bottom) {
  LEAGUE* league = stage && stage->kind == COMP_KIND_LEAGUE ? league_cast(stage) : nullptr;
  const MATCH_DAY_FIXTURE* watched = match_screens_fixture(sm().get_value(LIVE_FIXTURE));
  if (!league || !watched || !match_screens_group(watched->group)) {
    ERROR_REPORT();
    return;
  }
  std::unique_ptr<LEAGUE> live(match_screens_live_league(*league, *watched));
  // The real positions from a second copy: the stage's own table keeps its order.
  std::unique_ptr<LEAGUE> real(LEAGUE::copy(*league));
  real->table_selector = live->table_selector = 0;
  real->sort_table();
  live->sort_table();
  char text[200];
  if (league->stage_code) comp_round_name(text, sizeof text, league->stage_code, ROUND_NAME_LONG);
  else lang_format(text, "Live League Table");
  sm().add_text(110, top, 780, top + 35, 0, 0, 0xC, 5, colour_yellow, text);
  const int n = live->team_count;
  const int line = font_line_height(COMP_PAGE_FONT);
  const bool whole = n > COMPACT_MOST_TEAMS || league->meetings == 0 || stage->comp_id() == named_index::AMERICAN_MAJOR_LEAGUE;
  const int needed = n + 1 + comp_league_line_count(*league);
  const int visible = whole ? std::max(1, static_cast<int>((bottom - top - 56) / std::max(line, 1))) : needed;
  const int32_t table_bottom = whole ? bottom : top + 40 + needed * line + 16;
  const int16_t area = sm().display().add_area(110, top + 40, 780, table_bottom, COLUMNS, WEIGHTS, visible, nullptr, 1, 0, -1);
  if (area < 0) return;
  comp_add_table_headings(area, *league);
  const int32_t right = needed > visible ? 756 : 778;
  int32_t row = 1;
  for (int i = 0; i < n; ++i) {
    uint16_t colour = 0;
    if (comp_league_line_before(*league, i, n, &colour))
      sm().display().add_object(guio_plain_text, 112, 0, right, 0, 0, row++, 0x1000000, colour, colour, 0, 1, colour, "",
                                0, 0, 0, area);
    const LEAGUE_TABLE_ROW* r = live->table_row(i);
    if (!r) continue;
    add_cell(area, POSITION, row, utils_ordinal_text(static_cast<uint32_t>(i + 1), 3));
    const int marker = match_screens_table_marker(*real, *r, i);
    if (marker)
      sm().display().add_object(guio_plain_text | (marker > 0 ? guio_up_arrow : guio_down_arrow), 0, 0, 0, 0, MARKER,
                                row, 0, 0, 0, 0xC, COMP_PAGE_FONT, marker > 0 ? colour_orange : colour_red, "", 0, 0, 0,
                                area);
    if (r->club) comp_add_club_name(area, CLUB_NAME, row, r->club, r->reserve_side == 0, nullptr);
    const TABLE_BLOCK& b = r->total;
    const int figures[6] = {b.played, b.won, b.drawn, b.lost, b.goals_for, b.goals_against};
    for (int c = 0; c < 6; ++c) add_cell(area, PLAYED + c, row, lang_format(text, "%d", figures[c]));
    add_cell(area, POINTS, row, lang_format(text, "%d", static_cast<int>(b.points)), colour_light_cyan, 0x1061);
    ++row;
  }
  sm().set_area_scroll(area, static_cast<int32_t>(sm().get_value(LIVE_TABLE_ROW)));
  sm().set_value(LIVE_TABLE_AREA, area);
}
