// A league's daily step: the opening-fixtures news, the settling of the table and the close of the
// season, the television moves four weeks ahead and the squads' registration; the group-draw news
// and the importance of a fixture for one of its clubs.
#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
constexpr int32_t NEWS_OPENING_FIXTURES = 13;
constexpr int32_t NEWS_GROUP_DRAW = 21;
constexpr int OPENING_NEWS_DAYS = 5;
constexpr int GROUP_DRAW_MOST_CLUBS = 8;
constexpr uint8_t NO_GOALS_NEEDED = 255;
constexpr uint8_t DECIDER = 20;

bool nobody_played(const LEAGUE& league) {
  for (int i = 0; i < league.team_count; ++i)
    if (league.table[i].total.played > 0) return false;
  return true;
}

// The day after the group's turn day (day 365 and later count as day 0).
bool day_after_turn(const LEAGUE& league, const DATE& date) {
  if (!league.comp_record || !league.comp_record->nation) return false;
  const int entry = key_nation_find_entry(league.comp_record->nation);
  if (entry < 0) return false;
  int next = key_nation_table[entry].turn_day + 1;
  if (next >= 365) next = 0;
  return date.day == next;
}

int registration_lead_days(const LEAGUE& league) {
  const NATION* nation = league.comp_record ? league.comp_record->nation : nullptr;
  if (nation && nation->id == named_index::ARGENTINA) return 5;
  if (nation && nation->id == named_index::ITALY) return 20;
  return 14;
}

bool is_told(const int32_t* told, int count, int32_t id) {
  for (int i = 0; i < count; ++i)
    if (told[i] == id) return true;
  return false;
}

void tell_opening_fixtures(LEAGUE& league, CLUB* club) {
  FIX_POSITION position{current_date.year, current_date.day, 0};
  BYTE_LIST fixtures;
  const int found = fixture_calendar->club_fixtures(&position, 1, league.comp_id(), FIX_ANY, FIX_ANY, club->id, FIX_ANY, 3,
                                                    &fixtures, FIX_UNPLAYED, league.stage_index, FIX_ANY, 0);
  if (found != 3 || !news_store) return;
  NEWS_ITEM item(NEWS_OPENING_FIXTURES);
  item.parameters[0] = league.comp_id();
  item.parameters[1] = club->id;
  item.parameters[2] = league.season;
  int j = 0;
  for (BYTE_LIST_NODE* node = fixtures.head; node && j < 3; node = node->next, ++j) {
    FIXTURE f;
    std::memcpy(&f, node->data, sizeof f);
    const bool home = f.home_id == club->id;
    item.parameters[3 + 4 * j] = f.day;
    item.parameters[4 + 4 * j] = f.year;
    item.parameters[5 + 4 * j] = home ? f.away_id : f.home_id;
    item.parameters[6 + 4 * j] = home ? 1 : 0;
  }
  news_store->post_to_club(&item, club);
}

// How many goals the club needs against a rival to pass it on the first tie-break; 255 none, and
// `known` false when the first code is not a goal code.
uint8_t goals_needed_against(const LEAGUE& league, const LEAGUE_TABLE_ROW& own, const LEAGUE_TABLE_ROW& rival, bool* known) {
  *known = true;
  int value = 0;
  if (league.tie_breaks[0] == TIE_GOAL_DIFFERENCE) {
    value = (rival.total.goals_for - rival.total.goals_against) - (own.total.goals_for - own.total.goals_against) + 1;
  } else if (league.tie_breaks[0] == TIE_GOALS) {
    value = rival.total.goals_for - own.total.goals_for + 1;
  } else {
    *known = false;
    return NO_GOALS_NEEDED;
  }
  return value < 1 ? NO_GOALS_NEEDED : static_cast<uint8_t>(value > 254 ? 254 : value);
}

// The outcome of one step of the decider check.
struct DECIDER_CHECK {
  bool done = false;
  uint8_t level = 0;
  uint8_t goals = NO_GOALS_NEEDED;
};

// The club holds a place that a rival (points r) can take with a win.
DECIDER_CHECK hold_place(int own_points, int rival_points, int w) {
  DECIDER_CHECK c;
  if (rival_points + w > own_points) c = {true, DECIDER, NO_GOALS_NEEDED};
  else if (rival_points + w == own_points) c = {true, DECIDER, 0};
  return c;
}

// The club chases the places held by the rows from `first` to `last`.
DECIDER_CHECK chase_places(const LEAGUE& league, const LEAGUE_TABLE_ROW& own, int first, int last, int w, bool* stop) {
  DECIDER_CHECK c;
  *stop = false;
  for (int i = first; i <= last && i < league.team_count; ++i) {
    const LEAGUE_TABLE_ROW& rival = league.table[i];
    if (&rival == &own || rival.fate != FATE_NONE) continue;
    if (rival.total.points < own.total.points + w) {
      *stop = true;
      c.done = true;
      return c;
    }
    if (rival.total.points == own.total.points + w) {
      bool known = false;
      c.goals = goals_needed_against(league, own, rival, &known);
      if (known) {
        c.done = true;
        c.level = DECIDER;
        return c;
      }
    }
  }
  return c;
}

DECIDER_CHECK decider_check(const LEAGUE& league, const LEAGUE_TABLE_ROW& own, int position) {
  const int w = league.win_points;
  DECIDER_CHECK c;
  const LEAGUE_TABLE_ROW& top = league.table[0];
  if ((league.league_flags & LEAGUE_CHAMPION) && top.fate != FATE_CHAMPIONS) {
    if (position == 0) {
      if (league.team_count < 2) return c;
      c = hold_place(own.total.points, league.table[1].total.points, w);
      c.done = true;
      return c;
    }
    if (top.total.points + 0 < own.total.points + w) return {true, 0, NO_GOALS_NEEDED};
    if (top.total.points == own.total.points + w) {
      bool known = false;
      const uint8_t goals = goals_needed_against(league, own, top, &known);
      if (known) return {true, DECIDER, goals};
    }
  }
  const int n = league.promoted_places + league.playoff_up_places;
  if (n > 0) {
    if (position < n) {
      for (int i = n; i < league.team_count; ++i) {
        if (league.table[i].fate != FATE_NONE) continue;
        c = hold_place(own.total.points, league.table[i].total.points, w);
        if (c.done) return c;
        break;
      }
    } else {
      bool stop = false;
      c = chase_places(league, own, 0, n - 1, w, &stop);
      if (c.done) return c;
    }
  }
  const int m = league.relegated_places + league.playoff_down_places;
  if (m > 0) {
    const int first_down = league.team_count - m;
    if (position < first_down) {
      for (int i = first_down; i < league.team_count; ++i) {
        if (league.table[i].fate != FATE_NONE) continue;
        c = hold_place(own.total.points, league.table[i].total.points, w);
        c.done = true;
        return c;
      }
      return {true, 0, NO_GOALS_NEEDED};
    }
    bool stop = false;
    c = chase_places(league, own, 0, first_down - 1, w, &stop);
    if (c.done) return c;
  }
  return {true, 0, NO_GOALS_NEEDED};
}
}  // namespace

bool LEAGUE::process_day(const DATE& date, int flag) {
  if (inactive || !active) return false;
  complete_rounds();
  const bool main = stage_index == COMP_MAIN_OBJECT;
  const bool new_day = !(last_day == date);
  if (main && table && flag && new_day && nobody_played(*this) && day_after_turn(*this, date) &&
      season == current_date.year) {
    int32_t told[LEAGUE_MOST_CLUBS * 4];
    int count = 0;
    opening_fixtures_news(told, &count, LEAGUE_MOST_CLUBS * 4);
  }
  if (main)
    for (int i = 0; i <= last_stage; ++i)
      if (has_stage(i)) get_stage(i)->process_day(date, flag);
  if (date == qualify_date && !season_done) {
    table_selector = 0;
    qualify_by_table();
  }
  if (main && table && new_day) {
    is_finished(0, 0);
    bool stages_done = true;
    for (int i = 0; i <= last_stage; ++i)
      if (has_stage(i) && !get_stage(i)->is_finished(0, 1)) stages_done = false;
    if (season_done == 1 && stages_done) {
      if (last_stage < stage_count - 1) next_stage();
      else close_season_once();
    }
  }
  if (flag && table && !season_done) move_matches_of_day(date.add_days(28));
  if (flag) {
    if ((flags & COMP_USES_SQUAD_NUMBERS) && main && new_day && !season_done && table && nobody_played(*this) && match_days > 0 &&
        date.add_days(static_cast<int16_t>(registration_lead_days(*this))) == schedule_date(0) &&
        league_services.register_squads) {
      league_services.register_squads(this);
    }
    last_day = date;
  }
  return true;
}

void LEAGUE::close_season_once() {
  const bool division = comp_is_club_division(comp_id());
  if (!placings_done) {
    if (league_services.record_club_history) league_services.record_club_history(this);
    if (division && league_services.club_records_step) league_services.club_records_step(this, 1);
    if (decider_pending) ERROR_REPORT();
    record_final_placings();
    if (stats) stats->close_season_records();
    placings_done = 1;
  }
  if (division && league_services.club_records_step) league_services.club_records_step(this, 0);
  if (stats) stats->post_record_news();
}

void LEAGUE::opening_fixtures_news(int32_t* told, int* told_count, int capacity) {
  if (stage_index != COMP_MAIN_OBJECT || !comp_is_club_division(comp_id()) || !table || !fixture_calendar) return;
  if (match_days <= 0 || current_date < schedule_date(0).subtract_days(OPENING_NEWS_DAYS)) return;
  const auto tell_clubs = [&](LEAGUE& league) {
    for (int i = 0; i < league.team_count; ++i) {
      CLUB* club = league.table[i].club;
      if (!club || !NEWS::club_gets_news(club) || is_told(told, *told_count, club->id)) continue;
      tell_opening_fixtures(league, club);
      if (*told_count < capacity) told[(*told_count)++] = club->id;
    }
  };
  tell_clubs(*this);
  for (int s = 0; s <= last_stage; ++s) {
    LEAGUE* stage = has_stage(s) ? league_cast(get_stage(s)) : nullptr;
    if (stage && stage->table) tell_clubs(*stage);
  }
}

void LEAGUE::group_draw_news() {
  if (!table || team_count > GROUP_DRAW_MOST_CLUBS || !schedule || match_days <= 0 || !news_store) return;
  DATE first = schedule_date(0);
  for (const CUP_MATCH_SLOT& s : schedule[0].slots) {
    if (s.kind == MATCH_SLOT_UNUSED) break;
    DATE moved;
    schedule_date(0).move_to_weekday(s.weekday, moved);
    if (moved < first) first = moved;
  }
  NEWS_ITEM item(NEWS_GROUP_DRAW);
  for (int i = 0; i < team_count; ++i) {
    CLUB* club = table[i].club;
    if (!club || !NEWS::club_gets_news(club)) continue;
    item.parameters[0] = comp_id();
    item.parameters[1] = stage_code;
    item.parameters[2] = club->id;
    item.parameters[3] = first.day;
    item.parameters[4] = first.year;
    item.parameters[5] = team_count - 1;
    int k = 6;
    for (int j = 0; j < team_count; ++j)
      if (j != i && table[j].club && k < NEWS_PARAMETERS) item.parameters[k++] = table[j].club->id;
    news_store->post_to_club(&item, club);
  }
}

uint8_t LEAGUE::fixture_importance(FIXTURE* fixture, int side, uint8_t* goals_needed) {
  if (goals_needed) *goals_needed = NO_GOALS_NEEDED;
  const int base = (importance - 10) / 4;
  CLUB* club = fixture ? (side == 0 ? fixture->home : fixture->away) : nullptr;
  const LEAGUE_TABLE_ROW* own = find_row(club);
  if (!own || match_days <= 10) return static_cast<uint8_t>(base + 10);
  if (fixture->round_index < 3) return static_cast<uint8_t>(base + 11);
  if (own->fate != FATE_NONE) return static_cast<uint8_t>(base + 10);
  uint8_t level = static_cast<uint8_t>(base + 11);
  if (own->total.played < match_days - 1) return level;
  const DECIDER_CHECK c = decider_check(*this, *own, static_cast<int>(own - table));
  if (c.level == DECIDER) level = DECIDER;
  if (goals_needed) *goals_needed = c.goals;
  return level;
}
