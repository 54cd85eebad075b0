// A cup's daily step and the fixtures of its rounds: the draw pass in the Afternoon, the fixture
// pass that arranges the drawn rounds, the fixtures of each tie (and its second leg) filed with
// the fixture calendar, the pairing news, the matches moved to their fixed placings, the news of
// ties that wait for a feeder tie, the candidates of an open side and the renumbered legs.
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/cup_internal.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/round_codes.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
constexpr uint8_t AFTERNOON = 1;
constexpr int LEGS_SEARCH_WEEKS = 2;
constexpr int LATE_FIXTURE_DAYS = 2;
constexpr int SECOND_LEG_LEAST_DAYS = 3;


bool in_table(const CUP* cup) { return comp_table_get(cup->comp_id()) != nullptr || cup->stage_index >= 0; }
}  // namespace

// ---- The daily step ----

bool CUP::process_day(const DATE& date, int pass) {
  if (stage_index == COMP_MAIN_OBJECT) {
    close_when_finished();
    if (stats) stats->post_record_news();
    for (int i = 0; i <= last_stage; ++i)
      if (has_stage(i)) get_stage(i)->process_day(current_date, pass);
  }
  if (!rounds || !ties || meetings <= 0) return false;
  if (pass == 0) {
    if (time_of_day == AFTERNOON) draw_pass(date);
  } else if (active) {
    fixture_pass(date);
  }
  return false;
}

void CUP::close_when_finished() {
  if (!finished) return;
  for (int i = 0; i <= last_stage; ++i)
    if (has_stage(i) && !get_stage(i)->is_finished(0, 1)) return;
  if (last_stage < stage_count - 1) {
    next_stage();
    return;
  }
  if (placings_done) return;
  if (league_services.record_club_history) league_services.record_club_history(this);
  record_final_placings();
  if (stats) stats->close_season_records();
  placings_done = 1;
}

void CUP::draw_pass(const DATE& date) {
  if (has_third_place() && date == draw_date(meetings - 1)) draw_round(meetings - 1);
  if (finished) return;
  while (round_to_draw < meetings) {
    if (date < draw_date(round_to_draw)) return;
    const int before = round_to_draw;
    draw_round(before);
    if (round_to_draw == before || round_to_draw >= meetings) return;
  }
}

void CUP::fixture_pass(const DATE& date) {
  if (has_third_place() && date == draw_date(meetings - 1)) arrange_round(meetings - 1);
  if (finished) return;
  while (round_to_arrange < meetings) {
    const int r = round_to_arrange;
    if (date != draw_date(r) && ties[r][0].state == CUP_TIE_UNDRAWN) return;
    arrange_round(r);
    if (round_to_arrange == r || round_to_arrange >= meetings) return;
  }
}

// A side holding an entry whose club is not known yet (it qualifies elsewhere): the draw date of
// `moved` goes one day on, and every later row's with it.
bool CUP::round_waits_for_qualifiers(int round, int moved) {
  bool waits = false;
  for (int t = 0; t < rounds[round].tie_count && !waits; ++t) {
    const CUP_TIE& tie = ties[round][t];
    waits = (tie.home >= 0 && !entries[tie.home].club) || (tie.away >= 0 && !entries[tie.away].club);
  }
  if (!waits) return false;
  const DATE later = draw_date(moved).add_days(1);
  for (int r = moved; r < meetings; ++r) {
    if (r != moved && !(draw_date(r) < later)) continue;
    rounds[r].draw_day = later.day;
    rounds[r].draw_year_offset = static_cast<int8_t>(later.year - season);
  }
  return true;
}

// ---- Arranging a round ----

int CUP::arrange_round(int i) {
  if (!active) return 1;
  if (i < 0 || i >= meetings || !ties) {
    ERROR_REPORT();
    return -1;
  }
  if (ties[i][0].state == CUP_TIE_UNDRAWN) draw_round(i);
  const int r = i == meetings - 1 && has_third_place() ? i : round_to_arrange;
  if (r >= meetings || round_waits_for_qualifiers(r, i)) return 1;
  for (int t = 0; t < rounds[r].tie_count; ++t) {
    if (ties[r][t].state == CUP_TIE_DRAWN) schedule_tie(r, t, 1);
    if (ties[r][t].state == CUP_TIE_ARRANGING) schedule_tie(r, t, 0);
    if (!in_table(this)) return 1;
  }
  apply_match_slots(match_date(r), r);
  if (!in_table(this)) return 1;
  if (!(has_third_place() && r == meetings - 1)) ++round_to_arrange;
  if (round_to_draw < round_to_arrange) round_to_draw = round_to_arrange;
  return 1;
}

int CUP::schedule_tie(int r, int t, int mark_only) {
  if (!ties || r < 0 || r >= meetings || t < -1 || t >= rounds[r].tie_count) {
    ERROR_REPORT();
    return 0;
  }
  if (t == -1) {
    for (int x = 0; x < rounds[r].tie_count && t == -1; ++x) {
      const uint8_t state = ties[r][x].state;
      if (state == CUP_TIE_DRAWN || state == CUP_TIE_ARRANGING) t = x;
    }
    if (t == -1) return 0;
    mark_only = ties[r][t].state == CUP_TIE_DRAWN;
  }
  CUP_TIE& tie = ties[r][t];
  if (mark_only) {
    tie.state = CUP_TIE_ARRANGING;
    return 1;
  }
  tie.state = CUP_TIE_FIXTURES_MADE;
  if (tie.home < 0 || tie.away < 0) {
    announce_open_tie(r, t);
    return 1;
  }
  FIXTURE first = tie_fixture(r, t);
  file_tie_fixtures(r, t, first, false);
  return 1;
}

int CUP::draw_next_team(int round) {
  if (!ties || !rounds || round < 0 || round >= meetings) {
    ERROR_REPORT();
    return 0;
  }
  return schedule_tie(round, -1, 0);
}

FIXTURE CUP::tie_fixture(int r, int t) {
  const CUP_ROUND& row = rounds[r];
  const CUP_TIE& tie = ties[r][t];
  FIXTURE f;
  f.comp_id = comp_id();
  f.comp = comp_record;
  f.stage_code = stage_code;
  f.season = season;
  f.stage_index = static_cast<uint8_t>(stage_index);
  f.round_code = static_cast<int16_t>(row.round_code + (row.legs == 2 ? 3 : 0));
  f.round_index = row.round_number;
  f.tag = static_cast<int16_t>(row.draw_options);
  f.rules = row.rules[0];
  f.type = row.fixture_type;
  f.home_first_team = f.away_first_team = 1;
  f.match_word = static_cast<uint16_t>(f.match_word & ~(CUP_MATCH_WORD_CLEARED | CUP_MATCH_WORD_REPLAY_FOLLOWS));
  if (row.legs == 1 && row.replays > 0) f.match_word |= CUP_MATCH_WORD_REPLAY_FOLLOWS;
  if (row.legs == 1 && (f.rules & CUP_RULE_HIGHER_SEED))
    f.rules = entries[tie.home].seed < entries[tie.away].seed ? CUP_RULE_HIGHER_SEED : CUP_RULE_AWAY_HIGHER_SEED;
  apply_substitution_rules(&f);
  f.home = entries[tie.home].club;
  f.away = entries[tie.away].club;
  f.home_id = f.home ? f.home->id : -1;
  f.away_id = f.away ? f.away->id : -1;
  fixture_set_date(&f, match_date(r));
  f.time_slot = row.time_slot;
  if (r + 1 < meetings) {
    const DATE latest = match_date(r + 1);
    f.latest_day = latest.day;
    f.latest_year = latest.year;
  }
  league_set_fixture_venue(row.venue_rule, &f, venue_stadium_id);
  return f;
}

// Files the tie's first match, its pairing news and, in a two-leg round, its second leg. A late
// fixture (made when the winner of a feeder tie arrives) is dated from today when its round's
// date is close, and its second leg comes at least three days after it.
void CUP::file_tie_fixtures(int r, int t, FIXTURE& first, bool late) {
  const CUP_ROUND& row = rounds[r];
  if (late && !(current_date.add_days(LATE_FIXTURE_DAYS) < match_date(r)) && fixture_calendar) {
    fixture_set_date(&first, current_date);
    fixture_calendar->redate_fixture(first);
  }
  cup_not_in_the_past(first);
  if (fixture_calendar) fixture_calendar->add_fixture(first, 1);
  if (!(row.rules[0] & CUP_RULE_MATCH_SLOTS)) pairing_news(first, r);
  if (row.legs != 2 || !in_table(this)) return;
  FIXTURE second = first;
  cup_swap_clubs(second);
  second.round_code = static_cast<int16_t>(row.round_code + 4);
  second.match_word = static_cast<uint16_t>(second.match_word & ~(CUP_MATCH_WORD_CLEARED | CUP_MATCH_WORD_REPLAY_FOLLOWS));
  if (row.replays > 0) second.match_word |= CUP_MATCH_WORD_REPLAY_FOLLOWS;
  DATE date = match_date(r).add_days(row.leg_gap);
  const DATE least = fixture_date(first).add_days(SECOND_LEG_LEAST_DAYS);
  const bool refit = late && date < least;
  if (refit) date = least;
  fixture_set_date(&second, date);
  second.time_slot = cup_slot_for(date);
  league_set_fixture_venue(row.venue_rule, &second, venue_stadium_id);
  if (refit && fixture_calendar) fixture_calendar->redate_fixture(second);
  cup_not_in_the_past(second);
  if (fixture_calendar) fixture_calendar->add_fixture(second, 1);
  (void)t;
}

void CUP::pairing_news(const FIXTURE& f, int r) {
  if (!news_store) return;
  const bool home_told = NEWS::club_gets_news(f.home), away_told = NEWS::club_gets_news(f.away);
  if (!home_told && !away_told) return;
  NEWS_ITEM item(NEWS_CUP_PAIRING);
  item.parameters[0] = comp_id();
  item.parameters[1] = stage_code;
  item.parameters[2] = rounds[r].round_code;
  item.parameters[3] = home_told ? f.home_id : f.away_id;
  item.parameters[4] = home_told ? f.away_id : f.home_id;
  item.parameters[5] = rounds[r].legs == 2 ? 1 : 0;
  item.parameters[6] = f.stadium_id;
  item.parameters[7] = f.day;
  item.parameters[8] = f.year;
  if (f.home) news_store->post_to_club(&item, f.home);
  if (f.away) news_store->post_to_club(&item, f.away);
}

// ---- Fixed placings of single matches ----

void CUP::apply_match_slots(const DATE& date, int r) {
  const CUP_ROUND& row = rounds[r];
  if (!(row.rules[0] & CUP_RULE_MATCH_SLOTS) || row.slots[0].kind == MATCH_SLOT_UNUSED || !fixture_calendar) return;
  BYTE_LIST listed;
  const int found = fixture_calendar->list_fixtures(date.year, date.day, row.time_slot, comp_id(), row.round_number,
                                                    stage_index, &listed);
  if (found < 0) {
    ERROR_REPORT();
    return;
  }
  int k = 0;
  for (BYTE_LIST_NODE* node = listed.head; node; node = node->next) {
    FIXTURE f;
    std::memcpy(&f, node->data, sizeof f);
    if (f.comp_id != comp_id() || static_cast<int8_t>(f.stage_index) != stage_index) continue;
    const bool slot_used = k < CALENDAR_MATCH_SLOTS && rounds[r].slots[k].kind != MATCH_SLOT_UNUSED;
    if (slot_used) {
      if (fixture_date(f) == date && f.time_slot == row.time_slot) move_to_slot(f, r, k);
      if (!in_table(this)) return;
      ++k;
    }
    pairing_news(f, r);
  }
}

void CUP::move_to_slot(FIXTURE& f, int r, int k) {
  CUP_MATCH_SLOT& slot = rounds[r].slots[k];
  const DATE old = fixture_date(f);
  const uint8_t old_slot = f.time_slot;
  DATE moved;
  old.move_to_weekday(slot.weekday, moved);
  if (slot.kind != MATCH_SLOT_MOVE && news_store) {
    NEWS_ITEM item(NEWS_MATCH_MOVED);
    const int32_t values[] = {f.home_id, f.away_id, comp_id(), stage_code, rounds[r].round_code, old.day, old.year,
                              old_slot, moved.day, moved.year, slot.time_slot, slot.kind};
    for (int p = 0; p < 12; ++p) item.parameters[p] = values[p];
    if (f.home) news_store->post_to_club(&item, f.home);
    if (f.away) news_store->post_to_club(&item, f.away);
  }
  fixture_calendar->remove_fixture(f);
  fixture_set_date(&f, moved);
  if (slot.time_slot >= 0) f.time_slot = static_cast<uint8_t>(slot.time_slot);
  f.broadcast = static_cast<uint8_t>(slot.kind);
  league_set_fixture_venue(slot.venue_rule, &f, venue_stadium_id);
  fixture_calendar->add_fixture(f, 1);
  slot.kind = MATCH_SLOT_UNUSED;
}

// ---- Open ties ----

void CUP::announce_open_tie(int r, int t) {
  if (rounds[r].tie_count <= 1 || !news_store) return;
  const CUP_TIE& tie = ties[r][t];
  if (tie.home >= 0 && tie.away >= 0) return;
  int32_t sides[2][2] = {{-1, -1}, {-1, -1}};
  for (int home = 1; home >= 0; --home) {
    int32_t* out = sides[home ? 0 : 1];
    const int16_t side = home ? tie.home : tie.away;
    if (side >= 0) {
      out[0] = entries[side].club ? entries[side].club->id : -1;
      continue;
    }
    const int16_t feeder = home ? tie.home_feeder : tie.away_feeder;
    const int16_t feeder_round = home ? tie.home_feeder_round : tie.away_feeder_round;
    if (feeder < 0 || feeder_round < 0 || feeder_round >= meetings) return;
    const CUP_TIE& from = ties[feeder_round][feeder];
    if (from.home < 0 || from.away < 0) return;
    out[0] = entries[from.home].club ? entries[from.home].club->id : -1;
    out[1] = entries[from.away].club ? entries[from.away].club->id : -1;
  }
  NEWS_ITEM item(NEWS_CUP_OPEN_TIE);
  item.parameters[0] = comp_id();
  item.parameters[1] = stage_code;
  item.parameters[2] = rounds[r].round_code;
  item.parameters[3] = sides[0][0];
  item.parameters[4] = sides[0][1];
  item.parameters[5] = sides[1][0];
  item.parameters[6] = sides[1][1];
  for (const auto& side : sides)
    for (int32_t id : side)
      if (id >= 0 && id < db_club_count) news_store->post_to_club(&item, &db_clubs[id]);
}

// ---- Candidates and legs ----

int CUP::tie_candidates(int r, int t, int home_side, int16_t* out, int capacity) {
  if (!ties || r < 0 || r >= meetings || t < 0 || t >= rounds[r].tie_count || !out) {
    ERROR_REPORT();
    return 0;
  }
  if (!entries) {
    ERROR_REPORT();
    return 0;
  }
  int count = 0;
  collect_candidates(r, t, home_side != 0, out, capacity, &count);
  if (count == 0) ERROR_REPORT();
  return count;
}

// Depth first through the feeders, home side before away side.
void CUP::collect_candidates(int r, int t, bool home, int16_t* out, int capacity, int* count) {
  const CUP_TIE& tie = ties[r][t];
  const int16_t side = home ? tie.home : tie.away;
  if (side >= 0) {
    if (*count < capacity) out[(*count)++] = side;
    return;
  }
  const int16_t feeder = home ? tie.home_feeder : tie.away_feeder;
  const int16_t feeder_round = home ? tie.home_feeder_round : tie.away_feeder_round;
  if (feeder < 0 || feeder_round < 0 || feeder_round >= r) return;
  collect_candidates(feeder_round, feeder, true, out, capacity, count);
  collect_candidates(feeder_round, feeder, false, out, capacity, count);
}

void CUP::renumber_legs(int16_t round, int32_t home_id, int32_t away_id) {
  if (!fixture_calendar || !rounds || round < 0 || round >= meetings) return;
  const int16_t code = rounds[round].round_code;
  const DATE from = match_date(round).subtract_weeks(LEGS_SEARCH_WEEKS);
  FIX_POSITION position{from.year, from.day, 0};
  FIXTURE* first = fixture_calendar->find_next_fixture(&position, 1, comp_id(), round, home_id, away_id);
  if (!first) return;
  first->round_code = static_cast<int16_t>(code + 3);
  const DATE next = DATE::from_day_of_year(position.day, position.year).add_days(1);
  FIX_POSITION after{next.year, next.day, 0};
  FIXTURE* second = fixture_calendar->find_next_fixture(&after, 1, comp_id(), round, home_id, away_id);
  if (second) second->round_code = static_cast<int16_t>(code + 4);
}
