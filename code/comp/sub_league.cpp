// The free-standing table built from fixtures already played, for comparing clubs across groups
// and for the club screens' tables.
#include "code/comp/sub_league.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"

namespace {
CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
}  // namespace

SUB_LEAGUE::SUB_LEAGUE(int16_t teams, const int32_t* club_ids, const SUB_LEAGUE_FIXTURES& fixtures,
                       int8_t win, int8_t draw, const uint8_t codes[4]) {
  win_points = win;
  draw_points = draw;
  std::memcpy(tie_breaks, codes, sizeof tie_breaks);
  promoted_places = playoff_up_places = playoff_down_places = relegated_places = 0;
  stage_count = 0;
  last_stage = -1;
  stage_index = COMP_FREE_TABLE;
  meetings = 0;
  season_done = 1;
  comp_record = fixtures.comp_id >= 0 && fixtures.comp_id < db_comp_count ? &db_club_comps[fixtures.comp_id] : nullptr;
  team_count = teams;
  table = teams > 0 ? allocate_table(teams) : nullptr;
  if (!table) {
    ERROR_REPORT();
    team_count = 0;
    return;
  }
  for (int i = 0; i < team_count; ++i) {
    set_table_row(i, club_of(club_ids[i]), 0);
  }
  add_played_fixtures(fixtures);
  sort_table();
}

SUB_LEAGUE::~SUB_LEAGUE() { free_table(); }

int SUB_LEAGUE::add_played_fixtures(const SUB_LEAGUE_FIXTURES& fixtures) {
  BYTE_LIST fetched;
  BYTE_LIST* list = fixtures.list;
  if (!list && fixture_calendar) {
    FIX_POSITION position;
    position.year = fixtures.from.year;
    position.day = fixtures.from.day;
    fixture_calendar->club_fixtures(&position, 1, fixtures.comp_id, fixtures.first_round, fixtures.last_round, FIX_ANY,
                                    FIX_ANY, fixtures.limit, &fetched, FIX_PLAYED_OR_NOT, FIX_ANY_STAGE, FIX_ANY, 0);
    list = &fetched;
  }
  for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) {
    if (node->length < static_cast<int16_t>(sizeof(FIXTURE))) continue;
    FIXTURE fixture;
    std::memcpy(&fixture, node->data, sizeof fixture);
    if (fixtures.to && *fixtures.to < fixture_date(fixture)) continue;
    // The clubs by their ids: a list may come from a stored copy.
    fixture.home = club_of(fixture.home_id);
    fixture.away = club_of(fixture.away_id);
    if (fixture_unplayed(fixture) || !find_row(fixture.home) || !find_row(fixture.away)) continue;
    process_fixture(&fixture, nullptr);
  }
  return 1;
}
