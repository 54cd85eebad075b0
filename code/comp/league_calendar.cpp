// A league's calendar: its match-day rows, the preset fixtures named by club, and the single
// matches a match day moves to other days (live-television picks and plain moves).
#include <algorithm>
#include <cstring>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr int32_t NEWS_MATCH_MOVED = 3;
constexpr int32_t VENUE_ORDER_BITS = 0x7fc0;
constexpr uint8_t SLOT_USED = 255;

void check_range(int value, int low, int high) {
  if (value < low || value > high) ERROR_REPORT();
}

// A move without news prefers a match between national sides in one of their nations.
int move_score(const FIXTURE& f, int kind, const DATE& window_first, const DATE& window_last) {
  if (kind == MATCH_SLOT_MOVE) {
    const NATION* ground_nation = f.stadium && f.stadium->city ? f.stadium->city->nation : nullptr;
    const bool sides = club_is_national_side(f.home) && club_is_national_side(f.away);
    const bool at_home = ground_nation && (f.home->nation == ground_nation || f.away->nation == ground_nation);
    return sides && at_home ? 100 : 50;
  }
  const int away_draw = utils_random((f.away ? f.away->reputation : 0) + 1500);
  const int score = away_draw + utils_random(f.home ? f.home->reputation : 0);
  if (!fixture_calendar) return score;
  for (int32_t club : {f.home_id, f.away_id}) {
    const int busy = fixture_calendar->collect_fixtures(window_first, window_last, club, nullptr, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
    if (busy > 0) return 0;
  }
  return score;
}

void post_move_news(const FIXTURE& f, const DATE& new_date, int time_slot, int kind) {
  if (!news_store) return;
  NEWS_ITEM item(NEWS_MATCH_MOVED);
  const int32_t values[] = {f.comp_id, f.stage_code, f.home_id, f.away_id, f.round_code, f.round_index,
                            f.home_first_team, f.away_first_team, new_date.day, new_date.year, time_slot, kind};
  for (int i = 0; i < 12; ++i) item.parameters[i] = values[i];
  news_store->post_to_club(&item, f.home);
  news_store->post_to_club(&item, f.away);
}
}  // namespace

void LEAGUE::new_season() { ERROR_REPORT(); }

void* LEAGUE::build_calendar(int, int16_t* row_count, int16_t*, int8_t*) {
  ERROR_REPORT();
  if (row_count) *row_count = 0;
  return nullptr;
}

int LEAGUE::setup_season_rules() {
  ERROR_REPORT();
  return -1;
}

DATE LEAGUE::schedule_date(int index) const {
  if (!schedule || index < 0 || index >= match_days) return DATE();
  return DATE::from_day_of_year(schedule[index].day, season + schedule[index].year_offset);
}

void LEAGUE::set_schedule_day(SCHEDULE_DAY* rows, int index, int day, int month, int year_offset, int weekday,
                              int time_slot, int32_t venue_rule) {
  const DATE date = DATE::from_day_month_year(day, month, season + year_offset, weekday);
  SCHEDULE_DAY& row = rows[index];
  row.day = date.day;
  row.year_offset = static_cast<int16_t>(date.year - season);
  row.time_slot = static_cast<uint8_t>(time_slot);
  row.venue_rule = venue_rule;
}

void LEAGUE::set_schedule_slot(SCHEDULE_DAY* rows, int index, int slot, int weekday, int time_slot, int kind,
                               int32_t venue_rule) {
  check_range(slot, 0, CALENDAR_MATCH_SLOTS - 1);
  check_range(weekday, -1, 6);
  check_range(time_slot, -1, 2);
  check_range(kind, -1, 4);
  if (slot < 0 || slot >= CALENDAR_MATCH_SLOTS) return;
  CUP_MATCH_SLOT& s = rows[index].slots[slot];
  s.weekday = static_cast<int8_t>(weekday);
  s.time_slot = static_cast<int8_t>(time_slot);
  s.kind = static_cast<int8_t>(kind);
  s.venue_rule = venue_rule;
}

void LEAGUE::find_clubs_by_name(PRESET_FIXTURE* entry, int day, int month, int year, const char* name_a,
                                const char* name_b) {
  entry->date = DATE::from_day_month_year(day, month, year);
  entry->home_id = entry->away_id = -1;
  for (int i = 0; table && i < team_count; ++i) {
    const CLUB* club = table[i].club;
    if (!club) continue;
    const char* name = club_display_name(club);
    if (name_a && std::strcmp(name, name_a) == 0) entry->home_id = club->id;
    if (name_b && std::strcmp(name, name_b) == 0) entry->away_id = club->id;
  }
}

void LEAGUE::move_matches_of_day(const DATE& date) {
  if (!schedule || match_days <= 0 || !fixture_calendar) return;
  // The row of the date: rows are in date order.
  const auto key = [this](int i) { return schedule[i].year_offset * 400 + schedule[i].day; };
  const int wanted = (date.year - season) * 400 + date.day;
  int low = 0, high = match_days - 1, found = -1;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (key(mid) == wanted) {
      found = mid;
      break;
    }
    (key(mid) < wanted ? low : high) = key(mid) < wanted ? mid + 1 : mid - 1;
  }
  if (found < 0) return;
  SCHEDULE_DAY& row = schedule[found];
  if (row.slots[0].kind == MATCH_SLOT_UNUSED) return;
  BYTE_LIST listed;
  fixture_calendar->list_fixtures(date.year, date.day, row.time_slot, comp_id(), FIX_ANY, stage_index, &listed);
  std::vector<FIXTURE> fixtures;
  for (BYTE_LIST_NODE* node = listed.head; node; node = node->next) {
    FIXTURE f;
    std::memcpy(&f, node->data, sizeof f);
    fixtures.push_back(f);
  }
  std::vector<CUP_MATCH_SLOT*> slots;
  bool by_venue = false;
  for (CUP_MATCH_SLOT& s : row.slots) {
    if (s.kind == MATCH_SLOT_UNUSED) break;
    slots.push_back(&s);
    by_venue = by_venue || (s.venue_rule & VENUE_ORDER_BITS);
  }
  if (by_venue)
    std::stable_sort(slots.begin(), slots.end(), [](const CUP_MATCH_SLOT* a, const CUP_MATCH_SLOT* b) { return a->venue_rule < b->venue_rule; });
  for (CUP_MATCH_SLOT* s : slots) {
    if (s->time_slot < 0 || s->time_slot > 2 || fixtures.empty()) continue;
    DATE new_date;
    date.move_to_weekday(s->weekday, new_date);
    const bool later = date < new_date;
    const DATE first = later ? date.add_days(2) : date.subtract_days(5);
    const DATE last = later ? date.add_days(5) : date.subtract_days(2);
    size_t best = 0;
    int best_score = -1;
    for (size_t i = 0; i < fixtures.size(); ++i) {
      const int score = move_score(fixtures[i], s->kind, first, last);
      if (score > best_score) best_score = score, best = i;
    }
    FIXTURE f = fixtures[best];
    if (s->kind != MATCH_SLOT_MOVE) post_move_news(f, new_date, s->time_slot, s->kind);
    fixture_calendar->remove_fixture(f);
    fixture_set_date(&f, new_date);
    f.time_slot = static_cast<uint8_t>(s->time_slot);
    f.broadcast = static_cast<uint8_t>(s->kind);
    league_set_fixture_venue(s->venue_rule, &f, venue_stadium_id);
    fixture_calendar->add_fixture(f, 1);
    s->kind = static_cast<int8_t>(SLOT_USED);
    fixtures.erase(fixtures.begin() + static_cast<long>(best));
  }
}
